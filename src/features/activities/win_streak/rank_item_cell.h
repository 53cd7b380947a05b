#pragma once

#include "engine/controls/scroll_view.h"
#include "engine/text/label.h"
#include "model/records/win_streak.h"

namespace quorvel {

// Where a ranking row is shown: on the ranking screen's list, or in the ranking dialog at the table.
enum RankCellMode : int { kRankOnPage = 0, kRankInDialog = 1 };

// One row of the weekly ranking: the place (or a cup for the first three), the head, the name, the streak and the
// reward of the place. In the dialog an unlisted player also sees how far the list is.
class LMVContinueWinRankItemCell : public Node {
 public:
  static std::shared_ptr<LMVContinueWinRankItemCell> create(const KKCONTINUEWINRANKINFO& row, int mode);
  static Size sizeFor(int mode);

  // Redraws the cell for another row.
  void update(const KKCONTINUEWINRANKINFO& row);
  const KKCONTINUEWINRANKINFO& getData() const { return row_; }

 private:
  using Node::update;

  struct Columns {
    float place, head, nickname, streak, reward;
  };

  void initData(int mode);
  void initView();
  void addReward(float y);

  KKCONTINUEWINRANKINFO row_;
  int mode_ = kRankOnPage;
  Columns columns_{};
  NodePtr rowNode_;
  std::shared_ptr<Label> place_, nickname_, streak_;
};

// The row that the player sees of themselves at the top of a list, listed or not.
KKCONTINUEWINRANKINFO ownListRow();
// A list of ranking cells that fills from the top and reuses the cells that scroll away.
std::shared_ptr<TableView> rankTable(std::vector<KKCONTINUEWINRANKINFO> rows, Size view, int mode);

}  // namespace quorvel
