#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"
#include "app/core/menu_id.h"
#include "rules/play_type.h"

namespace quorvel {

class LMVHallLayer;

// Owns the hall's page, serves the buttons that lead to a game, and greets a player who comes back from one.
class LMVHallMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVHallMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  void onMenuClick(MENU id);
  static void addOnlineRoom(PLAYTYPE playType);
  void onGetReword(int beans);

  static void askNewcomer();
  void onReturnFromGame();
  void onShowVantorDialog(bool guide);

  Held<LMVHallLayer> page_;
  Held<> dialogs_;
};

}  // namespace quorvel
