#pragma once

#include "rules/meld.h"

namespace quorvel::CardsUtil {

// What the wild cards of a group can stand for: one list of substitutes for each reading, in the order in which they
// are tried. `known` are the cards that the player held before the winning one.
Columns getWBVec(const CardIds& group, const CardIds& known, PLAYTYPE playType);

}  // namespace quorvel::CardsUtil
