#pragma once

#include <map>

#include "features/results/dissolve/room_prompt.h"

namespace quorvel {

// Asks the owner, before the first hand, whether to dissolve the room now.
class LMVDissolveRoomDialog : public RoomPrompt {
 private:
  void initSize() override;
  void initContent() override;
};

// The vote that the friend model holds. The table's mediator removes it when the server has ended the vote.
class VoteDialog : public RoomPrompt {
 public:
  virtual void updateInfo() = 0;

 protected:
  void addClock();

  std::map<UserId, std::shared_ptr<Label>> states_;
};

// As the applicant sees it.
class LMVDissolveDialog : public VoteDialog {
 public:
  void updateInfo() override;

 private:
  void initSize() override;
  void initContent() override;
};

// As the others see it, who agree or refuse.
class LMVDissolvePassiveDialog : public VoteDialog {
 public:
  void updateInfo() override;

 private:
  void initSize() override;
  void initContent() override;
  void addRow(UserId player, float y);

  ButtonPtr agree_, refuse_;
};

}  // namespace quorvel
