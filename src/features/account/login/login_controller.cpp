#include "features/account/login/login_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/held.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "app/util/text.h"
#include "engine/base/log.h"
#include "features/account/login/change_server_dialog.h"
#include "features/account/login/guest_login_tip_dialog.h"
#include "features/account/login/switch_account_dialog.h"
#include "features/account/login/version_dialog.h"
#include "model/guide_real_name_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "net/web/online_params.h"
#include "net/web/results/account.h"
#include "net/web/web_manager.h"
#include "widgets/prompts/account_dialogs.h"
#include "widgets/waiting_layer.h"

namespace quorvel {

namespace {

constexpr float kWeChatAuthSeconds = 3;

// What the channel's real-name check found.
enum Verified : int { kMinor = 0, kAdult = 1, kRefused = 2, kSkipped = 3 };

// Where the channel keeps the accounts, every wish to log in goes to it instead.
bool handedToChannel() {
  if (profile::isSDKAccountEnabled()) PlatformFunction::channelSdkLogin();
  return profile::isSDKAccountEnabled();
}

const char* faultOf(const std::string& account, const std::string& password) {
  if (account.empty()) return "用户名不能为空";
  if (HasSpecialChars(account)) return "用户名不能包含空格或特殊字符";
  if (password.empty()) return "密码不能为空";
  if (HasSpecialChars(password)) return "密码不能包含空格或特殊字符";
  return nullptr;
}

bool validateLogin(const std::string& account, const std::string& password) {
  logInfo("LoginController >>> 客户端登录校验");
  const char* fault = faultOf(account, password);
  if (fault) dispatchEvent(NTF_LOGIN_VALIDATE_FALIED, {.message = fault});
  return !fault;
}

void askWeChat() {
  LMVConnectingLayer::getInstance()->show("认证中，请稍后...", kWeChatAuthSeconds);
  PlatformFunction::doWeChatAuth(NTF_WECHAT_LOGIN_AUTH);
}

bool isAuthorised(const KKWECHATAUTH& auth) {
  LMVConnectingLayer::getInstance()->hide();
  if (auth.failed) toast("微信授权失败，请稍后重试。");
  return !auth.failed;
}

void onVerifiedResult(int result) {
  auto& guide = getModel<LMVGuideRealNameModel>();
  const bool duringLogin = guide.getLoginRealName();
  if (result == kMinor || result == kAdult) {
    reportClick(fmt::format("实名认证成功{}{}", duringLogin ? "登录" : "", result == kMinor ? "未成年" : "成年"));
    guide.setRealNameSucceed(true, duringLogin);
    if (result == kMinor) dispatchEvent(NTF_SHOW_ACCOUNT_ERROR, kMinorMayNotPlay);
  } else if (result == kRefused || result == kSkipped) {
    guide.setRealNameSucceed(false, duringLogin);
    if (duringLogin && profile::isOpenRealNameApi()) dispatchEvent(NTF_SHOW_REALNAME_GUIDE, 0);
    if (duringLogin && (result == kRefused || app->onlineParams().getForceRealnameSdk()))
      dispatchEvent(NTF_SWITCH_LOGIN);
  }
  guide.setLoginRealName(false);
}

}  // namespace

void LMVLoginController::listEventNames() {
  on(EVT_AUTO_LOGIN, [this] {
    if (!handedToChannel()) doAutoLogin();
  });
  on(EVT_COMMON_LOGIN, [this](const AccountLogin& login) {
    if (!handedToChannel()) doCommonLogin(login.username, login.password);
  });
  on(EVT_GUEST_LOGIN, [this] {
    if (!handedToChannel()) doGuestLogin();
  });
  on(EVT_CHSNNEL_LOGIN, &LMVLoginController::doChannelSdkLogin);
  // Above the settings dialog, whose hidden gesture asks for it.
  on(EVT_OPEN_CHANGE_SERVER, [] { openView<LMVChangeServerDialog>(LAYER::kControllerDialog); });
  on(EVT_OFFER_VERSION_UPDATE, [](const DialogLayer& at) { at.layer.add(makeView<LMVVersionDialog>()); });
  on(EVT_OPEN_SWITCH_ACCOUNT,
     [](const ViewHold& hold) { hold.held.show(LAYER::kControllerDialog, makeView<LMVSwitchAccountDialog>()); });
  on(EVT_OPEN_GUEST_TIP, [] { LMVGuestLoginTipDialog::open(LAYER::kControllerDialog); });
  on(EVT_SHOW_SPLASH_ACCOUNT_BAR,
     [](const ViewHold& hold) { hold.held.show(LAYER::kMenu, makeView<LMVSwitchAccountDialog>()); });
  on(EVT_OPEN_SPLASH_GUEST_TIP, [] { LMVGuestLoginTipDialog::open(LAYER::kMenu); });
  on(EVT_WECHAT_LOGIN_AUTH, askWeChat);
  on(NTF_WECHAT_LOGIN_AUTH, &LMVLoginController::onWechatAuth);
  on(NTF_WECHAT_LOGIN_CODE_AUTH, &LMVLoginController::onWechatCodeAuth);
  on(EVT_VERIFIED_RESULT, onVerifiedResult);
  on(NTF_PERMISSIONS_COMPLETE, &LMVLoginController::onPermissionsComplete);
  on(NTF_RESET_ON_LOGIN, &LMVLoginController::resetOnLogin);
  listCompletionEvents();
  listRegistrationEvents();
}

auto LMVLoginController::completionOf(LOGIN_TYPE kind) {
  return whileAlive([this, kind](const LMVLoginResult& result) {
    kind == kLoginWeChat ? onWeChatLoginComplete(result) : onLoginComplete(result, kind);
  });
}

template <class Send>
void LMVLoginController::doWeChatLogin(std::string_view logText, Send send) {
  logInfo("LoginController >>> {}", logText);
  if (loggingIn_) return;
  executeLogin();
  app->webManager().reset();
  send(app->webManager(), completionOf(kLoginWeChat));
  dispatchEvent(NTF_LOGIN_BEGIN);
}

void LMVLoginController::doAutoLogin() {
  logInfo("LoginController >>> 自动登录");
  if (loggingIn_) return;
  const auto& storage = getModel<LMVLocalStorageModel>();
  const bool firstStart = storage.getLoginType() == kLoginNone && storage.getLocalGameNum() < 1;
  const bool guestInHall = storage.getLastLoginType() == kLoginGuest && currentScene() == SCENE::kHall;
  if (firstStart || guestInHall) {
    dispatchEvent(NTF_SWITCH_LOGIN);
  } else if (!storage.isGuestEnabled()) {
    doStoredLogin();
  } else if (PlatformFunction::isEmulator()) {
    dispatchEvent(NTF_ACCOUNT_LOGIN);
  } else {
    doGuestLogin();
  }
}

void LMVLoginController::doStoredLogin() {
  const auto& storage = getModel<LMVLocalStorageModel>();
  if (storage.getLoginType() == kLoginWeChat) {
    const std::string token = storage.getWeChatVerifyToken();
    if (token.empty()) return PlatformFunction::doWeChatAuth(NTF_WECHAT_LOGIN_AUTH);
    doWeChatLogin("微信验证登录", [&](LMVWebManager& web, auto done) { web.doWeChatVerifyLogin(token, done); });
  } else if (storage.getLoginType() == kLoginToken) {
    if (storage.getVerifyToken().empty()) return PlatformFunction::doAppleLogin();
    app->webManager().doVerifyTokenLogin(storage.getVerifyTokenUserId(), storage.getVerifyToken(),
                                         completionOf(kLoginToken));
  } else if (storage.hasRecordLogin()) {
    doCommonLogin(storage.getRecordUserName(), storage.getRecordPassword());
  } else {
    dispatchEvent(NTF_ACCOUNT_LOGIN);
  }
}

void LMVLoginController::doGuestLogin() {
  logInfo("LoginController >>> 游客登录");
  if (std::exchange(loggingIn_, true)) return;
  showWaiting();
  executeLogin();
  app->webManager().reset();
  app->webManager().doGuestLogin(completionOf(kLoginGuest));
  dispatchEvent(NTF_LOGIN_BEGIN);
}

void LMVLoginController::doCommonLogin(std::string account, std::string password) {
  logInfo("LoginController >>> 账号登录[account={}]", account);
  if (loggingIn_) return;
  if (!validateLogin(account, password)) return logInfo("LoginController >>> 客户端登录校验失败");
  showWaiting();
  loggingIn_ = true;
  executeLogin(std::move(account), std::move(password));
  app->webManager().reset();
  app->webManager().doCommonLogin(account_, password_, completionOf(kLoginAccount));
  dispatchEvent(NTF_LOGIN_BEGIN);
}

void LMVLoginController::doChannelSdkLogin(const ChannelLogin& login) {
  getModel<LMVGuideRealNameModel>().setLoginRealName(true);
  dispatchEvent(NTF_SWITCH_LOGIN_FINISH);
  logInfo("LoginController::doChannelSdkLogin");
  if (loggingIn_) return;
  showWaiting();
  executeLogin();
  app->webManager().doChannelSdkLogin(login.token, login.ssoid, completionOf(kLoginChannel));
}

void LMVLoginController::onWechatAuth(const KKWECHATAUTH& auth) {
  if (!isAuthorised(auth)) return;
  doWeChatLogin("微信登录",
                [&](LMVWebManager& web, auto done) { web.doWeChatLogin(auth.refreshToken, auth.openId, done); });
}

void LMVLoginController::onWechatCodeAuth(const KKWECHATAUTH& auth) {
  if (!isAuthorised(auth)) return;
  doWeChatLogin("微信登录", [&](LMVWebManager& web, auto done) { web.doWeChatCodeLogin(auth.code, done); });
}

void LMVLoginController::onPermissionsComplete(int result) {
  auto& storage = getModel<LMVLocalStorageModel>();
  storage.setAgreePrivacy(true);
  app->initWebDeviceId();
  const bool online = storage.isLoggedIn && getModel<LMVRemoteModel>().getIsOnline();
  if (!online && result == 0) dispatchEvent(EVT_AUTO_LOGIN);
}

void LMVLoginController::executeLogin(std::string account, std::string password) {
  account_ = std::move(account);
  password_ = std::move(password);
}

// An empty reply never reaches its completion, so this is all that frees the next attempt.
void LMVLoginController::resetOnLogin() { loggingIn_ = registering_ = upgrading_ = false; }

}  // namespace quorvel
