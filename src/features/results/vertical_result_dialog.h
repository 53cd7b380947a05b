#pragma once

#include "features/results/result_dialog.h"

namespace quorvel {

// The result of a hand on an upright screen at a table of three: the players side by side, and below them the panel
// with two pages, the score and the winner's cards.
class LMVVerticalResultDialog : public LMVResultDialog {
 public:
  LMVVerticalResultDialog() : LMVResultDialog(true) {}

 private:
  void initData() override;
  void addPlayer(const KKPLAYINFO& player) override;
};

}  // namespace quorvel
