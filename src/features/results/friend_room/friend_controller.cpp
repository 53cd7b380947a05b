/*
 * Binds the events of the friends' lobby to their handlers. Asking about a room and joining one
 * both send the table number with LOGIC_VERSION over the global channel and then put up the
 * waiting layer, while the remaining events open dialogs or end the room.
 */
#include "features/results/friend_room/friend_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/held.h"
#include "app/events/rooms.h"
#include "app/util/settings.h"
#include "features/results/friend_room/input_room_id_dialog.h"
#include "features/results/friend_room/room_info_dialog.h"
#include "model/friend_model.h"
#include "net/game/global_channel.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

LMVFriendModel& friends() { return getModel<LMVFriendModel>(); }

}  // namespace

void LMVFriendController::listEventNames() {
  on(EVT_GET_FRIEND_ROOMINFO, &LMVFriendController::askRoomInfo);
  on(EVT_OPEN_ROOM_INFO, [](const DialogLayer& dialogs) { dialogs.layer.add(makeView<LMVRoomInfoDialog>()); });
  on(EVT_OPEN_ROOM_NUMBER_PAD,
     [](const ViewHold& hold) { hold.held.show(LAYER::kDialog, makeView<LMVInputRoomIdDialog>()); });
  on(EVT_JOIN_FRIEND_ROOM, &LMVFriendController::joinRoom);
  // The flag is cleared before the totals are announced, so the next EVT_END_FRIEND_ROOM leaves
  // the game unless the flag has been set again.
  on(EVT_END_FRIEND_ROOM, [] {
    if (!friends().getShowTotalResult()) return dispatchEvent(NTF_LEAVE_GAME);
    friends().setShowTotalResult(false);
    dispatchEvent(NTF_TOTAL_RESULT);
  });
}

void LMVFriendController::askRoomInfo(int tableNumber) {
  app->globalChannel().doGetFriendTableInfo(tableNumber, LOGIC_VERSION);
  showWaiting();
}

void LMVFriendController::joinRoom(int tableNumber) {
  app->globalChannel().doJoinFriendTable(tableNumber, LOGIC_VERSION);
  showWaiting();
}

}  // namespace quorvel
