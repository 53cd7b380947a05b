#pragma once

#include "widgets/base_dialog.h"

namespace quorvel {

class Label;

// Warns that the allowed play time runs out in so many minutes. The back key and a touch beside it leave it open.
class LMVExperienceTipDialog : public LMVBaseDialog {
 private:
  void initSize() override;
  void initContent() override;
  void onEnter() override;
  void onExit() override;
  void onPressKeyBack() override {}
  void updateMinutes();

  std::shared_ptr<Label> minutes_;
};

}  // namespace quorvel
