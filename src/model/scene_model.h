#pragma once

#include "app/core/model.h"
#include "app/core/scene_id.h"

namespace quorvel {

// Remembers the screen that is showing, or about to, and the one before it.
class LMVSceneModel : public LMVModel {
 public:
  LMVSceneModel() : LMVModel("LMVSceneModel") {}
  ~LMVSceneModel() override;

  void init() override;
  void reset() override;

  SCENE getCurrentScene() const { return current_; }
  SCENE getLastScene() const { return last_; }
  void setCurrentScene(SCENE scene);

 private:
  SCENE current_ = SCENE::kNone;
  SCENE last_ = SCENE::kNone;
};

}  // namespace quorvel
