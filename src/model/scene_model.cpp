#include "model/scene_model.h"

#include <utility>

#include "app/util/window_util.h"
#include "engine/base/log.h"

namespace quorvel {

// The layout follows the screen that shows, so it hears of every change.
LMVSceneModel::~LMVSceneModel() { util::LMVWindowUtil::setShownScene(SCENE::kNone); }

void LMVSceneModel::init() {
  last_ = SCENE::kNone;
  current_ = SCENE::kLogo;
  util::LMVWindowUtil::setShownScene(current_);
}

void LMVSceneModel::reset() {
  last_ = current_ = SCENE::kNone;
  util::LMVWindowUtil::setShownScene(current_);
}

void LMVSceneModel::setCurrentScene(SCENE scene) {
  last_ = std::exchange(current_, scene);
  util::LMVWindowUtil::setShownScene(current_);
  logInfo("SceneModel::setCurrentScene >>> last={}, curr={}", static_cast<int>(last_), static_cast<int>(current_));
}

}  // namespace quorvel
