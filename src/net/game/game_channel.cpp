/*
 * Turns the server's messages about joining, readiness, seating, votes, rejoining and chat into
 * model updates, events and calls on the game adapter. The public methods only send requests; the
 * answers come back later as acknowledgements, and their codes mostly go straight on to the
 * adapter. Table info reseats the players and settles the game status, while a rejoined hand is
 * rebuilt from a snapshot. When a table closes during a hand, a flag remembers it instead of
 * clearing the table at once.
 */
#include "net/game/game_channel.h"

#include <algorithm>

#include "app/core/app_main.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "engine/base/log.h"
#include "model/continue_game_model.h"
#include "model/continue_win_model.h"
#include "model/friend_model.h"
#include "model/game_model.h"
#include "model/online_model.h"
#include "model/props_model.h"
#include "model/records/chat.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "net/game/online_game.h"
#include "net/game/seating.h"
#include "net/game/table_snapshot.h"
#include "net/game/table_updates.h"
#include "net/game/wire_records.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "widgets/toast.h"

namespace quorvel {
namespace {

constexpr int kHandInPlay = 2;  // of NTFTableInfo::tablestatus and ACKUserReconn::game_state
constexpr int kNoBaseScore = -1;

void updateSchedule(const NTFTableInfo& table) {
  auto& rooms = getModel<LMVRoomModel>();
  rooms.setCurrentRoomId(static_cast<int>(table.roomid()));
  rooms.setGameSchedule({table.curgames(), table.games()});
  dispatchEvent(NTF_GAME_SCHEDULE);
  // At curgames 0 the friend panel stays; from 1 on it is cleared.
  if (table.curgames() > 0) dispatchEvent(NTF_CLEAR_FRIEND_PANEL);
}

// Announces the base score when it differs from the last one known, or in any case when the table
// is being rejoined. Until a score has been stored, the room's own base serves for comparison:
// with -1 stored and a room base of 100, a table base of 100 passes in silence, while 200 is
// stored and announced.
void updateBaseScore(int base) {
  auto& online = getModel<LMVOnlineModel>();
  int known = online.getPreBaseScore();
  if (known == kNoBaseScore) known = getModel<LMVRoomModel>().getCurrentRoomInfo().base;
  if (base == known && !getModel<LMVRemoteModel>().getReconnectJoinTable()) return;
  online.setPreBaseScore(base);
  dispatchEvent(NTF_ROOM_BASE_SCORE_CHANGE, base);
}

// The win streak is stored at every kind of table, but only a friends' room goes on to show the
// readiness and hide the button.
void updateOwnEntry(const PlayerInfo& me) {
  getModel<LMVUserModel>().updateUserContinueWin(me.userid(), me.curconwinweek());
  if (!inRoom(ROOMTYPE::kFriend) || !me.ready()) return;
  announce(kOwnSeat, ACTIONTYPE::kReadying);
  dispatchEvent(NTF_SHOW_START, kHideReadyButton);
}

// Also false when the list does not hold the local player.
bool isReady(const NTFTableInfo& table) {
  return std::ranges::any_of(table.player_list(),
                             [](const PlayerInfo& player) { return isMe(player.userid()) && player.ready(); });
}

// A player who is ready waits for a deal, which may come at any moment; he is not between hands.
GameStatus statusOf(const NTFTableInfo& table) {
  if (table.tablestatus() == kHandInPlay) return GameStatus::kPlaying;
  // Before the first game of a friends' room the readiness is not looked at: curgames 0 gives
  // kNone even for a ready player, while curgames 3 gives kReady or kOver.
  if (inRoom(ROOMTYPE::kFriend) && table.curgames() == 0) return GameStatus::kNone;
  return isReady(table) ? GameStatus::kReady : GameStatus::kOver;
}

// Meant for a rejoin that finds no hand in play; otherwise the table is left for the snapshot to
// fill.
void clearRejoinedTable() {
  getModel<LMVRemoteModel>().setGameStatus(GameStatus::kNone);
  dispatchEvent(NTF_CLEAR_TABLE);
  dispatchEvent(NTF_SHOW_START, kShowReadyButton);
  dispatchEvent(NTF_IS_SHOW_ACCRUAL, false);
}

// Designated initialisers have to follow the order in which the record declares its fields, so a
// new field must be slotted in at its own place.
KKGAMEPLAYERINFO playerOf(const GamePlayerInfo& player) {
  return {.userId = static_cast<UserId>(player.userid()),
          .handCards = handOf(player.handcards()),
          .discards = cardsOf(player.discards()),
          .huCards = cardsOf(player.hucards()),
          .switchCards = handOf(player.switchcards()),
          .subSwitchCards = handOf(player.subswitchcards()),
          .accrual = countOf(player.accrual()),
          .options = optionsOf(player.options()),
          .defending = player.bsishou(),
          .melds = readAll(player.entercards(), meldOf),
          .accumulate = player.accumulate(),
          .playTuo = player.playtuo(),
          .playedFromWei = player.bplaywei(),
          .givenUp = player.giveup()};
}

// Expects a message that has passed fitsATable(), as OnNTFReconnGame() sees to. Phase and card
// source are plain casts of the wire numbers, and a current card that isCardOrBack() turns down
// becomes 0.
TableSnapshot snapshotOf(const NTFReconnInfo& table) {
  return {.phase = static_cast<TableSnapshot::Phase>(table.status()),
          .players = readAll(table.player_list(), playerOf),
          .eatChoices = readAll(table.eat_list(), eatChoiceOf),
          .stock = countOf(table.remaincards()),
          .banker = static_cast<UserId>(table.banker()),
          .token = static_cast<UserId>(table.token()),
          .secondsLeft = countOf(table.remaintime()),
          .seqId = table.seqid(),
          .cardOnTable = table.display() != 0,
          .card = isCardOrBack(table.curcard()) ? table.curcard() : 0,
          .cardSource = static_cast<TableSnapshot::CardSource>(table.cardtype()),
          .cardShown = table.show(),
          .cardOwner = static_cast<UserId>(table.curuserid()),
          .handNumber = table.hand(),
          .secondsToNextHand = countOf(table.time()),
          .supportsPlayTuo = table.support_playtuo()};
}

// Any negative id becomes -1, so -7 reads as -1. The text content is left unset, which is enough
// for OnNTFChat(), as it does not show messages of type kChatText.
KKCHATINFO chatOf(const NTFChat& chat) {
  return {.fromUser = static_cast<UserId>(chat.fromuser()),
          .toUser = static_cast<UserId>(chat.touser()),
          .type = chat.type(),
          .id = chat.id() < 0 ? -1 : countOf(chat.id()),
          .num = countOf(chat.num()),
          .usenum = countOf(chat.usenum()),
          .superExps = chat.superexps()};
}

}  // namespace

LMVGameChannel::LMVGameChannel() : game_(std::make_shared<OnlineGame>()) {}

// The timers stop before the adapter does, so that no tick of this channel can come upon an
// adapter that has already ended.
void LMVGameChannel::destory() {
  logInfo("GameChannel::destory");
  unTickAll();
  game_->destory();
}

void LMVGameChannel::doJoinGame(int roomId, ROOMTYPE roomType) {
  logInfo("GameChannel::doJoinGame >> nRoomId = {},nRoomType = {}", roomId, static_cast<int>(roomType));
  // This only asks; the outcome arrives in OnJoinRoomAck().
  app->gameService().SendJoinRoom(roomId, static_cast<int>(roomType));
}

void LMVGameChannel::doReady(int roomId) {
  logInfo("GameChannel::doReady >> nRoomId = {}", roomId);
  const auto& streaks = getModel<LMVContinueWinModel>();
  // Protection is requested only when there is a streak to protect and its use is switched on.
  app->gameService().SendReady(roomId, streaks.isHaveContinueWin() && streaks.getUseContinueWinProtect());
}

void LMVGameChannel::doPlayTuo(bool playTuo) {
  logInfo("GameChannel::doPlayTuo >> bPlayTuo = {:d}", playTuo);
  app->gameService().SendPlayTuo(playTuo);
}

void LMVGameChannel::doNextRoundReady() {
  logInfo("GameChannel::doNextRoundReady");
  app->gameService().SendNextRoundReady();
}

void LMVGameChannel::doReccon() {
  logInfo("GameChannel::doReccon");
  // The same request that the play handlers make when the hand does not match the server's mark.
  rejoinTable();
}

void LMVGameChannel::OnJoinRoomAck(const ACKJoinRoom& message) {
  // The event is for success only, but the adapter hears of every outcome, so a refusal reaches it
  // with its reason.
  if (message.code() == 0) dispatchEvent(NTF_ENTER_FINISH_ROOM);
  game_->connect(message.code(), message.reason());
}

// This and the next acknowledgements hand over code and reason unread; telling success from
// failure is left to the adapter.
void LMVGameChannel::OnReadyAck(const ACKUserReady& message) { game_->ready(message.code(), message.reason()); }

void LMVGameChannel::OnLeaveGameAck(const ACKUserQuit& message) { game_->leave(message.code(), message.reason()); }

void LMVGameChannel::OnEscapesGameAck(const ACKUserEscape& message) { game_->escape(message.code(), message.reason()); }

void LMVGameChannel::OnUserDissloveAck(const ACKUserDissolve& message) {
  logInfo("GameChannel::OnUserDissloveAck >> {}", message.code());
  game_->dissolve(message.code(), message.reason());
}

// The answer is only logged, as the state itself arrives in OnNTFAutoGame(), which names the user
// it applies to.
void LMVGameChannel::OnAutoGameAck(const ACKUserAuto& message) {
  logInfo("GameChannel::OnAutoGameAck >> {}", message.code());
}

void LMVGameChannel::OnNTFAutoGame(const NTFUserAuto& message) { game_->notifyAuto(message.userid(), message.auto_()); }

void LMVGameChannel::OnNTFTableInfo(const NTFTableInfo& message) {
  logInfo("GameChannel::OnNTFTableInfo >> playtype = {},playernum = {}", message.playtype(), message.playernum());
  auto& remote = getModel<LMVRemoteModel>();
  // The marks of fetched statistics hold for one table, so they go before anybody is seated.
  getModel<LMVUserModel>().removeUpdateGame();
  updateSchedule(message);
  if (inRoom(ROOMTYPE::kMatched)) updateBaseScore(message.base());
  // On an ordinary entry the scene-change mark is dropped here; after a rejoin it stands until
  // OnNTFToken() clears it.
  if (!remote.getReconnectJoinTable()) remote.setReconnectSceneChange(false);
  // This must come after updateBaseScore() and the test above, since both still need to know that
  // the table is being rejoined.
  remote.setReconnectJoinTable(false);

  const std::vector<const PlayerInfo*> players = seatingOrder(message);
  // Those who have left give up their seats before the others are placed, so a seat that changed
  // hands is free by then.
  unseatAllBut(players);
  for (const PlayerInfo* player : players) {
    if (isMe(player->userid())) updateOwnEntry(*player);
    seatPlayer(*player, player->curconwinweek());
  }
  const TimeInfo& times = message.timeinfo();
  game_->setClockTime(
      {.play = countOf(times.play()), .option = countOf(times.option()), .kicked = countOf(times.kicked())});
  remote.setGameStatus(statusOf(message));
  if (message.tablestatus() == kHandInPlay) dispatchEvent(NTF_REMOVE_ACTION);
  // A table that was rebuilt without a hand offers the readiness, which the player has given already.
  if (remote.getGameStatus() == GameStatus::kReady) dispatchEvent(NTF_SHOW_START, kHideReadyButton);
  remote.setShowWinLess(false);
}

void LMVGameChannel::OnNTFReadyInfo(const NTFReadyInfo& message) {
  const UserId user = message.userid();
  // Somebody who is not at the table is dropped before a seat is looked up for him.
  if (!isSeated(user)) return;
  auto& seats = getModel<LMVSeatModel>();
  // The real seat is read back and handed in again, so the entry changes only in its readiness.
  seats.add(user, seats.getRealSeat(user), message.ready());
  std::vector<SEAT> ready = seats.getReadySeats();
  ready.push_back(seatOf(user));
  seats.setReadySeats(std::move(ready));
  dispatchEvent(NTF_CLOCK_READY);
}

// Without the dissolve flag a single player leaves. With it the whole table closes, and the moment
// of clearing depends on the hand: at once if its result has settled or been closed, later if the
// hand is still in play, and at once in any other state.
void LMVGameChannel::OnNTFKicked(const NTFKicked& message) {
  logInfo("GameChannel::OnNTFKicked >> userid = {},type = {},dissolve = {}", message.userid(), message.type(),
          message.dissolve());
  if (!message.dissolve()) {
    getModel<LMVUserModel>().removeKickUser(message.userid());
    getModel<LMVSeatModel>().removeUser(message.userid());
  } else if (resultSettled_ || getModel<LMVGameModel>().getResultClosed()) {
    clearTable();
    // Taken back so that the next result gets its own time to appear.
    resultSettled_ = false;
    // A player who is ready already must not be offered the button again.
    if (message.myready()) return;
    dispatchEvent(NTF_CLEAR_ACTION);
    dispatchEvent(NTF_SHOW_START, kShowReadyButton);
  } else if (getModel<LMVRemoteModel>().getGameStatus() == GameStatus::kPlaying) {
    // Clearing now would wipe the hand away before its result, so the closing is only remembered.
    clearAfterResult_ = true;
  } else {
    clearTable();
  }
}

// Ends in kCleared, which keeps a closed table apart from one rejoined without a hand, whose
// status is kNone.
void LMVGameChannel::clearTable() {
  game_->clearSeat();
  getModel<LMVRemoteModel>().setGameStatus(GameStatus::kCleared);
  getModel<LMVRemoteModel>().setFirstEnter(true);
}

void LMVGameChannel::OnNTFUserDisslove(const NTFUserDissolve& message) {
  const auto voteOf = [](const DissolvePlayer& player) {
    return KKDISSOLVEPLAYER{static_cast<UserId>(player.userid()), player.hasopt(), player.agree()};
  };
  // The model is filled before the event, so that a listener finds the new state of the vote.
  getModel<LMVFriendModel>().setDissolveInfo({static_cast<UserId>(message.userid()), message.type(),
                                              countOf(message.time()), readAll(message.list(), voteOf)});
  dispatchEvent(NTF_DISSOLVE_GAME);
}

void LMVGameChannel::OnReconnGameAck(const ACKUserReconn& message) {
  logInfo("GameChannel::OnReconnGameAck >> code = {},game_state = {}", message.code(), message.game_state());
  if (message.code() == 0) {
    // An unknown play type keeps the present one. This has to come first, because the number of
    // seats on the next line is taken from it.
    appModel->setPlayType(playTypeOf(message.playtype()).value_or(appModel->getPlayType()));
    getModel<LMVSeatModel>().setSeats(CardsUtil::getPlayerCount(appModel->getPlayType()));
    dispatchEvent(NTF_RECCONE);
    if (message.game_state() != kHandInPlay) clearRejoinedTable();
  }
  // Code 0 is passed on too, so the adapter also learns that the rejoin succeeded.
  game_->onError(message.code(), message.reason());
}

void LMVGameChannel::OnNTFReconnGame(const NTFReconnInfo& message) {
  // Checked before anything is stored: a refused frame leaves the status and the grey cards as
  // they were.
  if (!fitsATable(message)) return refuseFrame("rejoined table");
  getModel<LMVRemoteModel>().setGameStatus(GameStatus::kPlaying);
  getModel<LMVGameModel>().setGreyCards(handOf(message.graycards()));
  // The adapter rebuilds last, when the status and the grey cards are already those of the
  // rejoined hand.
  game_->reconnect(snapshotOf(message));
}

void LMVGameChannel::OnNTFNextRoundInfo(const NTFNextRoundInfo& message) {
  logInfo("GameChannel::OnNTFNextRoundInfo :下一局第{}局，距离开始时间:{}", message.hand(), message.time());
  getModel<LMVContinueGameModel>().setCurGameNum(message.hand());
  getModel<LMVContinueGameModel>().setLastTime(countOf(message.time()));
  dispatchEvent(NTF_CUR_GAME_SCHEDULE, true);
}

void LMVGameChannel::OnNextRoundReadyAck(const ACKNextRoundReady& message) {
  // Success needs nothing here, as the clock is taken away in OnNTFNextRoundReady().
  if (message.code() != 0) logWarning("OnNextRoundReadyAck code = {},reason = {}", message.code(), message.reason());
}

void LMVGameChannel::OnNTFNextRoundReady(const NTFNextRoundReadyInfo& message) {
  if (message.ready() && isSeated(message.userid())) dispatchEvent(NTF_CLEAR_ONE_CLOCK, seatOf(message.userid()));
}

void LMVGameChannel::OnNTFFriendScore(const NTFFriendScore& message) {
  getModel<LMVUserModel>().updateFriendScore(message.userid(), message.friend_score_total());
}

void LMVGameChannel::OnChatAck(const ACKChat& message) {
  if (message.code() == 0) return;
  toast(message.reason());
  logWarning("OnChatAck code = {},reason = {}", message.code(), message.reason());
}

void LMVGameChannel::OnNTFChat(const NTFChat& message) {
  const KKCHATINFO chat = chatOf(message);
  // Text is not shown from here, and neither is a message whose sender has no seat to show it at.
  if (chat.type != kChatText && isSeated(chat.fromUser)) dispatchEvent(NTF_SHOW_CHAT, chat);
  if (!isMe(chat.fromUser)) return;
  // The player's own props leave the stock only when the server sends the message back: with a
  // usenum of 3, three are taken off. The event then has the props fetched anew.
  getModel<LMVPropsModel>().decreasePropNum(chat.id, chat.usenum);
  dispatchEvent(EVT_GET_PROPS_INFO, true);
}

}  // namespace quorvel
