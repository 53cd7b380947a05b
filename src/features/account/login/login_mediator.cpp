#include "features/account/login/login_mediator.h"

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/minigames.h"
#include "app/events/rooms.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "features/account/login/account_dialogs.h"
#include "model/attached_game_model.h"
#include "model/remote_model.h"
#include "widgets/toast.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {

namespace {

constexpr int kSessionRefused = 1004;
constexpr int kAccountRefused = 1007;

}  // namespace

void LMVLoginMediator::listEventNames() {
  on(NTF_LOGIN_BEGIN, &LMVLoginMediator::onLoginBegin);
  on(NTF_LOGIN_FINISH, &LMVLoginMediator::onLoginFinish);
  on(NTF_LOGIN_VALIDATE_FALIED, &LMVLoginMediator::onLoginFailed);
  on(EVT_CHSNNEL_LOGINERROR, &LMVLoginMediator::onChannelLoginError);
  on(EVT_REMOVE_ALL_CHILDREN, &LMVLoginMediator::removeAllDialog);
  on(NTF_ACCOUNT_USERRULE, PlatformFunction::showPrivacyAgreement);
  on(NTF_DELETEGUEST_PROMPT, [this] { showDialog(makeView<LMVDeleteGuestPromptDialog>()); });
  on(NTF_ACCOUNT_UP_PROMPT, [this] {
    removeAllDialog();
    showDialog(makeView<LMVAccountUpPromptDialog>());
  });
  on(NTF_ACCOUNT_UP, [this] {
    removeAllDialog();
    showDialog(makeView<LMVGuestAccountUpDialog>());
  });
  on(NTF_ACCOUNT_RESISTER, [this] {
    removeAllDialog();
    showDialog(makeView<LMVAccountResisterDialog>());
  });
  on(NTF_ACCOUNT_LOGIN, [this] {
    removeAllDialog();
    showAccountLogin();
  });
}

void LMVLoginMediator::onRegister() { dialogLayer_.show(LAYER::kControllerDialog, Layer::create()); }

void LMVLoginMediator::onRemove() { dialogLayer_.reset(); }

void LMVLoginMediator::onLoginBegin() {
  showWaiting();
  getModel<LMVAttachedGameModel>().setAttachedGameConfig({});
  dispatchEvent(NTF_UPDATE_HALL_ATTACH);
}

void LMVLoginMediator::onLoginFinish() {
  hideWaiting();
  removeAllDialog();
  if (getModel<LMVRemoteModel>().getReconnectJoinTable()) dispatchEvent(EVT_RECCONE);
}

void LMVLoginMediator::onLoginFailed(const Failure& failure) {
  const int code = failure.code.value_or(kWebNoCode);
  recoverFrom(code);
  if (PlatformFunction::getNetType() == 0) {
    dispatchEvent(NTF_TIP_WEB_ERROR);
  } else if (isCommonError(code) || code == kWebDeviceFrozen) {
    dispatchEvent(EVT_COMMON_ERROR, code);
  } else {
    toast(failure.message);
  }
}

void LMVLoginMediator::recoverFrom(int code) {
  if (code == kAccountRefused) {
    removeAllDialog();
    showAccountLogin();
  } else if (code == kSessionRefused) {
    profile::isSDKAccountEnabled() ? dispatchEvent(EVT_AUTO_LOGIN) : showAccountLogin();
  } else {
    dispatchEvent(NTF_WEB_INIT_ERROR);
  }
}

void LMVLoginMediator::onChannelLoginError(const std::string& message) {
  toast(message);
  hideWaiting();
  getModel<LMVRemoteModel>().setIsOnline(false);
  dispatchEvent(NTF_SWITCH_LOGIN);
}

// One at a time: a dialog that is open stays.
void LMVLoginMediator::showAccountLogin() {
  hideWaiting();
  if (accountLogin_ || !dialogLayer_) return;
  accountLogin_.show(*dialogLayer_, makeView<LMVAccountLoginDialog>());
}

void LMVLoginMediator::showDialog(const NodePtr& dialog) {
  if (dialogLayer_) dialogLayer_->add(dialog);
}

void LMVLoginMediator::removeAllDialog() {
  if (dialogLayer_) dialogLayer_->removeAllChildren();
}

}  // namespace quorvel
