/*
 * Shows the level page on registration, hands it the scene exit, and passes on the prompts to
 * change level with the page attached as their argument.
 */
#include "features/hall/rooms/room_level_mediator.h"

#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "widgets/page.h"

namespace quorvel {

void LMVRoomLevelMediator::listEventNames() {
  on(NTF_SCENE_EXIT, [this] { page_->exitScene(); });
  on(NTF_TIP_DEGRADE, [this] { dispatchEvent(EVT_TIP_DEGRADE, {*page_}); });
  on(NTF_TIP_UPGRADE, [this] { dispatchEvent(EVT_TIP_UPGRADE, {*page_}); });
}

void LMVRoomLevelMediator::onRegister() { page_.show(LAYER::kPage, makePage<LMVRoomLevelLayer>()); }

}  // namespace quorvel
