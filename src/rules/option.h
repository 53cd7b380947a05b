#pragma once

#include "rules/card.h"

namespace quorvel {

// What a player may do with a card. The numbers are sent on the wire.
enum class Option : int {
  kNone = 0,     // nobody took the card
  kStartHu = 1,  // a win on the dealt hand or the bright card
  kTi = 2,
  kPao = 3,
  kHu = 4,
  kWei = 5,
  kChouWei = 6,
  kPeng = 7,
  kEat = 8,
  kPlay = 9,
  kPass = 10,
  kDraw = 11,  // offline the notice of a drawn card; online the wild card turned up
  kSleek = 12,
  kCrook = 13,
};
constexpr int format_as(Option option) { return static_cast<int>(option); }
constexpr bool isHu(Option option) { return option == Option::kStartHu || option == Option::kHu; }

// What the referee puts into __OPTION__::show: where a ti, pao or sleek comes from, or that a hu is forced.
inline constexpr int kSourceHand = 0;
inline constexpr int kSourceLaid = 1;
inline constexpr int kSourceDeal = 2;
inline constexpr int kForcedHu = 3;

// One option of one seat: an entry of the referee's queues, and the request sent to the server.
struct __OPTION__ {
  int seat = 0;
  int card = 0;
  int show = 0;  // 1 face up, 0 hidden; or one of the referee's marks above
  Option type = Option::kNone;
  CardIds cards{};
  CardIds compare1{};  // the groups that a chi must lay down with it
  CardIds compare2{};

  bool operator==(const __OPTION__&) const = default;
};

}  // namespace quorvel
