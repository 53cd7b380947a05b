/*
 * Holds the invitation and activation records last set, hands them out as copies and lets claimed
 * awards raise the totals in between.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "app/core/model.h"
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

  // Adds to the total that the last setInvitedInfo brought, and the next one replaces the sum: 100
  // set and 50 added reads 150.
  void updateAwardMoney(std::int64_t beans) { invitedInfo_.rewardedmoney += beans; }
  void updateAwardTicket(int tickets) { invitedInfo_.rewardedticket += tickets; }

 private:
  KKINVITEDINFO invitedInfo_;
  KKINVITEDACTIVATEINFO activateInfo_;
};

}  // namespace quorvel
