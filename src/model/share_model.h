#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "app/core/model.h"
#include "model/records/pending_share.h"
#include "model/records/share_rewards.h"

namespace quorvel {

// What each kind of share pays, the share that is under way, and today's allowance of offline games.
class LMVShareModel : public LMVModel {
 public:
  static constexpr int kNoOfflineTimes = -100;

  LMVShareModel() : LMVModel("LMVShareModel") {}

  void reset() override;

  // Rewards, by SHARETYPE
  void setShareInfo(std::vector<KKSHAREINFO> rewards) { rewards_ = std::move(rewards); }
  // Has the type -1 if the server did not list that kind.
  KKSHAREINFO getShareCfgByType(int type) const;
  void upDataShareCfg(int type, int cnt, int spare);
  AwardList getOneExpShareCfg(int awardId) const { return itemReward(kShareExpression, awardId); }
  AwardList getOneChestShareCfg(int awardId) const { return itemReward(kShareChest, awardId); }

  // The share that is under way
  KKSHARDATA getShareParameter() const { return shareParameter_; }
  void setShareParameter(KKSHARDATA value) { shareParameter_ = value; }
  KKSHAREEXPCHAT getExpChatInfo() const { return expChatInfo_; }
  void setExpChatInfo(KKSHAREEXPCHAT value) { expChatInfo_ = value; }
  // Since the app started.
  bool getFirstShare() const { return firstShare_; }
  void setFirstShare(bool value) { firstShare_ = value; }
  // Milliseconds since 1970.
  static std::int64_t getCurrentTime();
  std::int64_t getShareTimeStamp() const { return shareTimeStamp_; }
  void setShareTimeStamp() { shareTimeStamp_ = getCurrentTime(); }

  // Offline games
  // kNoOfflineTimes until today's allowance is known.
  int getOneDayOfflineTimes() const;
  void setOneDayOfflineTimes(int games);
  // Only the first call of a day counts.
  void saveOneDayOfflineTimes(int games);
  // The games that one share brings.
  int getOfflineAwardNum() const { return offlineAwardNum_; }
  void setOfflineAwardNum(int value) { offlineAwardNum_ = value; }

 private:
  AwardList itemReward(SHARETYPE type, int awardId) const;

  std::vector<KKSHAREINFO> rewards_;
  KKSHARDATA shareParameter_;
  KKSHAREEXPCHAT expChatInfo_;
  bool firstShare_ = true;
  std::int64_t shareTimeStamp_ = 0;
  int offlineAwardNum_ = -1;
};

}  // namespace quorvel
