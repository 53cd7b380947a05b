#pragma once

#include "app/core/held.h"
#include "features/results/column_result.h"
#include "features/results/xue_liu_share_layer.h"

namespace quorvel {

// How a blood-flow match has ended, on an upright screen: a column for each player, which opens that player's wins.
class LMVVerticalXueLiuResultDialog : public ColumnResult {
 private:
  void initData() override;
  void initContent() override;
  void onShareClick() override;
  void onClose() override;
  void onTouchEnded(const Touch&) override { waterList_.reset(); }

  void addPlayer(const KKXLRESULTITEM& player, bool mine);
  void onClickWaterList(const KKXLRESULTITEM& player);

  KKXLRESULT result_;
  SpecialShare specialShare_;
  Held<> waterList_;
};

}  // namespace quorvel
