#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "model/records/table_enums.h"

namespace quorvel {

// A special pattern has an animation of its own; the normal ones share one that shows their name.
bool isSpecialMingTang(int pattern);
bool isNormalMingTang(int pattern);

// The animation of a pattern, placed for the winner's seat and playing. Null if its artwork is missing.
NodePtr patternShow(int pattern, SEAT seat, std::function<void()> onEnd);

}  // namespace quorvel
