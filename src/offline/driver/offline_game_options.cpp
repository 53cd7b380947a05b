// The options on a card: offering them, hearing the player's answer, carrying out the one that prevails.
#include <algorithm>
#include <utility>

#include "app/core/app_model.h"
#include "app/events/offline.h"
#include "app/events/table.h"
#include "engine/base/log.h"
#include "model/game_model.h"
#include "model/records/option_button.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "offline/driver/offline_game.h"
#include "rules/hand_layout.h"

namespace quorvel {
namespace {

void rememberWei(const __OPTION__& wei) {
  const KKUSERINFO owner = getModel<LMVUserModel>().getUserInfo(getModel<LMVSeatModel>().getUserIdBySeat(wei.seat));
  getModel<LMVGameModel>().addWeiCardId({wei.card, owner.nickname, owner.faceId, owner.avatarUrl});
}

}  // namespace

void OfflineGame::onCheckStart() {
  // The wild card goes to the hand before options are looked for; if there are none, leaveCard()
  // will not put it among the discards.
  if (referee_->getCurCard() == kWildCard) {
    referee_->takeWildCard();
    dispatchEvent(NTF_DANJI_WANGBATOHAND);
  }
  if (referee_->getIsDrawCard()) NotifyHandCardsTi(referee_->getTurn());
  followUp_ = false;
  // The options of the previous card must be gone before the new ones are collected.
  referee_->clearQueues();
  referee_->checkOption();
  checkOptionPerform();
}

// Tries the outcomes in order: the hand has ended, nobody has an option, an option carries itself
// out, or there are choices. Computer choices go in first, with kThinkingPause; an answer from the
// player then sets the shorter kShortPause. If no computer has chosen, no step is scheduled and
// the hand waits for the player.
void OfflineGame::checkOptionPerform() {
  if (referee_->getResult() != Rules::kGoesOn) {
    return setM_GD(referee_->getIsTianHu() ? GAME_STATE::kTianHu : GAME_STATE::kEnd, kShortPause);
  }
  if (referee_->countAllQuene() == 0) {
    leaveCard();
    return nextTurn();
  }
  if (checkDoAutoOpiton()) return;
  pushComputerChoices();
  offerToUser(userButtons());
}

// Nobody takes the card in play.
void OfflineGame::leaveCard() {
  if (referee_->getCurCard() == kWildCard) return referee_->cardToHanOption();
  const SeatCard left{.seat = referee_->getTurn(), .cardId = referee_->getCurCard()};
  referee_->onNoOption();
  dispatchEvent(NTF_DANJI_OPTIONQIPAI, left);
}

bool OfflineGame::checkDoAutoOpiton() {
  const __OPTION__* automatic = referee_->findAutomaticOption();
  if (!automatic) return false;
  referee_->doQuenePush(*automatic);
  setM_GD(GAME_STATE::kUserOption, kCardPause);
  return true;
}

// A computer takes the best that it is offered.
void OfflineGame::pushComputerChoices() {
  for (const Options& queue : referee_->getAllQuene()) {
    // Only the front of each queue is used, which relies on the queues being ordered best first.
    if (!queue.empty() && queue.front().seat != kOwnSeat) referee_->doQuenePush(queue.front());
  }
  if (!referee_->getQuene().empty()) setM_GD(GAME_STATE::kUserOption, kThinkingPause);
}

std::vector<OPTION> OfflineGame::userButtons() {
  std::vector<OPTION> buttons;
  if (referee_->getIsFangPao() && referee_->hasHuOption(kOwnSeat)) return buttons;
  for (const __OPTION__& option : referee_->getAllQuene()[kOwnSeat]) {
    if (const auto button = buttonOf(option.type)) buttons.push_back(*button);
  }
  return buttons;
}

void OfflineGame::offerToUser(std::vector<OPTION> buttons) {
  if (buttons.empty()) return;
  if (CardsUtil::checkHasPlayCard(referee_->getPlayerHandCards(kOwnSeat), userGrayCards())) {
    buttons.push_back(OPTION::kPass);
  }
  // Stored before the event, so that an answer given while the event is still being sent is
  // accepted.
  offer_ = buttons;
  dispatchEvent(NTF_OPTION_UPDATE, buttons);
}

void OfflineGame::onUserOption(const __OPTION__& answer) {
  if (answer.type == Option::kPlay) return onUserPlay(answer.card);
  const bool passes = answer.type == Option::kPass;
  const auto button = buttonOf(answer.type);
  if (offer_.empty() || !(passes || (button && std::ranges::count(offer_, *button) > 0))) return;

  __OPTION__ option = answer;
  option.seat = kOwnSeat;
  // The offer is withdrawn while the answer is examined, and put back only if it fails, so a
  // second click cannot choose twice.
  const std::vector<OPTION> offered = std::exchange(offer_, {});
  if (!completeAnswer(option)) {
    // The table has taken its buttons away by now, so it must be asked again.
    logWarning("OfflineGame::handleEventData >>> option {} is not possible with these cards", option.type);
    offer_ = offered;
    return dispatchEvent(NTF_OPTION_UPDATE, offered);
  }
  if (passes) return onPass(option);
  awaitsPlay_ = false;
  // Clears the seat's own entries first, so that only the chosen option competes with those of the
  // computers.
  referee_->doQueneClearBySeat(kOwnSeat);
  referee_->doQuenePush(option);
  setM_GD(GAME_STATE::kUserOption, kShortPause);
}

bool OfflineGame::completeAnswer(__OPTION__& answer) const {
  // The card in play replaces whatever the answer carried. A peng on card 12 gets {12, 12, 12};
  // only an eat depends on the player's own selection and is checked.
  answer.card = referee_->getCurCard();
  if (answer.type == Option::kPeng) answer.cards.assign(3, answer.card);
  return answer.type != Option::kEat || referee_->isLegalEat(answer);
}

void OfflineGame::onPass(const __OPTION__& pass) {
  dispatchEvent(NTF_DANJI_OPTION, pass);
  const bool othersDecide = referee_->isFindOtherOption(kOwnSeat);
  // While other seats still hold options, the pass is handled like any other, so that
  // clearQueues() does not wipe out what they could do.
  if (referee_->getFisrtPlay() && !othersDecide) {
    referee_->clearQueues();
    return onStartHuDeclined();
  }
  // A pao cannot be passed; only the hu that went before it can.
  if (const __OPTION__* pao = referee_->findOption(kOwnSeat, Option::kPao)) referee_->doQuenePush(*pao);
  referee_->onPass(kOwnSeat);
  // The card in play is already part of a meld here, so it must not be left as a discard.
  if (std::exchange(followUp_, false)) return nextTurn();
  if (!referee_->getQuene().empty()) return setM_GD(GAME_STATE::kUserOption, kShortPause);
  leaveCard();
  onOptionCompelete();
}

// If nothing prevails, a choice is waiting for the player's answer.
void OfflineGame::performOption() {
  const Options& chosen = referee_->getQuene();
  const auto found = std::ranges::find_if(chosen, [&](const __OPTION__& option) { return referee_->prevails(option); });
  if (found == chosen.end()) {
    if (offer_.empty()) fail("performOption   no option prevails");
    return;
  }
  // Copied because found points into the referee's queue, which carryOut() is free to change.
  const __OPTION__ option = *found;
  // Once a choice prevails, an offer still open is withdrawn: with kThinkingPause the player has
  // about 1.5 seconds before a computer's peng is made.
  const bool unanswered = !std::exchange(offer_, {}).empty();
  if (isHu(option.type)) return onOptionHu(option);
  if (isAutomatic(option.type)) return makeAutomaticMeld(option);
  // Every other meld takes the player's buttons away as it is announced.
  if (unanswered && option.type == Option::kSleek) {
    dispatchEvent(NTF_OPTION_CLEAR);
    dispatchEvent(NTF_CLEAR_EAT_DIALOG);
  }
  makeChosenMeld(option);
}

void OfflineGame::onOptionHu(const __OPTION__& option) {
  dispatchEvent(NTF_OPTION_CLEAR);
  referee_->carryOut(option);
  updateUserHuxi();
  setM_GD(referee_->getIsTianHu() ? GAME_STATE::kTianHu : GAME_STATE::kEnd, kShortPause);
}

void OfflineGame::makeAutomaticMeld(const __OPTION__& option) {
  NotifyHandCardsTi(option.seat);
  dispatchEvent(NTF_DANJI_OPTION, option);
  referee_->carryOut(option);
  const bool isWei = option.type == Option::kWei || option.type == Option::kChouWei;
  if (isWei && CardsUtil::checkPlayWeiNotTouch(referee_->getPlayType())) rememberWei(option);
  // Looked up after carryOut(), so that a hu which the meld itself brought about is found. If the
  // player then passes it, followUp_ makes onPass() go to the next turn.
  followUp_ = referee_->hasHuOption(option.seat);
  followUp_ ? checkOptionPerform() : onOptionCompelete();
  updateUserHuxi();
}

void OfflineGame::makeChosenMeld(__OPTION__ option) {
  // A computer's eat goes through onAutoEatHelp() first; the player's was already checked by
  // completeAnswer().
  if (option.type == Option::kEat && option.seat != kOwnSeat) referee_->onAutoEatHelp(option);
  referee_->carryOut(option);
  NotifyHandCardsTi(option.seat);
  dispatchEvent(NTF_DANJI_OPTION, option);
  updateUserHuxi();
  onOptionCompelete();
}

void OfflineGame::onOptionCompelete() {
  // With an empty stock only a played card could still be won on.
  if (referee_->getHeapCards().empty() && !referee_->getCanFangPao()) return setM_GD(GAME_STATE::kEnd, kCardPause);
  nextTurn();
}

}  // namespace quorvel
