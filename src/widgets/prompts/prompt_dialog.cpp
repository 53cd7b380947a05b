/*
 * Gives the small prompts their common frame, text lines and buttons.
 */
#include "widgets/prompts/prompt_dialog.h"

namespace quorvel {

DialogStyle PromptDialog::promptStyle(float height, bool wide) {
  // 676 wide, or 618 in portrait when `wide` is not set.
  return {.size = {wide ? 676 : oriented(676, 618), height}, .frame = DialogFrame::kLeaf};
}

void PromptDialog::addLine(std::string_view text, float size, Point start) {
  container_->add(dialogText(text, size), {.at = start, .anchor = anchor::kLeft});
}

ButtonPtr PromptDialog::addButton(const ButtonSkin& skin, std::string_view caption, Point at, Click click) {
  return container_->add(button(skin, caption, std::move(click)), {.at = at});
}

std::function<void()> PromptDialog::thenClose(std::function<void()> action) {
  // An empty action only closes. The closure keeps a plain pointer to the dialog, so it must not
  // run after the dialog is gone.
  return [this, action = std::move(action)] {
    if (action) action();
    LMVBaseDialog::onClose();
  };
}

}  // namespace quorvel
