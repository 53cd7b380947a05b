#pragma once

#include "model/records/table_enums.h"
#include "table/views/cards/card_set.h"

namespace quorvel {

// The cards in one place at the table: the own hand, which is dealt, rearranged and played from by dragging, or one
// seat's row of melds, discards or revealed cards. Points are in the deck's own space.
class LMVDeck : public LMVCardSet {
 public:
  static std::shared_ptr<LMVDeck> create(Columns columns);
  LMVDeck();

  // The hand

  bool update(Columns columns) override;
  void sortCard(Columns columns) { update(std::move(columns)); }
  void deleteCards(const std::vector<int>& tags);
  // Dims these cards and frees all others.
  void disable(const CardIds& cardIds);
  // False with the id -1 hides the mark on every card; anything else shows it on the playable cards of that id.
  void updateTingTag(bool show, int cardId, int cardsLeft);
  void updatePaoTag(bool show, int cardId);
  void clear();

  // Dragging: select and getFindFirAndEndCard at the start, moveCard on the way, exchangCard at the drop

  // Whether it is the player's turn to play a card.
  bool getPlayCard() const { return mayPlay_; }
  void setPlayCard(bool mayPlay) { mayPlay_ = mayPlay; }
  void select(Point touch);
  void getFindFirAndEndCard(Point& first, Point& end) const;
  void moveCard(Point position);
  // Plays the lifted card, moves it to another column or puts it back.
  void exchangCard(Point first, Point end, Point drop, bool doubleTap);
  void unselect();
  void clearSelectCard() { selected_ = nullptr; }

  // The marks of the three cards to be changed

  void clearSelectMark();
  int getSelectMarkCount() const;
  void updateSelectMarkByTag(int tag, bool shown);
  void updateSelectMarkById(int cardId, bool unused = true);
  // Asks for the marks of the model's choice to be put back after a redraw.
  void checkSelectMark();

  // The deal

  void doAnim();
  void onAnimDone();
  // Cuts the deal short, without announcing its end. The next redraw shows the hand.
  void removeAnim();
  void stopGiveCardEffect(int fanIndex);

  // Rows. Each call draws its row afresh, at its place on the stage: such a deck lies at the origin.

  void updateEnterCards(const Melds& melds, SEAT seat);
  void updateAbandonCards(const CardIds& cardIds, SEAT seat);
  void updateOtherHandCards(const Melds& columns, SEAT seat);
  // Lights the melded and discarded cards of that id; those of secret melds only with `showHidden`.
  void updateCardLight(bool show, bool showHidden, int cardId);

 protected:
  using LMVCardSet::update;
  void onExit() override;

 private:
  void redraw(Columns columns);
  Cards playableCopiesOf(int cardId) const;

  Cards columnUnder(Point point) const;
  bool acceptsCard(const Cards& column) const;
  void tryToPlay();
  void moveOnto(const LMVTouchCard& target);
  void moveToNewColumn(bool atLeft);
  void keepArrangement(Columns columns);

  void setHandInPlay(bool inPlay);
  void spreadFan(Point centre, float seconds);
  void flyBacks(Point from);
  void revealCards(float seconds);
  void removeDealEffects();

  std::shared_ptr<LMVCard> addRowCard(int cardId);

  CardIds disabled_;
  bool mayPlay_ = false;

  std::shared_ptr<LMVTouchCard> selected_;
  Point liftedFrom_;
  int liftedZ_ = 0;

  bool dealing_ = false;
  unsigned dealSound_ = 0;
  NodePtr fan_, flights_;

  std::vector<std::shared_ptr<LMVCard>> rowCards_;  // those that can be lit
};

}  // namespace quorvel
