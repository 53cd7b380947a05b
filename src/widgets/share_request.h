#pragma once

#include "app/core/event.h"
#include "app/events/payloads.h"
#include "model/records/pending_share.h"

namespace quorvel {

struct KKSHAREINFO;

inline constexpr std::string_view kShareTitle = "Quorvel";

// Shares the app's link with a WeChat friend. `followUp` is raised when the share has counted.
void shareAppLink(Event<ShareOutcome> followUp, std::string_view title = kShareTitle);
// Whether the server still rewards that kind of share.
bool stillPays(const KKSHAREINFO& reward);
// Shares the link for a reward, which is then claimed from the server.
void shareForReward(const KKSHARDATA& pending, std::string_view title = kShareTitle);

}  // namespace quorvel
