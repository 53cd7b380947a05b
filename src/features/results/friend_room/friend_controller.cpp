#include "features/results/friend_room/friend_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/rooms.h"
#include "app/util/settings.h"
#include "features/results/create_room/create_room_dialog.h"
#include "features/results/friend_room/input_room_id_dialog.h"
#include "features/results/friend_room/room_info_dialog.h"
#include "features/results/records/record_dialogs.h"
#include "model/friend_model.h"
#include "model/local_storage_model.h"
#include "model/seat_model.h"
#include "net/game/global_channel.h"
#include "net/web/results/friend_rooms.h"
#include "net/web/web_manager.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

LMVFriendModel& friends() { return getModel<LMVFriendModel>(); }

}  // namespace

void LMVFriendController::listEventNames() {
  on(EVT_FRIEND_CONFIG, &LMVFriendController::askOptions);
  on(EVT_CREATE_FRIEND_ROOM, &LMVFriendController::createRoom);
  on(NTF_CREATE_FRIEND_ROOM_COMPLETE, [this] { createDialog_.reset(); });
  on(EVT_GET_FRIEND_ROOMINFO, &LMVFriendController::askRoomInfo);
  on(EVT_OPEN_ROOM_INFO, [](const DialogLayer& dialogs) { dialogs.layer.add(makeView<LMVRoomInfoDialog>()); });
  on(EVT_OPEN_ROOM_NUMBER_PAD,
     [](const ViewHold& hold) { hold.held.show(LAYER::kDialog, makeView<LMVInputRoomIdDialog>()); });
  on(EVT_JOIN_FRIEND_ROOM, &LMVFriendController::joinRoom);
  on(EVT_FRIEND_RECORD, &LMVFriendController::askDetail);
  on(EVT_FRIEND_RECORD_TOTAL, &LMVFriendController::askRecords);
  on(NTF_FRIEND_RECORD_TOTAL, &LMVFriendController::backToRecords);
  on(EVT_END_FRIEND_ROOM, [] {
    if (!friends().getShowTotalResult()) return dispatchEvent(NTF_LEAVE_GAME);
    friends().setShowTotalResult(false);
    dispatchEvent(NTF_TOTAL_RESULT);
  });
}

void LMVFriendController::askOptions(PLAYTYPE playType) {
  showWaiting();
  app->webManager().doFriendConfig(static_cast<int>(playType), LOGIC_VERSION,
                                   whileAlive(&LMVFriendController::onOptions));
}

void LMVFriendController::onOptions(const LMVFriendConfigResult& result) {
  if (!finishWaiting(result)) return;
  friends().setFriendConfig(result.config);
  if (createDialog_) return createDialog_->selectBtn(static_cast<PLAYTYPE>(result.config.playtype));
  createDialog_.show(LAYER::kControllerDialog, makeView<LMVCreateRoomDialog>());
}

void LMVFriendController::createRoom(__FRIENDSELECTCONFIG__ choice) {
  if (CardsUtil::getPlayerCount(choice.playType) == 4) choice.players = 4;
  getModel<LMVSeatModel>().setSeats(choice.players);
  app->globalChannel().doCreateFriendTable(choice);
  getModel<LMVLocalStorageModel>().saveFriendConfig(choice);
  showWaiting();
}

void LMVFriendController::askRoomInfo(int tableNumber) {
  app->globalChannel().doGetFriendTableInfo(tableNumber, LOGIC_VERSION);
  showWaiting();
}

void LMVFriendController::joinRoom(int tableNumber) {
  app->globalChannel().doJoinFriendTable(tableNumber, LOGIC_VERSION);
  showWaiting();
}

void LMVFriendController::askRecords() {
  app->webManager().doFriendRecordTotal(LOGIC_VERSION, whileAlive(&LMVFriendController::onRecords));
  showWaiting();
}

void LMVFriendController::onRecords(const LMVFriendRecordTotalResult& result) {
  if (!finishWaiting(result)) return;
  friends().setTotalRecord(result.records);
  showRecords();
}

void LMVFriendController::askDetail(const std::string& tableId) {
  app->webManager().doFriendRecordDetail(tableId, LOGIC_VERSION, whileAlive(&LMVFriendController::onDetail));
  showWaiting();
}

void LMVFriendController::onDetail(const LMVFriendRecordDetailResult& result) {
  if (!finishWaiting(result)) return;
  recordList_.reset();
  friends().setDetailRecord(result.hands);
  recordDetail_.show(LAYER::kControllerDialog, makeView<LMVRecordDetailDialog>());
}

void LMVFriendController::showRecords() { recordList_.show(LAYER::kControllerDialog, makeView<LMVRecordDialog>()); }

void LMVFriendController::backToRecords() {
  recordDetail_.reset();
  showRecords();
  recordList_->updateTablePos(friends().getRecordPos());
}

}  // namespace quorvel
