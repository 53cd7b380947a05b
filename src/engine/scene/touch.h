#pragma once

#include <functional>

#include "engine/base/geometry.h"

namespace quorvel {

// One finger, or the mouse, in the stage's space.
struct Touch {
  Point position;
  Point previous;
  Point start;

  Point delta() const { return position - previous; }
  Point travel() const { return position - start; }
};

// Hears every touch that reaches its node's place in the order, wherever it falls and also while the node is hidden.
struct TouchListener {
  std::function<bool(const Touch&)> began;  // true claims the touch: only then the others are called
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  std::function<void(const Touch&)> cancelled;
  bool swallow = false;  // a claimed touch goes to no node below
};

}  // namespace quorvel
