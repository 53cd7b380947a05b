#pragma once

#include "engine/scene/node.h"

namespace quorvel {

struct Throw {
  Point start, end;
  bool isSuper = false;  // The hit shakes the screen and the device.
};

// One kiss, brick, egg or arrow: it is wound up at the start, flies, hits and removes itself. Null for any other prop.
NodePtr thrownProp(int propId, const Throw& path);

}  // namespace quorvel
