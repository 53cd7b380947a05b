#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "rules/card.h"
#include "rules/play_type.h"

// The steps by which a sorted list of cards is cut into groups. Each looks for one kind of group around `card`, which
// is in the list. If it finds one it takes it out of the list and returns it, sorted; otherwise it returns nothing.
namespace quorvel::CardsUtil {

CardIds checkCanBeLift(int card, CardIds& cards);
CardIds checkCanBeRidge(int card, CardIds& cards);
CardIds checkCanBePair(int card, CardIds& cards);
CardIds checkCanBeSingle(int card, CardIds& cards);
// 2-7-10, 1-5-10, or the run that starts with the card.
CardIds checkCanBeSentence(int card, CardIds& cards, PLAYTYPE playType);
// The sentences with hu-xi: 1-2-3, 2-7-10, 1-5-10.
CardIds checkCanBeSentence1ByOrder(int card, CardIds& cards, PLAYTYPE playType);
// The run that starts with the card.
CardIds checkCanBeSentence2ByOrder(int card, CardIds& cards);
// 2-7-10.
CardIds checkCanBeSentence3ByOrder(int card, CardIds& cards);
CardIds checkCanBeTwist(int card, CardIds& cards);
// A twist, unless it would break up two pairs.
CardIds checkCanBeTwistByOrder(int card, CardIds& cards);
// Two cards of a sentence; in crooked hu also two with a gap between them.
CardIds checkCanBeSequentialTwo(int card, CardIds& cards, PLAYTYPE playType);
CardIds checkCanBeSequentialTwoCrook(int card, CardIds& cards);
// One value in both writings.
CardIds checkCanBeValueEqualTwo(int card, CardIds& cards);
// Up to four cards in the writing of the card.
CardIds checkCanBeSizeEqual(int card, CardIds& cards);

// Applies a step until it finds nothing more, and appends the groups. The scan starts over after every find, because
// taking one group can open another.
template <class Step, class... Arguments>
void extractAll(Columns& groups, CardIds& cards, Step step, Arguments... arguments) {
  for (std::size_t i = 0; i < cards.size();) {
    CardIds group = step(cards[i], cards, arguments...);
    if (group.empty()) {
      ++i;
    } else {
      groups.push_back(std::move(group));
      i = 0;
    }
  }
}

// The values of a special sentence.
using ValueSet = std::array<int, 3>;
inline constexpr ValueSet k123{1, 2, 3};
inline constexpr ValueSet k2710{2, 7, 10};
inline constexpr ValueSet k1510{1, 5, 10};

constexpr bool isInSet(int card, const ValueSet& set) {
  const int value = getCardValueById(card);
  return value == set[0] || value == set[1] || value == set[2];
}

// The other two cards of the set in the writing of `card`, which must be in it; ascending.
constexpr std::array<int, 2> partnersIn(const ValueSet& set, int card) {
  const int value = getCardValueById(card);
  return {withValue(card, set[value == set[0] ? 1 : 0]), withValue(card, set[value == set[2] ? 1 : 2])};
}

// The card `step` above or below in the same writing; 0, which is no card, if the writing ends before it.
constexpr int neighbour(int card, int step) {
  const int value = getCardValueById(card) + step;
  return card != kWildCard && value >= 1 && value <= 10 ? withValue(card, value) : 0;
}

namespace tally_detail {

constexpr int cardOf(int slot) {
  if (slot < 10) return 101 + slot;
  return slot < 20 ? 191 + slot : kWildCard;
}

inline constexpr std::array<std::int8_t, kWildCard + 1> kSlotOfId = [] {
  std::array<std::int8_t, kWildCard + 1> slots{};
  slots.fill(-1);
  for (int slot = 0; slot <= 20; ++slot) slots[static_cast<std::size_t>(cardOf(slot))] = static_cast<std::int8_t>(slot);
  return slots;
}();

}  // namespace tally_detail

// How many copies of each card a hand holds, for the searches that ask no more than that: the steps above on a few
// bytes, with no list searched or shortened. Slots follow the ids: the small cards, the big ones, the wild card.
class Tally {
 public:
  static constexpr int kSlots = 21;
  static constexpr int kNoSlot = -1;
  // By a table, since which writing a card has is a coin toss to the branch predictor.
  static constexpr int slotOf(int card) {
    return card >= 0 && card <= kWildCard ? tally_detail::kSlotOfId[static_cast<std::size_t>(card)] : kNoSlot;
  }
  static constexpr int cardOf(int slot) { return tally_detail::cardOf(slot); }

  // False, and the tally unusable, if an id is no card, or a card comes more often than any hand could hold it.
  bool fill(const CardIds& cards) {
    for (int card : cards) {
      const int slot = slotOf(card);
      if (slot == kNoSlot || counts_[slot] == kMostCopies) return false;
      if (counts_[slot] < kLevels) atLeast_[counts_[slot]] |= bitOf(slot);
      ++counts_[slot];
    }
    size_ += static_cast<int>(cards.size());
    return true;
  }

  int size() const { return size_; }
  int inSlot(int slot) const { return counts_[slot]; }
  // 0 for an id that is no card, such as the 0 of a missing neighbour.
  int of(int card) const {
    const int slot = slotOf(card);
    return slot == kNoSlot ? 0 : counts_[slot];
  }
  bool holds(int card) const { return of(card) > 0; }
  // The slots, as bits, that hold at least so many copies, from one to four.
  std::uint32_t withAtLeast(int copies) const { return atLeast_[copies - 1]; }
  std::uint32_t held() const { return atLeast_[0]; }

  // The card must be held as often.
  void take(int card, int copies = 1) {
    const int slot = slotOf(card);
    for (int copy = 0; copy < copies; ++copy) {
      if (--counts_[slot] < kLevels) atLeast_[counts_[slot]] &= ~bitOf(slot);
    }
    size_ -= copies;
  }
  // Takes a copy if there is one.
  void takeIfHeld(int card) {
    if (holds(card)) take(card);
  }

  static constexpr std::uint32_t bitOf(int slot) { return std::uint32_t{1} << slot; }

  // The cards, ascending.
  CardIds sorted() const {
    // Four copies of each card are written and as many kept as the tally holds, so that no loop depends on a count.
    CardIds cards(static_cast<std::size_t>(size_) + kLevels);
    std::size_t placed = 0;
    for (std::uint32_t slots = held(); slots != 0; slots &= slots - 1) {
      const int slot = std::countr_zero(slots);
      if (counts_[slot] > kLevels) return sortedSlowly();
      std::fill_n(cards.begin() + static_cast<std::ptrdiff_t>(placed), kLevels, cardOf(slot));
      placed += static_cast<std::size_t>(counts_[slot]);
    }
    cards.resize(placed);
    return cards;
  }

 private:
  CardIds sortedSlowly() const {
    CardIds cards;
    for (int slot = 0; slot < kSlots; ++slot) cards.insert(cards.end(), counts_[slot], cardOf(slot));
    return cards;
  }

  static constexpr int kLevels = 4;
  static constexpr int kMostCopies = 15;

  std::array<std::int8_t, kSlots> counts_{};
  std::array<std::uint32_t, kLevels> atLeast_{};
  int size_ = 0;
};

}  // namespace quorvel::CardsUtil
