#pragma once

#include <string>
#include <vector>

#include "model/records/user_id.h"
#include "rules/play_type.h"
#include "rules/rule_info.h"

namespace quorvel {

// The rules of a friends' table.
struct KKFRIENDROOMINFO {
  int tableNumber = 0;
  int games = 0;
  int players = 0;
  std::string playName;
  std::string ruleText;
  int limitType = 0;
  int limitValue = 0;  // The highest multiple; -1 for no cap.
};

// The same with the bonus patterns chosen for the table.
struct KKCURROOMINFO : KKFRIENDROOMINFO {
  std::vector<KKREASONWINTYPE> patterns;
};

// What the owner chose for a new friends' table.
struct __FRIENDSELECTCONFIG__ {
  PLAYTYPE playType = PLAYTYPE::kNone;
  int games = 0;
  int players = 3;
  int limitType = 0;
  int limitValue = 0;
  int winType = 0;
  std::vector<int> winTypes;

  bool operator==(const __FRIENDSELECTCONFIG__&) const = default;
};

struct KKDISSOLVEPLAYER {
  UserId userId = 0;
  bool hasVoted = false;
  bool agrees = false;
};

enum DissolveType : int { kDissolved = 0, kDissolveVoting = 1, kDissolvedByVote = 2, kDissolveRefused = 3 };

// The vote on dissolving a friends' table.
struct KKDISSOLVENTF {
  UserId applicant = 0;
  int type = kDissolved;
  int time = 0;
  std::vector<KKDISSOLVEPLAYER> players;
};

}  // namespace quorvel
