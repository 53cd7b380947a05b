/*
 * Carries a player's actions at an online table to the game service and turns the reply codes into
 * model state and events. The constructor subscribes to the table's events, and destory undoes
 * that. Leaving takes two steps: onExitGame sends either an escape or a leave request, and the
 * table is given up only when the reply accepts it. The game status in LMVRemoteModel links the
 * parts, since the ready, leave and rejoin paths all read or write it.
 */
#include "net/game/online_game.h"

#include "app/core/app_main.h"
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/events/table.h"
#include "engine/base/log.h"
#include "model/game_model.h"
#include "model/online_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/scene_model.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "net/game/game_service.h"
#include "net/game/table_updates.h"
#include "widgets/toast.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

// The server's reply codes.
enum Refusal {
  kTooFewBeans = 3,
  kTooManyBeans = 4,
  kRoomClosed = 5,
  kRoomDissolved = 8,
  kEarnRoomUsedUp = 10,
  kAlreadyReady = 101,
  kNotInRoom = 102,
  kLeaveIgnored = 151,
  kNoTableToRejoin = 251,
};

void onReadyAccepted() {
  auto& remote = getModel<LMVRemoteModel>();
  remote.setGameStatus(GameStatus::kReady);
  remote.setSelfGiveUp(false);
  dispatchEvent(NTF_SHOW_START, kHideReadyButton);
  // Worked out before the flag is cleared, because the announcement below still needs the old
  // value. Outside friends' rooms the first accepted ready announces kFindingPlayers, and the next
  // one, with the flag now false, kReadying.
  const bool findingPlayers = !inRoom(ROOMTYPE::kFriend) && remote.getFirstEnter();
  if (findingPlayers) remote.setFirstEnter(false);
  announce(kOwnSeat, findingPlayers ? ACTIONTYPE::kFindingPlayers : ACTIONTYPE::kReadying);
}

void onReadyRefused(int code, const std::string& reason) {
  getModel<LMVRemoteModel>().setGameStatus(GameStatus::kNone);
  // These refusals bring the button back and then still go through the switch. Code 4 in an
  // earn-bean room therefore sends both NTF_SHOW_START and NTF_ENTER_FAILED_ROOM, while in other
  // rooms it sends only the second.
  if (code == kEarnRoomUsedUp || (code == kTooManyBeans && inRoom(ROOMTYPE::kEarnBean))) {
    dispatchEvent(NTF_SHOW_START, kShowReadyButton);
  }
  switch (code) {
    case kNotInRoom:
      return dispatchEvent(NTF_READY_FAILED);
    case kAlreadyReady:
      return dispatchEvent(NTF_SHOW_START, kHideReadyButton);
    case kTooFewBeans:
    case kTooManyBeans:
    case kEarnRoomUsedUp:
      return dispatchEvent(NTF_ENTER_FAILED_ROOM, code);
    default:
      toast(reason);
  }
}

// The listeners of NTF_LEAVE_GAME close the channel.
void leaveTable(std::optional<SCENE> scene) {
  // The status and trusteeship are settled before NTF_LEAVE_GAME, whose handler in
  // LMVOnlineGameController destroys the channel and resets the game and seat models.
  getModel<LMVRemoteModel>().setGameStatus(GameStatus::kNone);
  getModel<LMVGameModel>().updateAuto(false);
  dispatchEvent(NTF_CLOCK_CLEAR);
  dispatchEvent(NTF_LEAVE_GAME, scene);
}

// Shared by leave and escape. A refusal only shows its reason: the status, the clock and the
// channel stay as they were, so the player remains at the table.
void onLeaveReply(int code, const std::string& reason, std::optional<SCENE> scene) {
  if (code != 0) return toast(reason);
  getModel<LMVRemoteModel>().setSelfGiveUp(false);
  leaveTable(scene);
}

// The table was rebuilt for a turn of the screen, and the server had no hand to show on it.
void resumeBetweenHands() {
  auto& remote = getModel<LMVRemoteModel>();
  remote.setReconnectSceneChange(false);
  // A player who had not been ready gets the button back. One who had been ready is set to kNone,
  // and the ready click is dispatched on their behalf.
  if (remote.getGameStatus() != GameStatus::kReady) return dispatchEvent(NTF_SHOW_START, kShowReadyButton);
  remote.setGameStatus(GameStatus::kNone);
  dispatchEvent(NTF_MENU_CLICK, MENU::kReady);
}

// All three conditions must hold. If the hand is not being played, the player has given up, or the
// room has another leave type, onExitGame sends an ordinary leave request.
bool leavingIsEscape() {
  const auto& remote = getModel<LMVRemoteModel>();
  return remote.getGameStatus() == GameStatus::kPlaying && !remote.getSelfGiveUp() &&
         getModel<LMVRoomModel>().getLeaveGameType() == LeaveGameType::kNone;
}

}  // namespace

OnlineGame::OnlineGame() : Participant("OnlineGame") {
  addEventListener(EVT_AUTO, &OnlineGame::onAuto);
  addEventListener(EVT_LEAVE_GAME, &OnlineGame::onExitGame);
  addEventListener(EVT_DISSOLVE_GAME, &OnlineGame::onDissolve);
  addEventListener(EVT_RECONNECT_INGAME, [] { rejoinTable(); });
  addEventListener(EVT_OPTION_PLAY, &OnlineGame::onPlay);
  addEventListener(EVT_SWITCH_CARD, &OnlineGame::onSwichCards);
}

void OnlineGame::destory() {
  logInfo("OnlineGame::destory");
  // Delayed calls such as delayShowMoneyChange are bound to this object, as are the member
  // listeners, so both are dropped when the visit ends.
  unTickAll();
  removeAllEventListeners();
}

void OnlineGame::onPlay(int card) {
  logInfo("OnlineGame::doPlay >>> {}", card);
  // The options and the clock go away at once, without waiting for the server to accept the card.
  dispatchEvent(NTF_OPTION_CLEAR);
  dispatchEvent(NTF_CLOCK_CLEAR);
  app->gameService().SendPlayCards(card);
}

void OnlineGame::onOption(const __OPTION__& option) {
  logInfo("OnlineGame::doOption type >>> {}", option.type);
  app->gameService().SendGameOption(static_cast<int>(option.type), option.card, option.cards, option.compare1,
                                    option.compare2, getModel<LMVGameModel>().getCurSeqID());
}

void OnlineGame::onAuto(int code) { app->gameService().SendAutoGame(code); }

void OnlineGame::onSwichCards(int type) {
  app->gameService().SendSwitchCard(getModel<LMVGameModel>().getSwitchCards(), type);
}

void OnlineGame::onDissolve(const DissolveVote& vote) {
  logInfo("OnlineGame::doDissolve");
  app->gameService().SendDissolveGame(vote.type, vote.agree);
}

void OnlineGame::onExitGame(std::optional<SCENE> scene) {
  if (leavingIsEscape()) {
    logInfo("OnlineGame::doEscape");
    app->gameService().SendEscapeGame();
  } else {
    logInfo("OnlineGame::doLeave");
    // Kept until the reply arrives, because the reply does not carry the scene. An escape stores
    // none: its reply passes nullopt, which the controller turns into the hall.
    leaveScene_ = scene.value_or(SCENE::kHall);
    app->gameService().SendLeaveGame();
  }
}

void OnlineGame::connect(int code, const std::string& reason) {
  hideWaiting();
  logInfo("OnlineGame::connect >>> {},result={}", code == 0 ? "succ" : "fail", code);
  getModel<LMVOnlineModel>().setGameConnectd(code == 0);
  dispatchEvent(NTF_CLOCK_CLEAR);
  if (code == 0) return;
  dispatchEvent(NTF_ENTER_FAILED_ROOM, code);
  // In an earn-bean room only code 5 shows the reason as well. Code 3 there sends just the event,
  // while in any other room it sends the event and the toast.
  if (!inRoom(ROOMTYPE::kEarnBean) || code == kRoomClosed) toast(reason);
}

void OnlineGame::ready(int code, const std::string& reason) {
  logInfo("OnlineGame::ready >>> {},reason={}", code == 0 ? "succ" : "fail", code);
  code == 0 ? onReadyAccepted() : onReadyRefused(code, reason);
}

void OnlineGame::leave(int code, const std::string& reason) {
  // Code 151 is dropped here, as onLeaveReply would take it for a refusal and show a toast.
  if (code != kLeaveIgnored) onLeaveReply(code, reason, leaveScene_);
}

void OnlineGame::escape(int code, const std::string& reason) { onLeaveReply(code, reason, std::nullopt); }

void OnlineGame::dissolve(int code, const std::string& reason) {
  // Code 8 does both: it leaves the table and then shows the reason. Other nonzero codes only show
  // the reason, and 0 does nothing.
  if (code == kRoomDissolved) leaveTable(std::nullopt);
  if (code != 0) toast(reason);
}

void OnlineGame::onError(int code, const std::string& reason) {
  hideWaiting();
  if (code == kNoTableToRejoin) {
    auto& remote = getModel<LMVRemoteModel>();
    remote.setReconnectJoinTable(false);
    // A friends' room without its table has ended or been dissolved, so there is no next hand to get ready for.
    if (remote.getReconnectSceneChange() && !inRoom(ROOMTYPE::kFriend)) return resumeBetweenHands();
    // Reached in a friends' room, or when the rejoin did not come from a turn of the screen. The
    // player returns to the hall if the game scene is still showing, and the reason is shown below
    // because 251 is not 0.
    remote.setReconnectSceneChange(false);
    if (getModel<LMVSceneModel>().getCurrentScene() == SCENE::kGame) dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall);
  }
  if (code != 0) toast(reason);
}

void OnlineGame::onOptionError(int code) {
  hideWaiting();
  // No reason text comes with this code, so a failed option is answered by rejoining the table.
  if (code != 0) rejoinTable();
}

// Empties the users and seats only. The game and remote models are left alone, so the game status
// survives.
void OnlineGame::clearSeat() {
  dispatchEvent(NTF_CLEAR_HEAD_SCORE);
  dispatchEvent(NTF_CLOCK_CLEAR);
  getModel<LMVUserModel>().clear();
  getModel<LMVSeatModel>().remove();
  getModel<LMVSeatModel>().reset();
}

}  // namespace quorvel
