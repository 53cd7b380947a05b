/*
 * Builds the three doors and places them for the screen's layout. A door does no more than send
 * NTF_MENU_CLICK with its id, so the listener decides what it opens; the back key asks for the
 * hall scene.
 */
#include "features/hall/friend_lobby/friend_lobby_page.h"

#include "app/events/app.h"
#include "widgets/node_move_anim.h"
#include "widgets/page.h"
#include "widgets/view.h"

namespace quorvel {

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
  // The middles of create_ and join_ lie a door's height plus 20 apart: a door 300 high gives
  // halfDoor 150, so they stand 160 above and 160 below the centre.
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

}  // namespace quorvel
