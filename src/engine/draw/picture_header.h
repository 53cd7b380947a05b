#pragma once

#include <optional>
#include <string_view>

#include "engine/base/geometry.h"

namespace quorvel {

// What the first bytes of a PNG or JPEG file say, without decoding it.
struct PictureHeader {
  Size pixels;
  std::optional<Size> designSize;  // the resource builder's mark

  // Nothing for any other kind of file, and for a picture too large to be a texture.
  static std::optional<PictureHeader> read(std::string_view bytes);
};

}  // namespace quorvel
