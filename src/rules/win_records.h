#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "rules/card.h"

namespace quorvel {

// How the card under test reaches the player.
enum class EnterType : int {
  kPlain = -1,  // it joins the hand
  kTiFromHand = 0,
  kTiFromWei = 1,
  kWei = 2,
  kPaoFromHand = 3,
  kPaoFromLaid = 4,
  kPeng = 5,
  kTiInHand = 6,  // the bright card makes a ti that stays in the hand
  kCrook = 7,
  kWildDrawn = 8,  // a drawn wild card, which is in the hand already
};

// A ti or a wei, which only the player's own draw can make.
constexpr bool isOwnDrawEntry(EnterType entry) {
  return entry == EnterType::kTiFromHand || entry == EnterType::kTiFromWei || entry == EnterType::kWei;
}

enum class KKResultType : int { kOrdinary = 0, kHeavenly = 1, kEarthly = 2 };

// The part that wild cards play in the group of the winning card.
enum class KKWangbaHuType : int {
  kNone = 0,
  kWildPairsCard = 1,
  kTwoWildsTakeCard = 2,
  kWildPairsWild = 3,
};

// Which cards the card turned up after a win makes count. Any number not named here acts as kAbove.
enum class KKFanXingType : int {
  kNone = -1,
  kSame = 0,
  kAbove = 1,
  kAboveRunning = 2,  // cards are turned up for as long as the winner holds all four
  kAboveAndBelow = 3,
};

// A card that counts, and how many of it the winner holds.
struct KKFANXINGCARD {
  int card = 0;
  int count = 0;

  bool operator==(const KKFANXINGCARD&) const = default;
};

struct __KKFANXINGDATA__ {
  KKFanXingType mode = KKFanXingType::kNone;
  CardIds turnedCards{};  // a 0 ends the list
  std::vector<KKFANXINGCARD> hits{};
};

// What one waiting card would bring.
struct KKTINGDATA {
  int multiple = 0;
  bool byOwnDraw = false;     // the multiple is that of a ti, wei or crook
  bool ownDrawFails = false;  // drawing it forces a ti or wei that does not win

  bool operator==(const KKTINGDATA&) const = default;
};
using TingMap = std::map<int, KKTINGDATA>;

struct KKTINGCARDS {
  int cardId = 0;
  int remaining = 0;

  bool operator==(const KKTINGCARDS&) const = default;
};

// The situation in which waiting cards are scored; a neutral one unless `detailed`.
struct KKATTACHTINGINFO {
  bool detailed = false;
  bool seaBottom = false;
  KKResultType resultType = KKResultType::kOrdinary;
  bool selfDraw = false;
  bool byDiscard = false;
  bool tiAtDeal = false;
  bool firstDraw = false;
  std::int64_t userId = -1;
  std::int64_t otherUserId = -2;
};

}  // namespace quorvel
