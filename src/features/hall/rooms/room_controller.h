#pragma once

#include "app/core/controller.h"
#include "app/events/rooms.h"

namespace quorvel {

struct LMVRoomResult;

// The kind of super gift that a player gets whose beans no longer reach the room.
inline constexpr int kDegradeGift = 1;

// Turns every wish to play into a room and a seat, and finds an offer for a player whose beans reach no room.
class LMVRoomController : public LMVController {
 public:
  LMVRoomController() : LMVController("LMVRoomController") {}
  void listEventNames() override;

 private:
  void onCommonJoinRoom(RoomChoice choice, bool fromHall);
  void onQuickJoinRoom();
  void onQuickStartGame(std::optional<int> ruleSet);
  void onEntered();
  void onReadyFailed();
  void doGetRoomInfo();
  void onGetRoomInfoComplete(const LMVRoomResult& result);

  bool readyAfterEntering_ = false;
};

// Makes the room the current one, and asks to enter it.
void enterRoom(int roomId);

}  // namespace quorvel
