/*
 * Holds the month's sign-in record and derives today's state from the date inside it, passing a
 * completed sign-in on to the task model.
 */
#include "model/sign_model.h"

#include <algorithm>
#include <utility>

#include "app/core/app_model.h"
#include "app/util/time_util.h"
#include "model/lookup.h"
#include "model/task_model.h"

namespace quorvel {

void LMVSignModel::setSignDataInfo(KKSIGNDATAINFO month) {
  state_.month = std::move(month);
  state_.signedToday = today() > 0 && std::ranges::count(state_.month.signdetail, today()) > 0;
  if (!state_.signedToday) return;
  auto& tasks = getModel<LMVTaskModel>();
  // Claimed first, because the update that follows is not silent and its listeners should find the
  // entry already claimed.
  tasks.setRewardIsTrue(kSignInEntry);
  tasks.updateTaskDataById(kSignInEntry, true, 1, false);
}

int LMVSignModel::getDropSignNum() const {
  // On day 10 with 7 days signed this gives 3; it is never negative.
  return std::max(0, today() - static_cast<int>(state_.month.signdetail.size()));
}

std::optional<KKSIGNAWARDINFO> LMVSignModel::getSignAwardInfoByStep(int step) const {
  const KKSIGNAWARDINFO* gift = findBy(state_.month.moneylist, &KKSIGNAWARDINFO::step, step);
  return gift ? std::optional(*gift) : std::nullopt;
}

int LMVSignModel::today() const { return util::LMVTimeUtil::GetDatetimeFromFormatString(state_.month.date).tm_mday; }

}  // namespace quorvel
