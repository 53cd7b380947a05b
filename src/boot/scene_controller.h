#pragma once

#include <optional>

#include "app/core/controller.h"
#include "app/core/scene_id.h"

namespace quorvel {

// Changes screens, and turns the device, which builds the current screen anew.
class LMVSceneController : public LMVController {
 public:
  LMVSceneController() : LMVController("LMVSceneController") {}

  void listEventNames() override;

 private:
  // Why an upright screen was turned for a while.
  enum class Purpose { kWebPage = 0, kFishingGame = 1 };

  void requestScene(SCENE scene);
  void changeToPendingScene();
  void enterScene();

  void turn(SCREENDIR direction);
  void turnSoon(SCREENDIR direction);
  void turnToLandscape(int purpose);
  void turnBack();
  void onTurned(bool portrait);
  void servePurpose();
  void keepLandscapeForGame();

  SCENE pending_ = SCENE::kNone;
  std::optional<Purpose> purpose_;
};

}  // namespace quorvel
