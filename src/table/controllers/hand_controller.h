#pragma once

#include "app/core/controller.h"

namespace quorvel {

// Keeps in the game model what the player does with the own hand before the game hears of it: the columns as he
// arranges them, where he let go of a card and whether he played it by dragging, the wei card that he is asked about
// and the cards chosen to be changed. The offline and online tables share it, as they share the hand's views.
class LMVHandController : public LMVController {
 public:
  LMVHandController() : LMVController("LMVHandController") {}
  void listEventNames() override;
};

}  // namespace quorvel
