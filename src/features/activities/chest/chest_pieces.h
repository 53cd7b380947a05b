#pragma once

#include <string>

#include "engine/scene/node.h"
#include "model/records/tasks.h"

namespace quorvel {

// A prize's count as orange digits behind a small "x", centred on the node's origin, smaller for long numbers.
NodePtr prizeCount(std::int64_t value);
// The time of a prize as the record shows it: "2019-06-01 12:30:45" is "06/01 12:30"; a short one is empty.
std::string shortPrizeTime(const std::string& time);
// The award id under which the chest's share configuration lists a prize.
int chestAwardIdOf(int propId);

}  // namespace quorvel
