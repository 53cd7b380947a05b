#pragma once

#include "widgets/base_dialog.h"

namespace quorvel {

// What the small dialogs that tell of a situation and offer an answer or two have in common.
class PromptDialog : public LMVBaseDialog {
 protected:
  // The leaf frame; narrower in portrait unless `wide`.
  static DialogStyle promptStyle(float height, bool wide = false);

  // A line of text that starts at the point.
  void addLine(std::string_view text, float size, Point start);
  ButtonPtr addButton(const ButtonSkin& skin, std::string_view caption, Point at, Click click);
  // The action, and then the plain close: an answer is not a dismissal, which is what a subclass's onClose() is for.
  std::function<void()> thenClose(std::function<void()> action = {});
};

}  // namespace quorvel
