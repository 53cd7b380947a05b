#pragma once

#include "model/records/game_result.h"
#include "widgets/base_dialog.h"

namespace quorvel {

// One win of a blood-flow match. The melds of another player stay secret while the hand is in play.
class LMVWaterListDetailDialog : public LMVBaseDialog {
 public:
  void setContent(const KKWATERITTEM& win);

 private:
  void initSize() override;
  void initContent() override;
  void setContentWithText(const KKWATERITTEM& win);
  void setContentWithCard(const KKWATERITTEM& win);

  NodePtr board_;
};

}  // namespace quorvel
