/*
 * Provides two picture buttons that open the shop and the attached games. Neither opens anything
 * itself: a press raises an event for the app to act on, and for the attached games the current
 * scene and room type decide which one.
 */
#include "widgets/hall_buttons.h"

#include "app/core/app_model.h"
#include "app/core/menu_id.h"
#include "app/events/app.h"
#include "app/events/minigames.h"
#include "app/events/rooms.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

// The picture may overhang the touch area, and what lies below hears the touch too.
ButtonPtr hallButton(std::string_view picture, Size touchArea, Click click) {
  const NodePtr look = Node::create(touchArea);
  look->add(sprite(picture), {.at = look->centre()});
  // The button is built on the sized node and not on the sprite, so touchArea sets its size
  // whatever the picture measures.
  const ButtonPtr item = button(look, std::move(click));
  item->setSwallowTouches(false);
  return item;
}

void openAttachedGames() {
  const bool atTable = currentScene() == SCENE::kGame;
  if (atTable) reportClick("结算界面-点击小游戏");
  // The scene decides the report, and one that is neither table nor hall sends none. The event
  // below is raised in each case.
  if (currentScene() == SCENE::kHall) reportClick("大厅-点击小游戏");

  // A matched table has its own event for leaving first; other tables and the hall use the
  // ordinary menu event.
  if (atTable && appModel->getRoomType() == ROOMTYPE::kMatched) {
    dispatchEvent(EVT_LEAVE_TABLE_FOR_ATTACHED_GAMES);
  } else {
    dispatchEvent(NTF_MENU_CLICK, MENU::kAttachedGames);
  }
}

}  // namespace

std::shared_ptr<LMVSkeletonCat> LMVSkeletonCat::create() { return std::make_shared<LMVSkeletonCat>(); }

LMVSkeletonCat::LMVSkeletonCat() {
  add(hallButton("button/btn_qvrl_hall_shop.png", {160, 94}, [] { dispatchEvent(NTF_MENU_CLICK, MENU::kShop); }));
}

std::shared_ptr<LMVSkeletonAttach> LMVSkeletonAttach::create() { return std::make_shared<LMVSkeletonAttach>(); }

LMVSkeletonAttach::LMVSkeletonAttach() {
  add(hallButton("button/btn_qvrl_hall_attach.png", {139, 128}, &openAttachedGames));
}

}  // namespace quorvel
