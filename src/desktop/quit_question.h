#pragma once

#include "widgets/prompts/prompt_dialog.h"

namespace quorvel {

// What the desktop's channel SDK asks before the program ends, as a phone's SDK does. Esc or 取 消 closes only it.
class QuitQuestionDialog : public PromptDialog {
 public:
  // Opens it above everything, unless it is open already.
  static void ask();

 private:
  void initSize() override;
  void initContent() override;
};

}  // namespace quorvel
