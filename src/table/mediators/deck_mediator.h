#pragma once

#include <array>

#include "app/core/held.h"
#include "app/core/mediator.h"
#include "app/events/table.h"
#include "model/records/table_enums.h"
#include "rules/meld.h"

namespace quorvel {

class LMVDeck;

// Owns the cards on the table: the own hand, and each seat's melds, discards and revealed hand. It follows the drag of
// a hand card and remembers the cards chosen for the three-card exchange.
class LMVDeckMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVDeckMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  enum Side { kOwn, kRight, kLeft, kTop, kSideCount };
  // The own side has no revealed hand.
  struct Rows {
    Held<LMVDeck> melds, discards, openHand;
    Melds revealed;
  };
  struct Drag {
    Point start, firstCard, lastCard;
    std::int64_t milliseconds = 0;  // When it began.
    bool followsTap = false;
  };

  void listenToHand();
  void listenToExchange();
  Rows* rowsOf(SEAT seat);
  void placeHand();
  void onScreenChange();
  void onClear();

  void onDeal(const Columns& columns);
  void onMustPlay();
  void setMayPlay(bool mayPlay);
  void onCardBegin(const CardTouch& touch);
  void onCardMove(const CardTouch& touch);
  void onCardFinish(Point drop);
  void onCardDiable(const CardIds& cards);
  void onUpdateUseCardTingTag(const TingIcon& icon);

  void onUpdateUserEnterDeck(const KKSEATCARDS& cards);
  void onUpdateUserAbandonDeck(const KKSEATCARDS& cards);
  void onUpdateUserHandDeck(const KKSEATCARDS& cards);
  void onUpdateUseCardLight(const CardLight& light);

  void unchooseCard(int tag);
  void unchooseFirstCard();

  Held<LMVDeck> hand_;
  std::array<Rows, kSideCount> rows_;
  Drag drag_;
  bool mayPlay_ = false;
  std::vector<int> switchTags_;  // In the order of choosing.
};

}  // namespace quorvel
