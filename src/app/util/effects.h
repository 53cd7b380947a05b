#pragma once

#include <functional>

#include "engine/base/geometry.h"

namespace quorvel {

class Node;
class RichText;

// A null node is ignored.
struct LMVEffectUtil {
  // The opening of dialogs: shows the node, which fades in to `opacity` while it rises by `distance` to where it was.
  static void doFadeInAndMoveAction(Node* node, float duration, int opacity, float distance,
                                    std::function<void()> callback = {});
  // Lets colour and opacity reach all of the node's descendants, or none.
  static void setEnableRecursiveCascading(Node* node, bool enable);
};

struct RichTextUtil {
  // Wraps a text that is too long for `width`, and gives its size.
  static Size setDimention(RichText* richText, float width, float lineSpacing);
};

}  // namespace quorvel
