#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/records/award.h"

namespace quorvel {

struct KKTASKDATAINFO {
  int showtype = 0;  // the list it belongs to (TASKDATATYPE)
  int taskid = 0;
  int targettype = 0;  // what its "go" button does
  int weight = 0;      // unfinished tasks are sorted by this, smallest first
  AwardList props;
  bool compelete = false;
  bool reward = false;       // has been claimed
  bool show_reward = false;  // stays listed after the claim
  bool allowgame = false;    // the bankrupt-share task may be offered at the table
  std::string content;
  std::string content_reward;
  std::string content_compelete;
  std::string name;
  int target = 0;
  int schedule = 0;  // progress towards the target
  std::string icon;
  std::string txt_normal;
  std::string txt_compelete;
  std::string txt_reward;
  int audit = 0;  // the feature it needs: 0 sharing, 1 comments, 2 the real-name award, 3 invitations, -1 none
  int total = 0;  // the amount to pay for the first-charge task
  std::string productid;
  int activepoint = 0;
  bool showprocess = false;
  int playtype = -1;  // -1 is any rule set
};

// Progress towards the chest that opens after a number of hands.
struct KKCHESTPROGRESS {
  int target = 0;
  int schedule = 0;
  int count = 0;  // draws held
  int cards = 0;  // face-down cards to draw from
};

struct KKCHESTAWARD {
  int type = 0;            // prop id
  std::int64_t value = 0;  // count
  std::string time;
};

// One way of earning more games in the earn-bean room.
struct KKGETEARNDATA {
  int type = 0;   // 1 is sharing
  int spare = 0;  // uses left today
  int games = 0;  // added by one use
  int cnt = 0;    // uses so far
};

// Today's allowance of games in the earn-bean room.
struct KKEARNDATA {
  int totalGames = 0;
  int sysGames = 0;
  int userGames = 0;  // earned by sharing
  int curGames = 0;   // played
  std::vector<KKGETEARNDATA> list;
};

// The games earned by sharing, which the day's total includes.
inline void setUserGames(KKEARNDATA& earn, int userGames) {
  earn.userGames = userGames;
  earn.totalGames = static_cast<int>(std::int64_t{earn.sysGames} + userGames);
}

}  // namespace quorvel
