/*
 * Fills three account prompts: a policy notice, a question on leaving the real-name form and a
 * customer service notice. Each sets its frame in initSize() and its text in initContent(). The
 * answers are buttons that raise an event, if any, and then close the prompt through thenClose().
 */
#include "widgets/prompts/account_dialogs.h"

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "model/local_storage_model.h"

namespace quorvel {
namespace {

// Whoever logs in next is asked for their own consent.
void switchAccount() {
  // The consent is withdrawn before the switch of login is announced.
  dispatchEvent(EVT_AGREE_PRIVACY, {.agreed = false});
  dispatchEvent(NTF_SWITCH_LOGIN);
}

}  // namespace

void LMVCloseGuestLoginDialog::initSize() { style_ = promptStyle(440, /*wide=*/true); }

void LMVCloseGuestLoginDialog::initContent() {
  // Neither the back key nor a blank touch dismisses the prompt, so the player has to answer with
  // a button.
  setUnCanClose(true);
  // The type must be one of these three, as no other value adds text or a button.
  switch (type_) {
    case kGuestLoginClosed:
      addLines("应相关政策要求，即日起关闭游客登录服务，", "请您选择其他方式进行游戏。", 30, 45);
      addButton(kYellowButton, "我知道了", midX(103), thenClose());
      break;
    case kGuestMayNotPlay:
      addLines("应相关政策要求，即日起游客账号将无法进", "行游戏，请您先升级账号或切换其他账号。", 30, 45);
      addButton(kBlueButton, "切换账号", midX(103, -143), thenClose(&switchAccount));
      addButton(kYellowButton, "升级账号", midX(103, 143), thenClose([] { dispatchEvent(NTF_ACCOUNT_UP); }));
      break;
    case kMinorMayNotPlay:
      addLines("应相关政策要求，实名认证信息未满18周岁的玩", "家无法进行游戏，达到18周岁后可进行游戏。", 28, 42);
      addButton(kYellowButton, "切换账号", midX(103), thenClose(&switchAccount));
      break;
  }
}

// Both lines share a left edge at x and stand 50 apart. The longer text for minors comes with a
// smaller size to fit.
void LMVCloseGuestLoginDialog::addLines(std::string_view first, std::string_view second, float size, float x) {
  addLine(first, size, {x, 275});
  addLine(second, size, {x, 225});
}

void LMVCloseRealNameTipDialog::initSize() { style_ = promptStyle(447, /*wide=*/true); }

void LMVCloseRealNameTipDialog::initContent() {
  addLine(type_ == kRegistration ? "不进行实名认证，将终止账号注册，" : "不进行实名认证，将终止账号升级，", 32,
          {77, 290});
  addLine("是否确定退出认证？", 32, {77, 231});
  addButton(kYellowButton, "退 出", midX(118, -139), thenClose([] { dispatchEvent(NTF_CLOSE_REALNAME); }));
  // Going on with the form raises no event; the prompt just closes.
  addButton(kBlueButton, "继续认证", midX(118, 147), thenClose());
}

void LMVGotoServiceDialog::initSize() { style_ = promptStyle(447, /*wide=*/true); }

void LMVGotoServiceDialog::initContent() {
  container_->add(dialogText("应Tarvek应用商店要求，暂不提供", 32), {.at = midX(250)});
  container_->add(dialogText("游戏客服功能，请联系Tarvek客服。", 32), {.at = midX(200)});
}

}  // namespace quorvel
