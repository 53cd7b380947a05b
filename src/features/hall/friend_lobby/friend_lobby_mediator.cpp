/*
 * Shows the friends' page and turns its door clicks, which arrive as NTF_MENU_CLICK, into events
 * for the number pad, the records or a new room's settings. The pad is held here, so the arrival
 * of the room info, or the mediator's removal, takes it down.
 */
#include "features/hall/friend_lobby/friend_lobby_mediator.h"

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "widgets/click.h"
#include "widgets/page.h"

namespace quorvel {
namespace {

// The click is reported before the check, so an offline one is counted too. Callers compare the id
// first, or another button's click would be reported under this text.
bool reportAndCheckOnline(const std::string& report) {
  reportClick(report);
  return getModel<LMVRemoteModel>().checkOnline();
}

}  // namespace

void LMVFriendMediator::listEventNames() {
  on(NTF_SCENE_EXIT, [this] { page_->exitScene(); });
  on(NTF_MENU_CLICK, &LMVFriendMediator::onMenuClick);
  on(EVT_GET_FRIEND_ROOMINFO_COMPLETE, [this] { pad_.reset(); });
}

void LMVFriendMediator::onRegister() { page_.show(LAYER::kPage, makePage<LMVFriendLayer>()); }

void LMVFriendMediator::onRemove() {
  page_.reset();
  pad_.reset();
}

void LMVFriendMediator::onMenuClick(MENU id) {
  if (id == MENU::kJoinRoom && reportAndCheckOnline("大厅-点击加入好友房")) {
    dispatchEvent(EVT_OPEN_ROOM_NUMBER_PAD, {pad_});
  } else if (id == MENU::kFriendRecords && reportAndCheckOnline("大厅-点击好友房战绩")) {
    dispatchEvent(EVT_FRIEND_RECORD_TOTAL);
  } else if (id == MENU::kCreateRoom && reportAndCheckOnline("大厅-点击创建好友房")) {
    dispatchEvent(EVT_FRIEND_CONFIG, getModel<LMVLocalStorageModel>().getPreFriendConfig());
  }
}

}  // namespace quorvel
