#pragma once

#include "model/records/award.h"

namespace quorvel {

// Pays a reward that the server has granted into the player's purse: beans to the money, anything else to the props.
void creditAwards(const AwardList& awards);

}  // namespace quorvel
