/*
 * Shows the play collection page on registration and forwards a click on its earn-bean entry as a
 * request to join that room, after reporting it; other ids are ignored.
 */
#include "features/hall/rooms/play_collection_mediator.h"

#include "app/events/app.h"
#include "app/events/rooms.h"
#include "widgets/click.h"
#include "widgets/page.h"

namespace quorvel {

void LMVPlayCollectionMediator::listEventNames() {
  on(NTF_SCENE_EXIT, [this] { page_->exitScene(); });
  on(NTF_MENU_CLICK, [](MENU id) {
    if (id != MENU::kEarnBean) return;
    reportClick("大厅-点击赚豆场");
    dispatchEvent(EVT_JOIN_EARN_ROOM);
  });
}

void LMVPlayCollectionMediator::onRegister() { page_.show(LAYER::kPage, makePage<LMVPlayCollectionLayer>()); }

}  // namespace quorvel
