#pragma once

#include "model/records/room.h"
#include "widgets/view.h"

namespace quorvel {

// The card of one room: its stake, who may enter, and how many are playing. A level without pictures shows nothing.
class LMVRoomLevelItem : public Node {
 public:
  LMVRoomLevelItem(PKROOM room, bool recommended);

 private:
  void addStakeCap();
  void addStake();
  void addEntryLimits();
  void addOnlineCount();
  void addShine(const std::string& picture);
  void addButton();
  void onClick() const;

  PKROOM room_;
  NodePtr face_;
};

}  // namespace quorvel
