#pragma once

#include "app/util/modal_layer.h"
#include "model/records/table_enums.h"
#include "model/records/user.h"
#include "widgets/view.h"

namespace quorvel {

// A player's card, beside the seat. Another player's also has the props that can be thrown at them.
class LMVUserInfoDialog : public Listening<util::LMVModalLayer> {
 public:
  LMVUserInfoDialog(const KKDISPLAYEDINFO& info, SEAT seat);

  UserId getUserId() const { return info_.userId; }

 private:
  void onEnter() override;
  void onTouchEnded(const Touch& touch) override;
  void initBg(SEAT seat);
  void addIdentity(Node& card) const;
  void addSignInStreak(Node& card) const;
  void addStatistics(Node& card) const;
  void addInteraction();

  KKDISPLAYEDINFO info_;
  bool isOther_;
  NodePtr container_;
};

}  // namespace quorvel
