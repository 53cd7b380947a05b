#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

// The sender of a broadcast.
struct KKCOMMONVIPINFO {
  uint64_t userId = 0;
  std::string nick;
  int vipKind = 0;  // 1 and 2 colour the nick
};

// What an action button in a broadcast does; the fields mean what they do in KKHORNINFO.
struct KKRICHTEXTADDINFO {
  int linkKind = 0;
  std::string linkTarget;
  int gotoType = 0;
};

// One coloured run of a broadcast.
struct KKRICHTEXT {
  uint8_t r = 0, g = 0, b = 0;
  std::string text;
  int kind = 0;  // 0 text, 1 picture, 2 action button, 3 text for the message board only
  std::string picture;
  KKRICHTEXTADDINFO action;
};

// One broadcast, or one line of a notice.
struct KKHORNINFO {
  int highlight = 0;  // notices only
  std::string text;   // notices only
  int life = 0;
  int delay = 0;
  int interval = 0;
  int id = 0;
  int gotoType = 0;  // the rule set that its button leads to; -1 for none
  int hornType = 0;  // 0 room invitation, 1 player, 2 and 3 system, 4 silent, 5 bingo prize
  std::vector<KKCOMMONVIPINFO> senders;
  std::string content;
  int linkKind = 0;        // 0 joins a friends' room; -1 for none
  std::string linkTarget;  // the room's number
  std::string rawContent;  // as typed, before the server's filter
  std::vector<KKRICHTEXT> runs;
};

}  // namespace quorvel
