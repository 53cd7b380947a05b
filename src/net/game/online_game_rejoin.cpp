/*
 * Rebuilds the table from one TableSnapshot after a rejoin, by sending events to the screen and
 * writing to the game, series and remote models. reconnect drives it: the centre first, then the
 * seated players, then what the phase calls for, and in the switch phase the card selection last.
 * Screen seats come from the seat model and the money shown from the user model, not from the
 * snapshot, so both have to be up to date before reconnect runs. Some later steps take back what
 * earlier ones sent, so the order matters.
 */
#include <algorithm>

#include "app/events/table.h"
#include "engine/base/log.h"
#include "model/continue_game_model.h"
#include "model/game_model.h"
#include "model/remote_model.h"
#include "model/user_model.h"
#include "net/game/online_game.h"
#include "net/game/table_snapshot.h"
#include "net/game/table_updates.h"

namespace quorvel {
namespace {

using Phase = TableSnapshot::Phase;
using CardSource = TableSnapshot::CardSource;

bool showsCardInPlay(const TableSnapshot& table) {
  if (!table.cardOnTable || table.card == kWildCard || !isSeated(table.cardOwner)) return false;
  // A card of 0, a back, counts as nothing to show only in the bright-card phase; in the play,
  // draw and option phases it passes and is dealt as it is.
  if (table.phase == Phase::kBrightCard) return table.card != 0;
  return table.phase == Phase::kPlay || table.phase == Phase::kDraw || table.phase == Phase::kOption;
}

void restoreCentre(const TableSnapshot& table) {
  dispatchEvent(NTF_SHOW_BANK_FLAG, seatOf(table.banker));
  dispatchEvent(NTF_CLOCK_START, {seatOf(table.token), table.secondsLeft, KKCLOCKTYPE::kTurn});
  if (showsCardInPlay(table)) {
    // A bright card also counts as drawn: source 0 sets both flags, source 1 only drawn, and any
    // other value neither, which leaves a played card.
    const bool bright = table.cardSource == CardSource::kBright;
    dispatchEvent(NTF_DEAL_CARD, {.seat = seatOf(table.cardOwner),
                                  .cardId = table.card,
                                  .drawn = bright || table.cardSource == CardSource::kDrawn,
                                  .shown = table.cardShown,
                                  .bright = bright});
    getModel<LMVGameModel>().setCurCardId(table.card);
  }
  dispatchEvent(NTF_SET_HEAPCARDS, table.stock);
  dispatchEvent(NTF_SHOW_START, table.phase == Phase::kEnded ? kShowReadyButton : kHideReadyButton);
  if (table.phase != Phase::kNone && table.phase != Phase::kEnded) dispatchEvent(NTF_IS_SHOW_ACCRUAL, true);
}

void restoreSeat(const KKGAMEPLAYERINFO& player) {
  const KKDISPLAYEDINFO shown = getModel<LMVUserModel>().getDisplayedInfo(player.userId);
  const std::int64_t amount = inRoom(ROOMTYPE::kFriend) ? shown.friendScore : shown.money;
  dispatchEvent(NTF_UPDATE_USERS_MONEY, {.userId = player.userId, .money = amount});
  if (isMe(player.userId) && player.playedFromWei) dispatchEvent(NTF_SHOW_WEI_CANNT_ENTER);
  dispatchEvent(NTF_GIVEUP, {.userId = player.userId, .giveUpState = player.givenUp ? kGivenUp : kGiveUpNone});
}

void restoreMelds(const KKGAMEPLAYERINFO& player) {
  auto& game = getModel<LMVGameModel>();
  int blocks = 0;
  for (const CardsType& meld : player.melds) {
    // The blocks that were counted before the rejoin are not counted again.
    const bool isBlock = CardsUtil::isPao(meld.type) || CardsUtil::isTi(meld.type);
    // The count rises only for a pao or ti, as && skips the increment for other melds. With a
    // stored count of 2, the first two blocks compare 1 > 2 and 2 > 2 and are passed over; a third
    // gives 3 > 2 and is reported.
    if (isBlock && ++blocks > game.getBlockNum(player.userId)) game.updateBlockNum(player.userId);
    if (CardsUtil::isAnyWei(meld.type)) noteWei(player.userId, meld.cards);
  }
  game.setEnterCards(player.userId, player.melds);
}

void restoreSeriesStanding(const KKGAMEPLAYERINFO& player, const TableSnapshot& table) {
  auto& series = getModel<LMVContinueGameModel>();
  if (table.supportsPlayTuo) {
    series.updateHasDaTuo(player.userId, player.playTuo);
    dispatchEvent(NTF_SHOW_PLAYTUO_FLAG, {seatOf(player.userId), player.playTuo});
  }
  series.updatePlayAccrual(player.userId, player.accumulate);
}

void countDownToNextHand(int seconds) {
  dispatchEvent(NTF_COUNT_DOWN, seconds);
  dispatchEvent(NTF_CLEAR_TABLE);
  dispatchEvent(NTF_CLEAR_FAN_XING_CARD);
  // restoreCentre has already turned this display on, because kBetweenHands is neither kNone nor
  // kEnded; here it is turned off again.
  dispatchEvent(NTF_IS_SHOW_ACCRUAL, false);
  dispatchEvent(NTF_IS_UPDATA_TOTALACCRUAL, true);
}

void restorePhase(const TableSnapshot& table) {
  const bool betweenHands = table.phase == Phase::kBetweenHands;
  if (table.phase != Phase::kEnded && !betweenHands) checkOwnTing();
  if (betweenHands && !isPlaying(PLAYTYPE::kBloodFlow)) countDownToNextHand(table.secondsToNextHand);
  if (table.phase != Phase::kRaising && !betweenHands) dispatchEvent(NTF_REFRESH_HEAP_POS);
  const bool mustPlay = isMe(table.token) && table.phase == Phase::kPlay && !table.cardOnTable;
  // Written even when false, so that a true left from before the rejoin does not outlive it.
  getModel<LMVGameModel>().setMeThrow(mustPlay);
  if (mustPlay) dispatchEvent(NTF_OPTION_PLAY);
}

void resumeSwitch(const TableSnapshot& table) {
  const auto found = std::ranges::find_if(table.players, isMe, &KKGAMEPLAYERINFO::userId);
  // If the local player is not listed, an empty record stands in, and the first branch below then
  // asks for a choice with nothing preselected.
  const KKGAMEPLAYERINFO me = found == table.players.end() ? KKGAMEPLAYERINFO{} : *found;
  if (me.switchCards.empty()) {
    selectForSwitch(me.subSwitchCards);
    askForSwitch(table.secondsLeft);
  } else {
    getModel<LMVGameModel>().setSelectSucess(true);
    selectForSwitch(me.switchCards);
    dispatchEvent(NTF_CHANGE_THREE_THINK_OVER, kOwnSeat);
    hideMenu(MENU::kChangeThree);
  }
  getModel<LMVRemoteModel>().setGameStatus(GameStatus::kSwitchCards);
}

}  // namespace

void OnlineGame::reconnect(const TableSnapshot& table) {
  logInfo("OnlineGame::reconnect >> banker={},token = {},nCardId = {},nStatus = {}", table.banker, table.token,
          table.card, static_cast<int>(table.phase));
  getModel<LMVGameModel>().setCurSeqID(table.seqId);
  restoreCentre(table);
  for (const KKGAMEPLAYERINFO& player : table.players) {
    // A player whom the seat model does not know has no screen seat to draw at and is skipped, so
    // seating has to come before this call.
    if (isSeated(player.userId)) restorePlayer(player, table);
  }
  dispatchEvent(NTF_UPDATA_TOTALACCRUAL);
  getModel<LMVContinueGameModel>().setCurGameNum(table.handNumber);
  dispatchEvent(NTF_CUR_GAME_SCHEDULE, true);
  restorePhase(table);

  // resumeSwitch decides about the menu itself. Going on to the lines below would hide the button
  // that askForSwitch has just shown.
  if (table.phase == Phase::kSwitch) return resumeSwitch(table);
  hideMenu(MENU::kChangeThree);
  dispatchEvent(NTF_CLEAR_CHANGE_THREE_ACTION);
}

void OnlineGame::restorePlayer(const KKGAMEPLAYERINFO& player, const TableSnapshot& table) {
  auto& game = getModel<LMVGameModel>();
  restoreSeat(player);
  if (isMe(player.userId)) {
    game.setMyCardIdsReconn(player.handCards);
    doAllOption();
    offerOptions(player.options);
    if (isPlaying(PLAYTYPE::kYueyang)) game.setEatCardsVec(table.eatChoices);
    if (player.defending) dispatchEvent(NTF_NOT_PLAY, kDefending);
  }
  game.setAbandonCards(player.userId, player.discards);
  game.setHuCards(player.userId, player.huCards);
  restoreMelds(player);
  accrualChange(player.userId, player.accrual);
  restoreSeriesStanding(player, table);
}

}  // namespace quorvel
