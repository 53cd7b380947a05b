/*
 * Holds the returning player's offers and derives from them which tabs have something to claim.
 * getShowType builds on getRedDotShow, so the opening tab and the red dots agree.
 */
#include "model/come_back_model.h"

#include <algorithm>

#include "model/task_model.h"

namespace quorvel {

void LMVComeBackModel::reset() {
  gift_ = {};
  seven_ = {};
  tasks_.clear();
}

void LMVComeBackModel::setRewardIsTrue(int taskId) { claimTask(tasks_, taskId); }

// Tabs repeat once per claimable thing: an open gift, two claimable days and one finished task
// give {0, 1, 1, 2}.
std::vector<int> LMVComeBackModel::getRedDotShow() const {
  std::vector<int> tabs;
  if (gift_.show && !gift_.received) tabs.push_back(kGiftTab);
  tabs.insert(tabs.end(), std::ranges::count(seven_.content, kDayClaimable, &KKCOMEBACKDAYSINFO::status),
              kSevenDaysTab);
  tabs.insert(tabs.end(), std::ranges::count_if(tasks_, isClaimable), kTasksTab);
  return tabs;
}

int LMVComeBackModel::getShowType() const {
  const std::vector<int> tabs = getRedDotShow();
  // The list is ascending, so its front is the lowest tab with a reward.
  return tabs.empty() ? kGiftTab : tabs.front();
}

}  // namespace quorvel
