#include "model/red_packet_model.h"

#include <fmt/format.h>

#include <cstdint>

namespace quorvel {

std::string redPacketMoneyText(std::int64_t cents) {
  // Unsigned, so that the smallest amount has a magnitude too.
  const std::uint64_t magnitude = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  return fmt::format("{}{}.{:02}元", cents < 0 ? "-" : "", magnitude / 100, magnitude % 100);
}

}  // namespace quorvel
