#pragma once

#include <string>

namespace quorvel {

// Asks the Java part whether a newer version of the app is out, and keeps the answer.
class LMVCheckUpdate {
 public:
  void doManualCheckUpdate();
  void setUpdateInfo(std::string versionName, std::string updateLog);

  bool haveNewVerionUpdate() const { return !versionName_.empty() && !updateLog_.empty(); }
  std::string getNewVersionName() const { return versionName_; }
  std::string getNewUpdateLog() const { return updateLog_; }

 private:
  std::string versionName_;
  std::string updateLog_;
};

}  // namespace quorvel
