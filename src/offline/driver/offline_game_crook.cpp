/*
 * Plays a hand by the rules of RulesCrook on the timer and steps inherited from OfflineGame. After
 * the deal the banker takes the bright card, a hu at the start is looked for, and then each turn
 * begins in nextTurn(), which first looks for sleeks. sleekOffer_ tells completeAnswer() and
 * onPass() whether the open offer is a sleek from the hand or concerns the card in play, so it has
 * to be set before the buttons go out.
 */
#include "offline/driver/offline_game_crook.h"

#include "app/core/app_model.h"
#include "app/events/offline.h"
#include "app/events/table.h"
#include "model/game_model.h"
#include "offline/referee/crook_referee.h"
#include "rules/legality.h"

namespace quorvel {

OfflineGameCrook::OfflineGameCrook() : OfflineGame(std::make_unique<RulesCrook>()) {}

RulesCrook& OfflineGameCrook::crookReferee() const { return static_cast<RulesCrook&>(*referee_); }

// Replaces the base list instead of extending it, so the separate deal events are not heard here.
void OfflineGameCrook::listEventNames() {
  on(EVT_OFFLINE_GAME_START, &OfflineGameCrook::startGame);
  on(EVT_OPTION, &OfflineGameCrook::onUserOption);
}

void OfflineGameCrook::startGame(PLAYTYPE playType) {
  createUsers();
  deal(playType, Rules::kNoSeat);
  getModel<LMVGameModel>().setClickHu(false);
}

void OfflineGameCrook::OnDealEnd() {
  announceBanker();
  setM_GD(GAME_STATE::kBright, kShortPause);
}

void OfflineGameCrook::OnBright() {
  const int card = referee_->onDealLigntCard();
  referee_->takeBrightCard();
  if (referee_->getFirst() == kOwnSeat) getModel<LMVGameModel>().insertBrightCard(card);
  announceBrightCard(true);
}

void OfflineGameCrook::onBrightEnd() {
  RulesCrook& referee = crookReferee();
  if (referee.checkTianHu() != Rules::kNoSeat || referee.checkForceHu() != Rules::kNoSeat) {
    return setM_GD(GAME_STATE::kTianHu, kShortPause);
  }
  referee.checkSelectHu() != Rules::kNoSeat ? checkOptionPerform() : nextTurn();
}

void OfflineGameCrook::nextTurn() {
  const SleekChance chance = crookReferee().isCanPlay();
  checkOptionSleek();
  // A seat that can play is asked to at once, which leaves a computer no time for its sleek.
  if (chance != SleekChance::kDefending) OfflineGame::nextTurn();
}

void OfflineGameCrook::checkOptionSleek() {
  RulesCrook& referee = crookReferee();
  const SleekChance chance = referee.isCanPlay();
  // Cleared first, so that the flag from an earlier turn does not outlive its offer.
  getModel<LMVGameModel>().setMeThrow(false);
  if (chance == SleekChance::kNone) return;
  referee.clearQueues();
  sleekOffer_ = true;
  const int seat = referee.getTurn();
  chance == SleekChance::kDefending ? referee.checkCanDefendSleek(seat) : referee.checkCanSleek(seat);
  pushComputerChoices();
  if (!referee.findOption(kOwnSeat, Option::kSleek)) return;
  getModel<LMVGameModel>().setMeThrow(true);
  offerToUser({OPTION::kSleek});
}

void OfflineGameCrook::doOptionPlay(int card) { playUserCard(card, kThinkingPause); }

std::vector<OPTION> OfflineGameCrook::userButtons() {
  // Options on a card in play are being offered now, which ends any sleek offer from the hand.
  sleekOffer_ = false;
  if (referee_->findOption(kOwnSeat, Option::kEat)) {
    getModel<LMVGameModel>().setEatCardsVec(crookReferee().getEatWays(kOwnSeat));
  }
  return OfflineGame::userButtons();
}

CardIds OfflineGameCrook::userGrayCards() const { return crookReferee().getCrookPlayer(kOwnSeat).getPlayerGrayCards(); }

bool OfflineGameCrook::completeAnswer(__OPTION__& answer) const {
  if (answer.type != Option::kSleek) return OfflineGame::completeAnswer(answer);
  answer.show = crookReferee().checkSleekResult(kOwnSeat, answer.card);
  // Unlike other answers, a sleek names its own card, so that card is checked. An answer of 7
  // becomes {7, 7, 7, 7}; with a card in play it passes only if getCurCard() is 7, otherwise only
  // if judgeCanSleek() lists 7 for the hand.
  answer.cards.assign(4, answer.card);
  if (!sleekOffer_) return answer.card == referee_->getCurCard();
  const Melds& laid = referee_->getPlayerEnterCardsInfo(kOwnSeat);
  return CardsUtil::yzCardIdInVec(answer.card, CardsUtil::judgeCanSleek(referee_->getPlayerCards(kOwnSeat), laid));
}

void OfflineGameCrook::onPass(const __OPTION__& pass) {
  // The base version would leave the card in play, and during a sleek offer there is none.
  if (!sleekOffer_) return OfflineGame::onPass(pass);
  // A player who can play still has to; for one who cannot, the hand goes on.
  if (crookReferee().isCanPlay() != SleekChance::kDefending) return;
  referee_->clearQueues();
  OfflineGame::nextTurn();
}

void OfflineGameCrook::onOptionHu(const __OPTION__& option) {
  referee_->carryOut(option);
  updateUserHuxi();
  setM_GD(referee_->getIsTianHu() ? GAME_STATE::kTianHu : GAME_STATE::kEnd, kShortPause);
}

int OfflineGameCrook::shownHuXi(int seat) const {
  // Wei and ti count for every seat, without the hiding done in the base version.
  return CardsUtil::getAccrualByEnterCards(referee_->getPlayerEnterCardsInfo(seat));
}

void OfflineGameCrook::result(ResultKind kind) {
  dispatchEvent(NTF_DANJI_RESULTHU, crookGameResult(crookReferee(), kind));
}

}  // namespace quorvel
