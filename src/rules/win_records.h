#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>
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

// The waiting cards, each with what it would bring, in the order of their ids. It reads as a map from card to data;
// the entries lie in one array, since a list holds at most a few dozen cards and is built in order.
class TingMap {
 public:
  using value_type = std::pair<int, KKTINGDATA>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;
  using size_type = std::size_t;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  bool empty() const { return entries_.empty(); }
  size_type size() const { return entries_.size(); }
  void reserve(size_type cards) { entries_.reserve(cards); }
  // The cards, in the order of their ids, in place of those it held.
  void assign(std::span<const value_type> cards) { entries_.assign(cards.begin(), cards.end()); }

  iterator find(int card) {
    const auto at = lowerBound(card);
    return at != end() && at->first == card ? at : end();
  }
  const_iterator find(int card) const {
    const auto at = lowerBound(card);
    return at != end() && at->first == card ? at : end();
  }
  KKTINGDATA& operator[](int card) { return emplace(card, KKTINGDATA{}).first->second; }

  // Adds the card unless it is there already, as a map does.
  std::pair<iterator, bool> emplace(int card, const KKTINGDATA& data) {
    const auto at = lowerBound(card);
    if (at != end() && at->first == card) return {at, false};
    return {entries_.emplace(at, card, data), true};
  }
  // As `emplace`; most cost nothing to place when `hint` is where the card goes, as when cards are added in order.
  iterator emplace_hint(const_iterator hint, int card, const KKTINGDATA& data) {
    const bool fits = (hint == begin() || std::prev(hint)->first < card) && (hint == end() || card < hint->first);
    if (!fits) return emplace(card, data).first;
    return entries_.emplace(hint, card, data);
  }

  bool operator==(const TingMap&) const = default;

 private:
  iterator lowerBound(int card) { return std::ranges::lower_bound(entries_, card, {}, &value_type::first); }
  const_iterator lowerBound(int card) const { return std::ranges::lower_bound(entries_, card, {}, &value_type::first); }

  std::vector<value_type> entries_;
};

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
