#include "standin/game/crook_hand.h"

namespace quorvel::standin {

CrookHand::CrookHand(Table& table, const KKRULECONFIGE& config, int banker, std::uint32_t seed)
    : Hand(table, config, banker, seed, std::make_unique<OnlineRules<RulesCrook>>()) {}

void CrookHand::turnUpBrightCard() {
  rules_.onDealLigntCard();
  rules_.takeBrightCard();
  cardOwner_ = rules_.getFirst();
  announceDraw(true, true);
  if (crook().checkTianHu() != Rules::kNoSeat || crook().checkForceHu() != Rules::kNoSeat) {
    return after(2 * pace().move, Phase::kBetweenMoves, &CrookHand::reportWin);
  }
  startOffer_ = crook().checkSelectHu() != Rules::kNoSeat;
  using Step = void (Hand::*)();
  after(2 * pace().move, Phase::kBetweenMoves,
        startOffer_ ? &CrookHand::offerOptions : static_cast<Step>(&CrookHand::nextTurn));
}

// A seat that may play is asked for its sleek first; one that cannot play only when it has just crooked the fourth.
void CrookHand::nextTurn() {
  startOffer_ = sleekOffer_ = false;
  const SleekChance chance = crook().isCanPlay();
  if (rules_.getResult() == Rules::kGoesOn && chance != SleekChance::kNone) {
    rules_.clearQueues();
    const int seat = rules_.getTurn();
    chance == SleekChance::kDefending ? crook().checkCanDefendSleek(seat) : crook().checkCanSleek(seat);
    sleekOffer_ = rules_.findOption(seat, Option::kSleek) != nullptr;
    if (sleekOffer_) return offerOptions();
  }
  Hand::nextTurn();
}

std::vector<Option> CrookHand::buttonsOf(int seat) const {
  std::vector<Option> buttons = Hand::buttonsOf(seat);
  if (!rules_.findOption(seat, Option::kSleek)) return buttons;
  buttons.insert(buttons.begin(), Option::kSleek);
  if (std::ranges::count(buttons, Option::kPass) == 0) buttons.push_back(Option::kPass);
  return buttons;
}

// The ways to eat, since a crook's cards may not eat with every card that they hold.
void CrookHand::describeEatWays(int seat, google::protobuf::RepeatedPtrField<CardInfo>& ways) const {
  if (!rules_.findOption(seat, Option::kEat)) return;
  for (const CardIds& way : crook().getEatWays(seat)) fill(ways.Add()->mutable_cards(), way);
}

// A sleek is made of four in the hand, or of a crook on the table and the fourth from the hand.
void CrookHand::complete(__OPTION__& option) const {
  if (option.type != Option::kSleek) return;
  option.show = crook().checkSleekResult(option.seat, option.card);
  option.cards.assign(4, option.card);
}

// A declined hu at the deal or sleek leaves no card to discard: play goes on.
void CrookHand::nobodyTakes() {
  if (!startOffer_ && !sleekOffer_) return Hand::nobodyTakes();
  const bool defending = sleekOffer_ && crook().isCanPlay() == SleekChance::kDefending;
  startOffer_ = sleekOffer_ = false;
  rules_.clearQueues();
  if (defending) return Hand::nextTurn();
  after(pace().move / 2, Phase::kBetweenMoves, static_cast<void (Hand::*)()>(&CrookHand::playOn));
}

void CrookHand::playOn() { Hand::nextTurn(); }

}  // namespace quorvel::standin
