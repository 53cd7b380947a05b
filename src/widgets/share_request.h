#pragma once

#include "app/core/event.h"
#include "app/events/payloads.h"
#include "model/records/pending_share.h"

namespace quorvel {

// Shares the app's link with a WeChat friend. `followUp` is raised when the share has counted.
void shareAppLink(Event<ShareOutcome> followUp);
// The same for a reward, which is then claimed from the server.
void shareForReward(const KKSHARDATA& pending);

}  // namespace quorvel
