#include "features/account/login/common_error_controller.h"

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/util/profile.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "net/web/web_result.h"
#include "net/web/web_view.h"
#include "widgets/prompts/error_dialogs.h"
#include "widgets/waiting_layer.h"

namespace quorvel {

namespace {

constexpr int kConnectionGivenUp = -11;
constexpr int kTimedOut = -102;

// The loading screen shows its own login bar when there is no hall without a login.
bool keepsQuiet() { return currentScene() == SCENE::kSplash && profile::isMustLoginEnterHall(); }

std::string_view textOf(int code) {
  switch (code) {
    case kWebDeviceFrozen:
      return "因您存在严重违规行为，该设备被冻结无法继续游戏，如有疑问请在大厅点击设置->反馈转人工客服。";
    case kWebAccountFrozen:
      return "因您存在违规行为或超过6个月未登录游戏，该账号被冻结无法登录，如有疑问请在大厅点击设置->反馈转人工客服。";
    case kWebNetworkError:
    case kTimedOut:
      return "哎呀，网络实在太差啦，多试几次吧！";
    case kWebSessionExpired:
      return "您离开的太久啦，重新登录一下吧！";
    case kConnectionGivenUp:
      return currentScene() == SCENE::kGame ? "网络出问题啦，请重新连接。" : "网络出问题啦，请重新登录。";
    default:
      return {};
  }
}

}  // namespace

void LMVCommonErrorController::listEventNames() {
  on(EVT_COMMON_ERROR, &LMVCommonErrorController::onCommonError);
  on(NTF_USER_RELOGIN, &LMVCommonErrorController::onLoginElsewhere);
  on(NTF_TIP_WEB_ERROR, &LMVCommonErrorController::onNetworkProblem);
  on(NTF_CLOSE_WEB_TIP, &LMVCommonErrorController::closeWebTip);
  on(NTF_SHOW_COMMON_TIP, [](const std::string& text) { toast(text); });
}

// An offline game is not disturbed, unless the sender insists by giving no code.
void LMVCommonErrorController::onCommonError(int code) {
  if (code != 0 && appModel->getRoomType() == ROOMTYPE::kOffline) return;
  onError(code == 0 ? kWebNetworkError : code);
  dispatchEvent(NTF_COMMON_ERROR);
}

void LMVCommonErrorController::onError(int code) {
  hideWaiting();
  dispatchEvent(NTF_RESET_ON_LOGIN);
  if (!keepsQuiet()) onErrorMessage(code);
}

void LMVCommonErrorController::onErrorMessage(int code) {
  const std::string_view text = textOf(code);
  if (text.empty()) return;
  const auto dialog = makeView<LMVNetErrorDialog>();
  if (code == kConnectionGivenUp && currentScene() == SCENE::kGame) {
    dialog->showReconnect(text);
  } else if (code == kConnectionGivenUp || code == kWebSessionExpired) {
    dialog->showLogin(text);
  } else {
    dialog->showError(text);
  }
  show(dialog);
}

void LMVCommonErrorController::onLoginElsewhere() {
  X5WebViewUtil::getInstance()->closeWebView();
  show(makeView<LMVRegisterDialog>());
  getModel<LMVLocalStorageModel>().isLoggedIn = false;
  getModel<LMVRemoteModel>().setIsOnline(false);
}

void LMVCommonErrorController::onNetworkProblem() {
  keepsQuiet() ? closeWebTip() : show(makeView<LMVTipGotoSetDialog>());
}

void LMVCommonErrorController::show(const NodePtr& dialog) {
  closeWebTip();
  dialog_ = dialog;
  addAboveLayers(dialog);
}

void LMVCommonErrorController::closeWebTip() {
  if (const NodePtr dialog = std::exchange(dialog_, {}).lock()) dialog->removeFromParent();
}

}  // namespace quorvel
