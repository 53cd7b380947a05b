#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"
#include "app/core/menu_id.h"

namespace quorvel {

class Label;
class LMVGameLayer;
class LMVGameMenu;
struct KKMENUSHOW;

// What the offline, the matched and the friends' table have in common: the cloth, the menu, the in-play mediators, the
// hand's result and the sorting of the hand.
class LMVTableMediator : public LMVMediator {
 public:
  void listEventNames() override;

 protected:
  // The cloth, the in-play mediators, the menu and the layer for dialogs.
  void buildTable();
  void buildGameLayer();
  void buildMenu();
  Label& buildGameNumber(Point position);
  void takeDown();

  // The idle tips and the one-line hints, which a friends' table does without.
  void listenToTips();
  void showIdleTips(LAYER layer);

  virtual void onSceneExit();
  virtual void onClearTable() = 0;
  virtual void onGameContinue() = 0;
  virtual void onSchedule(bool shown);
  // Suits the labels to the cloth.
  virtual void updateBlendState();

  // Every button but the one that unfolds the menu; the menu is folded already.
  virtual void onMenuAction(MENU menu);
  virtual void foldMenu();
  virtual void onSetMenuVisible(const KKMENUSHOW& change);
  void setMenuVisible(MENU menu, bool visible);
  void setAutoHu(bool on);

  // Empties the table, the seats' counters and the game model.
  void clearHand();
  void showResult(LAYER layer);
  void onRemoveResult() { resultDialog_.reset(); }
  void onQuickShop(const std::string& productId);
  void sortHand();
  virtual bool sortsAroundWaitingCard() const;
  // True unless the three-card exchange forbids it, which the player is told.
  static bool mayTurnScreen();
  // Stores and reports the other orientation.
  static void turnStoredDirection();
  static void openQuickGame();
  static void blendLabel(Label& label, bool faint);

  static constexpr float kResultDelay = 2;

  Held<LMVGameLayer> gameLayer_;
  Held<LMVGameMenu> menu_;
  Held<Label> gameNumber_;
  Held<> dialogLayer_, resultDialog_, shopDialog_, idleTips_, hint_;

 private:
  void onExitComplete();
  void onMenuClick(MENU menu);
  void onAutoHu(bool on);
  void onShowTips(const std::optional<std::string>& hint);
};

}  // namespace quorvel
