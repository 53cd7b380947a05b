#pragma once

#include "model/records/friend_room.h"
#include "widgets/base_dialog.h"

namespace quorvel {

// The friends' room whose information the friend model holds, and the way in.
class LMVRoomInfoDialog : public LMVBaseDialog {
 private:
  void initSize() override;
  void initContent() override;
  void addFact(std::string_view caption, std::string_view value, Point at);
  void addRules();
  void onEnterRoomClick();

  KKFRIENDROOMINFO room_;
};

}  // namespace quorvel
