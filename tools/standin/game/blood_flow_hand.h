#pragma once

#include "standin/game/hand.h"

namespace quorvel::standin {

// A hand of blood flow. Three cards change hands after the deal, and play goes on after a win: the winner keeps what it
// held before it, the winning card is set aside, and every win is reported and paid on its own. The hand ends when the
// stock runs out, and its totals wait until the last win has been shown.
class BloodFlowHand : public Hand {
 public:
  BloodFlowHand(Table& table, const KKRULECONFIGE& config, int banker, std::uint32_t seed);

  void onSwitch(int seat, const REQGameSwitchCard& request) override;

 private:
  // The three cards that a seat gives the next.
  struct Exchange {
    CardIds cards;
    bool confirmed = false;
  };

  bool awaits(int seat) const override;
  void actFor(int seat) override;
  void afterDeal() override { openSwitch(); }
  void openSwitch();
  void confirmSwitch(int seat);
  void finishSwitch();

  // A win on it sets it aside, so that it never joins the hand that plays on.
  bool brightCardToHand(bool won) const override { return Hand::brightCardToHand(won) && !won; }
  void narrowOptions() override;
  bool winsNothing(int seat) const override;
  void keepCardsOf(int seat) override;
  // The cards stay as they are: play goes on.
  void freezeCards() override {}
  void reportWin() override;
  void settleGrantedWin(int seat, const NTFGameResult& result) override;
  void describeSeat(int seat, int viewer, GamePlayerInfo& info) const override;
  void close() override;

  void keepWildCardForItsDrawer();
  void goOn();
  void goOnFromDeal();

  std::vector<Exchange> exchanges_;
  std::vector<CardIds> huCards_;
  std::pair<Melds, Melds> beforeWin_;  // the winner's hand and laid melds
};

}  // namespace quorvel::standin
