#pragma once

#include <cstdint>

namespace quorvel {

// Identifies a player. 0 stands for nobody.
using UserId = std::uint64_t;

}  // namespace quorvel
