/*
 * Turns the events of an offline hand into changes to the shared models and into events for the
 * table. It keeps no state of its own: the seats, the cards and the result live in the models,
 * which are reset when a game starts and when it is left. A hand passes through here as users,
 * dealt cards, bright card, options and result. The order matters, since the seats must be filled
 * before a seat number can be turned into a user id.
 */
#include "offline/driver/offline_game_controller.h"

#include "app/core/app_model.h"
#include "app/core/scene_id.h"
#include "app/events/offline.h"
#include "app/events/rooms.h"
#include "app/events/table.h"
#include "app/platform/platform_function.h"
#include "model/continue_game_model.h"
#include "model/game_model.h"
#include "model/offline_model.h"
#include "model/records/table.h"
#include "model/seat_model.h"
#include "model/share_model.h"
#include "model/user_model.h"
#include "offline/driver/offline_moves.h"
#include "rules/option.h"

namespace quorvel {
namespace {

LMVGameModel& game() { return getModel<LMVGameModel>(); }
LMVSeatModel& seats() { return getModel<LMVSeatModel>(); }

void destoryGame() {
  seats().reset();
  game().reset();
  getModel<LMVContinueGameModel>().reset();
}

// The old seats and cards must go first, or the new game would start on top of them. The sort
// button stays hidden until showHandMenus(), after the deal.
void createGame() {
  destoryGame();
  dispatchEvent(NTF_UPDATE_HEAP);
  dispatchEvent(NTF_SHOW_MENU, {.menu = MENU::kSortCard, .hide = true});
  dispatchEvent(NTF_GAME_START);
  dispatchEvent(NTF_IS_SHOW_ACCRUAL, true);
  game().setClickHu(false);
}

void onExitGame(std::optional<SCENE> next) {
  destoryGame();
  dispatchEvent(NTF_LEAVE_GAME, next);
}

void awardOfflineGames() {
  auto& share = getModel<LMVShareModel>();
  // Sets the day's count to the award instead of adding to it, so a second award does not pile up
  // on the first.
  share.setOneDayOfflineTimes(share.getOfflineAwardNum());
  PlatformFunction::doReportClickEvent("分享-单机限制去分享成功");
}

void seatUsers(const std::vector<KKUSERINFO>& players) {
  auto& users = getModel<LMVUserModel>();
  // The position in players is the seat number. The player's own record is replaced only when the
  // user id differs, so a matching profile is kept as it is.
  for (int seat = 0; seat < std::ssize(players); ++seat) {
    const KKUSERINFO& player = players[seat];
    if (seat != kOwnSeat) {
      users.updateUserInfo(player);
    } else if (player.userId != users.getMyUserId()) {
      users.setMyUserInfo(player);
    }
    seats().add(player.userId, seat, false);
  }
}

void showHandMenus() {
  dispatchEvent(NTF_SHOW_MENU, {.menu = MENU::kSortCard});
  if (appModel->getPlayType() == PLAYTYPE::kBloodFlow) dispatchEvent(NTF_SHOW_MENU, {.menu = MENU::kWaterList});
}

void showBrightCard(const KKPLAYCARDS& card) {
  dispatchEvent(NTF_DEAL_BRIGHT_CARD, card);
  dispatchEvent(NTF_REFRESH_HEAP, 1);
}

void brightCardToHand(const KKPLAYCARDS& card) {
  dispatchEvent(NTF_BRIGHT_CARD_TO_HAND, card);
  if (card.seat != kOwnSeat) return;
  game().insertBrightCard(card.cardId);
  game().refreshHand();
}

void wildCardToHand() {
  // Copied before NTF_CLEAR_DEAL_CARD goes out, so it does not matter whether a listener to that
  // event drops the card in play.
  const KKPLAYCARDS card = game().getCurCardData();
  dispatchEvent(NTF_CLEAR_DEAL_CARD);
  if (card.seat == kOwnSeat) game().insertBrightCard(card.cardId);
  dispatchEvent(NTF_CARD_TO_HAND, seats().getUserIdBySeat(card.seat));
}

void cardToDiscards() {
  const KKPLAYCARDS card = game().getCurCardData();
  const UserId owner = seats().getUserIdBySeat(card.seat);
  dispatchEvent(NTF_CLEAR_DEAL_CARD);
  // The model is updated before the event, so listeners find the card among the owner's discards.
  game().updateAbandonCard(owner, card.cardId);
  dispatchEvent(NTF_ABANDON_ACTION, owner);
}

void announceWinner(SEAT seat) {
  const __KKACTIONINFO__ hu{.seat = seat, .type = ACTIONTYPE::kHu};
  dispatchEvent(NTF_DO_ARMATURE, hu);
  dispatchEvent(NTF_ADD_ACTION, hu);
}

// After turning up cards, the table asks for the result dialog itself.
void openResult(const CardIds& turnedCards) {
  if (turnedCards.empty()) return dispatchEvent(NTF_GAME_RESULT);
  dispatchEvent(NTF_FANXING_ACTION, turnedCards);
  dispatchEvent(NTF_ADD_ACTION, {.seat = kOwnSeat, .type = ACTIONTYPE::kFanXing});
}

void showResult(const KKGAMERESULT& result) {
  getModel<LMVOfflineModel>().setLastWinner(result.winSeat);
  game().setGameResult(result);
  // Starts at 1 because seat 0 is the player himself. revealed needs an entry for each further
  // seat: with three seats, 1 and 2 are read.
  for (SEAT seat = 1; seat < seats().getSeats(); ++seat) {
    game().setEnterCards(seats().getUserIdBySeat(seat), result.revealed.at(seat).melds);
  }
  if (result.winSeat != kNoSeat) announceWinner(result.winSeat);
  dispatchEvent(NTF_OPTION_CLEAR);
  dispatchEvent(NTF_CLEAR_DEAL_CARD);
  openResult(result.fanxing.turnedCards);
  dispatchEvent(NTF_UPDATE_HANDDECK);
  // The score movements run only for a kYongzhou hand that nobody won; moneyChange is cut to an
  // int for them.
  if (result.type != KKGAMERESULT::kNoWinner || result.playtype != PLAYTYPE::kYongzhou) return;
  for (const KKPLAYINFO& row : result.player_list) {
    dispatchEvent(NTF_RESULT_SCORE_ACTION, {.seat = row.seat, .score = static_cast<int>(row.moneyChange)});
  }
}

}  // namespace

void LMVOfflineGameController::listEventNames() {
  on(EVT_OFFLINE_GAME_START, createGame);
  on(EVT_OFFLINE_GAME_EXIT, [] { onExitGame(std::nullopt); });
  on(EVT_OFFLINE_GAME_EXIT_TOH5, [](std::optional<SCENE> next) { onExitGame(next.value_or(SCENE::kLevel)); });
  on(EVT_GET_COUNT, awardOfflineGames);
  on(NTF_DANJI_UPDATEUSERINFO, seatUsers);
  on(NTF_DANJI_DEALHANDSCARDS, [](const CardIds& cards) { game().setMyCardIds(cards); });
  on(NTF_DANJI_DEALCARDSEND, showHandMenus);
  on(NTF_DANJI_BTIGHTCARD, showBrightCard);
  on(NTF_DANJI_BRIGHTOHAND, brightCardToHand);
  on(NTF_DANJI_OPTION, doOption);
  on(NTF_DANJI_PLAYCARDEND, [](const __OPTION__& play) { dispatchEvent(NTF_DANJI_DOPLAYCARDSACTION, play); });
  on(NTF_DANJI_OPTIONQIPAI, cardToDiscards);
  on(NTF_DANJI_WANGBATOHAND, wildCardToHand);
  on(NTF_DANJI_RESULTHU, showResult);
}

}  // namespace quorvel
