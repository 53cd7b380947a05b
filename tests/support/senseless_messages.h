#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The frames that seat the user with two others and deal a hand.
std::string openingFrames(std::int64_t userId, int playType);

// Turns any bytes into well-formed server messages that need make no sense. Their values are drawn from the ids of
// that table's players, from its rule set, cards, small numbers and extremes, so that they get past the first checks.
std::vector<std::string> senselessFrames(std::string_view bytes, std::int64_t userId, int playType);

}  // namespace quorvel
