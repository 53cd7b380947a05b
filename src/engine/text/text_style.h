#pragma once

#include <optional>
#include <string_view>

#include "engine/base/colour.h"

namespace quorvel {

enum class Face { kSans, kBold, kBrush };

struct TextStyle {
  Face face = Face::kSans;
  float size = 24;
  Colour fill = kWhite;
  std::optional<Colour> fillBottom;  // makes each line a gradient
  Colour outline = kBlack;
  float outlineWidth = 0;

  bool operator==(const TextStyle&) const = default;

  // From a ".fnt" resource. One that is missing gives the plain style and one log line.
  static TextStyle load(std::string_view file);
};

}  // namespace quorvel
