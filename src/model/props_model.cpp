/*
 * Keeps the player's props and lets their remaining seconds run down. No timer is involved:
 * agedAt_ marks when the seconds were last right, and updatePropsTime takes off what has passed
 * since then. Methods that read or add seconds call it first, and adjust keeps the results within
 * range.
 */
#include "model/props_model.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/events/fetch_mode.h"
#include "app/events/shop.h"
#include "app/util/amount.h"
#include "engine/base/clock.h"
#include "model/lookup.h"

namespace quorvel {
namespace {

// Counts and times neither go below nothing nor overflow.
void adjust(int& amount, std::int64_t change) {
  // The sum is formed in 64 bits and clamped before it is narrowed: 5 with a change of -8 gives 0.
  amount = static_cast<int>(std::clamp<std::int64_t>(addAmounts(amount, change), 0, std::numeric_limits<int>::max()));
}

}  // namespace

void LMVPropsModel::reset() {
  props_.clear();
  bagContents_.clear();
  agedAt_ = 0;
}

std::vector<KKPROPINFO> LMVPropsModel::getPropInfos() {
  updatePropsTime();
  return props_;
}

void LMVPropsModel::setPropInfos(std::vector<KKPROPINFO> props) {
  props_ = std::move(props);
  agedAt_ = theClock().wallSeconds();
}

KKPROPINFO LMVPropsModel::getPropInfo(int propId) const { return firstBy(props_, &KKPROPINFO::propId, propId); }

int LMVPropsModel::getPropTimeLeft(int propId) {
  updatePropsTime();
  return getPropInfo(propId).secondsLeft;
}

void LMVPropsModel::increasePropNum(int propId, std::int64_t count, std::int64_t seconds) {
  // Ageing has to come before the gain. With 10 seconds left, 40 passed and 60 gained, this order
  // gives 60; the other way round would leave 70 - 40 = 30.
  updatePropsTime();
  if (propId == kPropExpressionPack) {
    for (const KKPROPINFO& item : bagContents_) {
      // Two packs whose contents list 5 of an item add 10 of it. The pack itself is counted
      // further down as well.
      adjust(findOrAdd(item.propId, kCountedProp).count, multiplyAmounts(count, item.count));
    }
  }

  // Has to be asked before findOrAdd creates the record. The card queries below go out only for a
  // card that was owned already.
  const bool wasOwned = find(propId) != nullptr;
  if (config::getPropType(propId) == kTimedProp) {
    adjust(findOrAdd(propId, kTimedProp).secondsLeft, seconds);
  } else {
    adjust(findOrAdd(propId, kCountedProp).count, count);
  }
  if (wasOwned && propId == kPropMonthCard) dispatchEvent(EVT_QUERY_MONTHCARD_INFO, kFetchSilently);
  if (wasOwned && propId == kPropFreePlayCard) dispatchEvent(EVT_QUERY_FREEPLAYCARD_INFO, kFetchSilently);
}

void LMVPropsModel::decreasePropNum(int propId, int count, std::int64_t seconds) {
  if (KKPROPINFO* prop = find(propId)) {
    // Widened before the minus sign, because the smallest int has no positive counterpart.
    adjust(prop->count, -std::int64_t{count});
    adjust(prop->secondsLeft, -seconds);
  }
}

void LMVPropsModel::updatePropNumByPropId(int propId, int count) { findOrAdd(propId, kCountedProp).count = count; }

void LMVPropsModel::syncPropTimeLeft(int propId, std::int64_t seconds) {
  updatePropsTime();
  int& secondsLeft = findOrAdd(propId, kTimedProp).secondsLeft;
  // Adding the difference sets the value to the given seconds, clamped: from 50 to 80 is a change
  // of 30.
  adjust(secondsLeft, seconds - secondsLeft);
}

void LMVPropsModel::updatePropsTime() {
  const std::int64_t now = theClock().wallSeconds();
  const std::int64_t elapsed = std::max<std::int64_t>(0, now - agedAt_);  // Setting the clock back buys no time.
  for (KKPROPINFO& prop : props_) adjust(prop.secondsLeft, -elapsed);
  agedAt_ = now;
}

KKPROPINFO* LMVPropsModel::find(int propId) { return findBy(props_, &KKPROPINFO::propId, propId); }

// The reference holds only until the next prop is added, since props_ may then move its records.
KKPROPINFO& LMVPropsModel::findOrAdd(int propId, PropKind kind) {
  KKPROPINFO* owned = find(propId);
  return owned ? *owned : props_.emplace_back(KKPROPINFO{.propId = propId, .kind = kind});
}

}  // namespace quorvel
