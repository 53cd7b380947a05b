#include "app/platform/sys_util.h"

#include <unistd.h>

#include <array>
#include <charconv>
#include <csignal>

#include "app/platform/java_part.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

constexpr size_t kShortestDeviceId = 3;

std::array<struct sigaction, NSIG> previousActions;

// Asks the class's utility object, which "rtnObject" hands out.
bool JNI_CallVoidMethodReturnString(const char* classPath, const char* method, std::string& result) {
  const JavaValue object = java::invoke({classPath, "rtnObject"}, JavaObject{});
  if (!std::holds_alternative<JavaObject>(object)) return false;
  const JavaValue answer = java::invoke({classPath, method, {}, {}, std::get<JavaObject>(object)}, std::string());
  const auto* text = std::get_if<std::string>(&answer);
  if (!text || text->empty()) return false;
  result = *text;
  return true;
}

// The log takes a lock and allocates, which a signal handler must not.
void writeSignalLine(int number) {
  char line[32] = "android_sigaction:";
  char* end = std::to_chars(line + std::char_traits<char>::length(line), std::end(line) - 1, number).ptr;
  *end++ = '\n';
  [[maybe_unused]] const auto written = write(STDERR_FILENO, line, static_cast<size_t>(end - line));
}

void android_sigaction(int number, siginfo_t* info, void* context) {
  // A log line written to a closed standard error would raise this signal again, without end.
  if (number == SIGPIPE) return;
  writeSignalLine(number);
  const struct sigaction& previous = previousActions[static_cast<size_t>(number)];
  if (previous.sa_handler == SIG_DFL || previous.sa_handler == SIG_IGN) {
    raise(number);  // held back until we return, when the default action is in force again
  } else if (previous.sa_flags & SA_SIGINFO) {
    previous.sa_sigaction(number, info, context);
  } else {
    previous.sa_handler(number);
  }
}

}  // namespace

bool CSysUtil::GetMobileID(std::string& id) {
  logInfo("GetMobileID...");
  java::call<JavaObject>(java::kSysUtil, "rtnObject");
  auto answer = java::call<std::string>(java::kSysUtil, "getMobileID");
  logInfo("GetMobileID: {} bytes", answer.size());
  if (answer.size() < kShortestDeviceId) return false;
  id = std::move(answer);
  return true;
}

bool CSysUtil::GetVersionName(std::string& name) {
  return JNI_CallVoidMethodReturnString(java::kSysUtil, "getVersionName", name);
}

bool CSysUtil::GetBuildModel(std::string& model) {
  return JNI_CallVoidMethodReturnString(java::kSysUtil, "getBuildModel", model);
}

void CSysUtil::CrashHandlerSetup() {
  static bool s_bCrashSetupCompleted = false;
  if (s_bCrashSetupCompleted) return;
  for (const int number : {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSTKFLT, SIGPIPE}) {
    struct sigaction action {};
    action.sa_sigaction = android_sigaction;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | (number == SIGPIPE ? SA_RESTART : static_cast<int>(SA_RESETHAND));
    sigaction(number, &action, &previousActions[static_cast<size_t>(number)]);
  }
  s_bCrashSetupCompleted = true;
}

}  // namespace quorvel
