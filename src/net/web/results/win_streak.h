#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/records/win_streak.h"
#include "net/web/web_result.h"

namespace quorvel {

struct LMVContinueWinWeekInfoResult : LMVWebResultOkByDefault {
  std::vector<KKCONTINUEWINTASKINFO> tasks;
  int currentStreak = 1;
  int bestStreak = -1;
  int selfRank = 0;
  int differ = 0;
  int recoverLine = 0;
  int recoverNeed = 0;   // Beans to restore the best streak.
  int continueNeed = 0;  // Beans to keep the streak.

  void read(Json reply);
};

struct LMVRecoverMaxContinueWinResult : LMVWebResultOkByDefault {
  int currentStreak = 0;
  int bestStreak = 0;
  int selfRank = 0;
  std::optional<std::int64_t> leftMoney;  // none when the reply has no amount that can be shown

  void read(Json reply);
};

struct LMVUseBeanContinueWinResult : LMVWebResultOkByDefault {
  std::optional<std::int64_t> leftMoney;  // none when the reply has no amount that can be shown

  void read(Json reply);
};

struct LMVContinueRankInfoResult : LMVWebResultOkByDefault {
  std::vector<KKCONTINUEWINRANKINFO> ranking;
  int selfRank = 0;
  int currentStreak = 0;
  int bestStreak = 0;

  void read(Json reply);
};

struct LMVContinueWinRankAwardResult : LMVWebResultOkByDefault {
  std::vector<KKCONTINUEWINRANKAWARDINFO> ranges;

  void read(Json reply);
};

struct LMVContinueWinTaskRewardResult : LMVWebResultOkByDefault {
  AwardList awards;

  void read(Json reply);
};

}  // namespace quorvel
