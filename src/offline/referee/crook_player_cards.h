#pragma once

#include "offline/referee/player_cards.h"

namespace quorvel {

// A seat of crooked hu, where the cards that a meld has used turn gray and may no longer be played.
class PlayerInfoCrook : public PlayerCardsInfo {
 public:
  using PlayerCardsInfo::PlayerCardsInfo;

  const CardIds& getPlayerGrayCards() const { return gray_; }
  // The pairs of hand cards that the seat has declined to eat with.
  const Columns& getPlayerBadEnter() const { return badEnter_; }
  CardIds getPlayerUseCards() const override;

  void onCrook(int card);
  void onPeng(int card) override;
  void onSleek(int source, int card);
  void onEat(int card, const CardIds& cards, bool selfDrawn);
  void onPass(int card, PassKind kind) override;

 private:
  void layThree(int card, CardType type);
  void checkGray();

  CardIds gray_;
  Columns badEnter_;
};

}  // namespace quorvel
