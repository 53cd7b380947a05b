#pragma once

#include "app/core/menu_id.h"
#include "app/core/scene_layer.h"

namespace quorvel {

// The three doors to friends' rooms: create one, join one by its number, see the past ones.
class LMVFriendLayer : public LMVSceneLayer {
 public:
  void exitScene() override { exitComplete(); }

 private:
  void initView() override;
  void initMenu();
  NodePtr addDoor(std::string_view picture, MENU id);
  void onEnter() override;

  NodePtr create_, join_, records_;
};

}  // namespace quorvel
