/*
 * Stands in for the Java side of the app with a table of methods by name. A call is noted first
 * and then looked up, and the tests read the notes afterwards. Some methods call back into the app
 * before they return.
 */
#include "support/recording_java_part.h"

#include <algorithm>

#include "app/util/settings.h"

namespace quorvel {

RecordingJavaPart::RecordingJavaPart() {
  answer("rtnObject", JavaObject{});
  answer("getVersionName", CLIENT_VERSION);
  answer("getBuildModel", "test phone");
  answer("getAppid", "test-app");
  answer("getConnectedType", 1);
  answer("getBatteryLevel", 1.0f);
  // Reads the field at each call, so a test may change it at any time, whereas answer() fixes its
  // value.
  define("getMobileID", [this](const JavaCall&) { return deviceId; });
  define("getScreenDir", [this](const JavaCall&) { return portrait ? 1 : 0; });
  define("getCopyText", [this](const JavaCall&) { return clipboard; });
  define("copyText", [this](const JavaCall& call) {
    clipboard = call.text(0);
    return JavaValue();
  });
  define("doScreenChange", [this](const JavaCall& call) {
    // Set before the callback, so that code asking for the direction during it gets the new one.
    portrait = call.integer(0) == 1;
    java::onScreenChangeEnd(portrait);
    return JavaValue();
  });
  // Like the desktop's, the channel's payment asks nothing and reports its end at once.
  define("doSdkPay", [](const JavaCall&) {
    java::onPayComplete();
    return JavaValue();
  });
  define("doSdkLogin", [this](const JavaCall&) {
    java::onLoginComplete("channel-token", channelUser);
    return JavaValue();
  });
}

JavaValue RecordingJavaPart::call(const JavaCall& call) {
  // Every view asks for this, many times.
  if (call.method != "getScreenDir") calls_.push_back(call);
  const auto method = methods_.find(call.method);
  return method == methods_.end() ? JavaValue() : method->second(call);
}

void RecordingJavaPart::answer(const std::string& method, JavaValue result) {
  define(method, [result](const JavaCall&) { return result; });
}

std::vector<JavaCall> RecordingJavaPart::callsOf(std::string_view method) const {
  std::vector<JavaCall> found;
  std::ranges::copy_if(calls_, std::back_inserter(found), [&](const JavaCall& call) { return call.method == method; });
  return found;
}

bool RecordingJavaPart::reported(std::string_view event) const {
  return std::ranges::any_of(calls_, [&](const JavaCall& call) {
    // The event's name is expected as the first argument of either report.
    return (call.method == "reportPageEvent" || call.method == "reportClickEvent") && call.text(0) == event;
  });
}

}  // namespace quorvel
