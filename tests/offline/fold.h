#pragma once

#include <cstdint>

#include "rules/meld.h"

namespace quorvel {

// FNV-1a over whole numbers: the signatures of seeded play fold what the rules answer into one of these.
class Fold {
 public:
  // Whether a meld is folded with the card that was taken to make it, or by its type and cards alone.
  enum class TakenCard { kLeftOut, kFolded };
  explicit Fold(TakenCard takenCard = TakenCard::kLeftOut) : takenCard_(takenCard) {}

  void add(std::int64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      hash_ ^= static_cast<std::uint8_t>(value >> (8 * byte));
      hash_ *= 0x100000001b3ULL;
    }
  }
  void add(const CardIds& cards) {
    add(std::ssize(cards));
    for (int card : cards) add(card);
  }
  void add(const Columns& columns) {
    add(std::ssize(columns));
    for (const CardIds& column : columns) add(column);
  }
  void add(const Melds& melds) {
    add(std::ssize(melds));
    for (const CardsType& meld : melds) {
      add(static_cast<int>(meld.type));
      add(meld.cards);
      if (takenCard_ == TakenCard::kFolded) add(meld.takeCard);
    }
  }

  std::uint64_t value() const { return hash_; }

 private:
  TakenCard takenCard_;
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace quorvel
