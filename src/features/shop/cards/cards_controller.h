#pragma once

#include "app/core/controller.h"

namespace quorvel {

// The month, free-play and daily cards: asks for a card's record and claims its day's rewards, and opens the card's
// dialog where a screen or the hall's pop-ups ask for it.
class LMVCardsController : public LMVController {
 public:
  LMVCardsController() : LMVController("LMVCardsController") {}

  void listEventNames() override;

 private:
  void queryCard(int propId, int mode);
  void receiveCard(int propId);
  void autoShowDailyCard();
};

}  // namespace quorvel
