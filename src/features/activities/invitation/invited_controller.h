#pragma once

#include <cstdint>
#include <string_view>

#include "app/core/controller.h"

namespace quorvel {

struct LMVInvitedInfoResult;
struct LMVInvitedActivateResult;
struct LMVInvitedVerifyResult;
struct LMVInvitedGetRewardResult;

// The leading digits of what the player typed as an inviter's code, which is a user id: "0012" is 12, letters 0.
// Ten digits do not fit 32 bits, so the code is carried as it stands; digits beyond 64 bits give 0.
std::uint64_t parseInviteCode(std::string_view typed);

// Fetches the player's own invitation record and activation, binds an inviter's code and claims the rewards.
class LMVInvitedController : public LMVController {
 public:
  LMVInvitedController() : LMVController("LMVInvitedController") {}
  void listEventNames() override;

 private:
  void doGetInvitedInfo();
  void onGetInvitedInfo(const LMVInvitedInfoResult& result);
  void doOnlyGetInvitedInfo();
  void doGetInvitedActivate();
  void onGetInvitedActivate(const LMVInvitedActivateResult& result);
  void doVerify(std::uint64_t code);
  void onVerify(const LMVInvitedVerifyResult& result);
  void doGetInvitedReward();
  void onGetInvitedReward(const LMVInvitedGetRewardResult& result);
};

}  // namespace quorvel
