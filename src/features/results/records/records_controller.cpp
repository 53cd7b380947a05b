/*
 * Answers three events and moves between the list of past tables and the details of one. A request
 * is followed by the waiting layer, and its reply goes into the friend model before a dialog is
 * made, because the dialogs take their rows from there. Going back builds a new list from the
 * records already stored, without another request.
 */
#include "features/results/records/records_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/rooms.h"
#include "app/util/settings.h"
#include "features/results/records/record_dialogs.h"
#include "model/friend_model.h"
#include "net/web/results/friend_rooms.h"
#include "net/web/web_manager.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

LMVFriendModel& friends() { return getModel<LMVFriendModel>(); }

}  // namespace

void LMVFriendRecordsController::listEventNames() {
  on(EVT_FRIEND_RECORD, &LMVFriendRecordsController::askDetail);
  on(EVT_FRIEND_RECORD_TOTAL, &LMVFriendRecordsController::askRecords);
  on(NTF_FRIEND_RECORD_TOTAL, &LMVFriendRecordsController::backToRecords);
}

void LMVFriendRecordsController::askRecords() {
  app->webManager().doFriendRecordTotal(LOGIC_VERSION, whileAlive(&LMVFriendRecordsController::onRecords));
  showWaiting();
}

void LMVFriendRecordsController::onRecords(const LMVFriendRecordTotalResult& result) {
  if (!finishWaiting(result)) return;
  friends().setTotalRecord(result.records);
  showRecords();
}

void LMVFriendRecordsController::askDetail(const std::string& tableId) {
  app->webManager().doFriendRecordDetail(tableId, LOGIC_VERSION, whileAlive(&LMVFriendRecordsController::onDetail));
  showWaiting();
}

void LMVFriendRecordsController::onDetail(const LMVFriendRecordDetailResult& result) {
  // Checked before the list is dropped, so that a reply turned down here leaves the list on the
  // screen.
  if (!finishWaiting(result)) return;
  recordList_.reset();
  friends().setDetailRecord(result.hands);
  recordDetail_.show(LAYER::kControllerDialog, makeView<LMVRecordDetailDialog>());
}

void LMVFriendRecordsController::showRecords() {
  recordList_.show(LAYER::kControllerDialog, makeView<LMVRecordDialog>());
}

void LMVFriendRecordsController::backToRecords() {
  recordDetail_.reset();
  showRecords();
  // The list is a new dialog with a new table, so the offset that LMVRecordDialog::open saved is
  // put back after it is shown.
  recordList_->updateTablePos(friends().getRecordPos());
}

}  // namespace quorvel
