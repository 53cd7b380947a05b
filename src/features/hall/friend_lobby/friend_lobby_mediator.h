#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"
#include "app/core/menu_id.h"
#include "features/hall/friend_lobby/friend_lobby_page.h"

namespace quorvel {

// Shows the doors to friends' rooms and follows them.
class LMVFriendMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVFriendMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  void onMenuClick(MENU id);

  Held<LMVFriendLayer> page_;
  Held<> pad_;
};

}  // namespace quorvel
