#include "features/hall/friend_lobby/friend_lobby_page.h"

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "features/results/friend_room/input_room_id_dialog.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "widgets/node_move_anim.h"
#include "widgets/page.h"

namespace quorvel {
namespace {

bool reportAndCheckOnline(const std::string& report) {
  reportClick(report);
  return getModel<LMVRemoteModel>().checkOnline();
}

}  // namespace

void LMVFriendLayer::initView() {
  onBackKey(*this, [] { dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall); });
  addPageBackground(*this);
  initMenu();
}

NodePtr LMVFriendLayer::addDoor(std::string_view picture, MENU id) {
  return add(button(
      picture, [id] { dispatchEvent(NTF_MENU_CLICK, id); }, kTouchMargin));
}

void LMVFriendLayer::initMenu() {
  create_ = addDoor("button/btn_friend_create_room.png", MENU::kCreateRoom);
  join_ = addDoor("button/btn_friend_join_room.png", MENU::kJoinRoom);
  records_ = addDoor("button/btn_gerenzhnji.png", MENU::kFriendRecords);

  const float halfDoor = create_->height() / 2;
  if (isPortraitLayout()) {
    create_->setPosition(centre() + Point{0, halfDoor + 10});
    join_->setPosition(centre() - Point{0, halfDoor + 10});
    records_->setPosition(join_->position() + Point{(join_->width() + records_->width()) / 2, -halfDoor - 80});
  } else {
    create_->setPosition({400, 217 + halfDoor});
    join_->setPosition({width() - 380, 217 + halfDoor});
    records_->setPosition({width() - 73, 65});
  }
}

void LMVFriendLayer::onEnter() {
  constexpr float kDelay = 0.1f;
  LMVNodeMoveAnim::doAnimShakeX(*create_, -width(), kDelay);
  LMVNodeMoveAnim::doAnimShakeX(*join_, width(), kDelay);
  LMVNodeMoveAnim::doAnimShakeX(*records_, width(), kDelay);
}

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
    pad_.show(LAYER::kDialog, makeView<LMVInputRoomIdDialog>());
  } else if (id == MENU::kFriendRecords && reportAndCheckOnline("大厅-点击好友房战绩")) {
    dispatchEvent(EVT_FRIEND_RECORD_TOTAL);
  } else if (id == MENU::kCreateRoom && reportAndCheckOnline("大厅-点击创建好友房")) {
    dispatchEvent(EVT_FRIEND_CONFIG, getModel<LMVLocalStorageModel>().getPreFriendConfig());
  }
}

}  // namespace quorvel
