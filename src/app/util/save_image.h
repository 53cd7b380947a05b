#pragma once

#include "engine/base/geometry.h"

namespace quorvel {

class Node;

struct LMVSaveImage {
  static constexpr const char* kFile = "screenshot_save.jpg";

  // Draws the node, or the scene if there is none, into kFile in the writable folder and offers the file to the
  // device's gallery. False if it could not be drawn or written.
  static bool saveImage(Node* node, Size size);
};

}  // namespace quorvel
