/*
 * Carries a friends' room from the request for options to the request for the table. A rule set
 * asked for by event goes to the web server; the reply is stored in the friend model and shown in
 * the dialog, and the dialog's choice comes back as another event.
 */
#include "features/results/create_room/create_room_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/rooms.h"
#include "app/util/settings.h"
#include "features/results/create_room/create_room_dialog.h"
#include "model/friend_model.h"
#include "model/local_storage_model.h"
#include "model/seat_model.h"
#include "net/game/global_channel.h"
#include "net/web/results/friend_rooms.h"
#include "net/web/web_manager.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {

void LMVCreateRoomController::listEventNames() {
  on(EVT_FRIEND_CONFIG, &LMVCreateRoomController::askOptions);
  on(EVT_CREATE_FRIEND_ROOM, &LMVCreateRoomController::createRoom);
  on(NTF_CREATE_FRIEND_ROOM_COMPLETE, [this] { createDialog_.reset(); });
}

void LMVCreateRoomController::askOptions(PLAYTYPE playType) {
  showWaiting();
  app->webManager().doFriendConfig(static_cast<int>(playType), LOGIC_VERSION,
                                   whileAlive(&LMVCreateRoomController::onOptions));
}

void LMVCreateRoomController::onOptions(const LMVFriendConfigResult& result) {
  if (!finishWaiting(result)) return;
  // Stored before the dialog is touched, since the dialog builds its options from the model and
  // not from an argument.
  getModel<LMVFriendModel>().setFriendConfig(result.config);
  // An open dialog is switched to the rule set named in the reply, so a second one is never
  // stacked on it.
  if (createDialog_) return createDialog_->selectBtn(static_cast<PLAYTYPE>(result.config.playtype));
  createDialog_.show(LAYER::kControllerDialog, makeView<LMVCreateRoomDialog>());
}

void LMVCreateRoomController::createRoom(__FRIENDSELECTCONFIG__ choice) {
  // Rule sets for four override the number that the form took from the offer. The change comes
  // first so that the seats, the request and the saved choice agree.
  if (CardsUtil::getPlayerCount(choice.playType) == 4) choice.players = 4;
  getModel<LMVSeatModel>().setSeats(choice.players);
  app->globalChannel().doCreateFriendTable(choice);
  getModel<LMVLocalStorageModel>().saveFriendConfig(choice);
  showWaiting();
}

}  // namespace quorvel
