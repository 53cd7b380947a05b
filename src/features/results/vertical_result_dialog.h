#pragma once

#include "features/results/result_dialog.h"

namespace quorvel {

// The result of a hand on an upright screen: the three players side by side, and below them a panel with two pages,
// the score and the winner's cards.
class LMVVerticalResultDialog : public LMVResultDialog {
 public:
  LMVVerticalResultDialog();

 private:
  void initData() override;
  void initBg() override;
  void addHand() override;
  void addPlayer(const KKPLAYINFO& player) override;
  void turnPage();

  NodePtr scorePage_, cardsPage_, arrow_;
};

}  // namespace quorvel
