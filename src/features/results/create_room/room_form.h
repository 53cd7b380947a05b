#pragma once

#include <set>

#include "model/records/friend_options.h"
#include "model/records/friend_room.h"

namespace quorvel {

// What the owner has chosen so far among the options of one rule set. It starts from the last choice for that rule set
// or, without one, from the server's defaults; a group in which neither is on offer starts at its first entry.
class RoomForm {
 public:
  static constexpr int kNoCap = -1;

  RoomForm(PLAYTYPE playType, KKFRIENDCONFIG offer, __FRIENDSELECTCONFIG__ preset);

  const KKFRIENDCONFIG& offer() const { return offer_; }
  // An empty one if the server offers none.
  const KKFRIENDWINTYPE& winType() const;

  // Places in the lists of the offer.
  int handsIndex() const { return hands_; }
  int winTypeIndex() const { return winType_; }
  int capIndex() const { return cap_; }
  void chooseHands(int index) { hands_ = index; }
  void chooseCap(int index) { cap_ = index; }
  // Keeps the cap if the win type has it too, and starts the ticks anew.
  void chooseWinType(int index);

  bool isFixed(int optionId) const;
  bool isTicked(int optionId) const { return isFixed(optionId) || ticks_.contains(optionId); }
  void toggle(int optionId);

  __FRIENDSELECTCONFIG__ choice() const;

 private:
  bool hasPreset() const { return preset_.playType != PLAYTYPE::kNone; }
  int firstWinType() const;
  int cap() const;

  PLAYTYPE playType_;
  KKFRIENDCONFIG offer_;
  __FRIENDSELECTCONFIG__ preset_;
  int hands_ = 0, winType_ = -1, cap_ = 0;
  std::set<int> ticks_;
};

}  // namespace quorvel
