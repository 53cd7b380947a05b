/*
 * Decides what follows when a player leaves a result. goOnFromHand() and goOnFromTotals() first
 * deal with a series or a friends' room that is over, and a hand outside a series otherwise ends
 * in stayAtTable(), which either plays on or waits. Outcomes are announced as events, apart from
 * the ready call that goOnInSeries() makes on the game channel.
 */
#include "features/results/next_step.h"

#include <algorithm>

#include "app/events/account.h"
#include "app/events/minigames.h"
#include "app/events/offline.h"
#include "app/events/ready_button.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "model/friend_model.h"
#include "model/online_model.h"
#include "model/records/shop.h"
#include "net/game/game_channel.h"
#include "table/mediators/table_models.h"

namespace quorvel {

using namespace table;

namespace {

bool isSeries() { return plays(PLAYTYPE::kXiangxiang); }
bool isWinLessDue() { return remote().getShowWinLess() && isIn(ROOMTYPE::kMatched); }
void offerSuperGift() { dispatchEvent(EVT_GET_SUPERGIFT, KKSUPERGIFTQUERYDATA{}); }

// The first case that applies wins, and an offer takes the place of EVT_GAME_CONTINUE: the next
// hand is not requested along with it.
void playOn(bool heavyLoss) {
  if (isWinLessDue()) {
    dispatchEvent(NTF_GAME_WINLESS);
  } else if (users().getBankRupt()) {
    dispatchEvent(NTF_SHOW_START, kShowReadyButton);
    dispatchEvent(NTF_GAME_BANKRUPTCY, true);
  } else if (heavyLoss) {
    offerSuperGift();
  } else {
    dispatchEvent(EVT_GAME_CONTINUE);
  }
}

// Unlike playOn(), this brings up the ready button in every case and also checks the room's
// minimum. Too little money sends NTF_GAME_BANKRUPTCY with false, real bankruptcy with true.
void waitAtTable(bool heavyLoss) {
  dispatchEvent(NTF_SHOW_START, kShowReadyButton);
  dispatchEvent(NTF_TIP_GOTOONLINEGAME);
  if (isWinLessDue()) {
    dispatchEvent(NTF_GAME_WINLESS);
  } else if (users().getBankRupt()) {
    dispatchEvent(NTF_GAME_BANKRUPTCY, true);
  } else if (users().getMygameInfo().money < rooms().getCurrentRoomInfo().money_min) {
    dispatchEvent(NTF_GAME_BANKRUPTCY, false);
  } else if (heavyLoss) {
    offerSuperGift();
  }
  if (!statusIs(GameStatus::kCleared)) dispatchEvent(NTF_CLOCK_SHOW);
}

void stayAtTable(ResultExit exit, bool heavyLoss) {
  exit == ResultExit::kContinue ? playOn(heavyLoss) : waitAtTable(heavyLoss);
}

void goOnInSeries(ResultExit exit) {
  const bool roomOver = isFriendRoomOver();
  const auto channel = getModel<LMVOnlineModel>().getGameChannel();
  // The channel may be null. A friends' room with hands left gets no ready call here.
  if (channel && (roomOver || isIn(ROOMTYPE::kMatched))) channel->doNextRoundReady();
  // Skipped just when the player closes the result of a room that is over.
  if (exit == ResultExit::kContinue || !roomOver) dispatchEvent(NTF_IS_UPDATA_TOTALACCRUAL, true);
}

}  // namespace

std::optional<WinLess> winLessOf(const Settlement& winner, const std::vector<Settlement>& others) {
  // Losses are negative, so settled > due means that a loser paid too little: due -500, settled
  // -300 with no beans left rules the offer out. Otherwise a winner with due 1000 and settled 600
  // gets it.
  const auto couldNotPay = [](const Settlement& other) { return other.settled > other.due && other.beansLeft == 0; };
  if (winner.settled < 0 || winner.settled >= winner.due || std::ranges::any_of(others, couldNotPay)) return {};
  return WinLess{.due = winner.due, .settled = winner.settled};
}

bool isFriendRoomOver() {
  const KKGAMESCHEDULE schedule = rooms().getGameSchedule();
  const bool dissolved = getModel<LMVFriendModel>().getDissolveInfo().type == kDissolvedByVote;
  return isIn(ROOMTYPE::kFriend) && (schedule.current == schedule.total || dissolved);
}

bool areTotalsNext() { return isSeries() ? series().getGameOver() : isFriendRoomOver(); }

void clearTable() {
  dispatchEvent(NTF_CLEAR_TABLE);
  dispatchEvent(NTF_CLEAR_FAN_XING_CARD);
  dispatchEvent(NTF_IS_SHOW_ACCRUAL, false);
}

void clearTableInSeries() {
  clearTable();
  dispatchEvent(NTF_IS_UPDATA_TOTALACCRUAL, true);
}

void goOnFromHand(ResultExit exit, bool heavyLoss) {
  // Returns before clearTable(), so the table keeps its cards when the series has ended.
  if (isSeries() && series().getGameOver()) return dispatchEvent(NTF_CONTINUE_RESULT);
  const bool amongFriends = isIn(ROOMTYPE::kFriend);  // Leaving the room forgets its kind.
  clearTable();
  if (isSeries()) {
    goOnInSeries(exit);
  } else if (isFriendRoomOver()) {
    // Leads to the totals or out of the game, depending on the friend model's flag for the total
    // result.
    dispatchEvent(EVT_END_FRIEND_ROOM);
  } else {
    stayAtTable(exit, heavyLoss);
  }
  if (exit == ResultExit::kClose && !amongFriends) dispatchEvent(EVT_GUIDE_REALNAME_AT_TABLE);
}

void goOnFromTotals(ResultExit exit) {
  dispatchEvent(NTF_SHOW_GAMETIPS);
  if (isFriendRoomOver()) return dispatchEvent(NTF_LEAVE_GAME);
  // Totals never bring up the gift for a heavy loss.
  stayAtTable(exit, false);
}

void goVantorH5() { dispatchEvent(EVT_LEAVE_TABLE_FOR_PARTNER_GAME); }

}  // namespace quorvel
