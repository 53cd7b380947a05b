/*
 * Drives a referee through whole hands, so that tests can watch the rules at work. play() resets
 * the referee, runs the opening checks and then takes turns: a card is played or drawn, the seats
 * choose among their options, and the choice that prevails is carried out. The deal and the random
 * choices both follow from the seed, so a hand can be repeated.
 */
#pragma once

#include <functional>
#include <optional>
#include <random>

#include "offline/referee/crook_referee.h"

namespace quorvel {

// Plays whole hands on a referee, without a driver. The seats either choose as the computer does or by chance.
class SelfPlay {
 public:
  enum class Style { kComputer, kRandom };

  SelfPlay(PLAYTYPE playType, Style style)
      : playType_(playType),
        style_(style),
        referee_(playType == PLAYTYPE::kYueyang ? std::make_unique<RulesCrook>() : std::make_unique<Rules>()),
        crook_(dynamic_cast<RulesCrook*>(referee_.get())) {}

  // Called when no card is in play: before each draw, and before each play.
  std::function<void(const Rules&)> beforeDraw = [](const Rules&) {};
  std::function<void(const Rules&)> beforePlay = [](const Rules&) {};

  const Rules& referee() const { return *referee_; }

  // The referee's result, which is kGoesOn if the hand got stuck.
  int play(std::uint32_t seed) {
    constexpr int kMoreTurnsThanCards = 200;
    // minstd_rand treats a seed of 0 as 1, so seeds 0 and 1 would choose alike; adding one makes
    // them 1 and 2.
    random_.seed(seed + 1);
    referee_->setSeedSource([seed] { return seed; });
    referee_->reset(playType_, Rules::kNoSeat);
    crook_ ? startCrookHand() : startHand();
    for (int turn = 0; turn < kMoreTurnsThanCards && referee_->getResult() == Rules::kGoesOn && takeTurn();) ++turn;
    return referee_->getResult();
  }

 private:
  // Computer play never draws a random number; random play declines about one time in three.
  bool declines() { return style_ == Style::kRandom && random_() % 3 == 0; }

  void startHand() {
    if (referee_->checkTianHu() != Rules::kNoSeat) return;
    referee_->onDealLigntCard();
    referee_->checkSelectTianHu();
    if (referee_->checkBrightTianhu() || decide()) return;
    referee_->takeBrightCard();
    referee_->onLightEnd();
  }

  // Here the bright card is taken before the win checks, while startHand takes it only after them.
  void startCrookHand() {
    crook_->onDealLigntCard();
    crook_->takeBrightCard();
    if (crook_->checkTianHu() != Rules::kNoSeat || crook_->checkForceHu() != Rules::kNoSeat) return;
    crook_->checkSelectHu();
    decide();
  }

  bool takeTurn() {
    if (crook_) offerSleek();
    if (!(referee_->checkCanPlay() == TurnAction::kPlay ? playCard() : drawCard())) return false;
    // Remembered for the last step: if nobody chooses, a wild card goes through cardToHanOption
    // and another card through onNoOption.
    const bool wild = referee_->getCurCard() == kWildCard;
    if (wild) referee_->takeWildCard();
    referee_->clearQueues();
    referee_->checkOption();
    if (!decide()) wild ? referee_->cardToHanOption() : referee_->onNoOption();
    return true;
  }

  // Must come before checkCanPlay, because a sleek turns the play that was due into a draw.
  void offerSleek() {
    if (crook_->isCanPlay() == SleekChance::kBeforePlay) crook_->checkCanSleek(crook_->getTurn());
    if (crook_->isCanPlay() == SleekChance::kDefending) crook_->checkCanDefendSleek(crook_->getTurn());
    decide();
  }

  bool drawCard() {
    beforeDraw(*referee_);
    return referee_->onDraw() != 0;
  }

  bool playCard() {
    beforePlay(*referee_);
    const int seat = referee_->getTurn();
    CardIds cards = referee_->getPlayerUseCards(seat);
    std::erase(cards, kWildCard);
    // A hand of wild cards alone has nothing to play, and false ends the loop in play().
    if (cards.empty()) return false;
    referee_->onPlay(seat, declines() ? cards[random_() % cards.size()] : referee_->throwCardsAI(seat, {0, 1, 2, 3}));
    return true;
  }

  // Lets every seat choose and carries out what prevails. False if nothing was chosen.
  bool decide() {
    if (const __OPTION__* automatic = referee_->findAutomaticOption()) {
      referee_->carryOut(__OPTION__(*automatic));
      decide();  // on the hu that may follow
      return true;
    }
    for (int seat = 0; seat < referee_->getPlayerNum(); ++seat) choose(seat);
    // Loops over a copy, since carrying out an option may change the queue. An eat first gets its
    // cards and compare groups filled in.
    for (__OPTION__ option : Options(referee_->getQuene())) {
      if (!referee_->prevails(option)) continue;
      if (option.type == Option::kEat) referee_->onAutoEatHelp(option);
      referee_->carryOut(option);
      return true;
    }
    return false;
  }

  // Pushes the first option that isn't declined, and passes if all are. A pao can't be declined.
  void choose(int seat) {
    for (const __OPTION__& option : Options(referee_->getAllQuene()[seat])) {
      if (option.type != Option::kPao && declines()) continue;
      referee_->doQueneClearBySeat(seat);
      return referee_->doQuenePush(option);
    }
    if (!referee_->getAllQuene()[seat].empty()) referee_->onPass(seat);
  }

  PLAYTYPE playType_;
  Style style_;
  std::unique_ptr<Rules> referee_;
  // Points into referee_ and is initialised from it, so it must stay declared after it. Null in
  // every rule set but Yueyang.
  RulesCrook* crook_;
  std::minstd_rand random_;
};

}  // namespace quorvel
