#pragma once

#include "widgets/view.h"

namespace quorvel {

// Invites friends into a friends' room that still waits for players: by a shared link, or by the horn.
class LMVFriendInvitePanel : public Listening<Layer> {
 public:
  LMVFriendInvitePanel();

  // What the link carries for the hall of whoever follows it.
  static std::string getPrivyShareString();
  static std::string getInnerLinkString();

 private:
  void addHornButton(Node& background);
  void onUpdateHornNum();

  NodePtr hornBadge_;
  std::shared_ptr<Label> hornCountLabel_;
};

}  // namespace quorvel
