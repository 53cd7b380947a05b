#include "model/scene_model.h"

#include <utility>

#include "engine/base/log.h"

namespace quorvel {

void LMVSceneModel::init() {
  last_ = SCENE::kNone;
  current_ = SCENE::kLogo;
}

void LMVSceneModel::setCurrentScene(SCENE scene) {
  last_ = std::exchange(current_, scene);
  logInfo("SceneModel::setCurrentScene >>> last={}, curr={}", static_cast<int>(last_), static_cast<int>(current_));
}

}  // namespace quorvel
