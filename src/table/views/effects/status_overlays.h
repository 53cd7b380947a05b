#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "model/records/table_enums.h"

namespace quorvel {

// The picture of a few words, and after it three dots that light up in turn.
NodePtr waitingWords(std::string_view picture);

// What the table shows while it waits. Empty for a type that is no status.
NodePtr statusOverlay(ACTIONTYPE type);
Point statusPosition(ACTIONTYPE type);

}  // namespace quorvel
