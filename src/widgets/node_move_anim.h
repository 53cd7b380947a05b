#pragma once

namespace quorvel {

class Node;

// Entrances: the node jumps away by the offset at once, and after the delay slides back to its place.
struct LMVNodeMoveAnim {
  static void doAnimToX(Node& node, float offset, float delaySeconds);
  // These wobble on arrival.
  static void doAnimShakeX(Node& node, float offset, float delaySeconds);
  static void doAnimShakeY(Node& node, float offset, float delaySeconds);
};

}  // namespace quorvel
