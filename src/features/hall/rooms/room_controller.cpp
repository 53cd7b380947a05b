/*
 * Carries a wish to play through choosing a room, joining it over a game channel and readying at
 * the table. The chosen room is stored as the current one before the join is sent, because later
 * steps read it from there. Answers return as events: a successful entry changes the scene and may
 * ready the player, while a refusal leads to a prompt, a login or an offer. A shortage of beans
 * goes through the degrade gift check, whose fallback depends on whether the player is already at
 * a table.
 */
#include "features/hall/rooms/room_controller.h"

#include <algorithm>

#include "app/core/app_main.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "engine/base/log.h"
#include "model/config_model.h"
#include "model/continue_win_model.h"
#include "model/lobby.h"
#include "model/online_model.h"
#include "model/raradire_model.h"
#include "model/records/table.h"
#include "model/shop_model.h"
#include "model/task_model.h"
#include "net/game/game_channel.h"
#include "net/game/table_updates.h"
#include "net/web/results/hall.h"
#include "net/web/web_manager.h"
#include "table/views/dialogs/introduce_dialogs.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {

using namespace lobby;

namespace {

// Codes carried by NTF_ENTER_FAILED_ROOM. A code not listed here gets no message from
// onCommonEnterFailed.
enum Refusal : int { kTooFewBeans = 3, kTooManyBeans = 4, kNotLoggedIn = 6, kEarnGamesUsedUp = 10 };

constexpr int kRoomsChanged = 2;
constexpr int kEarnRoomIntroductions = 5;
constexpr int kNoRoom = -1;

LMVOnlineModel& online() { return getModel<LMVOnlineModel>(); }
bool isAtTable() { return currentScene() == SCENE::kGame; }

std::shared_ptr<LMVGameChannel> freshChannel() {
  online().createGameChannel();
  return online().getGameChannel();
}

void doCommonEnterRoom(RoomEntry room) {
  logInfo("RoomController >>> 正常进入房间[roomid={}]", room.roomId);
  // Asks onEntered to ready the player as soon as the entry succeeds. It is cleared there.
  rooms().setJoinFromHall(true);
  freshChannel()->doJoinGame(room.roomId, room.roomType);
}

// The last room of the list that the beans reach. False if there is none.
bool enterBestRoom() {
  const std::vector<PKROOM> list = currentRooms();
  // The search runs from the back: if the beans reach the quick values of the first two rooms but
  // not that of the third, it stops at the second.
  const auto best = std::find_if(list.rbegin(), list.rend(), [](const PKROOM& room) { return beansReach(room.quick); });
  // An id of -1 also counts as finding nothing, so the caller goes on to its fallback instead of
  // sending a join.
  if (best == list.rend() || best->roomid == kNoRoom) return false;
  rooms().setCurrentRoomId(best->roomid);
  doCommonEnterRoom({best->roomid, appModel->getRoomType()});
  return true;
}

void doReady(int roomId) {
  if (getModel<LMVContinueWinModel>().needShowRecoverMaxTip()) {
    dispatchEvent(NTF_OPEN_CONTINUEWIN_RECOVER_DIALOG);
    return dispatchEvent(NTF_SHOW_MENU, {.menu = MENU::kReady});  // to ready once the offer is answered
  }
  logInfo("RoomController::doReady>>> 准备[roomid={}]", roomId);
  // Without a channel there is no table to tell, so nothing is sent.
  if (const auto channel = online().getGameChannel()) channel->doReady(roomId);
}

// The shop answers with NTF_ADD_DEGRADE_POP.
void doCheckDegradeGift() {
  dispatchEvent(EVT_GET_SUPERGIFT,
                {.type = kDegradeGift, .extra = fmt::format(R"({{"roomid" : "{}"}})", rooms().getCurrentRoomId())});
}

void tellTooFewBeans() {
  if (!checkOnline()) return;
  toast("您的游戏豆小于房间下限,再去补充些吧");
  doCheckDegradeGift();
}

// The beans may have changed since the player entered, so they are compared with the room's
// minimum again before every ready.
void onTableReady() {
  if (beansReach(rooms().getCurrentRoomInfo().money_min)) return doReady(rooms().getCurrentRoomId());
  if (checkOnline()) doCheckDegradeGift();
}

// Tries to move the player to a room that the remaining beans reach. Failing that, the player
// stays, gets the ready button back and NTF_ADD_BANKRUPTCY follows.
void doDegrade() {
  if (enterBestRoom()) return;
  dispatchEvent(NTF_SHOW_START, kShowReadyButton);
  dispatchEvent(NTF_ADD_BANKRUPTCY, false);
}

// Picks one offer for a player away from the table, in order of precedence: the one-yuan offer if
// it replaces the first charge, then the first charge, then the shop. The mark for too few beans
// is set for the last two only.
void isReplaceFirCharge() {
  if (offersOneYuan() && getModel<LMVShopModel>().getOnePayInfoVec().replace_fstcharge) {
    return dispatchEvent(EVT_OPEN_ONE_YUAN);
  }
  remote().setDouLess(true);
  if (!getModel<LMVTaskModel>().showFirstDialogs()) return dispatchEvent(EVT_GET_SHOPINFO, std::nullopt);
  dispatchEvent(EVT_OPEN_FIRST_CHARGE);
}

void onCheckDegradeGiftComplete() {
  // The gift may open while today's count is below the configured limit, and regardless of the
  // count once one was bought today. With a limit of 3, a count of 2 still passes, but a count of
  // 3 needs a purchase.
  const bool allowed =
      storage().getTodaySuperGiftPop(kDegradeGift) < getModel<LMVConfigModel>().getSuperGiftsPopCount(kDegradeGift) ||
      storage().getTodayBuySuperGift(kDegradeGift);
  // An allowed gift still needs contents from the shop. Without them nothing is counted and the
  // fallback below runs.
  if (allowed && !getModel<LMVShopModel>().getDegradeInfo().empty()) {
    storage().addTodaySuperGiftPop(kDegradeGift);
    return dispatchEvent(EVT_OPEN_SUPER_GIFT, kDegradeGift);
  }
  isAtTable() ? doDegrade() : isReplaceFirCharge();
}

void onCommonEnterFailed(int refusal) {
  // Drops the channel that was made for the failed join. At a table it stays, since doReady looks
  // it up there.
  if (!isAtTable()) online().destoryGameChannel();
  switch (refusal) {
    case kTooFewBeans:
      return tellTooFewBeans();
    case kTooManyBeans:
      if (appModel->getRoomType() == ROOMTYPE::kEarnBean) {
        dispatchEvent(EVT_OPEN_EARN_UPGRADE);
        return;
      }
      return dispatchEvent(NTF_TIP_UPGRADE);
    case kNotLoggedIn:
      return dispatchEvent(EVT_AUTO_LOGIN);
    case kEarnGamesUsedUp:
      return dispatchEvent(EVT_GET_EARN_INFO, {.isSilent = false});
    default:
      return;
  }
}

// The purpose is stored before the event goes out, so that it is in place when the leaving is
// handled.
void leaveTableTo(LeaveGameType next) {
  rooms().setLeaveGameType(next);
  dispatchEvent(EVT_LEAVE_GAME, std::nullopt);
}

void onChangeTable() {
  if (checkOnline() && isAtTable()) leaveTableTo(LeaveGameType::kChangeTable);
}

void onJoinEarnGame() {
  if (!checkOnline()) return;
  // A player at a table has to leave it first, so this only records where to go next and sends no
  // join yet.
  if (isAtTable()) return leaveTableTo(LeaveGameType::kJoinEarnRoom);
  // The earn-bean rooms are rooms of rule set 7.
  setSeatsFor(PLAYTYPE::kQuorvel);
  dispatchEvent(EVT_COMMON_JOIN_ROOM, {PLAYTYPE::kQuorvel, ROOMTYPE::kEarnBean});
}

void reconnect() {
  showWaiting();
  freshChannel()->doReccon();
  toast("正在为您回到游戏，请耐心等候");
}

void goToFriendsTable() {
  dispatchEvent(NTF_CREATE_FRIEND_ROOM_COMPLETE);
  hideWaiting();
  // Set before the scene changes, so that the table scene finds the right room type as it is
  // built.
  appModel->setRoomType(ROOMTYPE::kFriend);
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kGame);
  online().createGameChannel();
}

}  // namespace

void enterRoom(int roomId) {
  // Must come before the event: onTableReady, onReadyFailed and the gift check all read the
  // current room from here rather than from the request.
  rooms().setCurrentRoomId(roomId);
  dispatchEvent(EVT_COMMON_ENTER_ROOM, {roomId, rooms().getRoomType(roomId)});
}

void LMVRoomController::listEventNames() {
  on(EVT_COMMON_JOIN_ROOM, [this](RoomChoice choice) { onCommonJoinRoom(choice, /*fromHall=*/true); });
  on(EVT_PICK_ROOM_TYPE, [](ROOMTYPE roomType) { appModel->setRoomType(roomType); });
  on(EVT_PICK_RULE_SET, [](PLAYTYPE playType) { appModel->setPlayType(playType); });
  on(EVT_QUICK_JOIN_ROOM, &LMVRoomController::onQuickJoinRoom);
  on(NTF_QUICK_START_GAME, &LMVRoomController::onQuickStartGame);
  on(EVT_JOIN_EARN_ROOM, [] { onJoinEarnGame(); });
  on(EVT_COMMON_ENTER_ROOM, [](RoomEntry room) { doCommonEnterRoom(room); });
  on(NTF_ENTER_FINISH_ROOM, &LMVRoomController::onEntered);
  on(NTF_ENTER_FAILED_ROOM, [](int refusal) { onCommonEnterFailed(refusal); });
  on(EVT_TABLE_READY, [] { onTableReady(); });
  on(NTF_READY_FAILED, &LMVRoomController::onReadyFailed);
  on(EVT_CHANGE_TABLE, [](PLAYTYPE playType) {
    rooms().setChangePlayType(playType);
    onChangeTable();
  });
  on(EVT_RECCONE, [] { reconnect(); });
  on(EVT_CREATE_FRIEND_ROOM_COMPLETE, [] { goToFriendsTable(); });
  on(EVT_JOIN_FRIEND_ROOM_COMPLETE, [] { goToFriendsTable(); });
  on(EVT_DO_DEGRADE, [] { doDegrade(); });
  on(EVT_CLOSE_XUELIU_INTRODUCTION, [](int closings) { storage().addXueLiuIntroduceCloseCount(closings); });
  on(NTF_ADD_DEGRADE_POP, [] { onCheckDegradeGiftComplete(); });
  on(NTF_MODIFY_INFO, [this](int change) {
    if (change == kRoomsChanged) doGetRoomInfo();
  });
}

// A guided player, or one with fewer than two open rooms to choose from, goes straight into the
// first room. Otherwise a wish from the hall opens the level page, and any other wish joins the
// best room that the beans reach.
void LMVRoomController::onCommonJoinRoom(RoomChoice choice, bool fromHall) {
  auto& newcomer = getModel<LMVRaradireModel>();
  const bool guided = newcomer.getIsRaradirePlay();
  // Cleared as soon as it is read, so that the guidance steers a single join.
  newcomer.setIsRaradirePlay(false);
  appModel->setRoomType(choice.roomType);

  const std::vector<PKROOM> list = rooms().getListRoomInfo(choice.playType, choice.roomType);
  if (list.empty()) return;
  appModel->setPlayType(choice.playType);
  if (guided || std::ranges::count(list, true, &PKROOM::open) < 2) return enterRoom(list.front().roomid);
  fromHall ? dispatchEvent(EVT_SCENE_CHANGE, SCENE::kRoomLevel) : onQuickJoinRoom();
}

void LMVRoomController::onQuickJoinRoom() {
  if (enterBestRoom()) return;
  // No entry follows, so an earlier wish to ready must not carry over to a later room.
  readyAfterEntering_ = false;
  tellTooFewBeans();
}

// A player who has never finished a hand gets to see the levels first.
void LMVRoomController::onQuickStartGame(std::optional<int> ruleSet) {
  // Without a given rule set, play resumes with the one that onEntered stored last.
  const PLAYTYPE playType = ruleSet ? PLAYTYPE{*ruleSet} : storage().getLastPlayType();
  if (!checkOnline()) return;
  setSeatsFor(playType);
  if (!beansReach(rooms().getRoomInfoMin(playType, ROOMTYPE::kMatched).money_min)) {
    return toast("您的游戏豆不足，无法进入游戏！");
  }
  onCommonJoinRoom({playType, ROOMTYPE::kMatched}, /*fromHall=*/handsFinished() <= 0);
}

// While an introduction is being read, the hand must not start.
void LMVRoomController::onEntered() {
  hideWaiting();
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kGame);
  // The exchange must stand first: behind the other operand, a true result there would skip it and
  // leave the flag set for a later entry.
  bool ready = std::exchange(readyAfterEntering_, false) || rooms().getJoinFromHall();
  rooms().setJoinFromHall(false);
  // A stored count of 5 still holds the ready back; from 6 on it goes ahead.
  if (appModel->getRoomType() == ROOMTYPE::kEarnBean && storage().getEnterEarnGameCount() <= kEarnRoomIntroductions) {
    ready = false;
  }
  if (storage().checkShowXueLiuIntroduce()) {
    storage().setXueLiuIntroduceShowed();
    openView<LMVXueLiuIntroduceDialog>(LAYER::kControllerDialog);
    ready = false;
  }
  if (ready) doReady(rooms().getCurrentRoomInfo().roomid);
  storage().setLastPlayType(appModel->getPlayType());
}

// Joins the same room again over a new channel and has onEntered repeat the ready. The flag is
// needed because this path bypasses doCommonEnterRoom and so does not set the join-from-hall mark.
void LMVRoomController::onReadyFailed() {
  readyAfterEntering_ = true;
  const PKROOM room = rooms().getCurrentRoomInfo();
  freshChannel()->doJoinGame(room.roomid, room.roomtype);
}

void LMVRoomController::doGetRoomInfo() {
  app->webManager().doGetRoomInfo(whileAlive(&LMVRoomController::onGetRoomInfoComplete));
}

void LMVRoomController::onGetRoomInfoComplete(const LMVRoomResult& result) {
  // A reply that fails the check leaves the previous room list in place.
  if (checkReply(result, Tell::kCommonErrors)) rooms().setListRoomInfo(result.rooms);
}

}  // namespace quorvel
