#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

// One player's total at a past table.
struct KKRECORDUSERINFO {
  uint64_t userId = 0;
  std::string nick;
  int totalScore = 0;
};

// One past friends' table of the player.
struct KKRECORDDATAINFO {
  enum Outcome { kEven = 0, kWon = 1, kLost = 2 };

  int index = 0;  // counted from 1, newest first
  int playType = 0;
  std::string playName;
  Outcome outcome = kEven;
  std::string beginTime;
  int tableNumber = 0;
  std::string tableId;
  int dissolved = 0;
  std::vector<KKRECORDUSERINFO> users;
};

}  // namespace quorvel
