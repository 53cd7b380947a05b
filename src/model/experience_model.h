#pragma once

#include <cstdint>

#include "app/core/model.h"

namespace quorvel {

// The play time that the server allows a player who has not registered a real name.
class LMVExperienceModel : public LMVModel {
 public:
  static constexpr int kGranted = 0;

  LMVExperienceModel() : LMVModel("LMVExperienceModel") {}

  void reset() override { state_ = {}; }

  // The server's; the time runs when it is kGranted.
  int getStatus() const { return state_.status; }
  void setStatus(int value) { state_.status = value; }
  // A warning is open.
  bool getInExpTip() const { return state_.inExpTip; }
  void setInExpTip(bool value) { state_.inExpTip = value; }
  // The seconds that the server granted.
  int getLeftTime() const { return state_.leftTime; }
  // Starts counting from now.
  void setLeftTime(int seconds);
  int getPassedSeconds() const;
  int getCurLeftTime() const;

  // Whether the player is one of those who get an allowance.
  bool isOpenByRealName() const;
  bool isOpenEnable() const { return isOpenByRealName() && state_.status == kGranted; }
  bool isInExperience() const { return isOpenEnable() && getCurLeftTime() > 0; }
  bool isEnded() const { return isOpenEnable() && getCurLeftTime() <= 0; }

 private:
  struct State {
    int status = 1;
    bool inExpTip = false;
    int leftTime = 0;
    std::int64_t startTime = 0;
  };

  State state_;
};

}  // namespace quorvel
