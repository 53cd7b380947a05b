#pragma once

#include <optional>

#include "app/core/controller.h"
#include "app/core/scene_id.h"

namespace quorvel {

// Opens the game channel when an online table starts, and closes it when the table is left.
class LMVOnlineGameController : public LMVController {
 public:
  LMVOnlineGameController() : LMVController("LMVOnlineGameController") {}
  void listEventNames() override;

 private:
  void startGame();
  void onExitGame(std::optional<SCENE> scene);
  void onExitErr();
};

}  // namespace quorvel
