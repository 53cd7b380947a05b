#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/platform/java_callbacks.h"
#include "app/platform/java_part.h"

namespace quorvel {

// A Java part that notes every call. It starts as a phone that is online, turns when asked, has a clipboard and logs in
// to its channel. A test injects any other result with the functions of "app/platform/java_callbacks.h".
class RecordingJavaPart : public JavaPart {
 public:
  using Method = std::function<JavaValue(const JavaCall&)>;

  RecordingJavaPart();
  JavaValue call(const JavaCall& call) override;

  // These replace a method, which is known by its name alone. answer(name, {}) makes it do nothing.
  void answer(const std::string& method, JavaValue result);
  void define(const std::string& method, Method body) { methods_[method] = std::move(body); }

  std::vector<JavaCall> callsOf(std::string_view method) const;
  int count(std::string_view method) const { return static_cast<int>(callsOf(method).size()); }
  // Whether that page or click went to analytics.
  bool reported(std::string_view event) const;
  void forgetCalls() { calls_.clear(); }

  bool portrait = false;
  std::string clipboard;
  std::string deviceId = "device-0123456789";
  std::string channelUser = "channel-user-1";

 private:
  std::map<std::string, Method> methods_;
  std::vector<JavaCall> calls_;
};

}  // namespace quorvel
