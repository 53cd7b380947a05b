#include "features/account/login/refresh_after_login.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/fetch_mode.h"
#include "app/events/hall.h"
#include "app/events/minigames.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/platform/check_update.h"
#include "app/util/package_loader.h"
#include "app/util/profile.h"
#include "app/util/reader_writer.h"
#include "app/util/settings.h"
#include "features/account/login/local_notification.h"
#include "model/attached_game_model.h"
#include "model/auto_pop_model.h"
#include "model/config_model.h"
#include "model/continue_win_model.h"
#include "model/local_storage_model.h"
#include "model/mail_model.h"
#include "model/shop_model.h"
#include "model/week_card_model.h"
#include "net/socket/connect_proxy.h"
#include "net/web/results/config.h"
#include "net/web/web_manager.h"

namespace quorvel {

namespace {

constexpr int kActivitiesAfterLogin = 3;
constexpr int kStreakAfterLogin = -1;
constexpr const char* kAttachedIconsKey = "AttachedGameIconsLoaded";

void refreshBelongings() {
  dispatchEvent(EVT_GET_EARN_INFO, {.isSilent = true});
  dispatchEvent(EVT_GET_PROPS_INFO, true);
  dispatchEvent(EVT_GET_CHEST_PROGRESS);
  LMVLocalNotification::getInstance()->start();
  getModel<LMVMailModel>().reset();
  dispatchEvent(EVT_MAIL_UPDATE_LIST, kFetchSilently);
}

// The first of the pop-ups offers a new version.
void restartPopUps() {
  auto& popUps = getModel<LMVAutoPopModel>();
  popUps.resetPopInfo();
  if (app->checkUpdate().haveNewVerionUpdate() && profile::isAutoUpdateEnabled()) {
    popUps.doNextAutoPopPanel();
  } else {
    popUps.skipOneAutoPop();
  }
}

void refreshPurchases() {
  getModel<LMVWeekCardModel>().reset();
  dispatchEvent(EVT_GET_WEEK_CARD_INFO, kFetchSilently);
  dispatchEvent(EVT_QUERY_REDPACKET);
  dispatchEvent(EVT_COMMON_CHECK_DELIVER);
}

void refreshHall() {
  dispatchEvent(NTF_GET_MYCONFIG);
  dispatchEvent(NTF_REMOVE_NOTICE_DIALOG);
  getModel<LMVShopModel>().setLimitPurchaseList({});
  dispatchEvent(NTF_GET_PREFERCFG);
  dispatchEvent(NTF_GET_RECOMMEND_TYPE);
  dispatchEvent(NTF_GET_ACTIVITYINFO, kActivitiesAfterLogin);
  dispatchEvent(NTF_UPDATE_HALL_PLAYTYPE_BTN);
}

// The pictures of the mini-game buttons, once for each install.
void fetchAttachedIcons() {
  auto& games = getModel<LMVAttachedGameModel>();
  if (games.getIconLoader() || util::LMVReaderWriter::LoadBooleanFromXML(kAttachedIconsKey, false)) return;
  auto loader = PackageLoader::create();
  loader->setSuccessCallback([](int) {
    util::LMVReaderWriter::SaveBooleanToXML(kAttachedIconsKey, true);
    getModel<LMVAttachedGameModel>().setIconLoader(nullptr);
  });
  loader->setErrorCallback(
      [](PackageLoader::ErrorCode, int) { getModel<LMVAttachedGameModel>().setIconLoader(nullptr); });
  games.setIconLoader(loader);
  loader->downloadAsync(ATTACHED_ICONS_URL);
}

void refreshOffers() {
  dispatchEvent(NTF_RESET_SHOPINFO);
  dispatchEvent(NTF_GET_SHOP_INFO, kFetchSilently);
  dispatchEvent(EVT_ATTACHED_GAME_CONFIG, kFetchSilently);
  fetchAttachedIcons();
  dispatchEvent(NTF_RESET_MONTHCARD_BTN);
  dispatchEvent(EVT_QUERY_MONTHCARD_INFO, kFetchSilently);
  dispatchEvent(NTF_RESET_FREEPLAYCARD_BTN);
  dispatchEvent(EVT_QUERY_FREEPLAYCARD_INFO, kFetchSilently);
  dispatchEvent(EVT_QUERY_SHAREINFO);
  dispatchEvent(EVT_REALNAME_POP_NUM);
}

void refreshWinStreak() {
  dispatchEvent(EVT_GET_CONTINUEWIN_WEEK_INFO, kStreakAfterLogin);
  getModel<LMVContinueWinModel>().setShowRecoverMaxWin(true);
  getModel<LMVContinueWinModel>().setHasClickRecoverDefault(false);
}

void storeGiftLimits(const LMVGameConfigResult& result) {
  if (result.succeeded()) getModel<LMVConfigModel>().setSuperGiftsPopCount(result.giftsLimit);
}

}  // namespace

void refreshAfterLogin() {
  refreshBelongings();
  app->connectProxy().DoConnect();
  restartPopUps();
  refreshPurchases();
  // A guest or the channel's login goes on as a guest device; an own account, WeChat or a saved token logs in as
  // itself next time, where the next automatic login would otherwise try a guest login.
  const LOGIN_TYPE kind = getModel<LMVLocalStorageModel>().getLoginType();
  if (kind == kLoginGuest || kind == kLoginChannel) getModel<LMVLocalStorageModel>().setGuest(true);
  refreshHall();
  refreshOffers();
  refreshWinStreak();
  dispatchEvent(NTF_UPDATA_BET);
  dispatchEvent(NTF_UPDATE_RIGHT_BTN);
  app->webManager().doGetGameConfig(storeGiftLimits);
}

}  // namespace quorvel
