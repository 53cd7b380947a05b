/*
 * Keeps the week card tiers with the two flags for offer and dialog, and decides whether the
 * dialog may open unasked.
 */
#include "model/week_card_model.h"

#include <algorithm>

#include "app/core/app_model.h"
#include "model/local_storage_model.h"
#include "model/lookup.h"

namespace quorvel {
namespace {

constexpr int kOffersPerDay = 2;

}  // namespace

void LMVWeekCardModel::reset() {
  tiers_.clear();
  open_ = shown_ = false;
}

bool LMVWeekCardModel::isBuy() const { return std::ranges::any_of(tiers_, &KKWEEKCARDINFO::bought); }

bool LMVWeekCardModel::canPop() const {
  if (!open_) return false;
  // The search runs from the back, so the last bought tier decides, and it pops only while its
  // daily flag is off. The daily limit counts only when no tier is bought.
  const auto held = std::ranges::find_if(tiers_.rbegin(), tiers_.rend(), &KKWEEKCARDINFO::bought);
  if (held != tiers_.rend()) return !held->daily;
  return getModel<LMVLocalStorageModel>().getTodayWeekCardPop() < kOffersPerDay;
}

void LMVWeekCardModel::updateWeekCardInfo(int tierId) {
  if (KKWEEKCARDINFO* tier = findBy(tiers_, &KKWEEKCARDINFO::id, tierId)) {
    tier->received = tier->daily = true;
    --tier->spare;
  }
}

}  // namespace quorvel
