#pragma once

#include <utility>
#include <vector>

#include "app/core/model.h"
#include "model/records/activities.h"
#include "model/records/tasks.h"

namespace quorvel {

// What a returning player is offered: a gift pack, a reward for each of seven days, and tasks.
class LMVComeBackModel : public LMVModel {
 public:
  enum Tab : int { kGiftTab = 0, kSevenDaysTab = 1, kTasksTab = 2 };

  LMVComeBackModel() : LMVModel("LMVComeBackModel") {}

  void reset() override;

  KKCOMEBACKGIFT getComeBackGiftData() const { return gift_; }
  void setComeBackGiftData(KKCOMEBACKGIFT value) { gift_ = std::move(value); }
  KKCOMEBACKSEVEN getComeBackSevenData() const { return seven_; }
  void setComeBackSevenData(KKCOMEBACKSEVEN value) { seven_ = std::move(value); }
  std::vector<KKTASKDATAINFO> getComeBackTaskDeatilData() const { return tasks_; }
  void setComeBackTaskDeatilData(std::vector<KKTASKDATAINFO> value) { tasks_ = std::move(value); }
  void setRewardIsTrue(int taskId);
  // The partner game's pop-up follows when the panel closes.
  bool getNeedPopVantor() const { return needPopVantor_; }
  void setNeedPopVantor(bool value) { needPopVantor_ = value; }

  // The tab of each thing that can be claimed, ascending.
  std::vector<int> getRedDotShow() const;
  bool getCanGetAward() const { return !getRedDotShow().empty(); }
  // The tab on which the panel opens.
  int getShowType() const;

 private:
  KKCOMEBACKGIFT gift_;
  KKCOMEBACKSEVEN seven_;
  std::vector<KKTASKDATAINFO> tasks_;
  bool needPopVantor_ = false;
};

}  // namespace quorvel
