#include "features/hall/rooms/room_level_mediator.h"

#include "app/events/app.h"
#include "app/events/rooms.h"
#include "features/shop/offers/level_prompts.h"
#include "widgets/page.h"

namespace quorvel {

void LMVRoomLevelMediator::listEventNames() {
  on(NTF_SCENE_EXIT, [this] { page_->exitScene(); });
  on(NTF_TIP_DEGRADE, [this] { page_->add(makeView<LMVDegradeDialog>()); });
  on(NTF_TIP_UPGRADE, [this] { page_->add(makeView<LMVUpgradeDialog>()); });
}

void LMVRoomLevelMediator::onRegister() { page_.show(LAYER::kPage, makePage<LMVRoomLevelLayer>()); }

}  // namespace quorvel
