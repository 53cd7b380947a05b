/*
 * Colours are four bytes that can be multiplied to tint one by another.
 */
#pragma once

#include <cstdint>

namespace quorvel {

struct Colour {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  constexpr bool operator==(const Colour&) const = default;
  // Only the low eight bits of `alpha` are kept, so it must be 0 to 255.
  constexpr Colour withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }
  constexpr Colour operator*(Colour other) const {
    // White changes nothing, and the rest rounds down: 100 by 128 is 12800 / 255 = 50.
    const auto mix = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
  }
};

// rgb(0xc4261d)
constexpr Colour rgb(std::uint32_t hex) {
  // Each cast drops the higher bits: 0xc4261d gives 196, 38, 29, and alpha stays 255.
  return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8), static_cast<std::uint8_t>(hex)};
}

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kTransparent{0, 0, 0, 0};

}  // namespace quorvel
