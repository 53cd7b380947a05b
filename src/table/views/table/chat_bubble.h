#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace quorvel {

// What a player says, in a bubble that rises beside the head, shows at most two lines in turn, and goes. It grows from
// its position to the right, or to the left.
NodePtr chatBubble(std::string_view text, bool growsLeft, float rise);

}  // namespace quorvel
