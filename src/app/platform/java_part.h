#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace quorvel {

// An object that lives in the Java part, which alone knows what the handle means.
struct JavaObject {
  intptr_t handle = 0;
  bool operator==(const JavaObject&) const = default;
};

// An argument or a result. std::monostate stands for void, for null and for a method that does not exist.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, JavaObject>;

struct JavaCall {
  std::string classPath;
  std::string method;
  std::string signature;
  std::vector<JavaValue> arguments;
  std::optional<JavaObject> receiver;  // none for a static method

  const std::string& text(size_t index) const { return std::get<std::string>(arguments.at(index)); }
  int integer(size_t index) const { return std::get<int32_t>(arguments.at(index)); }
};

// The app's other half: the activity, the device services and the SDKs. It is called on the engine thread, and
// answers slow requests through the functions of "app/platform/java_callbacks.h".
class JavaPart {
 public:
  virtual ~JavaPart() = default;
  virtual JavaValue call(const JavaCall& call) = 0;

  // A crash-report service, where the platform has one, starts here.
  virtual void startCrashReports(const std::string& /*version*/, const std::string& /*channel*/,
                                 const std::string& /*appId*/) {}
};

namespace java {

inline constexpr const char* kPlatformFunction = "com/kestu/jniutil/PlatformFunction";
inline constexpr const char* kSysUtil = "com/kestu/jniutil/SysUtil";
inline constexpr const char* kCheckUpdate = "com/kestu/jniutil/CheckUpdate";
inline constexpr const char* kLauncher = "com/kestu/sdk/launcher/KestuLauncherUtil";
inline constexpr const char* kChannelSdk = "com/kestu/sdk/channel/ChannelSdkUtil";
inline constexpr const char* kActivity = "com/kestu/lumvarhd/AppActivity";
inline constexpr const char* kPermissions = "com/kestu/lumvarhd/PermissionsUtil";
inline constexpr const char* kWebView = "com/kestu/sdk/x5/X5WebViewUtil";

// Makes `part` the one that is called, and forgets what was pending with the last. With none, every call yields its
// default. The caller keeps the part alive.
void attach(JavaPart* part);
JavaPart* attached();

// Sends a call whose signature follows from its arguments and from `resultLike`, a value of the result's type.
JavaValue invoke(JavaCall call, const JavaValue& resultLike);

// Calls a static method. One that is missing, or answers null, yields Result{}.
template <class Result = void, class... Arguments>
Result call(const char* classPath, const char* method, const Arguments&... arguments) {
  JavaCall request{classPath, method, {}, {JavaValue(arguments)...}, {}};
  if constexpr (std::is_void_v<Result>) {
    invoke(std::move(request), {});
  } else {
    const JavaValue answer = invoke(std::move(request), Result{});
    return std::holds_alternative<Result>(answer) ? std::get<Result>(answer) : Result{};
  }
}

}  // namespace java
}  // namespace quorvel
