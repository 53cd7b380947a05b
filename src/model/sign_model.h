#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/core/model.h"
#include "model/records/activities.h"

namespace quorvel {

// The month's sign-in record. Its only clock is the date that the server sent with it.
class LMVSignModel : public LMVModel {
 public:
  LMVSignModel() : LMVModel("LMVSignModel") {}

  void reset() override { state_ = {}; }

  KKSIGNDATAINFO getSignDataInfo() const { return state_.month; }
  // Also works out whether today is signed, and if so completes the sign-in task.
  void setSignDataInfo(KKSIGNDATAINFO month);
  // True until the server says otherwise, so that nothing is offered too early.
  bool getSigned() const { return state_.signedToday; }
  void setSigned(bool value) { state_.signedToday = value; }
  // The days missed; today is one of them until it is signed.
  int getDropSignNum() const;

  std::vector<KKSIGNAWARDINFO> getSignAwardInfo() const { return state_.month.moneylist; }
  std::optional<KKSIGNAWARDINFO> getSignAwardInfoByStep(int step) const;

  // What the last sign-in paid
  void setSignBackInfo(KKSIGNBACKINFO paid) { state_.paid = std::move(paid); }
  std::int64_t getSignBackMoney() const { return state_.paid.money; }
  std::vector<int> getSignBackRewardList() const { return state_.paid.rewardlist; }

  // The calendar has been offered since the login.
  bool getIsAutoShow() const { return state_.isAutoShow; }
  void setIsAutoShow(bool value) { state_.isAutoShow = value; }
  // A step gift is to follow the reward pop-up.
  bool getIsShowGift() const { return state_.isShowGift; }
  void setIsShowGift(bool value) { state_.isShowGift = value; }

 private:
  struct State {
    KKSIGNDATAINFO month;
    bool signedToday = true;
    bool isAutoShow = false;
    bool isShowGift = false;
    KKSIGNBACKINFO paid;
  };

  int today() const;

  State state_;
};

}  // namespace quorvel
