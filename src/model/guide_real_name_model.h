#pragma once

#include "app/core/model.h"

namespace quorvel {

// The state of the reminders that lead unregistered players to the channel's real-name check.
class LMVGuideRealNameModel : public LMVModel {
 public:
  LMVGuideRealNameModel() : LMVModel("LMVGuideRealNameModel") {}

  void reset() override { loginRealName_ = false; }

  // The running check belongs to a login.
  bool getLoginRealName() const { return loginRealName_; }
  void setLoginRealName(bool value) { loginRealName_ = value; }
  int getReturnHallNum() const { return returnHallNum_; }
  void setReturnHallNum(int value) { returnHallNum_ = value; }
  // Reminders left after a hand.
  int getGamePopRealNameNum() const { return gamePopRealNameNum_; }
  void setGamePopRealNameNum(int value) { gamePopRealNameNum_ = value; }
  // Reminders left on coming back to the hall.
  int getHallPopRealNameNum() const { return hallPopRealNameNum_; }
  void setHallPopRealNameNum(int value) { hallPopRealNameNum_ = value; }
  bool getCanShowRealNameAward() const { return canShowRealNameAward_; }
  void setCanShowRealNameAward(bool value) { canShowRealNameAward_ = value; }
  bool getRealNameSucceed() const { return realNameSucceed_; }
  void setRealNameSucceed(bool succeeded, bool award) {
    realNameSucceed_ = succeeded;
    if (!succeeded && award) canShowRealNameAward_ = true;
  }

 private:
  bool loginRealName_ = false;
  int returnHallNum_ = 1;
  int gamePopRealNameNum_ = 0;
  int hallPopRealNameNum_ = 0;
  bool canShowRealNameAward_ = false;
  bool realNameSucceed_ = false;
};

}  // namespace quorvel
