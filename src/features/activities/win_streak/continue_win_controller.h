#pragma once

#include "app/core/controller.h"

namespace quorvel {

struct LMVContinueRankInfoResult;
struct LMVContinueWinRankAwardResult;
struct LMVContinueWinTaskRewardResult;
struct LMVContinueWinWeekInfoResult;
struct LMVRecoverMaxContinueWinResult;
struct LMVUseBeanContinueWinResult;

// What a request for the week's streaks is for: it decides who hears of a good reply and whether the player waits.
enum ContinueWinWeekKind : int {
  kWeekSilently = -1,  // after the login
  kWeekOpenTask = 0,   // the challenge dialog opens
  kWeekAfterHand = 1,  // the table's streak button redraws
  kWeekRecovered = 2,  // after buying back the week's best
  kWeekKept = 4,       // after keeping a broken streak
  kWeekOpenFail = 5,   // the keep-streak dialog opens
};

// The ranking's requests end in one of these; any other kind only refreshes the model.
enum ContinueWinRankKind : int { kRankOpenScreen = 0, kRankOpenDialog = 1 };

// Fetches the week's streaks, the ranking and its rewards, claims the streak tasks and buys lost streaks back.
class LMVContinueWinController : public LMVController {
 public:
  LMVContinueWinController() : LMVController("LMVContinueWinController") {}

  void listEventNames() override;

 private:
  void doQueryContinueWinWeekInfo(int kind);
  void onQueryContinueWinWeekInfoComplete(int kind, const LMVContinueWinWeekInfoResult& result);
  void doQueryContinueWinRankInfo(int kind);
  void onQueryContinueWinRankInfoComplete(int kind, const LMVContinueRankInfoResult& result);
  void doQueryContinueWinRankRewardInfo(int kind);
  void onQueryContinueWinRankRewardInfoComplete(int kind, const LMVContinueWinRankAwardResult& result);
  void doGetContinueWinTaskReward(int taskid);
  void onGetContinueWinTaskRewardComplete(int taskid, const LMVContinueWinTaskRewardResult& result);
  void doRecoverMaxContinueWin();
  void onRecoverMaxContinueWinComplete(const LMVRecoverMaxContinueWinResult& result);
  void doUseBeanContinueWin();
  void onUseBeanContinueWinComplete(const LMVUseBeanContinueWinResult& result);
  void autoPopRankGift();
  void showRankGift();
};

}  // namespace quorvel
