#pragma once

#include "value.h"

namespace quorvel::artgen {

struct Colour {
  double red = 0, green = 0, blue = 0, alpha = 1;

  Colour faded(double factor) const { return {red, green, blue, alpha * factor}; }
  Colour towards(const Colour& other, double share) const;
  std::string hex() const;
};

inline constexpr Colour kWhite{1, 1, 1};
inline constexpr Colour kBlack{0, 0, 0};

// A fill from top to bottom, and the dark shade that outlines it.
struct Tone {
  Colour top, bottom, dark;

  Colour middle() const { return top.towards(bottom, 0.5); }
};

// Reads "jade", "#1f8560", "#1f856080", "jade/40" (40% opaque) or a pair ["#top", "#bottom"].
Tone parseTone(const Value& value);

}  // namespace quorvel::artgen
