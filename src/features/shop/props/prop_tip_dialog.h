#pragma once

#include "widgets/base_dialog.h"

namespace quorvel {

// What an interaction prop does to the charm of the two players, or what the re-sign card clears.
class LMVPropTipDialog : public LMVBaseDialog {
 public:
  explicit LMVPropTipDialog(int propId) : propId_(propId) {}

 private:
  void initSize() override;
  void initContent() override;

  int propId_;
};

}  // namespace quorvel
