#pragma once

#include <memory>

#include "app/core/scene_common.h"
#include "app/core/scene_id.h"

namespace quorvel {

// The object that registers a screen's mediators; null for a scene that shows nothing.
std::shared_ptr<LMVSceneCommon> createScreen(SCENE scene);

}  // namespace quorvel
