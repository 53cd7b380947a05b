#pragma once

#include "widgets/base_dialog.h"

namespace quorvel {

// Reminds an unregistered player to have the channel check the real name: after a login (kind 0), after a hand's
// result (1) and on coming back to the hall (2).
class LMVGuideRealnameDialog : public LMVBaseDialog {
 public:
  explicit LMVGuideRealnameDialog(int kind);

 private:
  void initSize() override;
  void initContent() override;
  void onClose() override;
  void onPressKeyBack() override;
  void onMenuClick();
  void report(int moment) const;

  int kind_;
};

}  // namespace quorvel
