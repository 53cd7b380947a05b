#include "app/boot/unserved_requests.h"

#include "app/core/app_model.h"
#include "app/core/not_built_yet.h"
#include "app/events/activities.h"
#include "app/events/fetch_mode.h"
#include "app/events/minigames.h"
#include "app/events/shop.h"
#include "features/hall/auto_pop/auto_pop_model.h"
#include "features/hall/rooms/room_controller.h"
#include "model/records/shop.h"
#include "widgets/view.h"

namespace quorvel {

namespace {

// Any other value fetches in silence.
auto tellIfOpening(const char* controller) {
  return [controller](std::optional<int> mode) {
    if (mode.value_or(kFetchAndOpen) == kFetchAndOpen) notBuiltYet(controller, Asked::kByPlayer);
  };
}

}  // namespace

void UnservedRequests::listEventNames() {
  on(EVT_QUERY_MONTHCARD_INFO, tellIfOpening("LMVPayController"));
  on(EVT_QUERY_FREEPLAYCARD_INFO, tellIfOpening("LMVPayController"));
  on(EVT_GET_SUPERGIFT, [](const KKSUPERGIFTQUERYDATA& query) {
    notBuiltYet("LMVPayController");
    // With no gift on offer, a player at a table moves down to a cheaper room.
    if (query.type == kDegradeGift && currentScene() == SCENE::kGame) dispatchEvent(NTF_ADD_DEGRADE_POP);
  });
  // The daily card's turn among the pop-ups after a login passes, as if its dialog had been closed.
  on(NTF_AUTOSHOW_DAILYCARD, [] {
    notBuiltYet("LMVDailyCardDialog");
    getModel<LMVAutoPopModel>().doNextAutoPopPanel();
  });
}

}  // namespace quorvel
