#pragma once

#include <string>

namespace quorvel {

// Facts about the device. A query that has no answer returns false and leaves its text as it was.
struct CSysUtil {
  // The device id is a guest's credential: keep it out of the log.
  static bool GetMobileID(std::string& id);
  static bool GetVersionName(std::string& name);
  static bool GetBuildModel(std::string& model);

  // Logs fatal signals before they take their course, and makes a broken pipe harmless. Only the first call acts.
  static void CrashHandlerSetup();
};

}  // namespace quorvel
