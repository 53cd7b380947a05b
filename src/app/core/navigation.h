#pragma once

#include <string_view>

#include "app/core/event.h"

namespace quorvel {

// Whether a server may send the player to the screen of that event: from a web page's link or an activity's jump.
bool isAcceptedNavigation(std::string_view event);

// Raises the event of that name if it is an accepted one. False, and nothing raised, for any other name.
bool navigateTo(std::string_view event, const LoosePayload& payload = {});

}  // namespace quorvel
