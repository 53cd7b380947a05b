#pragma once

#include <cstdint>

#include "app/core/menu_id.h"
#include "engine/base/geometry.h"
#include "model/records/table_enums.h"
#include "rules/meld.h"

// What the events of the table carry.
namespace quorvel {

// One card put into play.
struct KKPLAYCARDS {
  SEAT seat = kOwnSeat;
  int cardId = 0;
  bool drawn = false;   // From the stock, not out of a hand.
  bool shown = false;   // Face up.
  bool bright = false;  // The card turned up for the banker at the start of the hand.
  bool toHand = false;  // Goes into the seat's hand once it has been shown.
};

// One announcement.
struct __KKACTIONINFO__ {
  SEAT seat = kOwnSeat;
  ACTIONTYPE type = ACTIONTYPE::kNone;
  int cardId = -1;
  int number = 1;  // In a blood-flow hu list, the kind of hu.
  CardIds cards{};
};

// A peng, wei, chou-wei, ti, pao, sleek or crook that is laid down.
struct KKGAMEACTIONINFO {
  SEAT seat = kOwnSeat;
  std::uint64_t userId = 0;
  int tag = 0;      // The option's tag; 2 on a ti marks an open one.
  CardIds cards{};  // Without the last card of the option's list.
  ACTIONTYPE type = ACTIONTYPE::kNone;
};

// A chi that is laid down.
struct KKEATACTIONINFO {
  SEAT seat = kOwnSeat;
  std::uint64_t userId = 0;
  CardIds eatCards{};      // Without the card taken.
  CardIds compareCards{};  // The first compare group, then the second.
};

// The cards of one seat after a change.
struct KKSEATCARDS {
  std::uint64_t userId = 0;
  SEAT seat = kOwnSeat;
  Melds melds{};    // Laid-down melds, or the columns of a revealed hand.
  CardIds cards{};  // Discards.
};

struct KKMENUSHOW {
  MENU menu = MENU::kNone;
  bool hide = false;
};

struct KKMONEYCHANGE {
  std::uint64_t userId = 0;
  std::int64_t money = 0;
  SEAT seat = kOwnSeat;
};

// The charm that a throw of props gives or takes.
struct KKCHARMCHANGE {
  int propId = 0;
  int num = 0;
  bool superExps = false;
  Point fromPos{};
  Point toPos{};
};

struct KKCLOCKINFO {
  SEAT seat = kNoSeat;  // Negative for no clock.
  int seconds = 0;
  KKCLOCKTYPE type = KKCLOCKTYPE::kTurn;
};

// The hu-xi shown at a seat.
struct KKACCRUALCHANGE {
  std::uint64_t userId = 0;
  int value = 0;
};

}  // namespace quorvel
