#pragma once

#include "app/core/controller.h"
#include "app/core/held.h"
#include "rules/play_type.h"

namespace quorvel {

class LMVCreateRoomDialog;
struct __FRIENDSELECTCONFIG__;
struct LMVFriendConfigResult;

// Creates a friends' room: asks for the options of a rule set, keeps the dialog that chooses among them, and asks the
// game server for the room chosen.
class LMVCreateRoomController : public LMVController {
 public:
  LMVCreateRoomController() : LMVController("LMVCreateRoomController") {}

  void listEventNames() override;

 private:
  void askOptions(PLAYTYPE playType);
  void onOptions(const LMVFriendConfigResult& result);
  void createRoom(__FRIENDSELECTCONFIG__ choice);

  Held<LMVCreateRoomDialog> createDialog_;
};

}  // namespace quorvel
