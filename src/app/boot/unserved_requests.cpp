/*
 * Answers the week card request with a notice that the feature is not built yet, but only when the
 * request would have opened it.
 */
#include "app/boot/unserved_requests.h"

#include "app/core/not_built_yet.h"
#include "app/events/activities.h"
#include "app/events/fetch_mode.h"
#include "app/events/minigames.h"
#include "app/events/shop.h"

namespace quorvel {

namespace {

// Any other value fetches in silence.
auto tellIfOpening(const char* controller) {
  return [controller](std::optional<int> mode) {
    // A request without a mode counts as one to open.
    if (mode.value_or(kFetchAndOpen) == kFetchAndOpen) notBuiltYet(controller, Asked::kByPlayer);
  };
}

}  // namespace

void UnservedRequests::listEventNames() { on(EVT_GET_WEEK_CARD_INFO, tellIfOpening("LMVWeekCardController")); }

}  // namespace quorvel
