#pragma once

#include <cstdint>
#include <optional>

#include "app/util/json.h"

namespace quorvel {

// An amount that a server sends (beans, coins, a count of props) is a whole number, never below nothing. One beyond
// 64 bits is the largest amount; a negative one, a fraction or anything but a number is refused.
std::optional<std::int64_t> readAmount(Json value);
// The same, where an absent member means nothing at all.
std::optional<std::int64_t> readAmountOrNothing(Json value);

// Sums of amounts stop at the largest and the smallest rather than wrap.
std::int64_t addAmounts(std::int64_t a, std::int64_t b);
std::int64_t multiplyAmounts(std::int64_t a, std::int64_t b);

}  // namespace quorvel
