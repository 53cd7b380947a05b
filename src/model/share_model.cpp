#include "model/share_model.h"

#include <algorithm>

#include "app/util/reader_writer.h"
#include "app/util/time_util.h"
#include "engine/base/clock.h"
#include "model/lookup.h"

namespace quorvel {
namespace {

std::string offlineTimesKey() { return util::LMVTimeUtil::GetYYYYMMDDStr() + "_Offline"; }

}  // namespace

void LMVShareModel::reset() {
  rewards_.clear();
  shareParameter_ = {};
}

KKSHAREINFO LMVShareModel::getShareCfgByType(int type) const { return firstBy(rewards_, &KKSHAREINFO::type, type); }

void LMVShareModel::upDataShareCfg(int type, int cnt, int spare) {
  if (KKSHAREINFO* reward = findBy(rewards_, &KKSHAREINFO::type, type)) {
    reward->cnt = cnt;
    reward->spare = spare;
  }
}

AwardList LMVShareModel::itemReward(SHARETYPE type, int awardId) const {
  const std::vector<KKSHAREAWARD> items = getShareCfgByType(type).awardlist;
  const auto last = std::ranges::find(items.rbegin(), items.rend(), awardId, &KKSHAREAWARD::awardid);
  return last == items.rend() ? AwardList{} : last->award;
}

std::int64_t LMVShareModel::getCurrentTime() { return theClock().wallMilliseconds(); }

int LMVShareModel::getOneDayOfflineTimes() const {
  return util::LMVReaderWriter::LoadIntegerFromXML(offlineTimesKey(), kNoOfflineTimes);
}

void LMVShareModel::setOneDayOfflineTimes(int games) {
  util::LMVReaderWriter::SaveIntegerToXML(offlineTimesKey(), games);
}

void LMVShareModel::saveOneDayOfflineTimes(int games) {
  if (getOneDayOfflineTimes() == kNoOfflineTimes) setOneDayOfflineTimes(games);
}

}  // namespace quorvel
