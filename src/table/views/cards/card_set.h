#pragma once

#include "table/views/cards/touch_card.h"

namespace quorvel {

// A hand laid out in columns, each from the bottom up. The centre of the first card is the set's origin.
class LMVCardSet : public Node {
 public:
  using Cards = std::vector<std::shared_ptr<LMVTouchCard>>;

  // Cards are tagged in the order of getCards(): column by column, from the left.
  static constexpr int getTag(int index) { return 100 + index; }

  // Draws the hand afresh. False, and no cards, if the artwork is missing.
  virtual bool update(Columns columns);
  const Columns& getColumns() const { return columns_; }
  Cards getCards() const { return cards_; }
  int getCardDistance() const { return distance_; }
  int getCardDistanceY() const { return distanceY_; }

 protected:
  using Node::update;

  // Takes the card out of its column, which goes when it is empty. The others stay where they are until a redraw.
  void takeOut(const LMVTouchCard& card);

  Columns columns_;
  Cards cards_;  // one for each id of the columns

 private:
  void refresh();

  int distance_ = 0, distanceY_ = 0;
};

}  // namespace quorvel
