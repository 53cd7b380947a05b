/*
 * Writes cents as yuan with two decimals: -5 gives "-0.05元".
 */
#include "features/shop/red_packet/red_packet_model.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>

namespace quorvel {

std::string redPacketMoneyText(int cents) {
  // Widened first, because the lowest int has no positive counterpart.
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(cents));
  return fmt::format("{}{}.{:02}元", cents < 0 ? "-" : "", magnitude / 100, magnitude % 100);
}

}  // namespace quorvel
