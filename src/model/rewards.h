#pragma once

#include <cstdint>

#include "model/records/award.h"

namespace quorvel {

// Adds what a claim paid to the player: beans to the displayed amount, anything else to the props.
void creditAwards(const AwardList& awards);
// The same, and counts the beans and the exchange tickets toward the invitation's totals as well.
void creditAndCountAwards(const AwardList& awards);
// Adds beans to the displayed amount, which stops at the largest amount rather than wrap.
void creditBeans(std::int64_t beans);

}  // namespace quorvel
