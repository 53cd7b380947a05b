#pragma once

#include "widgets/view.h"

namespace quorvel {

class LMVHead;
struct KKUSERINFO;

// The player's card in the hall's corner, around the middle of the head. Offline it only offers to log in. It follows
// the player's changes while it is on the screen.
class LMVUserInfoPanel : public Listening<Node> {
 public:
  explicit LMVUserInfoPanel(const KKUSERINFO& me);

  void updateInfo(const KKUSERINFO& me);
  void showSelf();
  void hideSelf() { setVisible(false); }

 private:
  void addCard();
  void showClickMenuItem(bool prompt);

  NodePtr card_, loginPrompt_;
  std::shared_ptr<LMVHead> head_;
  std::shared_ptr<Label> nickname_;
};

}  // namespace quorvel
