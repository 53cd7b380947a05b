#pragma once

#include <string>

#include "app/core/room_type.h"
#include "rules/play_type.h"

namespace quorvel {

// A matched room of the server's list.
struct PKROOM {
  static constexpr int kNoMaximum = -1;

  int roomid = 0;
  ROOMTYPE roomtype{};
  PLAYTYPE playtype{};
  std::string roomname;
  std::string playname;
  int cost = 0;
  int base = 0;
  int playernum = 0;
  int money_min = 0;
  int money_max = 0;
  int quick = 0;  // Beans from which quick start picks the room; 0 for never.
  int onlinenum = 0;
  int level = 0;
  bool changebase = false;
  bool escape = false;
  bool open = false;
  int wangbanum = 0;  // Wild cards in the deck.
  int max_mult = 0;   // 0 for no cap.
};

// How far a friends' table has come. `current` is 0 before the first hand.
struct KKGAMESCHEDULE {
  int current = 0;
  int total = 0;
};

// What the player goes on to once the table has been left.
enum class LeaveGameType : int { kNone = -1, kJoinEarnRoom = 0, kChangeTable = 1 };

// A rule set that the server recommends.
struct KKRECOMMEND {
  int type = 0;
  PLAYTYPE playType{};

  bool operator==(const KKRECOMMEND&) const = default;
};

}  // namespace quorvel
