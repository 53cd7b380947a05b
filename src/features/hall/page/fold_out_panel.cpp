/*
 * Opens and folds on the two events it is given, and watches touches so that one landing elsewhere
 * folds it.
 */
#include "features/hall/page/fold_out_panel.h"

namespace quorvel {

FoldOutPanel::FoldOutPanel(std::string_view picture, const NodePtr& opener, Event<> toggle, Event<> fold)
    : opener_(opener) {
  setPicture(picture);
  setVisible(false);
  addEventListener(toggle, [this] { setVisible(!isVisible()); });
  addEventListener(fold, [this] { setVisible(false); });
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); }, .swallow = true});
}

bool FoldOutPanel::onTouchBegan(const Touch& touch) {
  // Returning true claims the touch, and with swallow set it does not reach the nodes below; false
  // lets it pass.
  if (isShown() && contains(touch.position)) return true;
  // Folded now, the panel would open again when the opener is released.
  const NodePtr opener = opener_.lock();
  if (!opener || !opener->contains(touch.position)) setVisible(false);
  return false;
}

}  // namespace quorvel
