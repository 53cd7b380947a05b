#pragma once

#include "app/core/scene_layer.h"

namespace quorvel {

struct PKROOM;

// The rooms of the current rule set, as they were when the page opened, and a button for the one that suits the player.
class LMVRoomLevelLayer : public LMVSceneLayer {
 public:
  void exitScene() override { exitComplete(); }

 private:
  void initView() override;
  void updateRooms(const std::vector<PKROOM>& rooms, int recommended);
  void initQucikBtn(const std::string& roomName, int roomCount);
};

}  // namespace quorvel
