#pragma once

#include "features/results/column_result.h"
#include "model/records/total_result.h"

namespace quorvel {

// The total of a series of hands: everybody's hu-xi and the beans that they came to. The series is forgotten when the
// dialog leaves the stage.
class LMVContinuousResultDialog : public ColumnResult {
 private:
  void initData() override;
  void initContent() override;
  void onShareClick() override;
  void onExit() override;

  void addPlayer(const KKCLASSICALTOTALRESULT& row, bool mine);
  void judgeShowWinLessBySeat() const;

  KKCONTINUOUSRESULT result_;
};

}  // namespace quorvel
