/*
 * Turns the server's result messages into model updates and table events: the end of a hand, of a
 * series, of a friends' room and of a blood-flow game, plus the list of blood-flow wins. A handler
 * refuses a message that does not fit the table, then settles money, scores and streaks through
 * the helpers above it, stores or hands on the finished record and raises the events that show it.
 * The record comes before those events, so that listeners find the new result in place. Streak
 * outcomes are written into the record while the message's rows are walked, so it must not be
 * passed on before that walk ends.
 */
#include <algorithm>

#include "app/events/activities.h"
#include "app/events/rooms.h"
#include "app/events/table.h"
#include "app/util/props.h"
#include "app/util/window_util.h"
#include "engine/base/log.h"
#include "model/continue_game_model.h"
#include "model/continue_win_model.h"
#include "model/friend_model.h"
#include "model/game_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "net/game/game_channel.h"
#include "net/game/online_game.h"
#include "net/game/table_updates.h"
#include "net/game/wire_records.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "rules/hand_layout.h"
#include "widgets/toast.h"

namespace quorvel {
namespace {

constexpr float kResultSettlesAfter = 1.9f;
constexpr int kRefreshStreakQuietly = 1;  // EVT_GET_CONTINUEWIN_WEEK_INFO

// Compared with classify() as it comes off the wire, so the values must keep the server's
// numbering.
enum MeldPlace { kInHand = 0, kOnTable = 1 };
// The values of resultreason() that raise a tip ahead of the series totals; other reasons raise
// none.
enum SeriesEnd { kNobodyReachedAHundred = 1, kAllInTrusteeship = 2 };

bool streaksCount() { return getModel<LMVContinueWinModel>().isHaveContinueWin(); }

void refreshStreaks() {
  if (streaksCount()) dispatchEvent(EVT_GET_CONTINUEWIN_WEEK_INFO, kRefreshStreakQuietly);
}

// The three kinds of result row share their fields on streaks and on the prop that protects one.
template <class Row>
void applyStreak(const Row& row, KKCONTINUEWINRESULTINFO& myOutcome) {
  if (!streaksCount()) return;
  auto& users = getModel<LMVUserModel>();
  if (isMe(row.userid())) {
    auto& streaks = getModel<LMVContinueWinModel>();
    // Read before the updates below, because the old streak tells a broken one from one that never
    // began. With 5 before and 0 now the break number is 5; with 5 before and 6 now, or 0 both
    // times, it is -1.
    const int before = users.getMyDisplayedInfo().winStreak;
    streaks.setContinueWinBreakNum(before > 0 && row.curconwinweek() == 0 ? before : -1);
    streaks.setSelfContinueWinNum(row.curconwinweek());
    streaks.setMaxWeekContinueWin(row.maxconwinweek());
    // Reached for the own row alone. Without a prop result myOutcome keeps what the caller's
    // record already held.
    if (row.has_propuseresult()) myOutcome = streakOutcomeOf(row.propuseresult());
  }
  users.updateUserContinueWin(row.userid(), row.curconwinweek());
}

// The server's total does not count the beans that were spent on protecting a streak.
template <class Row>
void applyMoney(const Row& row) {
  // An absent propuseresult reads as protobuf's default instance, so it can be read without a has_
  // check. A total of 10000 with 300 beans successfully spent becomes 9700; a failed use, another
  // prop or a negative count takes nothing off.
  const PropUseResult& use = row.propuseresult();
  const int spent = use.code() == 0 && use.prop_id() == kPropBean ? std::max(use.use_num(), 0) : 0;
  updateMoneyTotal(row.userid(), beansOf(row.money_total64()) - spent);
}

// Raises exactly one of the three counters. The draw is tested first, so win() does not matter in
// a hand without a winner. From 3 wins, 2 losses and 1 draw, a hand won by somebody else gives 3,
// 2 and 1 with the losses then raised to 3.
void countOwnHand(const NTFGameResult& result) {
  auto& users = getModel<LMVUserModel>();
  KKGAMEINFO record = users.getMygameInfo();
  ++(result.type() == KKGAMERESULT::kNoWinner ? record.draws : isMe(result.win()) ? record.wins : record.losses);
  users.updateWinLose(users.getMyUserId(), record.wins, record.losses, record.draws);
}

// The own record is counted from inside the loop, so it changes only if the message has a row for
// this user.
void onDealResultPlayer(const NTFGameResult& result) {
  for (const ResultPlayerInfo& row : result.player_list()) {
    getModel<LMVContinueGameModel>().updatePlayAccrual(row.userid(), row.accrual_total());
    applyMoney(row);
    getModel<LMVUserModel>().updateScore(row.userid(), row.score_total());
    if (isMe(row.userid())) countOwnHand(result);
  }
}

// In the reverse of the message's order.
Melds winningMelds(const NTFGameResult& result, MeldPlace place) {
  Melds melds;
  for (const CardInfo& meld : result.card_list()) {
    // Inserting at the front does the reversing: A, B and C of the wanted place come out as C, B,
    // A, and melds of the other place are skipped.
    if (meld.classify() == place) melds.insert(melds.begin(), meldOf(meld));
  }
  return melds;
}

// The seat check lets callers go on to ask for the user's seat.
bool isOpponent(UserId user) { return !isMe(user) && isSeated(user); }

void revealHand(UserId user, const CardIds& cards) {
  const Melds columns = CardsUtil::arrangeHand(cards, appModel->getPlayType());
  dispatchEvent(NTF_UPDATE_USER_HANDCARDS, {.seat = seatOf(user), .melds = columns});
}

// The winner's melds arrive already grouped by the server: those on the table go into the game
// model, those in hand go out with the event. The other opponents' remaining cards are a flat
// list, which revealHand arranges by the current play type. The own hand is left as it stands.
void revealHands(const NTFGameResult& message, const KKGAMERESULT& result) {
  for (const KKPLAYINFO& row : result.player_list) {
    if (!isOpponent(row.userId)) continue;
    if (row.userId == result.win) {
      getModel<LMVGameModel>().setEnterCards(row.userId, winningMelds(message, kOnTable));
      dispatchEvent(NTF_UPDATE_USER_HANDCARDS, {row.userId, row.seat, winningMelds(message, kInHand)});
    } else {
      revealHand(row.userId, row.remainCards);
    }
  }
}

// The table raises NTF_GAME_RESULT itself once it has turned the bonus cards up.
void showWin(const KKGAMERESULT& result) {
  const __KKFANXINGDATA__& bonus = result.fanxing;
  // With no bonus cards to turn up nothing else would raise the result, so it is raised here. In
  // the other case raising it here as well would announce it twice.
  if (bonus.mode == KKFanXingType::kNone || bonus.turnedCards.empty()) return dispatchEvent(NTF_GAME_RESULT);
  dispatchEvent(NTF_FANXING_ACTION, bonus.turnedCards);
  announce(kOwnSeat, ACTIONTYPE::kFanXing);
}

// A draw does not look at the bonus cards, so the result is raised directly and the Yongzhou score
// events follow it.
void showDrawnHand(const KKGAMERESULT& result) {
  dispatchEvent(NTF_GAME_RESULT);
  if (isPlaying(PLAYTYPE::kYongzhou)) {  // Whoever is left holding a wild card pays.
    for (const KKPLAYINFO& row : result.player_list) {
      dispatchEvent(NTF_RESULT_SCORE_ACTION, {row.seat, static_cast<int>(row.moneyChange)});
    }
  }
  dispatchEvent(NTF_CLEAR_DEAL_CARD);
}

// Builds the record first, since applyStreak needs somewhere to put the own streak outcome. The
// caller must store the returned record, not one built separately from the message, or that
// outcome is lost.
KKGAMERESULT settleHand(const NTFGameResult& message) {
  KKGAMERESULT result = onDealResult(message);
  onDealResultPlayer(message);
  for (const ResultPlayerInfo& row : message.player_list()) applyStreak(row, result.winStreak);
  return result;
}

// Players without a seat are left out.
template <class Row>
std::vector<Row> inSeatOrder(std::vector<Row> rows) {
  // Removing the unseated rows first means the sort asks for seats of seated users alone. Rows for
  // seat 2, no seat and seat 0 come out as seat 0, seat 2.
  std::erase_if(rows, [](const Row& row) { return !isSeated(row.userId); });
  std::ranges::stable_sort(rows, {}, [](const Row& row) { return seatOf(row.userId); });
  return rows;
}

// After a room's last hand it is the result dialog that leads on to the totals.
bool totalsShowAtOnce() {
  const KKGAMESCHEDULE schedule = getModel<LMVRoomModel>().getGameSchedule();
  // At hand 3 of 8 this is true, so the totals need not wait for a dialog. At 8 of 8 it is false,
  // unless the room was dissolved by vote.
  return schedule.current != schedule.total || getModel<LMVFriendModel>().getDissolveInfo().type == kDissolvedByVote;
}

KKCLASSICALTOTALRESULT seriesRowOf(const ClassicalTotalResult& row) {
  const auto paymentOf = [](const ResultMoneyChgItem& item) {
    return RESULTMONEYCHGITEM{static_cast<UserId>(item.loser()), beansOf(item.money())};
  };
  return {.userId = static_cast<UserId>(row.userid()),
          .bigWinner = row.bigwinner(),
          .playTuo = row.playtuo(),
          .totalAccrual = row.totalaccrual(),
          .resultAccrual = row.resultaccrual(),
          .moneyChange = beansOf(row.money_chg64()),
          .moneyTotal = beansOf(row.money_total64()),
          .moneyShould = beansOf(row.money_should64()),
          .payments = readAll(row.resultitems(), paymentOf)};
}

// The displayed rows leave out players without a seat, but the loop below walks the message
// itself, so money and streaks are updated for those players too. An unknown play type falls back
// to the value-initialised PLAYTYPE.
KKCONTINUOUSRESULT settleSeries(const NTFClassicalTotalResult& message) {
  KKCONTINUOUSRESULT total{.playType = playTypeOf(message.playtype()).value_or(PLAYTYPE{}),
                           .resultReason = message.resultreason(),
                           .totalHands = message.totalhand(),
                           .cost = message.cost(),
                           .base = message.base(),
                           .rows = inSeatOrder(readAll(message.results(), seriesRowOf)),
                           .supportPlayTuo = message.support_playtuo()};
  for (const ClassicalTotalResult& row : message.results()) {
    getModel<LMVContinueGameModel>().updateUserInfo(getModel<LMVUserModel>().getUserInfo(row.userid()));
    updateMoneyTotal(row.userid(), beansOf(row.money_total64()));
    applyMoney(row);
    applyStreak(row, total.winStreak);
  }
  return total;
}

KKTOTALRESULTUSER roomRowOf(const TotalResultItem& row) {
  // Face, avatar and nickname come from the user model, so the row has to be built while the
  // player is still known there.
  const KKUSERINFO user = getModel<LMVUserModel>().getUserInfo(row.userid());
  return {.userId = static_cast<UserId>(row.userid()),
          .faceId = user.faceId,
          .avatarUrl = user.avatarUrl,
          .nickname = user.nickname,
          .wins = row.win(),
          .selfDraws = row.self_draw(),
          .maxScore = row.max_score(),
          .fangPao = row.fangpao(),
          .maxWinStreak = row.max_con_win(),
          .totalScore = row.total_score()};
}

KKXLRESULTITEM bloodFlowRowOf(const XLGameResult& row) {
  const UserId userId = row.userid();
  const KKUSERINFO user = getModel<LMVUserModel>().getUserInfo(userId);
  // Each win is a full hand result; waterOf reduces it to this user's line.
  const auto water =
      readAll(row.water(), [&](const GameWater& win) { return waterOf(onDealResult(win.ntf()), userId); });
  // Counts single wins, while `won` below looks at the overall change. Lines of +200, -300 and +30
  // give two hands won, yet a total of -70 makes `won` false. A change of 0 counts as neither.
  const auto wins = std::ranges::count_if(water, [](const KKWATERITTEM& line) { return line.moneyChange > 0; });
  return {.userId = userId,
          .nickname = user.nickname,
          .won = row.moneychg64() > 0,
          .cost = row.cost(),
          .moneyChange = beansOf(row.moneychg64()),
          .handsWon = static_cast<int>(wins),
          .faceId = user.faceId,
          .avatarUrl = user.avatarUrl,
          .water = water,
          .loseCondition = row.lose_condition()};
}

}  // namespace

void LMVGameChannel::OnNTFResult(const NTFGameResult& message) {
  logInfo("GameChannel::OnNTFResult >> win = {},type = {}", message.win(), message.type());
  if (!fitsATable(message)) return refuseFrame("hand result");
  auto& game = getModel<LMVGameModel>();
  // At a blood-flow table this message reports one win and play goes on, so the hand is not
  // closed: no result timer, no ready seats reset, no streaks. Those streaks are applied in
  // OnNTFXLGameResult. The message's own play type decides, not the current one.
  if (playTypeOf(message.playtype()) == PLAYTYPE::kBloodFlow) {
    onDealResultPlayer(message);
    game.setHuActionTime(countOf(message.action_time()));
    return game_->onXueLiuGameResult(onDealResult(message));
  }

  dispatchEvent(NTF_SHOW_START, kHideReadyButton);
  game.setCanScreenChange(false);
  getModel<LMVUserModel>().removeUpdateGame();
  getModel<LMVSeatModel>().setReadySeats({});
  dispatchEvent(NTF_CLEAR_WAITING_PLAYER_OPT);
  const KKGAMERESULT result = settleHand(message);
  game.setGameResult(result);

  announce(result.winSeat, ACTIONTYPE::kHu);
  // In Xiangxiang a finished hand is not yet the end; OnNTFClassicalTotalResult sets kOver when
  // the series total arrives.
  getModel<LMVRemoteModel>().setGameStatus(isPlaying(PLAYTYPE::kXiangxiang) ? GameStatus::kSeriesHandOver
                                                                            : GameStatus::kOver);
  revealHands(message, result);
  result.type == KKGAMERESULT::kNoWinner ? showDrawnHand(result) : showWin(result);
  dispatchEvent(EVT_ONPLAY_ONE_GAME);
  game_->startResultClock();
  startResultTimer();
  // The flag is taken and reset in one step, so a pending clear-up happens after this result and
  // not again after the next.
  if (std::exchange(clearAfterResult_, false)) clearTable();
  refreshStreaks();
}

// Reopens the result and lets delaySetResult run after kResultSettlesAfter. Shared by the end of
// an ordinary hand and of a blood-flow game.
void LMVGameChannel::startResultTimer() {
  getModel<LMVGameModel>().setResultClosed(false);
  tickOnce(&LMVGameChannel::delaySetResult, kResultSettlesAfter);
}

void LMVGameChannel::OnNTFClassicalTotalResult(const NTFClassicalTotalResult& message) {
  if (!fitsATable(message)) return refuseFrame("series total");
  getModel<LMVUserModel>().removeUpdateGame();
  getModel<LMVRemoteModel>().setGameStatus(GameStatus::kOver);
  getModel<LMVContinueGameModel>().setGameOver(true);
  const int reason = message.resultreason();
  logInfo("GameChannel::OnNTFClassicalTotalResult :玩法:{}, 结算原因:{}, 总局数:{}", message.playtype(), reason,
          message.totalhand());
  if (reason == kNobodyReachedAHundred || reason == kAllInTrusteeship) {
    dispatchEvent(NTF_GAME_OVER_TIP, {.reson = reason, .hand = message.totalhand()});
  }
  // Stored in every kind of room, but announced only in a friends' room whose totals need not wait
  // for the result dialog.
  getModel<LMVContinueGameModel>().setContinuousResult(settleSeries(message));
  if (inRoom(ROOMTYPE::kFriend) && totalsShowAtOnce()) dispatchEvent(NTF_CONTINUE_RESULT);
  refreshStreaks();
}

void LMVGameChannel::OnNTFTotalResult(const NTFTotalResult& message) {
  logInfo("GameChannel::OnNTFTotalResult playtype = {},results_size() = {}", message.playtype(),
          message.results_size());
  if (!fitsATable(message)) return refuseFrame("room total");
  getModel<LMVUserModel>().removeUpdateGame();
  auto& friends = getModel<LMVFriendModel>();
  friends.setTotalResult({.owner = static_cast<UserId>(message.owner()),
                          .playType = playTypeOf(message.playtype()).value_or(PLAYTYPE{}),
                          .tableNumber = message.table_no(),
                          .users = readAll(message.results(), roomRowOf)});
  // Set even when the event below is not raised, so the stored totals remain marked for showing
  // later.
  friends.setShowTotalResult(true);
  if (totalsShowAtOnce() && !isPlaying(PLAYTYPE::kXiangxiang)) dispatchEvent(NTF_TOTAL_RESULT);
}

void LMVGameChannel::OnGameWaterAck(const ACKGameWater& message) {
  // A refusal shows the server's reason and leaves the list untouched.
  if (message.code() != 0) return toast(message.reason());
  if (!fitsATable(message)) return refuseFrame("water list");
  game_->onXueLiuWater(readAll(message.water(), [](const GameWater& win) { return onDealResult(win.ntf()); }));
}

void LMVGameChannel::OnNTFXLGameResult(const NTFXLGameResult& message) {
  logInfo("GameChannel::OnNTFXLGameResult base = {}", message.base());
  if (!fitsATable(message)) return refuseFrame("blood-flow total");
  KKXLRESULT total{.items = inSeatOrder(readAll(message.result(), bloodFlowRowOf))};
  for (const XLGameResult& row : message.result()) {
    applyStreak(row, total.winStreak);
    // Opponents' hands are turned up in the landscape layout alone. The cards come from the
    // message, so this does not depend on the rows kept in `total`.
    if (isOpponent(row.userid()) && !isPortraitLayout()) revealHand(row.userid(), handOf(row.remain_cards()));
  }
  game_->onXueLiuTotalResult(total);
  startResultTimer();
  dispatchEvent(EVT_ONPLAY_ONE_GAME);
  refreshStreaks();
  dispatchEvent(NTF_CLOCK_CLEAR);
}

}  // namespace quorvel
