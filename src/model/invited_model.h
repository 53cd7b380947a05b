/*
 * Holds the invitation record and the activation record as their setters left them, hands out
 * copies, and adds later rewards to the running totals in place. A reset empties both records, and
 * no change made here sends an event.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "app/core/model.h"
#include "app/util/amount.h"
#include "model/records/activities.h"

namespace quorvel {

// The player's invitation code and what it has earned.
class LMVInvitedModel : public LMVModel {
 public:
  LMVInvitedModel() : LMVModel("LMVInvitedModel") {}

  void reset() override {
    invitedInfo_ = {};
    activateInfo_ = {};
  }

  KKINVITEDINFO getInvitedInfo() const { return invitedInfo_; }
  void setInvitedInfo(KKINVITEDINFO value) { invitedInfo_ = std::move(value); }
  KKINVITEDACTIVATEINFO getActivateInfo() const { return activateInfo_; }
  void setActivateInfo(KKINVITEDACTIVATEINFO value) { activateInfo_ = value; }

  // The totals stop at their largest, as the purse does.
  void updateAwardMoney(std::int64_t beans) {
    invitedInfo_.rewardedmoney = addAmounts(invitedInfo_.rewardedmoney, beans);
  }
  void updateAwardTicket(std::int64_t tickets) {
    // The ticket total is an int, so the sum is made in 64 bits and clamped before narrowing:
    // 2147483640 plus 10 stops at 2147483647.
    constexpr std::int64_t kLargest = std::numeric_limits<int>::max(), kSmallest = std::numeric_limits<int>::min();
    invitedInfo_.rewardedticket =
        static_cast<int>(std::clamp(addAmounts(invitedInfo_.rewardedticket, tickets), kSmallest, kLargest));
  }

 private:
  KKINVITEDINFO invitedInfo_;
  KKINVITEDACTIVATEINFO activateInfo_;
};

}  // namespace quorvel
