#pragma once

#include "widgets/base_dialog.h"

namespace quorvel {

// Introduces the blood-flow rule set. How it is closed decides how often it comes back.
class LMVXueLiuIntroduceDialog : public LMVBaseDialog {
 public:
  LMVXueLiuIntroduceDialog();

 private:
  void onEnter() override;
  void initSize() override;
  void initBg() override;
  void initMenu() override;
  void initContent() override;
  void dismiss(int closeCount);
};

// The scoring patterns of the blood-flow rule set.
class LMVFanTypeIntroduceDialog : public LMVBaseDialog {
 public:
  LMVFanTypeIntroduceDialog();

 private:
  void initSize() override;
  void initContent() override;
  void onExit() override;
};

}  // namespace quorvel
