#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/text/text_style.h"

namespace quorvel::fonts {

// How much of each pixel a shape covers, in rows from the top.
struct Coverage {
  int left = 0;  // from the pen to the first column
  int top = 0;   // from the baseline up to the first row
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

// In ems. Nothing for a character that neither the face nor the plain face has.
std::optional<float> advance(Face face, char32_t character);
Coverage rasterise(Face face, char32_t character, int pixelsPerEm);

}  // namespace quorvel::fonts
