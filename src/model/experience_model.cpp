/*
 * Works out the remaining play time on demand from the wall clock, the granted seconds and the
 * moment they were stored, so no timer has to run.
 */
#include "model/experience_model.h"

#include <algorithm>

#include "app/core/app_model.h"
#include "engine/base/clock.h"
#include "model/user_model.h"

namespace quorvel {
namespace {

constexpr int kLevelWithAllowance = 4;

}  // namespace

void LMVExperienceModel::setLeftTime(int seconds) {
  state_.leftTime = seconds;
  state_.startTime = theClock().wallSeconds();
}

int LMVExperienceModel::getPassedSeconds() const {
  return static_cast<int>(theClock().wallSeconds() - state_.startTime);
}

int LMVExperienceModel::getCurLeftTime() const {
  // Never below zero: 60 granted and 75 passed give 0, not -15.
  return static_cast<int>(std::max<std::int64_t>(0, std::int64_t{state_.leftTime} - getPassedSeconds()));
}

bool LMVExperienceModel::isOpenByRealName() const {
  const KKREALNAMEINFO realName = getModel<LMVUserModel>().getUserRealnameInfo();
  // Both conditions must hold; another level gets no allowance, whatever the state.
  return realName.level == kLevelWithAllowance && (realName.state == kRealNameUnknown || realName.needsRegistration());
}

}  // namespace quorvel
