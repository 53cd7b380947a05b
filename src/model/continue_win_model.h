#pragma once

#include <utility>
#include <vector>

#include "app/core/model.h"
#include "model/records/mail.h"
#include "model/records/win_streak.h"

namespace quorvel {

// The player's win streaks of this week, the ranking, and what it costs to get a lost streak back.
class LMVContinueWinModel : public LMVModel {
 public:
  LMVContinueWinModel() : LMVModel("LMVContinueWinModel") {}

  void reset() override { week_ = {}; }

  // Whether streaks count in the current kind of room.
  static bool isHaveContinueWin();

  int getSelfContinueWinNum() const { return week_.selfContinueWinNum; }
  void setSelfContinueWinNum(int value) { week_.selfContinueWinNum = value; }
  int getMaxWeekContinueWin() const { return week_.maxWeekContinueWin; }
  void setMaxWeekContinueWin(int value) { week_.maxWeekContinueWin = value; }
  // -1 when not ranked.
  int getSelfContinueWinRank() const { return week_.selfContinueWinRank; }
  void setSelfContinueWinRank(int value) { week_.selfContinueWinRank = value; }
  int getNeedWinNum() const { return week_.needWinNum; }
  void setNeedWinNum(int value) { week_.needWinNum = value; }
  void updateContinueWinInfo(const KKCONTINUEWININFO& info);

  // Buying a streak back
  // The streak that the last hand broke, or -1.
  int getContinueWinBreakNum() const { return week_.continueWinBreakNum; }
  void setContinueWinBreakNum(int value) { week_.continueWinBreakNum = value; }
  // Only a longer streak is offered back.
  int getRecoverLine() const { return week_.recoverLine; }
  void setRecoverLine(int value) { week_.recoverLine = value; }
  int getContinueCost() const { return week_.continueCost; }
  void setContinueCost(int value) { week_.continueCost = value; }
  int getRecoverMaxCost() const { return week_.recoverMaxCost; }
  void setRecoverMaxCost(int value) { week_.recoverMaxCost = value; }
  bool getShowRecoverMaxWin() const { return week_.showRecoverMaxWin; }
  void setShowRecoverMaxWin(bool value) { week_.showRecoverMaxWin = value; }
  bool getHasClickRecoverDefault() const { return week_.hasClickRecoverDefault; }
  void setHasClickRecoverDefault(bool value) { week_.hasClickRecoverDefault = value; }
  // Whether to offer the week's best before the next hand.
  bool needShowRecoverMaxTip() const;
  // Whether to offer the streak that was just broken.
  bool showContinueWinBreakTitle() const;

  // Protection, which is stored for each user
  bool getUseContinueWinProtect() const;
  void setUseContinueWinProtect(bool use);
  bool getRecoverInUseProtectPoped() const;
  void setRecoverInUseProtectPoped();

  // Ranking and rewards
  std::vector<KKCONTINUEWINRANKINFO> getContinueWinRankData() const { return week_.ranking; }
  void setContinueWinRankData(std::vector<KKCONTINUEWINRANKINFO> value) { week_.ranking = std::move(value); }
  // Puts the player where the week's best belongs, which the server's list may not know yet.
  void updateMyRankPosition();
  std::vector<KKCONTINUEWINRANKAWARDINFO> getContinueWinRankAwardData() const { return week_.rankAwards; }
  void setContinueWinRankAwardData(std::vector<KKCONTINUEWINRANKAWARDINFO> value) {
    week_.rankAwards = std::move(value);
  }
  AwardList getContinueWinRankAwardByRanking(int place) const;
  std::vector<KKCONTINUEWINTASKINFO> getContinueWinTaskData() const { return week_.tasks; }
  void setContinueWinTaskData(std::vector<KKCONTINUEWINTASKINFO> value) { week_.tasks = std::move(value); }
  // The tasks whose reward is waiting.
  int getContinueWinTaskCompleteNum() const;
  // The mail with an unclaimed reward for a rank. Its id is empty if there is none.
  KKMAIL getContinueWinRankMail() const;

 private:
  struct Week {
    int selfContinueWinNum = 0;
    int maxWeekContinueWin = 0;
    int selfContinueWinRank = -1;
    int needWinNum = 0;
    int continueWinBreakNum = -1;
    int recoverLine = 3;
    int continueCost = 0;
    int recoverMaxCost = 0;
    bool showRecoverMaxWin = true;
    bool hasClickRecoverDefault = false;
    std::vector<KKCONTINUEWINRANKINFO> ranking;
    std::vector<KKCONTINUEWINRANKAWARDINFO> rankAwards;
    std::vector<KKCONTINUEWINTASKINFO> tasks;
  };

  Week week_;
};

}  // namespace quorvel
