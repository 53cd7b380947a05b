#pragma once

#include <map>
#include <utility>

#include "app/core/model.h"
#include "model/records/total_result.h"
#include "model/records/user.h"

namespace quorvel {

// A series of hands that is scored as a whole.
class LMVContinueGameModel : public LMVModel {
 public:
  LMVContinueGameModel() : LMVModel("LMVContinueGameModel") {}

  void reset() override;

  // A real seat: -1 before any series, 0 after a reset.
  int getLastBanker() const { return lastBanker_; }
  void setLastBanker(int value) { lastBanker_ = value; }
  int getCurGameNum() const { return series_.curGameNum; }
  void setCurGameNum(int value) { series_.curGameNum = value; }
  // Seconds until the next hand.
  int getLastTime() const { return series_.lastTime; }
  void setLastTime(int value) { series_.lastTime = value; }
  bool getGameOver() const { return series_.gameOver; }
  void setGameOver(bool value) { series_.gameOver = value; }
  KKCONTINUOUSRESULT getContinuousResult() const { return series_.result; }
  void setContinuousResult(KKCONTINUOUSRESULT value) { series_.result = std::move(value); }

  // Whether the user raised the stakes.
  bool getHasDaTuo(UserId user) const;
  void updateHasDaTuo(UserId user, bool raised);
  bool getAllPlayerSelectDatuo() const { return series_.daTuo.size() > 2; }

  std::map<UserId, int> getAccrualMap() const { return series_.accruals; }
  int getPlayAccrual(UserId user) const;
  void updatePlayAccrual(UserId user, int accrual);

  // The players as they were when the series ended; they may have left since.
  KKUSERINFO getUserInfo(UserId user) const;
  void updateUserInfo(const KKUSERINFO& user);

 private:
  struct Series {
    int curGameNum = 1;
    int lastTime = 0;
    bool gameOver = false;
    KKCONTINUOUSRESULT result;
    std::map<UserId, int> accruals;
    std::map<UserId, bool> daTuo;
    std::map<UserId, KKUSERINFO> users;
  };

  Series series_;
  int lastBanker_ = -1;
};

}  // namespace quorvel
