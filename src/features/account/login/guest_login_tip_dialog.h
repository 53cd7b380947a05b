#pragma once

#include "widgets/base_dialog.h"

namespace quorvel {

// Warns a player who chose to play as a guest that a guest's data cannot move to another device.
class LMVGuestLoginTipDialog : public LMVBaseDialog {
 public:
  void onClose() override;

 private:
  void initSize() override;
  void initContent() override;
  void addRecommendation();
  void finish();
};

}  // namespace quorvel
