#pragma once

#include "app/core/scene_id.h"
#include "table/mediators/table_mediator.h"

namespace quorvel {

struct __OPTION__;

// The table of games against computer players. It starts the hands and passes the player's plays on; the driver hears
// them on the bus.
class LMVOfflineGameMediator : public LMVTableMediator {
 public:
  static constexpr std::string_view NAME = "LMVOfflineGameMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override;

 private:
  void onClearTable() override { clearHand(); }
  void onGameContinue() override;
  void onMenuAction(MENU menu) override;

  void onStartClick();
  bool takeAllowance();
  void onOptionPlay(const __OPTION__& play);
  void onGameResult();
  void onAddResult();
  void onUpdateHandDeck();
  void chooseDaTuo(bool daTuo);
  void turnScreen();
  void onScreenChange();
  void endTurning() { turning_ = false; }
  void onLeaveGame(std::optional<SCENE> scene);
  void offerOnlineGame();

  Held<> goOnlineDialog_;
  bool turning_ = false;
};

}  // namespace quorvel
