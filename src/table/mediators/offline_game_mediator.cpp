#include "table/mediators/offline_game_mediator.h"

#include "app/core/app_main.h"
#include "app/events/app.h"
#include "app/events/offline.h"
#include "app/events/rooms.h"
#include "app/events/table.h"
#include "app/platform/platform_function.h"
#include "app/util/music.h"
#include "app/util/profile.h"
#include "app/util/random.h"
#include "model/offline_model.h"
#include "model/online_model.h"
#include "model/share_model.h"
#include "net/game/game_service.h"
#include "table/mediators/table_layout.h"
#include "table/mediators/table_models.h"
#include "table/views/table/game_menu.h"
#include "widgets/prompts/table_dialogs.h"
#include "widgets/toast.h"

namespace quorvel {
namespace {

using namespace table;

constexpr int kUnlimitedHands = -1;
constexpr float kLongestTurn = 3;  // A platform that does not turn the screen says nothing.

Point gameNumberPosition() { return onCentreLine(540, 1028); }

void startGame() {
  seats().reset();
  series().reset();
  dispatchEvent(EVT_OFFLINE_GAME_START, appModel->getPlayType());
}

void continueSeries(int banker) {
  dispatchEvent(EVT_OFFLINE_CONTINUOUS_GAME, {appModel->getPlayType(), banker});
  game().setClickHu(false);
}

void playCard(int card) {
  dispatchEvent(NTF_PLAY_TIPS_HIDE);
  dispatchEvent(EVT_OPTION, {.seat = kOwnSeat, .card = card, .type = Option::kPlay});
}

// A room asked for just before the offline table was chosen would seat the player there too, and deal its hands onto
// this table. The server is told that the player has left it.
void letGoOfOnlineRoom() {
  auto& online = getModel<LMVOnlineModel>();
  if (!online.getGameChannel()) return;
  app->gameService().SendLeaveGame();
  online.destoryGameChannel();
}

void goOnline() {
  const auto matched = rooms().getListRoomInfo(appModel->getPlayType(), ROOMTYPE::kMatched);
  if (!remote().checkOnline() || matched.empty()) return dispatchEvent(NTF_COLSE_GTOONLINEDIALOG);
  if (users().getMygameInfo().money < matched.front().money_min) return toast("您的游戏豆小于房间下限,再去补充些吧");
  dispatchEvent(EVT_COMMON_JOIN_ROOM, {appModel->getPlayType(), ROOMTYPE::kMatched});
}

}  // namespace

void LMVOfflineGameMediator::listEventNames() {
  LMVTableMediator::listEventNames();
  listenToTips();
  on(NTF_OPTION_PLAY, [] { game().greyHandCards(); });
  on(EVT_OPTION_PLAY, &playCard);
  on(NTF_DANJI_DOPLAYCARDSACTION, &LMVOfflineGameMediator::onOptionPlay);
  on(NTF_GAME_RESULT, &LMVOfflineGameMediator::onGameResult);
  on(NTF_UPDATE_HANDDECK, &LMVOfflineGameMediator::onUpdateHandDeck);
  on(NTF_CONTINUOUS_GAME, &continueSeries);
  on(NTF_SHOW_START, [this](int hide) {
    if (hide == 0) setMenuVisible(MENU::kReady, true);
  });
  on(NTF_HEAD_CLICK, [] { dispatchEvent(NTF_MENUSHRINDHIDE); });
  on(NTF_OFFLINE_GAME_SCREENCHANGE, &LMVOfflineGameMediator::onScreenChange);
  on(NTF_LEAVE_GAME, &LMVOfflineGameMediator::onLeaveGame);
  on(NTF_TIP_GOTOONLINEGAME, &LMVOfflineGameMediator::offerOnlineGame);
  on(NTF_GOTO_ONLINEGAME, &goOnline);
  on(NTF_COLSE_GTOONLINEDIALOG, [this] { goOnlineDialog_.reset(); });
}

void LMVOfflineGameMediator::onRegister() {
  remote().setReconnectSceneChange(false);
  letGoOfOnlineRoom();
  PlatformFunction::doReportPageEvent("进入单机场");
  onRemove();
  buildTable();
  setMenuVisible(MENU::kChat, false);
  showIdleTips(LAYER::kPage);
  buildGameNumber(gameNumberPosition());
  updateBlendState();
}

void LMVOfflineGameMediator::onRemove() {
  goOnlineDialog_.reset();
  takeDown();
  util::LMVMusicUtil::StopBackgroundMusic();
}

void LMVOfflineGameMediator::onMenuAction(MENU menu) {
  switch (menu) {
    case MENU::kReady:
      return onStartClick();
    case MENU::kPlayTuo:
    case MENU::kNoTuo:
      return chooseDaTuo(menu == MENU::kPlayTuo);
    case MENU::kBack:
      reportClick("游戏中-点击退出");
      return dispatchEvent(EVT_OFFLINE_GAME_EXIT);
    case MENU::kTableScreenChange:
      return turnScreen();
    case MENU::kWaterList:
      // No server keeps this table's score list: the table shows the wins it holds itself.
      reportClick("游戏中-点击流水");
      return dispatchEvent(NTF_SHOW_WATER_LIST_DIALOG);
    default:
      return LMVTableMediator::onMenuAction(menu);
  }
}

void LMVOfflineGameMediator::onStartClick() {
  if (profile::isShareEnabled() && !takeAllowance()) return;
  setAutoHu(false);
  setMenuVisible(MENU::kReady, false);
  startGame();
}

void LMVOfflineGameMediator::onGameContinue() {
  onClearTable();
  if (takeAllowance()) return startGame();
  setMenuVisible(MENU::kReady, true);
}

// Counts a hand against the day's allowance. Once that is used up, a player who can share is asked to, and does not
// play.
bool LMVOfflineGameMediator::takeAllowance() {
  auto& share = getModel<LMVShareModel>();
  const int hands = share.getOneDayOfflineTimes();
  if (hands > 0) share.setOneDayOfflineTimes(hands - 1);
  if (hands > 0 || hands == kUnlimitedHands || hands == LMVShareModel::kNoOfflineTimes) return true;
  if (!profile::isShareEnabled() || !storage().isLoggedIn || !remote().getIsOnline()) return true;
  dialogLayer_->add(makeView<LMVOfflineShareDialog>());
  return false;
}

// The computer players never raise.
void LMVOfflineGameMediator::chooseDaTuo(bool daTuo) {
  for (SEAT seat = kOwnSeat; seat < seats().getSeats(); ++seat) {
    const bool raises = daTuo && seat == kOwnSeat;
    dispatchEvent(NTF_SHOW_PLAYTUO_FLAG, {seat, raises});
    series().updateHasDaTuo(seats().getUserIdBySeat(seat), raises);
  }
  setMenuVisible(MENU::kPlayTuo, false);
  setMenuVisible(MENU::kNoTuo, false);
  dispatchEvent(EVT_OFFLINE_DEAL_GAME, appModel->getPlayType());
}

void LMVOfflineGameMediator::onOptionPlay(const __OPTION__& play) {
  dispatchEvent(NTF_ON_REMOVE_ACTION);
  dispatchEvent(NTF_OPTION_CLEAR);
  if (play.seat == kOwnSeat) game().remove({play.card});
  dispatchEvent(NTF_DEAL_CARD, {.seat = play.seat, .cardId = play.card, .shown = true});
}

void LMVOfflineGameMediator::onGameResult() {
  shopDialog_.reset();
  tickOnce(&LMVOfflineGameMediator::onAddResult, kResultDelay);
}

// The dialog is built for one orientation, so it waits for the screen.
void LMVOfflineGameMediator::onAddResult() {
  if (turning_) return tickOnce(&LMVOfflineGameMediator::onAddResult, 0);
  showResult(LAYER::kResult);
}

void LMVOfflineGameMediator::onUpdateHandDeck() {
  const auto revealed = game().getGameResult().revealed;
  for (SEAT seat = 1; seat < seats().getSeats(); ++seat) {
    dispatchEvent(NTF_UPDATE_USER_HANDCARDS, {.seat = seat, .melds = revealed.at(seat).hand});
  }
}

// One turn at a time: the end of a second would have the table built anew, and the hand would be lost.
void LMVOfflineGameMediator::turnScreen() {
  if (turning_ || !mayTurnScreen()) return;
  turning_ = true;
  tickOnce(&LMVOfflineGameMediator::endTurning, kLongestTurn);
  dispatchEvent(NTF_CLEAR_SCREEN_CHANGE_TIP);
  turnStoredDirection();
  dispatchEvent(NTF_SCREEN_DIR_CHANGE, storage().getSceneDirection());
}

// The hand goes on; only the cloth and the menu are built anew.
void LMVOfflineGameMediator::onScreenChange() {
  unTick(&LMVOfflineGameMediator::endTurning);
  endTurning();
  dialogLayer_->removeAllChildren();
  buildGameLayer();
  const auto visible = menu_->getMenuVisible();
  const bool autoHu = game().getClickAutoHu();
  buildMenu();
  menu_->screenChangeUpdate(visible);
  if (autoHu) setAutoHu(true);
  gameNumber_->setPosition(gameNumberPosition());
  if (idleTips_) idleTips_->setVisible(!isPortraitLayout());
}

void LMVOfflineGameMediator::onLeaveGame(std::optional<SCENE> scene) {
  if (scene == SCENE::kAttached) return openQuickGame();
  dispatchEvent(EVT_SCENE_CHANGE, scene.value_or(SCENE::kHall));
}

// After six in eleven of the player's wins.
void LMVOfflineGameMediator::offerOnlineGame() {
  if (util::LMVRandomUtil::RandomNumber(0, 10) >= 6 || getModel<LMVOfflineModel>().getLastWinner() != kOwnSeat) return;
  goOnlineDialog_.show(LAYER::kControllerDialog, makeView<LMVGotoOnlineGameDialog>());
}

}  // namespace quorvel
