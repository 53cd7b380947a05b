#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/records/award.h"

namespace quorvel {

// The player's streaks of this week.
struct KKCONTINUEWININFO {
  int curwin = 0;
  int maxcurwin = -1;  // -1 when the server sent none of these
  int selfrank = 0;
  int differ = 0;  // wins to the next goal
};

// Where a win-streak task stands.
enum STREAK_TASK_STATUS : int { kTaskOpen = 0, kTaskReached = 1, kTaskClaimed = 2 };

struct KKCONTINUEWINTASKINFO {
  int target = 0;  // the streak to reach
  AwardList award;
  int status = kTaskOpen;
  int taskid = 0;
};

// One row of the weekly ranking.
struct KKCONTINUEWINRANKINFO {
  int64_t userid = 0;
  std::string nick;
  std::string avatarurl;
  int rank_number = -1;
  int conwin = 0;
  bool isSelf = false;  // the player's own row, which a view adds
};

// The reward of a range of ranks.
struct KKCONTINUEWINRANKAWARDINFO {
  std::vector<int> range;  // first and last place
  AwardList award;
};

}  // namespace quorvel
