#pragma once

#include "app/core/held.h"

namespace quorvel {

class DigitStrip;

// The pile of undrawn cards in the middle of the table, with its counter. It keeps the game model's count.
class Stock {
 public:
  static constexpr int kFullHeight = 8;

  Stock();

  int count() const { return count_; }
  void setCount(int count);
  void show();
  // Shows a whole deck.
  void refill();

  // Lowers the pile to suit that many cards.
  void onUpdateHeapCard(int cards);
  // Builds the pile that many pictures high.
  void onUpdateHeapCardByNum(int height);

  // In portrait the pile lies in the middle for the deal, and then makes room for the play.
  enum class Phase { kDeal, kPlay };
  void place(Phase phase);

 private:
  Held<> pile_;
  Held<DigitStrip> counter_;
  int count_ = 0;
};

}  // namespace quorvel
