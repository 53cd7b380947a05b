#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "engine/base/log.h"
#include "features/account/login/login_controller.h"
#include "features/account/login/refresh_after_login.h"
#include "model/experience_model.h"
#include "model/guide_real_name_model.h"
#include "model/local_storage_model.h"
#include "model/online_model.h"
#include "model/raradire_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/scene_model.h"
#include "model/share_model.h"
#include "model/shop_model.h"
#include "model/sign_model.h"
#include "model/user_model.h"
#include "net/web/results/account.h"
#include "net/web/results/config.h"
#include "net/web/web_manager.h"
#include "widgets/prompts/account_dialogs.h"
#include "widgets/waiting_layer.h"

namespace quorvel {

namespace {

constexpr int kWeChatTokenExpired = 15;
constexpr int kGuestLoginsClosed = 1015;
constexpr float kSecondsBeforeTasks = 1.5f;

LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }

void enterHall() {
  if (currentScene() != SCENE::kHall) dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall);
}

void leaveLoginScreens() {
  if (!profile::isMustLoginEnterHall()) enterHall();
  dispatchEvent(NTF_DO_BACK_EVENT);
}

void barAccount(REALNAMETIP why) {
  dispatchEvent(EVT_REMOVE_ALL_CHILDREN);
  dispatchEvent(NTF_SHOW_ACCOUNT_ERROR, why);
}

void reportRefusal(const LMVLoginResult& result) {
  dispatchEvent(NTF_LOGIN_VALIDATE_FALIED,
                {result.code, result.reason.empty() ? "登录失败，请重新登录" : result.reason});
}

bool isKnownMinor(const KKREALNAMEINFO& realName) {
  return (realName.state == kRealNameUnderReview || realName.state == kRealNameRegistered) && !realName.adult;
}

bool mustRegisterFirst(const KKREALNAMEINFO& realName) {
  return demandsRealName(realName.level) && (realName.needsRegistration() || realName.state == kRealNameUnknown);
}

void askForRealName() {
  dispatchEvent(EVT_REMOVE_ALL_CHILDREN);
  if (!getModel<LMVExperienceModel>().isOpenEnable()) return dispatchEvent(EVT_REALNAME_REGISTER);
  dispatchEvent(EVT_REALNAME_REGISTER, kFormWithAllowance);
  dispatchEvent(EVT_EXPMODE_INFO);
}

void setRejoiningTable(bool rejoining) {
  getModel<LMVRemoteModel>().setReconnectJoinTable(rejoining);
  getModel<LMVRemoteModel>().setReconnectSceneChange(rejoining);
}

void storeWaitingTable(const LMVLoginResult& result) {
  auto& rooms = getModel<LMVRoomModel>();
  rooms.setCurrentRoomId(result.roomId);
  if (rooms.hasRoomInfo(result.roomId)) appModel->setPlayType(rooms.getPlayType(result.roomId));
  appModel->setRoomType(static_cast<ROOMTYPE>(result.roomType));
}

void storePlayer(const LMVLoginResult& result) {
  auto& users = getModel<LMVUserModel>();
  auto& session = getModel<LMVRemoteModel>();
  users.setMyUserInfo(result.user);
  session.setSession(result.sessionKey);
  users.setAuthLevel(result.authLevel);
  getModel<LMVRaradireModel>().setIsRaradire(false);
  getModel<LMVRaradireModel>().setForceRaradire(result.forceRaradire);
  session.setShareURL(result.shareUrl);
  users.setMygameInfo(result.gameInfo);
  getModel<LMVSignModel>().setSigned(result.isSigned);
  session.setConnInfo(result.gameServer);
  getModel<LMVOnlineModel>().reset();
}

bool deservesRealNameAward(const KKREALNAMEINFO& realName) {
  if (profile::isCustomizedVersion()) return getModel<LMVGuideRealNameModel>().getCanShowRealNameAward();
  return realName.state != kRealNameRegistered;
}

void storeOfflineAllowance(const LMVMyConfigResult& result) {
  if (!result.succeeded()) return;
  getModel<LMVShareModel>().saveOneDayOfflineTimes(result.offlineFreeGames);
  getModel<LMVShareModel>().setOfflineAwardNum(result.addOfflineFreeGames);
}

void reportPlayerOption(const PlayerOptionReport& report) {
  logInfo("LoginController >>> 上报玩家操作  sDes={}", report.descontent);
  app->webManager().doReportPlayerOption(report.eventId, report.descontent,
                                         [id = report.eventId](const LMVWebResult& result) {
                                           if (result.succeeded()) storage().savePlayerOption(id);
                                         });
}

void reportOfferShown(const OfferShownReport& report) {
  logInfo("LoginController >>> 上报破产礼包信息");
  app->webManager().doReportShowBuyFunc(report.type, report.count, report.productid, report.giftsId, nullptr);
}

}  // namespace

void LMVLoginController::listCompletionEvents() {
  on(EVT_DO_LOGIN_V2, &LMVLoginController::loginResultV2);
  on(NTF_LOGIN_FINISH, &LMVLoginController::onAfterLogin);
  on(NTF_SHOW_ACCOUNT_ERROR, [](int why) { openView<LMVCloseGuestLoginDialog>(LAYER::kDialog, why); });
  on(NTF_GET_MYCONFIG, [] { app->webManager().doGetMyConfig(storeOfflineAllowance); });
  on(EVT_SAVE_LOGININFO, [this] { storage().setRecordLogin(account_, password_); });
  on(NTF_REPORT_PLAYEROPT, reportPlayerOption);
  on(NTF_REPORT_SHOWBUYFUNC, reportOfferShown);
}

void LMVLoginController::onLoginComplete(const LMVLoginResult& result, LOGIN_TYPE kind) {
  logInfo("LoginController >>> 登录完成[code={}]", result.code);
  hideWaiting();
  loggingIn_ = false;
  if (result.succeeded()) {
    dispatchEvent(NTF_SWITCH_LOGIN_FINISH);
    PlatformFunction::doReportPageEvent("登录完成");
    storage().setGuest(kind == kLoginGuest);
    dispatchEvent(NTF_DO_BACK_EVENT);
    loginResult(result, kind);
    rememberAccount(result);
  } else if (result.code == kGuestLoginsClosed && kind == kLoginGuest && !profile::isSDKAccountEnabled()) {
    leaveLoginScreens();
    barAccount(kGuestLoginClosed);
  } else {
    PlatformFunction::doReportPageEvent("登录失败");
    reportRefusal(result);
    if (currentScene() == SCENE::kSplash || currentScene() == SCENE::kHall) dispatchEvent(NTF_SWITCH_LOGIN);
  }
}

void LMVLoginController::onWeChatLoginComplete(const LMVLoginResult& result) {
  logInfo("LoginController >>> 微信登录完成[code={}]", result.code);
  hideWaiting();
  loggingIn_ = false;
  if (result.succeeded()) {
    dispatchEvent(NTF_SWITCH_LOGIN_FINISH);
    storage().setGuest(false);
    dispatchEvent(NTF_DO_BACK_EVENT);
    loginResult(result, kLoginWeChat);
    storage().setWeChatVerifyToken(result.weChatVerifyToken);
  } else {
    reportRefusal(result);
    if (result.code == kWeChatTokenExpired || currentScene() == SCENE::kSplash) dispatchEvent(NTF_SWITCH_LOGIN);
  }
}

void LMVLoginController::rememberAccount(const LMVLoginResult& result) {
  const KKUSERINFO& user = result.user;
  storage().setRecordLogin(account_, password_);
  if (!storage().isGuestEnabled()) {
    storage().saveRecordAccountInfo({.accountName = account_,
                                     .password = password_,
                                     .nickname = user.nickname,
                                     .userId = user.userId,
                                     .avatarUrl = user.avatarUrl,
                                     .avatar = user.avatar});
  }
  const std::string userId = std::to_string(user.userId);
  if (storage().getLocalUserId() != userId) getModel<LMVShopModel>().setBuyGiftTime(0);
  storage().setLocalUserId(userId);
}

// The first stage: forgets the last player, and turns away or holds up those whom the service's rules name.
void LMVLoginController::loginResult(const LMVLoginResult& result, LOGIN_TYPE kind) {
  getModel<LMVUserModel>().reset();
  getModel<LMVRemoteModel>().setRealNameData({});
  storage().isLoggedIn = secondStageDue_ = false;
  leaveLoginScreens();

  getModel<LMVRemoteModel>().setRealname(result.openRealName);
  getModel<LMVUserModel>().setUserRealnameInfo(result.realName);
  storage().setLoginType(kind);
  if (kind == kLoginToken) storage().setVerifyToken(result.verifyToken, std::to_string(result.user.userId));
  if (kind == kLoginGuest && !profile::isSDKAccountEnabled()) return barAccount(kGuestMayNotPlay);
  if (isKnownMinor(result.realName)) return barAccount(kMinorMayNotPlay);

  secondStageDue_ = true;
  loginResultV1(result);
  getModel<LMVExperienceModel>().setStatus(result.experienceStatus);
  getModel<LMVExperienceModel>().setLeftTime(result.experienceLeftTime);
  mustRegisterFirst(result.realName) ? askForRealName() : loginResultV2();
}

void LMVLoginController::loginResultV1(const LMVLoginResult& result) {
  tableWaits_ = result.isPlay == 1;
  getModel<LMVRoomModel>().setListRoomInfo(result.rooms);
  setRejoiningTable(tableWaits_);
  if (tableWaits_) storeWaitingTable(result);
  storePlayer(result);
  if (deservesRealNameAward(result.realName)) storage().setCanGetRealNameAward(true);
}

// The second stage: the player is in.
void LMVLoginController::loginResultV2() {
  if (!std::exchange(secondStageDue_, false)) return;
  if (profile::isMustLoginEnterHall()) enterHall();
  storage().isLoggedIn = true;
  dispatchEvent(NTF_LOGIN_FINISH);
  tickOnce(
      "tasks", [] { dispatchEvent(EVT_QUERY_TASKINFO, {.issilent = true}); }, kSecondsBeforeTasks);
  refreshAfterLogin();
}

// Runs twice for each login: after the web server's answer, and after the game server's.
void LMVLoginController::onAfterLogin() {
  if (tableWaits_) {
    setRejoiningTable(true);
  } else if (currentScene() == SCENE::kGame) {
    enterHall();
  }
  dispatchEvent(NTF_MY_INFO_UPDATE);
}

}  // namespace quorvel
