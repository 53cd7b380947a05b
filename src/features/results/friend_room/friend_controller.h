#pragma once

#include "app/core/controller.h"

namespace quorvel {

// Serves the friends' lobby: what a room is, and joining one. Creating a room and the records of past ones have
// controllers of their own.
class LMVFriendController : public LMVController {
 public:
  LMVFriendController() : LMVController("LMVFriendController") {}

  void listEventNames() override;

 private:
  void askRoomInfo(int tableNumber);
  void joinRoom(int tableNumber);
};

}  // namespace quorvel
