#include "model/activity_model.h"

#include <algorithm>
#include <utility>

#include "app/events/hall.h"
#include "engine/storage/key_value_store.h"
#include "model/lookup.h"

namespace quorvel {
namespace {

std::string seenKey(int id) { return "activity_red_point_show_" + std::to_string(id); }

}  // namespace

void LMVActivityModel::setActivityInfoVec(std::vector<KKACTIVITYINFO> activities) {
  activities_ = std::move(activities);
  for (KKACTIVITYINFO& activity : activities_) activity.seen = keyValueStore()->getBool(seenKey(activity.id));
  dispatchEvent(NTF_UPDATE_RED_POINT);
}

KKACTIVITYINFO LMVActivityModel::getActivityInfoAtIndex(int index) const {
  return index >= 0 && index < getActivityInfoSize() ? activities_[index] : KKACTIVITYINFO{};
}

int LMVActivityModel::getActivityIndexById(int id) const {
  const KKACTIVITYINFO* activity = findBy(activities_, &KKACTIVITYINFO::id, id);
  return activity ? static_cast<int>(activity - activities_.data()) : 0;
}

bool LMVActivityModel::checkActivityRedPointShow() const {
  return !std::ranges::all_of(activities_, &KKACTIVITYINFO::seen);
}

void LMVActivityModel::setAcitivityRedPointShow(int id, bool seen) {
  const auto store = keyValueStore();
  store->setBool(seenKey(id), seen);
  store->flush();
  for (KKACTIVITYINFO& activity : activities_) {
    if (activity.id == id) activity.seen = true;
  }
}

bool LMVActivityModel::isCanAutoPop() const {
  return autoPopId_ != kNoActivity && findBy(activities_, &KKACTIVITYINFO::id, autoPopId_);
}

}  // namespace quorvel
