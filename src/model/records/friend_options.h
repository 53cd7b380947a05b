#pragma once

#include <string>
#include <vector>

namespace quorvel {

// One choice of the number of hands.
struct KKFRIENDGAME {
  int cost = 0;
  int games = 0;
  bool isDefault = false;
  std::string desc;
};

// A bonus rule that can be added to a room.
struct KKREASONTYPE {
  int addtype = 0;
  int id = 0;
  int value = 0;
  std::string desc;
};

// One way of scoring, with its bonus rules and its caps per hand.
struct KKFRIENDWINTYPE {
  int type = 0;
  std::string desc;
  bool isDefault = false;
  int unit = 4;  // options per row
  std::vector<KKREASONTYPE> options;
  std::vector<int> default_options;
  std::vector<int> must_options;
  int limit_default = 0;
  int limit_type = 0;
  std::string limit_desc;
  std::vector<int> limit_list;  // -1 is no cap
};

// What the owner of a new friends' room can choose from, for one rule set.
struct KKFRIENDCONFIG {
  int playtype = 0;
  std::vector<int> players;
  std::string win_desc;
  std::vector<KKFRIENDGAME> games;
  std::vector<KKFRIENDWINTYPE> win_types;
};

}  // namespace quorvel
