#pragma once

#include "app/core/scene_layer.h"

namespace quorvel {

// The ways to play besides the matched rooms: with friends, offline, and for beans.
class LMVPlayCollectionLayer : public LMVSceneLayer {
 public:
  void exitScene() override { exitComplete(); }

 private:
  void initView() override;
  void initMenu();
};

}  // namespace quorvel
