/*
 * Runs the table of online rooms: it adds the room's score line, clocks, offers and ways of
 * leaving to the shared server table. onRegister resets, builds the table and then the labels,
 * which later handlers move and recolour. Leaving takes two steps: a wish is stored in the room
 * model, and onLeaveGame reads it to choose the next room or scene. The button for exchanging
 * three cards and the game's canSelectCard flag are kept in step, and clearing the table relies on
 * that flag.
 */
#include "table/mediators/online_game_mediator.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/core/app_main.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/bingo.h"
#include "app/events/fetch_mode.h"
#include "app/events/minigames.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "app/platform/platform_function.h"
#include "app/util/number_text.h"
#include "app/util/profile.h"
#include "model/continue_win_model.h"
#include "model/dizir_model.h"
#include "model/online_model.h"
#include "net/game/game_service.h"
#include "table/mediators/table_layout.h"
#include "table/mediators/table_models.h"
#include "table/views/dialogs/introduce_dialogs.h"
#include "table/views/dialogs/quit_game_dialog.h"
#include "table/views/table/clock.h"
#include "table/views/table/game_layer.h"
#include "table/views/table/game_menu.h"
#include "widgets/prompts/table_dialogs.h"
#include "widgets/toast.h"

namespace quorvel {
namespace {

using namespace table;

constexpr int kEarnIntroductions = 4;

std::string withCap(std::string text) {
  // A cap of zero or less means that there is none to show, and the text is returned unchanged.
  const int cap = rooms().getCurrentRoomInfo().max_mult;
  return cap > 0 ? fmt::format("{} 封顶:{}倍", text, config::getCalculateMoney(cap)) : text;
}

std::string baseScoreText(int base) {
  // The room's name is shown only if there are at least two matched rooms to tell apart. With a
  // base of 100, a room named A reads "A 底分:100" among several and "底分:100" when it is the only
  // one.
  const bool oneOfSeveral = rooms().getListRoomInfo(appModel->getPlayType(), ROOMTYPE::kMatched).size() >= 2;
  return withCap(fmt::format("{}底分:{}", oneOfSeveral ? rooms().getCurrentRoomInfo().roomname + " " : "", base));
}

std::string roomText() {
  const PKROOM room = rooms().getCurrentRoomInfo();
  if (!isIn(ROOMTYPE::kEarnBean)) return baseScoreText(room.base);
  return withCap(fmt::format("{}赢+{}，输不扣豆", room.roomname, room.base));
}

void introduceEarnRoom() {
  const int visits = storage().getEnterEarnGameCount();
  // The count is read before it is raised, so stored counts 0 to 3 open the introduction, and from
  // the fifth visit on it stays closed.
  if (visits < kEarnIntroductions) dispatchEvent(EVT_OPEN_EARN_INTRODUCTION);
  storage().setEnterEarnGameCount(visits + 1);
}

void celebrateWinStreak() {
  if (!LMVContinueWinModel::isHaveContinueWin() || game().getGameResult().winSeat != kOwnSeat) return;
  constexpr int kOpen = 0, kReached = 1;
  std::optional<KKCONTINUEWINTASKINFO> newest;
  for (const KKCONTINUEWINTASKINFO& task : getModel<LMVContinueWinModel>().getContinueWinTaskData()) {
    // Relies on the tasks being listed in the order in which they are reached: the search stops at
    // the first open one, and the last reached before it is kept.
    if (task.status == kOpen) break;
    if (task.status == kReached) newest = task;
  }
  // The target must equal the present streak, or an old task would be celebrated after every
  // further win. With targets 3 and 5 reached, a streak of 5 is celebrated and a streak of 6 is
  // not.
  if (newest && newest->target == users().getMyDisplayedInfo().winStreak && !newest->award.empty()) {
    dispatchEvent(NTF_SHOW_CONTINUEWIN_TASK_COMPLETE, *newest);
  }
}

void changeTable() {
  // Having exactly the minimum is enough to change tables. The click is reported in either case.
  if (users().getMyDisplayedInfo().money <
      rooms().getRoomInfoMin(appModel->getPlayType(), appModel->getRoomType()).money_min) {
    dispatchEvent(NTF_GAME_BANKRUPTCY, true);
  } else {
    dispatchEvent(EVT_CHANGE_TABLE, appModel->getPlayType());
  }
  reportClick("点击换桌按钮");
}

}  // namespace

void LMVOnlineGameMediator::listEventNames() {
  LMVServerTableMediator::listEventNames();
  listenToTips();
  listenToClocks();
  listenToOffers();
  on(NTF_CLEAR_TABLE, [this] {
    onClearTable();
    gameLayer_->updateGameDesc();
    dispatchEvent(NTF_CLOSE_DIZIR_LAYER);
  });
  on(NTF_XUELIU_RESULT, &LMVOnlineGameMediator::onXueLiuResult);
  on(NTF_ROOM_BASE_SCORE_CHANGE, [this](int base) { baseScore_->setText(baseScoreText(base)); });
  on(NTF_SHOW_MENU_CHANGE, [] {
    dispatchEvent(NTF_SHOW_MENU, {MENU::kChangeTable});
    reportClick("展示换桌按钮");
  });
}

void LMVOnlineGameMediator::listenToClocks() {
  // A function and not a number, so that the height is worked out when a clock starts and follows
  // the seat's position at that time. The handlers capture it by copy, because they outlive this
  // method.
  const auto landscapeY = [] { return seatPosition(kOwnSeat).y + kCentreClockRise; };
  on(NTF_CLOCK_READY, &LMVOnlineGameMediator::onReceiveReady);
  // Upright, between the two buttons of the choice: a little higher it would stand over the room's line.
  on(NTF_CLOCK_PLAYTUO_START, [this, landscapeY](int seconds) {
    clock_->start(seconds, onCentreLine(landscapeY(), 534), KKCLOCKTYPE::kCentre);
  });
  on(NTF_CLOCK_SWITCH_CARD, [this, landscapeY](int seconds) {
    clock_->start(seconds, onCentreLine(landscapeY() + 100, 612), KKCLOCKTYPE::kCentre);
  });
}

void LMVOnlineGameMediator::onRegister() {
  onRemove();
  // A scene change caused by a reconnect is no new visit, so it is neither marked as a first entry
  // nor reported.
  if (!remote().getReconnectSceneChange()) {
    remote().setFirstEnter(true);
    PlatformFunction::doReportPageEvent("进入联网场");
  }
  dispatchEvent(EVT_GET_CHEST_PROGRESS);
  storage().setRecentlyGameType();
  buildTable();
  buildClockAndDefence(onCentreLine(50, 145));
  // Comes after buildTable because the labels belong to a table that is already standing.
  buildLabels();
  showIdleTips(LAYER::kPage);
  if (isIn(ROOMTYPE::kEarnBean)) introduceEarnRoom();
  dispatchEvent(EVT_GET_ALMS_INFO);
}

void LMVOnlineGameMediator::onRemove() {
  baseScore_.reset();
  buyGiftDialog_.reset();
  getModel<DizirModel>().setHidden(false);
  leaveTable();
  getModel<LMVOnlineModel>().setPreBaseScore(-1);
}

void LMVOnlineGameMediator::buildLabels() {
  baseScore_.show(LAYER::kPage, label(roomText(), 28), {.at = onCentreLine(isFourSeatTable() ? 382 : 540, 668)});
  // Anchored at its left edge 30 right of the centre, the same place that onSchedule uses as its
  // minimum.
  buildGameNumber(onCentreLine(540, 668) + Point{30, 0}).setAnchor(anchor::kLeft);
  updateBlendState();
}

void LMVOnlineGameMediator::updateBlendState() {
  // The score label stands for both labels here: buildLabels creates the two before it calls this,
  // and onRemove drops the score label before it leaves the table.
  if (!baseScore_) return;
  blendLabel(*baseScore_, isPortraitLayout());
  blendLabel(*gameNumber_, isPortraitLayout());
}

void LMVOnlineGameMediator::onSchedule(bool shown) {
  LMVServerTableMediator::onSchedule(shown);
  if (!plays(PLAYTYPE::kXiangxiang)) return;
  // The score line moves 60 to the left only while the hand number is shown beside it; otherwise
  // it returns to the centre.
  const bool sharesLine = shown && series().getCurGameNum() >= 0;
  baseScore_->setX(stage().centre().x - (sharesLine ? 60 : 0));
  // A long room name pushes the number aside.
  gameNumber_->setX(std::max(stage().centre().x + 30, baseScore_->boundingBox().right() + 12));
}

// The exchange of three cards ends with its hand, also when a rejoin finds that hand over: its button and clock go.
void LMVOnlineGameMediator::onClearTable() {
  // Read before the base class clears the table, so that it tells about the hand that is ending.
  const bool exchanging = game().getCanSelectCard();
  defence_->setVisible(false);
  LMVServerTableMediator::onClearTable();
  hint_.reset();
  if (!exchanging) return;
  setMenuVisible(MENU::kChangeThree, false);
  onClockClear();
  dispatchEvent(NTF_CLEAR_CHANGE_THREE_ACTION);
}

void LMVOnlineGameMediator::onDefend() {
  LMVServerTableMediator::onDefend();
  dispatchEvent(NTF_HIDE_WEI_CANNT_ENTER);
}

// The clock goes to the one seat that the others wait for.
void LMVOnlineGameMediator::onReceiveReady() {
  const std::vector<SEAT> ready = seats().getReadySeats();
  // With seats 0, 1 and 3 of four ready, one is missing and the loop moves the clock to seat 2.
  // With two or more missing the loop does not run and the clock stays where it is.
  const auto missing = seats().getSeats() - std::ssize(ready);
  if (missing == 0) onClockClear();
  for (SEAT seat = kOwnSeat; missing == 1 && seat < seats().getSeats(); ++seat) {
    if (std::ranges::count(ready, seat) == 0) onSetReadyPos(seat);
  }
}

void LMVOnlineGameMediator::onSetReadyPos(SEAT seat) { clock_->setPos(clockPosition(seat)); }

void LMVOnlineGameMediator::onGameResult() {
  LMVServerTableMediator::onGameResult();
  dialogLayer_->removeAllChildren();
  // Turning the screen is allowed again one unit later than kResultDelay.
  tickOnce(
      "allow turning", [] { game().setCanScreenChange(true); }, kResultDelay + 1);
}

void LMVOnlineGameMediator::onAddResult() {
  dispatchEvent(NTF_REMOVE_NOTICE_DIALOG);
  dispatchEvent(NTF_CLOSE_WEEKCARD);
  // Passing false folds the menu without ending trusteeship, so a player on it stays on it for the
  // next hand of the series.
  if (plays(PLAYTYPE::kXiangxiang) && !series().getGameOver()) onClearMenuShringHide(false);
  LMVServerTableMediator::onAddResult();
  celebrateWinStreak();
}

void LMVOnlineGameMediator::onXueLiuResult() {
  dialogLayer_->removeAllChildren();
  defence_->setVisible(false);
  dispatchEvent(NTF_SHOW_MENU, {.menu = MENU::kChangeTable, .hide = true});
}

void LMVOnlineGameMediator::onSetMenuVisible(const KKMENUSHOW& change) {
  LMVServerTableMediator::onSetMenuVisible(change);
  // Ties the right to choose cards to the visible button. onClearTable reads this flag to learn
  // whether an exchange was going on.
  if (change.menu == MENU::kChangeThree) game().setCanSelectCard(!change.hide);
}

void LMVOnlineGameMediator::onClearMenuShringHide(bool endTrusteeship) {
  LMVServerTableMediator::foldMenu();
  if (!menu_) return;
  if (endTrusteeship && game().getAuto()) setTrusteeship(false);
  // Has to be noted before hideMoreAward changes the answer. onMenuAction opens the awards only if
  // they were hidden before the fold, so a click on the button while they are open leaves them
  // closed.
  moreAwardWasHidden_ = !menu_->isShowMoreAward();
  menu_->hideMoreAward();
}

bool LMVOnlineGameMediator::sortsAroundWaitingCard() const {
  return !plays(PLAYTYPE::kBloodFlow) && LMVServerTableMediator::sortsAroundWaitingCard();
}

void LMVOnlineGameMediator::onMenuAction(MENU menu) {
  switch (menu) {
    case MENU::kMoreAward:
      reportClick("游戏中-点击更多福利");
      if (moreAwardWasHidden_) menu_->showMoreAward();
      return;
    case MENU::kAttachedGames:
      return leaveForAttachedGames();
    case MENU::kChangeTable:
      return changeTable();
    case MENU::kWaterList:
      reportClick("游戏中-点击流水");
      return app->gameService().SendWater();
    default:
      // Offers get the click first, and the base class then receives it as well.
      onOfferClick(menu);
      return LMVServerTableMediator::onMenuAction(menu);
  }
}

void LMVOnlineGameMediator::onExitClick() {
  // A player who has given up counts as out of the hand and may leave like one between hands.
  const bool inHand =
      (statusIs(GameStatus::kPlaying) || statusIs(GameStatus::kSwitchCards)) && !remote().getSelfGiveUp();
  if (inHand && rooms().getCanEscape(appModel->getPlayType(), ROOMTYPE::kMatched)) {
    dialogLayer_->add(makeView<LMVEscapeDialog>());
  } else if (inHand) {
    dialogLayer_->add(makeView<LMVCannotEscapeDialog>());
  } else if (profile::isAttachedGameEnabled() || profile::isH5GameEnabled()) {
    dialogLayer_->add(makeView<LMVQuitGameDialog>());
  } else {
    dispatchEvent(EVT_LEAVE_GAME);
  }
}

void LMVOnlineGameMediator::leaveForAttachedGames() {
  if (statusIs(GameStatus::kPlaying) && !remote().getSelfGiveUp()) return toast("您正在游戏中，不能离开房间");
  // Has to be set before either way of leaving, because onLeaveGame looks at it first. Without a
  // connection that method is called directly, and the kHall given to it goes unused while this
  // flag is set.
  rooms().setLeaveGameByAttach(true);
  if (!remote().getIsOnline()) return onLeaveGame(SCENE::kHall);
  dispatchEvent(EVT_LEAVE_GAME);
}

void LMVOnlineGameMediator::onLeaveGame(SCENE scene) {
  if (rooms().getLeaveGameByAttach()) {
    dispatchEvent(EVT_ATTACHED_GAME_CONFIG, kFetchOrGoHome);
    // Cleared once used, or the next ordinary exit would lead to the attached games too.
    return rooms().setLeaveGameByAttach(false);
  }
  const LeaveGameType next = rooms().getLeaveGameType();
  // The wish is read and cleared in one go, so it steers a single exit.
  rooms().setLeaveGameType(LeaveGameType::kNone);
  if (next == LeaveGameType::kJoinEarnRoom) {
    seats().setSeats(3);
    // The earn-bean rooms are rooms of rule set 7.
    dispatchEvent(EVT_COMMON_JOIN_ROOM, {PLAYTYPE::kQuorvel, ROOMTYPE::kEarnBean});
  } else if (next == LeaveGameType::kChangeTable) {
    // Both types are set before the event, which carries no arguments of its own to name the room.
    appModel->setPlayType(rooms().getChangePlayType());
    appModel->setRoomType(ROOMTYPE::kMatched);
    dispatchEvent(EVT_QUICK_JOIN_ROOM);
  } else if (scene == SCENE::kAttached) {
    openQuickGame();
  } else {
    dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall);
  }
}

}  // namespace quorvel
