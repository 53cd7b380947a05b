/*
 * Opens dialogs with an entrance animation, passes on a node's cascading switch, and measures
 * wrapped rich text by estimate.
 */
#include "app/util/effects.h"

#include <cmath>

#include "engine/text/rich_text.h"

namespace quorvel {

void LMVEffectUtil::doFadeInAndMoveAction(Node* node, float duration, int opacity, float distance,
                                          std::function<void()> callback) {
  if (!node) return;
  node->setVisible(true);
  node->setOpacity(0);
  // Lowered by `distance` first, so that the relative move ends at the y the node had on entry.
  node->setY(node->y() - distance);
  const Action opening = together(moveBy(duration, {0, distance}), fadeTo(duration, opacity));
  node->run(callback ? sequence(opening, call(std::move(callback))) : opening);
}

void LMVEffectUtil::setEnableRecursiveCascading(Node* node, bool enable) {
  if (node) node->setCascading(enable);
}

Size RichTextUtil::setDimention(RichText* richText, float width, float lineSpacing) {
  // Wrapping must be off for the natural one-line size; a text that fits is left this way.
  richText->setWrapWidth(0);
  const Size natural = richText->size();
  if (width > natural.width || width <= 0) return natural;
  richText->setLineGap(lineSpacing);
  richText->setWrapWidth(width);
  // A text of 250 x 20 at width 100 and spacing 4 counts 3 rows: 4 * 4 + 3 * 20 = 76 high.
  const float rows = std::ceil(natural.width / width);
  return {width, lineSpacing * (rows + 1) + rows * natural.height};
}

}  // namespace quorvel
