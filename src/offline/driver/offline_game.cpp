// The timer, the deal and the turns.
#include "offline/driver/offline_game.h"

#include <deque>
#include <utility>

#include "app/core/app_model.h"
#include "app/events/offline.h"
#include "app/events/table.h"
#include "app/platform/platform_function.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "model/continue_game_model.h"
#include "model/game_model.h"
#include "model/records/table.h"
#include "model/seat_model.h"
#include "offline/driver/computer_players.h"
#include "offline/driver/series.h"

namespace quorvel {
namespace {

constexpr float kTickInterval = 0.1f;
constexpr float kDealPause = 3.f;
constexpr float kFirstPlayPause = 0.3f;
constexpr float kLastCardPause = 1.f;
constexpr int kSecondsBetweenSeriesHands = 10;

struct FixedDeal {
  CardIds deck;
  int banker;
};

// Shared by all drivers, because fixNextDeal() is static. deal() takes one entry off the front per
// hand, so two fixed deals serve the next two hands, and the one after that is dealt normally.
std::deque<FixedDeal> fixedDeals;
// Set by onRegister(). onRemove() and the destructor clear it only while it still names the same
// driver, so a driver that goes away late does not wipe out its successor.
const OfflineGame* currentDriver = nullptr;

KKPLAYCARDS brightCardOf(int seat, int card, bool toHand) {
  return {.seat = seat, .cardId = card, .drawn = true, .shown = true, .bright = true, .toHand = toHand};
}

// The seats whose cards a computer player does not look at. The third of a four-seat table looks at all.
std::vector<int> partnersOf(int seat) {
  if (seat == 1) return {2};
  if (seat == 2) return {1};
  return {};
}

}  // namespace

OfflineGame::OfflineGame(std::unique_ptr<Rules> referee) : referee_(std::move(referee)) {
  referee_->setSeedSource(nextSeed);
}

OfflineGame::~OfflineGame() {
  if (currentDriver == this) currentDriver = nullptr;
}

const OfflineGame* OfflineGame::current() { return currentDriver; }

void OfflineGame::fixNextDeal(CardIds deck, int banker) { fixedDeals.push_back({std::move(deck), banker}); }

void OfflineGame::listEventNames() {
  on(EVT_OFFLINE_GAME_START, &OfflineGame::startGame);
  on(EVT_OPTION, &OfflineGame::onUserOption);
  on(EVT_OFFLINE_CONTINUOUS_GAME, [this](const ContinuousDeal& next) { dealCards(next.gametypeid, next.banker); });
  on(EVT_OFFLINE_DEAL_GAME, [this](PLAYTYPE playType) { dealCards(playType, Rules::kNoSeat); });
  on(NTF_UPDATE_ACTIVIE_ACCRUAL, &OfflineGame::updateUserHuxi);
}

void OfflineGame::onRegister() { currentDriver = this; }

void OfflineGame::onRemove() {
  stopHand();
  if (currentDriver == this) currentDriver = nullptr;
}

void OfflineGame::setM_GD(GAME_STATE state, float delay) {
  state_ = state;
  delay_ = delay;
}

// Returns the driver to rest: no timer, no pending step, no open offer. deal() calls this before
// it starts its tick, otherwise a second deal could leave two timers running down the same delay_.
// faults_ is kept from hand to hand.
void OfflineGame::stopHand() {
  unTickAll();
  setM_GD(GAME_STATE::kUnknown, 0);
  offer_.clear();
  awaitsPlay_ = followUp_ = false;
  pendingHandTi_.clear();
}

// Sets no further step. Its callers run from runStep(), after the state has been cleared to
// kUnknown, so the hand stands still until a new deal.
void OfflineGame::fail(std::string reason) {
  logError("{}::{}", getName(), reason);
  faults_.push_back(std::move(reason));
}

void OfflineGame::gameTimeThread(float seconds) {
  // The tick that uses up the delay does not run the step yet; the following one does. With
  // kShortPause and ticks of 0.1, the delay goes 0.2, 0.1, 0, and the step runs on the third tick.
  if (delay_ > 0) {
    delay_ -= seconds;
  } else {
    // The state is cleared before the step runs, since a step may call setM_GD() to schedule the
    // next one. Clearing it afterwards would erase that.
    runStep(std::exchange(state_, GAME_STATE::kUnknown));
  }
}

void OfflineGame::runStep(GAME_STATE step) {
  switch (step) {
    case GAME_STATE::kUnknown:
      return;
    case GAME_STATE::kDealEnd:
      return OnDealEnd();
    case GAME_STATE::kBright:
      return OnBright();
    case GAME_STATE::kBrightEnd:
      return onBrightEnd();
    case GAME_STATE::kDrawPlay:
      return OnDrawOrPlay();
    case GAME_STATE::kCheckStart:
      return onCheckStart();
    case GAME_STATE::kUserOption:
      return performOption();
    case GAME_STATE::kTianHu:
      return result(ResultKind::kAtStart);
    case GAME_STATE::kEnd:
      return result(referee_->getIsGameOver() ? ResultKind::kInPlay : ResultKind::kNoWinner);
  }
}

void OfflineGame::createUsers() { dispatchEvent(NTF_DANJI_UPDATEUSERINFO, makeOfflineUsers()); }

void OfflineGame::startGame(PLAYTYPE playType) {
  stopHand();
  createUsers();
  if (appModel->getPlayType() != PLAYTYPE::kXiangxiang) return dealCards(playType, Rules::kNoSeat);
  // A series is dealt only once the player has chosen his stakes.
  for (MENU menu : {MENU::kPlayTuo, MENU::kNoTuo}) dispatchEvent(NTF_SHOW_MENU, {.menu = menu, .hide = false});
}

void OfflineGame::dealCards(PLAYTYPE playType, int banker) {
  PlatformFunction::doReportClickEvent(fmt::format("开始游戏-{}单机场", PlayTypeName[playType]));
  dispatchEvent(NTF_CUR_GAME_SCHEDULE, true);
  deal(playType, banker);
}

void OfflineGame::deal(PLAYTYPE playType, int banker) {
  stopHand();
  // A fixed deal overrides the banker that was passed in. Its deck has to reach the referee before
  // reset(), which deals the hand: the player's cards are read right after it.
  if (!fixedDeals.empty()) {
    referee_->setFixedDeck(std::move(fixedDeals.front().deck));
    banker = fixedDeals.front().banker;
    fixedDeals.pop_front();
  }
  referee_->reset(playType, banker);
  tick(&OfflineGame::gameTimeThread, kTickInterval);
  dispatchEvent(NTF_DANJI_DEALHANDSCARDS, referee_->getPlayerCards(kOwnSeat));
  setM_GD(GAME_STATE::kDealEnd, kDealPause);
}

void OfflineGame::announceBanker() {
  getModel<LMVGameModel>().setFirstUserId(getModel<LMVSeatModel>().getUserIdBySeat(referee_->getFirst()));
  dispatchEvent(NTF_DANJI_DEALCARDSEND);
  dispatchEvent(NTF_SHOW_BANK_FLAG, referee_->getFirst());
}

void OfflineGame::OnDealEnd() {
  announceBanker();
  setM_GD(referee_->checkTianHu() != Rules::kNoSeat ? GAME_STATE::kTianHu : GAME_STATE::kBright, kShortPause);
}

void OfflineGame::announceBrightCard(bool toHand) {
  dispatchEvent(NTF_DANJI_BTIGHTCARD, brightCardOf(referee_->getFirst(), referee_->getBrightCard(), toHand));
  setM_GD(GAME_STATE::kBrightEnd, kBrightPause);
}

void OfflineGame::OnBright() {
  getModel<LMVGameModel>().setCurCardId(referee_->onDealLigntCard());
  // When some seat may choose a hu at this point, toHand is false and the card waits for that
  // decision; otherwise it is announced as going to the banker's hand.
  announceBrightCard(referee_->checkSelectTianHu() == Rules::kNoSeat);
}

void OfflineGame::onBrightEnd() {
  if (referee_->checkBrightTianhu()) return setM_GD(GAME_STATE::kTianHu, kShortPause);
  referee_->getSelectTianHu() ? checkOptionPerform() : brightLift();
}

void OfflineGame::brightLift() {
  const int banker = referee_->getFirst();
  const int card = referee_->getBrightCard();
  referee_->takeBrightCard();
  pendingHandTi_ = referee_->onLightEnd();
  // Both branches put the card into the player's hand once. After a declined hu it is still lying
  // on the table, so the event is sent and its listener inserts the card; otherwise the model is
  // updated here.
  if (banker == kOwnSeat && referee_->getSelectTianHu()) {
    dispatchEvent(NTF_DANJI_BRIGHTOHAND, brightCardOf(banker, card, true));
  } else if (banker == kOwnSeat) {
    getModel<LMVGameModel>().insertBrightCard(card);
    getModel<LMVGameModel>().refreshHand();
  }
  NotifyHandCardsTi(banker);
  setM_GD(GAME_STATE::kDrawPlay, kFirstPlayPause);
}

void OfflineGame::NotifyHandCardsTi(int seat) {
  // The exchange empties the seat's list, so later calls for the same seat announce nothing. The
  // score is updated after each ti because shownHuXi() leaves out a ti of the player's that still
  // stands in his hand.
  for (const __OPTION__& ti : std::exchange(pendingHandTi_[seat], {})) {
    dispatchEvent(NTF_DANJI_OPTION, ti);
    updateUserHuxi();
  }
}

void OfflineGame::OnDrawOrPlay() {
  if (referee_->getResult() != Rules::kGoesOn) return setM_GD(GAME_STATE::kEnd, kLastCardPause);
  const TurnAction action = referee_->checkCanPlay();
  if (action == TurnAction::kOver) return fail("OnDrawOrPlay   no option");
  if (action != TurnAction::kPlay) return drawCard();
  const int seat = referee_->getTurn();
  logInfo("{}::OnDrawOrPlay   option play = {}", getName(), seat);
  if (referee_->getPlayerUseCards(seat).empty()) return fail("OnDrawOrPlay   no card to play");
  seat == kOwnSeat ? askUserToPlay() : playComputerCard(seat);
}

void OfflineGame::drawCard() {
  const int card = referee_->onDraw();
  if (card == 0) return fail("onPass   draw card failed");
  dispatchEvent(NTF_DANJI_OPTION, {referee_->getTurn(), card, isDrawShown(), Option::kDraw});
  setM_GD(GAME_STATE::kCheckStart, kCardPause);
}

void OfflineGame::askUserToPlay() {
  // No step is scheduled here. The timer idles in kUnknown until onUserPlay() accepts a card.
  awaitsPlay_ = true;
  dispatchEvent(NTF_DANJI_OPTION, {.seat = kOwnSeat, .type = Option::kPlay});
}

void OfflineGame::playComputerCard(int seat) {
  // The card that onPlay() returns is the one announced, rather than the choice of throwCardsAI().
  const int card = referee_->onPlay(seat, referee_->throwCardsAI(seat, partnersOf(seat)));
  dispatchEvent(NTF_DANJI_OPTION, {.seat = seat, .card = card, .type = Option::kPlay});
  setM_GD(GAME_STATE::kCheckStart, kCardPause);
}

void OfflineGame::onUserPlay(int card) {
  if (!awaitsPlay_) return;
  // A refused card leaves awaitsPlay_ set: the hand is refreshed from the model, and the player is
  // asked again.
  if (card == kWildCard || !CardsUtil::yzCardIdInVec(card, referee_->getPlayerCards(kOwnSeat))) {
    logWarning("OfflineGame::doOptionPlay >>> {} cannot be played", card);
    getModel<LMVGameModel>().refreshHand();
    return askUserToPlay();
  }
  awaitsPlay_ = false;
  // Playing a card also gives up any open offer, such as a sleek, so that a late answer to it is
  // ignored.
  offer_.clear();
  doOptionPlay(card);
}

void OfflineGame::doOptionPlay(int card) {
  auto& game = getModel<LMVGameModel>();
  if (game.getCanntPlayByWei()) dispatchEvent(NTF_SHOW_WEI_CANNT_ENTER);
  game.setCanntPlayByWei(false);
  playUserCard(card, kCardPause);
}

void OfflineGame::playUserCard(int card, float pause) {
  // The referee has to know of the play first, for kCheckStart judges the card that it holds as
  // current.
  referee_->onPlay(kOwnSeat, card);
  dispatchEvent(NTF_DANJI_PLAYCARDEND, {.seat = kOwnSeat, .card = card});
  setM_GD(GAME_STATE::kCheckStart, pause);
  getModel<LMVGameModel>().setCurCardId(card);
  dispatchEvent(NTF_CHECK_TINGPAI, {.nSeat = kOwnSeat, .bPlayCard = true});
}

int OfflineGame::shownHuXi(int seat) const {
  using namespace CardsUtil;
  const PLAYTYPE playType = referee_->getPlayType();
  Melds shown = referee_->getPlayerEnterCardsInfo(seat);
  if (seat == kOwnSeat) {
    // A dealt ti that has not been shown yet is still counted with the hand.
    const Melds hand = getModel<LMVGameModel>().getMyHandCards();
    for (const CardsType& column : hand) {
      // The cards must match exactly. If the player laid {5, 5, 5, 5} as a ti and a ti column of
      // his hand holds the same four, the meld is dropped from this total.
      std::erase_if(shown, [&](const CardsType& meld) { return isTi(column.type) && meld.cards == column.cards; });
    }
  } else {
    // For the other seats a wei or ti is left out where the play type keeps it hidden, so the
    // shown total does not give it away.
    std::erase_if(shown, [&](const CardsType& meld) {
      return (isWei(meld.type) && !checkShowWei(playType)) || (isTi(meld.type) && !checkShowLift(playType));
    });
  }
  return getAccrualByEnterCards(shown);
}

void OfflineGame::updateUserHuxi() {
  const auto& seats = getModel<LMVSeatModel>();
  const int seated = static_cast<int>(seats.getSeatUserIds().size());
  for (int seat = 0; seat < seated; ++seat) {
    dispatchEvent(NTF_UPDATE_USERS_ACCRUAL, {.userId = seats.getUserIdBySeat(seat), .value = shownHuXi(seat)});
  }
}

void OfflineGame::result(ResultKind kind) {
  auto& series = getModel<LMVContinueGameModel>();
  const bool isSeries = referee_->getPlayType() == PLAYTYPE::kXiangxiang;
  KKGAMERESULT outcome = gameResult(*referee_, kind);
  if (isSeries) addToSeries(outcome, *referee_);
  series.setGameOver(outcome.over);
  series.setCurGameNum(series.getCurGameNum() + 1);

  if (kind != ResultKind::kNoWinner && referee_->getSelectTianHu()) {
    dispatchEvent(NTF_DANJI_BRIGHTOHAND, brightCardOf(referee_->getWinSeat(), referee_->getBrightCard(), true));
  }
  // The hu was on a played card, so the seat that played it is marked. If seat 2 plays and seat 0
  // wins on that card, getLastDrawOrPlay() is 2 and kFangPao goes to seat 2.
  if (kind == ResultKind::kInPlay && !referee_->getIsDrawCard()) {
    const __KKACTIONINFO__ fangPao{.seat = referee_->getLastDrawOrPlay(), .type = ACTIONTYPE::kFangPao};
    dispatchEvent(NTF_DO_ARMATURE, fangPao);
    dispatchEvent(NTF_ADD_ACTION, fangPao);
  }
  // Set before the result is announced, so that listeners find the countdown in the model.
  if (isSeries) series.setLastTime(kSecondsBetweenSeriesHands);
  dispatchEvent(NTF_DANJI_RESULTHU, outcome);
}

}  // namespace quorvel
