/*
 * Runs the table shared by the rooms that a server deals for: clock, menu, start and end of a
 * hand, and leaving. Menu clicks enter at onMenuAction, and those that need the server pass an
 * online check before onServerAction. A hand goes from onGameStart or onGameContinue through
 * onHandDealt to onGameResult, which has onAddResult show the result after a delay. Several
 * handlers work by sending notices that this same class listens to, so the order in which they are
 * sent matters. leaveTable takes everything down, but keeps the game state when the screen has
 * only turned.
 */
#include "table/mediators/server_table_mediator.h"

#include <fmt/format.h>

#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/ready_button.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "app/util/music.h"
#include "model/chat_model.h"
#include "model/continue_win_model.h"
#include "model/online_model.h"
#include "net/game/game_channel.h"
#include "table/mediators/table_layout.h"
#include "table/mediators/table_models.h"
#include "table/views/table/clock.h"
#include "table/views/table/game_menu.h"
#include "table/views/table_positions.h"
#include "widgets/toast.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

using namespace table;

constexpr int kMustDefend = 2;
constexpr int kSwitchIsFinal = 2;

// The name is used only in the click report; any other room type gives an empty string, and the
// report then ends with the play type.
std::string_view roomKindName() {
  switch (appModel->getRoomType()) {
    case ROOMTYPE::kMatched:
      return "经典场";
    case ROOMTYPE::kFriend:
      return "好友场";
    case ROOMTYPE::kEarnBean:
      return "赚豆场";
    default:
      return "";
  }
}

void sendSwitchCards() {
  // Exactly three cards must be chosen: two or four bring up the hint and nothing is sent.
  if (game().getSwitchCards().size() != 3) return toast("请选择三张牌");
  dispatchEvent(EVT_SWITCH_CARD, kSwitchIsFinal);
}

}  // namespace

void LMVServerTableMediator::listEventNames() {
  // The base class registers its notices first, and those of the server table are added to them.
  LMVTableMediator::listEventNames();
  listenToPlayers();
  on(NTF_LEAVE_GAME_END, &LMVServerTableMediator::onLeaveGame);
  on(NTF_HAND_DEALT, &LMVServerTableMediator::onHandDealt);
  on(NTF_REMOVE_ACTION, &LMVServerTableMediator::onRemoveAction);
  on(NTF_CLOCK_START, &LMVServerTableMediator::onClockStart);
  on(NTF_CLOCK_CLEAR, &LMVServerTableMediator::onClockClear);
  on(NTF_CLOCK_SHOW, [this] { clock_->setVisible(true); });
  on(NTF_AUTO, [this](bool on) { menu_->updateAuto(on); });
  on(NTF_SHOP_BUYPROPS, &LMVServerTableMediator::onQuickShop);
  on(NTF_SHOW_SHARE_EXP_DIALOG, [](int awardId) { dispatchEvent(EVT_OPEN_SHARE_EXP, awardId); });
  on(NTF_GAME_RESULT, [this] {
    // A result that comes while the status is still kPlaying is passed over.
    if (!statusIs(GameStatus::kPlaying)) onGameResult();
  });
  on(NTF_SHOW_START, [this](int hide) {
    // Zero shows the ready button and one hides it; any other value leaves it as it is.
    if (hide == 0 || hide == 1) setMenuVisible(MENU::kReady, hide == 0);
  });
  on(NTF_NOT_PLAY, [this](int reason) {
    if (reason == kMustDefend) onDefend();
  });
}

void LMVServerTableMediator::buildClockAndDefence(Point defence) {
  clock_.show(LAYER::kCards, LMVClock::create(), {.anchor = anchor::kCentre});
  // The defence sign is built hidden. onDefend shows it, and onAddResult hides it again at the end
  // of the hand.
  defence_.show(LAYER::kAboveCards, sprite("bg/bg_defend.png"), {.at = defence, .visible = false});
}

void LMVServerTableMediator::leaveTable() {
  clock_.reset();
  defence_.reset();
  chatCooldown_.reset();
  takeDown();
  users().clear();
  // What follows this return ends the game for good: the chat is wiped, the status goes to kNone
  // and the music stops. After a turn of the screen all three must survive for the rebuilt table.
  remote().setFirstEnter(false);
  // A turn of the screen rebuilds the table, and the game goes on.
  if (remote().getReconnectSceneChange()) return;
  getModel<LMVChatModel>().reset();
  remote().setGameStatus(GameStatus::kNone);
  util::LMVMusicUtil::StopBackgroundMusic();
}

void LMVServerTableMediator::onSceneExit() {
  // The notice goes out before the base class leaves the scene, while this table still stands.
  dispatchEvent(NTF_RESET_ENTER_ROOM);
  LMVTableMediator::onSceneExit();
}

void LMVServerTableMediator::onClearTable() {
  menu_->updateAuto(false);
  clearHand();
  getModel<LMVChatModel>().reset();
}

// What the last hand left closes, before the new hand's cards are dealt.
void LMVServerTableMediator::onHandDealt(const DealtHand& deal) {
  reportClick(fmt::format("开始游戏-{}{}", PlayTypeName[appModel->getPlayType()], roomKindName()));
  dispatchEvent(NTF_CLOSE_RESULT);
  dispatchEvent(NTF_CLEAR_COUNT_DOWN);
  // This comes back to onRemoveAction, which also makes the trusteeship button usable for the new
  // hand.
  dispatchEvent(NTF_REMOVE_ACTION);
  dispatchEvent(NTF_SHOW_START, kHideReadyButton);
  if (getModel<LMVContinueWinModel>().isHaveContinueWin() && deal.streakProtected) {
    dispatchEvent(NTF_SHOW_CONTINUEWIN_USING);
  }
  dispatchEvent(NTF_REFRESH_CONTINUEWIN_SHOW_INFO);
  dispatchEvent(NTF_SHOW_BANK_FLAG, deal.banker);
}

void LMVServerTableMediator::onGameStart() {
  // A second press on ready must not clear the table again or send another start while the player
  // is ready or playing.
  if (statusIs(GameStatus::kPlaying) || statusIs(GameStatus::kReady)) return;
  onClearTable();
  dispatchEvent(EVT_ONLINE_GAME_START);
  dispatchEvent(NTF_UPDATE_HEAP);
}

// Unlike onGameStart, this does not look at the status, so the table is cleared whatever state the
// game is in. It also hides the ready button itself, before the start event is sent.
void LMVServerTableMediator::onGameContinue() {
  onClearTable();
  dispatchEvent(NTF_UPDATE_HEAP);
  setMenuVisible(MENU::kReady, false);
  dispatchEvent(EVT_ONLINE_GAME_START);
}

void LMVServerTableMediator::onGameResult() {
  storage().setLocalPlayGameNum();
  // An open shop dialog is closed at once, while the rest of the cleaning up waits for
  // onAddResult.
  shopDialog_.reset();
  tickOnce(&LMVServerTableMediator::onAddResult, kResultDelay);
}

void LMVServerTableMediator::onAddResult() {
  menu_->updateAuto(false);
  menu_->setButtonEnabel(MENU::kTrusteeship, false);
  defence_->setVisible(false);
  dispatchEvent(NTF_OPTION_CLEAR);
  dispatchEvent(NTF_CLEAR_EAT_DIALOG);
  // NTF_REMOVE_ACTION would not do here: its handler switches the trusteeship button back on,
  // which was switched off a few lines above.
  dispatchEvent(NTF_ON_REMOVE_ACTION);
  // Open dialogs go before the result is put up, so none of them is left over it.
  dialogLayer_->removeAllChildren();
  showResult(LAYER::kDialog);
}

void LMVServerTableMediator::onRemoveAction() {
  dispatchEvent(NTF_ON_REMOVE_ACTION);
  menu_->setButtonEnabel(MENU::kTrusteeship, true);
}

void LMVServerTableMediator::onDefend() { defence_->setVisible(true); }

// The turn clock sits 46 units from the seat on both axes: a seat at (100, 200) puts it at (146,
// 246).
Point LMVServerTableMediator::clockPosition(SEAT seat) { return seatPosition(seat) + Point{46, 46}; }

void LMVServerTableMediator::onClockStart(const KKCLOCKINFO& clock) {
  // A negative seat has no position, so the running clock is left as it is.
  if (clock.seat < 0) return;
  Point position = clockPosition(clock.seat);
  // Other clocks than the turn clock stand further from the seat, and the one for the own seat is
  // centred across the stage instead.
  if (clock.type != KKCLOCKTYPE::kTurn) {
    position = seatPosition(clock.seat) + Point{558, kCentreClockRise};
    if (clock.seat == kOwnSeat) position.x = stage().centre().x;
  }
  clock_->start(clock.seconds, position, clock.type);
  // A clock of a type beyond kCentre runs unseen from the start, and NTF_CLOCK_SHOW can reveal it
  // later.
  if (clock.type > KKCLOCKTYPE::kCentre) clock_->setVisible(false);
}

void LMVServerTableMediator::onClockClear() { clock_->clear(); }

void LMVServerTableMediator::onMenuAction(MENU menu) {
  switch (menu) {
    case MENU::kBack:
      reportClick("游戏中-点击退出");
      // A player who is online goes through onExitClick; without a connection the table is left
      // for the hall directly.
      return remote().getIsOnline() ? onExitClick() : onLeaveGame(SCENE::kHall);
    case MENU::kChat:
      return openChat();
    case MENU::kTableScreenChange:
      return turnScreen();
    case MENU::kChangeThree:
      return sendSwitchCards();
    case MENU::kTrusteeship:
      reportClick("游戏中-点击托管");
      [[fallthrough]];
    case MENU::kCancelTrusteeship:
    case MENU::kReady:
    case MENU::kPlayTuo:
    case MENU::kNoTuo:
      // These five entries share one check, so nothing is sent or changed while offline. The
      // trusteeship click is reported even then.
      if (remote().checkOnline()) onServerAction(menu);
      return;
    default:
      return LMVTableMediator::onMenuAction(menu);
  }
}

void LMVServerTableMediator::onServerAction(MENU menu) {
  if (menu == MENU::kReady) return onGameStart();
  if (menu == MENU::kTrusteeship || menu == MENU::kCancelTrusteeship) return setTrusteeship(menu == MENU::kTrusteeship);
  // Only kPlayTuo and kNoTuo get this far, and without a game channel the choice is dropped.
  if (const auto channel = getModel<LMVOnlineModel>().getGameChannel()) channel->doPlayTuo(menu == MENU::kPlayTuo);
}

void LMVServerTableMediator::setTrusteeship(bool on) {
  menu_->setButtonEnabel(MENU::kTrusteeship, !on);
  // The event counts the other way round from the flag: 0 switches trusteeship on and 1 switches
  // it off.
  dispatchEvent(EVT_AUTO, on ? 0 : 1);
}

void LMVServerTableMediator::turnScreen() {
  // The hint is cleared even when the turn is then refused.
  dispatchEvent(NTF_CLEAR_SCREEN_CHANGE_TIP);
  if (!mayTurnScreen() || !game().getCanScreenChange()) return;
  // The new direction is stored before the scene change, so the table that is rebuilt can already
  // go by it.
  turnStoredDirection();
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kGame);
}

}  // namespace quorvel
