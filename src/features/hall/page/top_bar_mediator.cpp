/*
 * Connects the lobby's events to the bars and dialogs that its screens share. listEventNames binds
 * the handlers, and onRegister builds the views: an empty dialog layer first, then the header with
 * the user card in the hall, or a titled top bar in other scenes. Many handlers only pass an event
 * on, often with one of the holds, so that the feature which owns the view can put it there.
 * Resetting a hold takes its view away, which is how onRemove clears the screen.
 */
#include "features/hall/page/top_bar_mediator.h"

#include "app/core/app_main.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/bingo.h"
#include "app/events/hall.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "features/hall/page/header_layer.h"
#include "features/hall/page/top_layer.h"
#include "model/auto_pop_model.h"
#include "model/lobby.h"
#include "net/web/online_params.h"
#include "widgets/tip_dialog.h"
#include "widgets/waiting_layer.h"

namespace quorvel {

using namespace lobby;

namespace {

// Scenes without a case get an empty title. The hall needs none, since onRegister gives it the
// header instead of a top bar.
const char* titleOf(SCENE scene) {
  switch (scene) {
    case SCENE::kLevel:
      return appModel->getRoomType() == ROOMTYPE::kOffline ? "单机场" : "更多玩法";
    case SCENE::kRoomLevel:
      return "场次选择";
    case SCENE::kAttached:
      return "小游戏";
    case SCENE::kStore:
      return "商城";
    case SCENE::kTask:
      return "任务";
    case SCENE::kContinueWinRank:
      return "周连胜榜";
    case SCENE::kPlayCollection:
      return "玩法合集";
    case SCENE::kFriend:
      return "私人场";
    default:
      return "";
  }
}

void nextPopUp() { getModel<LMVAutoPopModel>().doNextAutoPopPanel(); }

void autoShowRealName() {
  const KKREALNAMEINFO record = users().getUserRealnameInfo();
  const bool due = users().getRealNameLevelPlantform() == 0 && profile::isRealNameEnabled() &&
                   app->onlineParams().getRealNameLevel() != 0 && record.needsRegistration();
  // With nothing to show, the pop-up queue has to be moved on from here, because no dialog will
  // close to do it.
  if (!due) return nextPopUp();
  PlatformFunction::doReportPageEvent("实名认证弹窗");
  // The queue goes on when the dialog closes.
  dispatchEvent(NTF_REALNAME_REGISTER);
}

}  // namespace

void LMVTopBarMeditor::listEventNames() {
  listBarEvents();
  listDialogEvents();
  listShopEvents();
}

void LMVTopBarMeditor::listBarEvents() {
  on(NTF_MENU_CLICK, &LMVTopBarMeditor::onMenuClick);
  on(NTF_SCENE_EXIT, [this] {
    // Clearing comes first: the other way round, onRemove could take away views that handlers of
    // the enter event had just put in these holds.
    onRemove();
    dispatchEvent(EVT_SCENE_ENTER);
  });
  on(NTF_MODIFY_INFO, [] { dispatchEvent(EVT_MAIL_UPDATE_COUNT); });
  on(NTF_MAIL_UPDATE_COUNT, [this] {
    // The header is shown only in the hall, so in other scenes this hold is empty and the event is
    // ignored.
    if (header_) header_->menu().updateMailUnReadNum();
  });
  on(NTF_UPDATA_BET, [this] {
    if (header_) header_->menu().updateBet();
  });
  on(NTF_OPEN_TASK, [] { dispatchEvent(EVT_SCENE_CHANGE, SCENE::kTask); });
  on(NTF_OPEN_CONTINUEWIN_RANK, [] { dispatchEvent(EVT_SCENE_CHANGE, SCENE::kContinueWinRank); });
}

void LMVTopBarMeditor::listDialogEvents() {
  on(NTF_TOPBAR_TIP_SHOW, [](const std::string& text) { toast(text); });
  on(NTF_HALL_TIPDIALOG,
     [this](const TipRequest& tip) { tipDialog_.show(LAYER::kDialog, makeView<LMVTipDialog>(tip)); });
  on(NTF_CLOSE_TIPDIALOG, [this] { tipDialog_.reset(); });
  on(NTF_SWITCH_LOGIN, [this] { dispatchEvent(EVT_OPEN_SWITCH_ACCOUNT, {loginBar_}); });
  on(NTF_SWITCH_LOGIN_FINISH, [this] { loginBar_.reset(); });
  on(NTF_GUESTLOGIN_TIP, [] { dispatchEvent(EVT_OPEN_GUEST_TIP); });
  on(NTF_SHOW_USER_CENTER_PANEL, [this] {
    // Empties the layer but keeps it, because the user centre is opened on that same layer.
    dialogs_->removeAllChildren();
    dispatchEvent(EVT_OPEN_USER_CENTRE, {*dialogs_});
  });
  // Above the settings dialog, whose hidden gesture asks for it.
  on(NTF_CHANGE_SERVER, [] { dispatchEvent(EVT_OPEN_CHANGE_SERVER); });
  on(NTF_AUTOSHOW_REALNAME, [] { autoShowRealName(); });
  on(NTF_AUTOSHOW_ACTIVITY, [this] { dispatchEvent(EVT_AUTOSHOW_ACTIVITY, activities_); });
  // A link of the in-app web page may name an activity.
  on(NTF_OPEN_ACTIVITY_PANEL, [this](int activityId) {
    dispatchEvent(EVT_OPEN_ACTIVITY_CENTRE, {activities_, activityId});
  });
  on(NTF_SHOW_DIZIR_LAYER, [] { dispatchEvent(EVT_OPEN_DIZIR_LAYER); });
  on(NTF_HALL_BANKSHARE, [] { dispatchEvent(EVT_OFFER_BANKRUPT_SHARE); });
  on(EVT_GET_FRIEND_ROOMINFO_COMPLETE, [this] {
    hideWaiting();
    dispatchEvent(NTF_REMOVE_NOTICE_DIALOG);
    dispatchEvent(EVT_OPEN_ROOM_INFO, {*dialogs_});
  });
}

void LMVTopBarMeditor::listShopEvents() {
  on(NTF_OPEN_SHOPPING, [](int tab) {
    // These dialogs are told to close before the store opens. The hall-bet event below opens the
    // store without closing them.
    for (const Event<> close :
         {NTF_CLOSE_SIGN, NTF_CLOSE_DIZIR_LAYER, NTF_CLOSE_FREEPLAYCARD_DIALOG, NTF_CLOSE_MONTHCARD_DIALOG}) {
      dispatchEvent(close);
    }
    dispatchEvent(EVT_OPEN_STORE, tab);
  });
  on(NTF_OPEN_SHOPPING_HALL_BET, [](int tab) { dispatchEvent(EVT_OPEN_STORE, tab); });
  on(NTF_SHOP_BUYPROPS, &LMVTopBarMeditor::openBuyDialog);
  on(NTF_QUICK_SHOP, &LMVTopBarMeditor::openBuyDialog);
  // A purchase, or a link that leads elsewhere, closes what the hall opened for it.
  on(NTF_CLOSE_HALL_DIALOG, [this] {
    buyDialog_.reset();
    // Empties the hold itself and leaves the shared pointer in place, so a feature that was handed
    // the pointer earlier still refers to the same hold.
    activities_->reset();
  });
  on(NTF_SHOP_PROPTIP, [this](int propId) { dispatchEvent(EVT_OPEN_PROP_TIP, {*dialogs_, propId}); });
  on(NTF_BUYPROP_SUCCESS, [](const std::string& text) { blackToast(text); });
  on(NTF_OPEN_EXCHANGEPANEL, [] { dispatchEvent(EVT_OPEN_EXCHANGE_PANEL); });
  on(NTF_QUICK_EXCHANGE, [](QuickExchange asked) { dispatchEvent(EVT_OPEN_QUICK_EXCHANGE, asked); });
}

// One at a time.
void LMVTopBarMeditor::openBuyDialog(const std::string& productId) {
  // A request that arrives while the hold is full is dropped, not queued, and its product id is
  // lost.
  if (!buyDialog_) dispatchEvent(EVT_OFFER_PROPS_PACK, {buyDialog_, productId});
}

void LMVTopBarMeditor::onRegister() {
  // Registering again starts from empty holds, so views from an earlier registration do not stay
  // beside the new ones.
  onRemove();
  // The layer is needed in every scene and not only in the hall, because handlers and onMenuClick
  // dereference dialogs_ without a check.
  dialogs_.show(LAYER::kControllerDialog, Layer::create());
  if (currentScene() != SCENE::kHall) return onCreateTopLayer(titleOf(currentScene()));

  header_.show(LAYER::kMenu, makeView<LMVHeaderLayer>());
  dispatchEvent(EVT_SHOW_USER_CARD, {userCard_});
}

void LMVTopBarMeditor::onRemove() {
  for (Held<>* view : {&dialogs_, &topBar_, &loginBar_, &tipDialog_, &buyDialog_}) view->reset();
  // Held<LMVHeaderLayer> is another type than Held<>, so the header cannot join the list of
  // pointers above.
  header_.reset();
  userCard_.reset();
}

void LMVTopBarMeditor::onCreateTopLayer(std::string_view title) {
  // The two views are different types, and the explicit NodePtr gives both branches of the
  // conditional a common one.
  topBar_.show(LAYER::kNotice,
               isPortraitLayout() ? NodePtr(makeView<LMVTopLayerVertical>(title)) : makeView<LMVTopLayer>(title));
}

}  // namespace quorvel
