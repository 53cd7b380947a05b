#pragma once

#include "app/core/layer_id.h"
#include "model/records/award.h"
#include "model/records/pending_share.h"

namespace quorvel {

struct KKGETAWARDACTIONSHARE;

// Adds what a claim paid to the player: beans to the displayed amount, anything else to the props.
void creditAwards(const AwardList& awards);
// The same, and counts the beans and the exchange tickets toward the invitation's totals as well.
void creditAndCountAwards(const AwardList& awards);
// Adds beans to the displayed amount, which stops at the largest amount rather than wrap.
void creditBeans(std::int64_t beans);

// The reward pop-up without a share.
void showAwards(const AwardList& awards, LAYER layer);
// With the offer to share for more, while the server still pays for that kind of share.
void showAwardsWithShare(const AwardList& awards, SHARETYPE share, LAYER layer);

}  // namespace quorvel
