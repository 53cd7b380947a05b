#pragma once

#include "app/core/controller.h"

namespace quorvel {

// Turns the offline driver's announcements into the model updates and table events that online play has too, so that
// one table serves both. It must hear the start of a game before the driver does, for it resets the models.
class LMVOfflineGameController : public LMVController {
 public:
  LMVOfflineGameController() : LMVController("LMVOfflineGameController") {}

  void listEventNames() override;
};

}  // namespace quorvel
