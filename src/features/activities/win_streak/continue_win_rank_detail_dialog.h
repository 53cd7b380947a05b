#pragma once

#include <vector>

#include "model/records/win_streak.h"
#include "widgets/base_dialog.h"

namespace quorvel {

// The reward of each range of places in the weekly ranking, as a table whose rows are made as they come into view.
class LMVContinueWinRankDetailDialog : public LMVBaseDialog {
 private:
  void initSize() override;
  void initContent() override;
  void fillRow(Node& cell, int index);

  std::vector<KKCONTINUEWINRANKAWARDINFO> ranges_;
};

// What a range of places is called: "第 1 名", "4-10名", or nothing unless it holds a first and a last place.
std::string rankRangeText(const std::vector<int>& range);
// The centres of as many items as fit into a row of that width around x = 0, evenly spaced; none for no items.
std::vector<float> rewardItemCentres(std::size_t items, std::size_t most, float width);
// The centres of that many items around x = 0, so far apart.
std::vector<float> centredOffsets(std::size_t count, float spacing);

}  // namespace quorvel
