#pragma once

#include <utility>
#include <vector>

#include "app/core/model.h"
#include "model/records/activities.h"

namespace quorvel {

// The current activities, and which of them have been opened on this device.
class LMVActivityModel : public LMVModel {
 public:
  static constexpr int kNoActivity = -1;

  LMVActivityModel() : LMVModel("LMVActivityModel") {}

  void setActivityInfoVec(std::vector<KKACTIVITYINFO> activities);
  int getActivityInfoSize() const { return static_cast<int>(activities_.size()); }
  // An empty record outside the list.
  KKACTIVITYINFO getActivityInfoAtIndex(int index) const;
  // 0 for an id that is not listed.
  int getActivityIndexById(int id) const;
  std::vector<KKACTIVITYINFO> getHallShowActivityInfoVec() const { return hallBanners_; }
  void setHallShowActivityInfoVec(std::vector<KKACTIVITYINFO> value) { hallBanners_ = std::move(value); }

  // Whether any activity has not been opened yet.
  bool checkActivityRedPointShow() const;
  void setAcitivityRedPointShow(int id, bool seen);

  // The activity that opens by itself after a login.
  int getAutoPopId() const { return autoPopId_; }
  void setAutoPopId(int value) { autoPopId_ = value; }
  bool isCanAutoPop() const;
  // The hall has asked for that since the login.
  bool getIsAutoShow() const { return isAutoShow_; }
  void setIsAutoShow(bool value) { isAutoShow_ = value; }

 private:
  std::vector<KKACTIVITYINFO> activities_;
  std::vector<KKACTIVITYINFO> hallBanners_;
  int autoPopId_ = kNoActivity;
  bool isAutoShow_ = false;
};

}  // namespace quorvel
