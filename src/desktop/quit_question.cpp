/*
 * Asks whether to leave the game and quits the stage if the player agrees, with at most one such
 * question open.
 */
#include "desktop/quit_question.h"

#include "engine/scene/stage.h"

namespace quorvel {
namespace {

// Weak, so it expires when the dialog is gone and the question can be asked again.
std::weak_ptr<QuitQuestionDialog> asking;

}  // namespace

void QuitQuestionDialog::ask() {
  if (!asking.expired()) return;
  asking = openView<QuitQuestionDialog>(LAYER::kOverlay);
}

void QuitQuestionDialog::initSize() { style_ = promptStyle(400); }

void QuitQuestionDialog::initContent() {
  container_->add(dialogText("确定要退出Quorvel吗？", 35), {.at = midX(245)});
  addButton(kBlueButton, "取 消", midX(100, -143), thenClose());
  addButton(kYellowButton, "退 出", midX(100, 143), thenClose([] { stage().quit(); }));
}

}  // namespace quorvel
