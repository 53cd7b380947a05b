#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"
#include "features/hall/rooms/room_level_page.h"

namespace quorvel {

// Shows the room levels and the prompts to move down or up a level.
class LMVRoomLevelMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVRoomLevelMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override { page_.reset(); }

 private:
  Held<LMVRoomLevelLayer> page_;
};

}  // namespace quorvel
