#pragma once

#include "offline/referee/crook_player_cards.h"
#include "offline/referee/referee.h"

namespace quorvel {

// What a seat of crooked hu is about to do, which decides the sleeks that it is offered first.
enum class SleekChance {
  kNone,
  kBeforePlay,  // any four of the hand, or a hand card onto a crook
  kDefending,   // it cannot play, but has just crooked a card of which it holds the fourth copy
};

// The referee of crooked hu. A drawn third card makes a crook, four make a sleek, and only a drawn card wins. A hand
// starts: reset, onDealLigntCard, takeBrightCard, checkTianHu, checkForceHu, checkSelectHu.
class RulesCrook : public Rules {
 public:
  explicit RulesCrook(PLAYTYPE playType = PLAYTYPE::kYueyang);

  // The seat must exist.
  const PlayerInfoCrook& getCrookPlayer(int seat) const;

  // Ends the hand if the banker's cards win as they stand.
  int checkTianHu() override;
  // Ends the hand if a seat was dealt at most one pair; the winner or kNoSeat.
  int checkForceHu();
  // Offers a hu to every seat that was dealt more than eight pairs; the last such seat or kNoSeat.
  int checkSelectHu();
  // Whether the hand is won by its number of pairs.
  bool getIsPairHu() const { return check_.pairHu; }

  TurnAction checkCanPlay() override;
  int throwCardsAI(int seat, const std::vector<int>& computerSeats) const override;

  void checkOption() override;
  SleekChance isCanPlay() const;
  // Each adds the seat's sleek, if it has one, to its queue.
  void checkCanSleek(int seat);
  void checkCanDefendSleek(int seat);
  // Where a sleek of the card comes from, kSourceHand or kSourceLaid.
  int checkSleekResult(int seat, int card) const;
  // The pairs of hand cards with which the seat can eat the card in play.
  Columns getEatWays(int seat) const;
  void onAutoEatHelp(__OPTION__& option) const override;
  bool isLegalEat(const __OPTION__& option) const override;
  int getPriLevel(const __OPTION__& option) const override;
  bool prevails(const __OPTION__& option) const override;

  void onCrook(int seat, int card);
  void onSleek(int seat, int card);
  void onEat(const __OPTION__& option) override;
  void onHu(int seat, int card) override;

 private:
  std::unique_ptr<PlayerCardsInfo> makePlayer(PLAYTYPE playType) const override;
  void makeMeld(const __OPTION__& option) override;
  PlayerInfoCrook& crookPlayer(int seat) { return static_cast<PlayerInfoCrook&>(player(seat)); }

  void checkDrawersMelds();
  void checkCrookHu();
  void checkPengAndEat();
  bool checkDefendSleek(int seat) const;
  void winByPairs(int seat, int card);
};

}  // namespace quorvel
