#pragma once

#include "offline/driver/offline_game.h"

namespace quorvel {

class RulesCrook;

// The driver of crooked hu. The bright card goes straight to the banker, and a seat is offered its sleeks whenever it
// is about to play.
class OfflineGameCrook : public OfflineGame {
 public:
  static constexpr std::string_view NAME = "OfflineGameCrook";

  OfflineGameCrook();

  void listEventNames() override;

 private:
  RulesCrook& crookReferee() const;
  void startGame(PLAYTYPE playType);
  void checkOptionSleek();

  void OnDealEnd() override;
  void OnBright() override;
  void onBrightEnd() override;
  void onStartHuDeclined() override { OfflineGame::nextTurn(); }
  bool isDrawShown() const override { return true; }
  void doOptionPlay(int card) override;
  std::vector<OPTION> userButtons() override;
  CardIds userGrayCards() const override;
  bool completeAnswer(__OPTION__& answer) const override;
  void onPass(const __OPTION__& pass) override;
  void onOptionHu(const __OPTION__& option) override;
  void onOptionCompelete() override { nextTurn(); }
  void nextTurn() override;
  int shownHuXi(int seat) const override;
  void result(ResultKind kind) override;

  // What is on offer is a sleek from the hand, and no card is in play.
  bool sleekOffer_ = false;
};

}  // namespace quorvel
