#pragma once

#include "features/results/dissolve/room_prompt.h"

namespace quorvel {

// The statement against gambling. Agreeing takes three seconds of reading; refusing leaves or dissolves the room.
class LMVPrivyStatementDialog : public RoomPrompt {
 private:
  void initSize() override;
  void initContent() override;
  void updateCountDownTime();
  void setAgreeGray(bool grey);
  static void refuse();

  ButtonPtr agree_;
  int secondsLeft_ = 3;
};

// Warns that other players at the table share an address.
class LMVIpConflictDialog : public RoomPrompt {
 private:
  void initSize() override;
  void initContent() override;
  void dissolve();
};

}  // namespace quorvel
