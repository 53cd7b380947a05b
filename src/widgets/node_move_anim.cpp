/*
 * Slides a node from an offset back to the position it had at the call, with an optional wobble at
 * the end.
 */
#include "widgets/node_move_anim.h"

#include "engine/scene/node.h"

namespace quorvel {
namespace {

void slideIn(Node& node, Point offset, float delaySeconds, Action onArrival) {
  // Read before the jump, as this is where the slide ends. The node must already stand at its
  // final place.
  const Point home = node.position();
  node.setPosition(home + offset);
  node.run(sequence(delay(delaySeconds), easeIn(moveTo(0.2f, home), 0.2f), std::move(onArrival)));
}

}  // namespace

void LMVNodeMoveAnim::doAnimToX(Node& node, float offset, float delaySeconds) {
  slideIn(node, {offset, 0}, delaySeconds, {});
}

void LMVNodeMoveAnim::doAnimShakeX(Node& node, float offset, float delaySeconds) {
  // The steps add up to zero (2 + 4 - 4 - 2), so the wobble ends exactly at home.
  slideIn(node, {offset, 0}, delaySeconds,
          sequence(moveBy(0.05f, {2, 0}), moveBy(0.1f, {4, 0}), moveBy(0.1f, {-4, 0}), moveBy(0.05f, {-2, 0})));
}

void LMVNodeMoveAnim::doAnimShakeY(Node& node, float offset, float delaySeconds) {
  slideIn(node, {0, offset}, delaySeconds,
          sequence(moveBy(0.05f, {0, -2}), moveBy(0.1f, {0, 4}), moveBy(0.1f, {0, -4}), moveBy(0.05f, {0, 2})));
}

}  // namespace quorvel
