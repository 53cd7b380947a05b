/*
 * Turns a click on a bar's button into its action. onMenuClick folds the open panels, finds the id
 * in kActions, reports the click, checks the row's needs and then runs its function. Those
 * functions are plain pointers that know nothing of the mediator, so the activity centre, which
 * needs the mediator's hold, is handled after the table.
 */
#include "features/hall/page/top_bar_mediator.h"

#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/fetch_mode.h"
#include "app/events/hall.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "model/lobby.h"
#include "model/lookup.h"
#include "model/task_model.h"
#include "widgets/view.h"

namespace quorvel {

using namespace lobby;

namespace {

// Bits that a row combines with |, so kOnline | kNoOtherDialog is 3 and onMenuClick tests each one
// with &. A new need must take the next free bit, 4.
enum Needs : unsigned { kNothing = 0, kOnline = 1, kNoOtherDialog = 2 };

// One row for each button. An empty report sends no statistics, and a null act leaves the action
// to onMenuClick.
struct MenuAction {
  MENU id;
  std::string_view report;
  unsigned needs;
  // A lambda in the table may capture nothing, or it would not convert to this pointer.
  void (*act)();
};

void openFreeBeans() {
  dispatchEvent(EVT_ONLY_INVITED_INFO);
  dispatchEvent(EVT_QUERY_TASKINFO, {.tasktype = kFreeBeanTasks, .isopen = true});
}

void openComeBackGifts() {
  dispatchEvent(EVT_COMEBACK_GIFTS_ASKED);
  dispatchEvent(EVT_QUERY_COMEBACK_GIFTS, false);
}

void playOffline() {
  setSeatsFor(PLAYTYPE::kQuorvel);
  // The seats, room type and rule set are settled before the scene changes, so that the game
  // screen finds them chosen.
  dispatchEvent(EVT_PICK_ROOM_TYPE, ROOMTYPE::kOffline);
  dispatchEvent(EVT_PICK_RULE_SET, PLAYTYPE::kQuorvel);
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kGame);
}

void playForBeans() {
  setSeatsFor(PLAYTYPE::kQuorvel);
  dispatchEvent(EVT_COMMON_JOIN_ROOM, {PLAYTYPE::kQuorvel, ROOMTYPE::kEarnBean});
}

void goBack() {
  const SCENE scene = currentScene();
  // The range test relies on the order in which SCENE declares its values: a scene added after
  // kRoomLevel counts as a page unless it is excluded here as kAttachedGame is.
  const bool isPage = scene == SCENE::kNone || (scene >= SCENE::kRoomLevel && scene != SCENE::kAttachedGame);
  // The collection is its own last scene after a turn of the screen, and must still lead away.
  const bool toCollection = lastScene() == SCENE::kPlayCollection && scene != SCENE::kPlayCollection;
  // A page entered from the collection goes back there and other pages go to the hall. A scene
  // that is not a page is asked for again itself.
  dispatchEvent(EVT_SCENE_CHANGE, !isPage ? scene : toCollection ? SCENE::kPlayCollection : SCENE::kHall);
}

void turnScreen() {
  const SCREENDIR direction = turned(storage().getSceneDirection());
  // Stored before the event goes out, so a listener that reads the storage already finds the new
  // direction.
  storage().setSceneDirection(direction);
  dispatchEvent(NTF_SCREEN_DIR_CHANGE, direction);
}

// clang-format off
const std::vector<MenuAction> kActions{
    {MENU::kOffline, "大厅-点击单机", kOnline, playOffline},
    {MENU::kEarnBean, "大厅-点击赚豆场", kOnline, playForBeans},
    {MENU::kFriendRoom, "大厅-点击好友房", kOnline, [] { dispatchEvent(EVT_SCENE_CHANGE, SCENE::kFriend); }},
    {MENU::kBack, "", kNothing, goBack},
    {MENU::kHallScreenChange, "大厅-点击横竖屏切换", kNothing, turnScreen},
    {MENU::kMore, "大厅-点击更多", kNothing, [] { dispatchEvent(NTF_MORE_CLICK); }},
    {MENU::kWelfare, "大厅-点击福利", kNothing, [] { dispatchEvent(NTF_WELFARE_CLICK); }},

    {MENU::kHead, "大厅-点击头像", kOnline, [] { dispatchEvent(EVT_GET_SHOPINFO, kOpensUserCentre); }},
    {MENU::kSetting, "大厅-点击设置", kNoOtherDialog, [] { dispatchEvent(EVT_OPEN_SETTINGS); }},
    {MENU::kHelp, "", kNoOtherDialog, [] { dispatchEvent(EVT_OPEN_HELP); }},
    {MENU::kService, "大厅-点击客服", kNothing, [] { dispatchEvent(NTF_QZ_SERVICE_DIALOG); }},
    {MENU::kQrcode, "大厅-点击二维码", kNoOtherDialog, [] { dispatchEvent(EVT_OPEN_QRCODE); }},
    {MENU::kMail, "大厅-点击邮件", kOnline | kNoOtherDialog, [] { dispatchEvent(EVT_MAIL_UPDATE_LIST, kFetchAndOpen); }},

    {MENU::kShop, "大厅-点击商城", kOnline, [] { dispatchEvent(EVT_GET_SHOPINFO, std::nullopt); }},
    {MENU::kExchange, "大厅-点击兑换", kOnline | kNoOtherDialog, [] { dispatchEvent(EVT_OPEN_EXCHANGE_PANEL); }},
    {MENU::kFirstCharge, "", kOnline | kNoOtherDialog, [] { dispatchEvent(EVT_OPEN_FIRST_CHARGE); }},
    {MENU::kOneYuan, "大厅-点击一元购", kOnline | kNoOtherDialog, [] { dispatchEvent(EVT_OPEN_ONE_YUAN); }},
    {MENU::kDailyCard, "大厅-点击日卡", kNothing, [] { dispatchEvent(EVT_OPEN_DAILY_CARD); }},
    {MENU::kWeekCard, "大厅-点击周卡", kNothing, [] { dispatchEvent(EVT_GET_WEEK_CARD_INFO, kFetchAndOpen); }},
    {MENU::kRedPacket, "大厅-点击迎新红包", kOnline, [] { dispatchEvent(EVT_QUERY_REDPACKET_DETAILINFO, false); }},

    {MENU::kSign, "", kOnline | kNoOtherDialog, [] { dispatchEvent(EVT_GET_SIGNINFO, std::nullopt); }},
    {MENU::kFreeBean, "大厅-点击领豆", kOnline, openFreeBeans},
    {MENU::kInvite, "大厅-点击红包", kOnline, [] { dispatchEvent(EVT_INVITED_INFO); }},
    {MENU::kActivity, "大厅-点击活动", kOnline, nullptr},  // in the bar's hold, below
    {MENU::kComeBack, "大厅-点击回归有礼", kOnline, openComeBackGifts},
    {MENU::kTask, "大厅-点击任务", kOnline, [] { dispatchEvent(EVT_QUERY_OPEN_TASK); }},
    {MENU::kContinueWinRank, "大厅-点击周连胜榜", kOnline, [] { dispatchEvent(EVT_QUERY_CONTINUEWIN_RANK, 0); }},
};
// clang-format on

}  // namespace

void LMVTopBarMeditor::onMenuClick(MENU id) {
  // Any click folds both panels, except that a panel's own button does not send it the hide event:
  // its row sends the click event that the panel answers itself.
  if (id != MENU::kMore) dispatchEvent(NTF_MORE_HIDE);
  if (id != MENU::kWelfare) dispatchEvent(NTF_WELFARE_HIDE);
  // That page's own mediator joins a room, and one join is enough.
  if (id == MENU::kEarnBean && currentScene() == SCENE::kPlayCollection) return;

  const MenuAction* action = findBy(kActions, &MenuAction::id, id);
  // An id without a row ends here without a report, but the panels have been folded by then.
  if (!action) return;
  // Reported before the online check, so a click made without a connection is counted too.
  if (!action->report.empty()) reportClick(std::string(action->report));
  if ((action->needs & kOnline) && !checkOnline()) return;
  // Cleared only once the online check has passed, so a refused click leaves the open dialogs as
  // they are.
  if (action->needs & kNoOtherDialog) dialogs_->removeAllChildren();
  if (action->act) return action->act();
  if (id == MENU::kActivity) dispatchEvent(EVT_FETCH_ACTIVITY_CENTRE, activities_);
}

}  // namespace quorvel
