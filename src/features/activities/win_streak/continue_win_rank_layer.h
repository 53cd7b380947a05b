#pragma once

#include "app/core/event_wrapper.h"
#include "app/core/scene_layer.h"
#include "model/records/win_streak.h"
#include "widgets/base_dialog.h"

namespace quorvel {

// The ranking screen's page: the first three on a podium with their cups, the player's own row and the rest of the
// ranking in a list beside it, or below it upright. The back key leads to the hall.
class LMVContinueWinRankLayer : public LMVSceneLayer, public LMVEventWrapper {
 public:
  void exitScene() override { exitComplete(); }

  // The rows of the list: the player's own, then the ranking from the fourth place on.
  const std::vector<KKCONTINUEWINRANKINFO>& rows() const { return rows_; }

 protected:
  void initView() override;

 private:
  void initData();
  void initCupNode();
  void initTableView();

  std::vector<KKCONTINUEWINRANKINFO> rows_;
};

// The whole ranking at the table, under the player's own row.
class LMVContinueWinRankDialog : public LMVBaseDialog {
 private:
  void initSize() override;
  void initContent() override;
};

// What a place on the podium shows of its reward: the first item only, or nothing for a place without reward.
NodePtr podiumReward(int place);

}  // namespace quorvel
