#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "rules/meld.h"

namespace quorvel {

// How many copies of each card a hand holds. Searching on counts needs no allocation, and most hands are refused
// here before any list is built.
class CardCounts {
 public:
  CardCounts() = default;
  explicit CardCounts(const CardIds& cards) {
    for (int card : cards) add(card);
  }
  explicit CardCounts(const Melds& melds) {
    for (const CardsType& meld : melds) {
      for (int card : meld.cards) add(card);
    }
  }

  // Ids that are no cards share one slot and belong to no group.
  static constexpr int kWildSlot = 20;
  static constexpr int kStraySlot = 21;
  static constexpr int slotOf(int card) {
    if (card >= 101 && card <= 110) return card - 101;
    if (card >= 201 && card <= 210) return card - 191;
    return card == kWildCard ? kWildSlot : kStraySlot;
  }

  int size() const { return size_; }
  int inSlot(int slot) const { return counts_[slot]; }
  int of(int card) const { return counts_[slotOf(card)]; }

  void addToSlot(int slot, int copies) {
    counts_[slot] += copies;
    size_ += copies;
  }
  void add(int card, int copies = 1) { addToSlot(slotOf(card), copies); }
  // As many of them as there are.
  void remove(int card, int copies) { add(card, -std::min(copies, of(card))); }

 private:
  std::array<int, kStraySlot + 1> counts_{};
  int size_ = 0;
};

// Which groups a hand may be split into. Each kind also allows one group of two cards.
enum class SplitRules {
  kOrdinary,  // three of a kind, twists, runs and 2-7-10; a pair
  kWith1510,
  kCrook,  // no twists; the two may be part of a sentence
  kWild,   // wild cards fill any gap
};

// Calls `visit` with every way to split all the cards into groups. The order is depth first, the lowest card
// starting the next group, and it decides which of two equal wins a player is shown.
void forEachSplit(CardCounts cards, SplitRules rules, const std::function<void(const Columns&)>& visit);
bool canSplit(CardCounts cards, SplitRules rules);

}  // namespace quorvel
