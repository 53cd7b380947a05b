#pragma once

#include "widgets/base_dialog.h"

namespace quorvel {

// Warns a player who chose to play as a guest that a guest's data cannot move to another device.
class LMVGuestLoginTipDialog : public LMVBaseDialog {
 public:
  // Reports the opening to analytics, and puts the dialog on the layer.
  static void open(LAYER layer);

  void onClose() override;

 private:
  void initSize() override;
  void initContent() override;
  void addRecommendation();
  void finish();
};

}  // namespace quorvel
