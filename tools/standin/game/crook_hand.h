#pragma once

#include "offline/referee/crook_referee.h"
#include "standin/game/hand.h"

namespace quorvel::standin {

// A hand of crooked hu. The bright card goes straight to the banker, a hand dealt too poor or too rich in pairs may end
// at once, and a seat is asked for its sleek whenever it is about to play.
class CrookHand : public Hand {
 public:
  CrookHand(Table& table, const KKRULECONFIGE& config, int banker, std::uint32_t seed);

 private:
  RulesCrook& crook() const { return static_cast<RulesCrook&>(rules_); }

  void turnUpBrightCard() override;
  void nextTurn() override;
  std::vector<Option> buttonsOf(int seat) const override;
  void describeEatWays(int seat, google::protobuf::RepeatedPtrField<CardInfo>& ways) const override;
  void complete(__OPTION__& option) const override;
  void nobodyTakes() override;
  HandScore score(ResultKind kind) const override { return scoreCrookHand(crook(), kind); }
  // The turn, without asking for the sleek that was declined.
  void playOn();
  bool passForfeits() const override { return !sleekOffer_ && !startOffer_; }

  // What is on offer is a hu at the deal, or a sleek of the hand, and no card is in play.
  bool startOffer_ = false;
  bool sleekOffer_ = false;
};

}  // namespace quorvel::standin
