#pragma once

#include "app/core/controller.h"

namespace quorvel {

// Serves the friends' lobby: what a room is, joining one, and a room's end. Creating a room and the records of past
// ones have controllers of their own.
class LMVFriendController : public LMVController {
 public:
  LMVFriendController() : LMVController("LMVFriendController") {}

  void listEventNames() override;

 private:
  void askRoomInfo(int tableNumber);
  void joinRoom(int tableNumber);
};

}  // namespace quorvel
