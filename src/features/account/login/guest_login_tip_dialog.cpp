#include "features/account/login/guest_login_tip_dialog.h"

#include "app/events/account.h"
#include "app/platform/platform_function.h"
#include "features/account/login/switch_account_dialog.h"

namespace quorvel {

namespace {

struct Layout {
  Size size;
  float left;
  float firstLineDepth;
  Point recommendation;
  float guestY;
  float accountY;
};
constexpr Layout kLandscape{{666, 505}, 60, 95, {58, 140}, 182, 82};
constexpr Layout kPortrait{{612, 545}, 33, 95, {33, 163}, 210, 96};
Layout layout() { return oriented(kLandscape, kPortrait); }

constexpr float kTextSize = 26;
constexpr float kLinePitch = 38;
constexpr const char* kLines[] = {"亲爱的玩家，您正选择游客模式登录游戏。",
                                  "该模式游戏下游戏数据(包含付费数据)在更换设", "备时无法转移！",
                                  "为了您的账号和虚拟财产安全，我们强烈", "建议您使用微信或通行证登录。"};

}  // namespace

void LMVGuestLoginTipDialog::open(LAYER layer) {
  PlatformFunction::doReportPageEvent("游客登录提示弹窗");
  openView<LMVGuestLoginTipDialog>(layer);
}

void LMVGuestLoginTipDialog::initSize() {
  style_ = {.size = layout().size, .frame = DialogFrame::kLeaf, .title = "", .showTitle = false};
  setName("GuestLoginTipDialog");
}

void LMVGuestLoginTipDialog::initContent() {
  float y = dialogHeight() - layout().firstLineDepth + kLinePitch;
  for (const char* line : kLines) {
    container_->add(dialogText(line, kTextSize),
                    {.at = Point{layout().left, y -= kLinePitch}, .anchor = anchor::kBottomLeft});
  }
  container_->add(dialogText("Kestu游戏运营团队", kTextSize),
                  {.at = Point{dialogWidth() - 80, y - 42}, .anchor = anchor::kBottomRight});

  const auto stayGuest = [this] {
    dispatchEvent(EVT_GUEST_LOGIN);
    finish();
  };
  const auto useAccount = [this] {
    logInWithOwnAccount();
    finish();
  };
  container_->add(
      LMVLabelButton::createLabelButton("继续游客登录", stayGuest, kDialogBrown, kTextSize, {.underline = true}),
      {.at = midX(layout().guestY)});
  addRecommendation();
  container_->add(button(kBigYellowButton, "Kestu号登录", useAccount), {.at = midX(layout().accountY)});
}

void LMVGuestLoginTipDialog::addRecommendation() {
  const auto heading = container_->add(util::GetZyLabel(kTextSize, "推荐登录", {165, 105, 60}),
                                       {.at = layout().recommendation, .anchor = anchor::kLeft});
  const Point ruleStart = layout().recommendation + Point{heading->width() + 5, -2};
  container_->add(util::GetScale9Sprite("bg/bg_fefeff.png", {425, 1}), {.at = ruleStart, .anchor = anchor::kLeft})
      ->setColour(kDialogBrown);
}

void LMVGuestLoginTipDialog::finish() {
  dispatchEvent(NTF_SWITCH_LOGIN_FINISH);
  close();
}

void LMVGuestLoginTipDialog::onClose() {
  resetBackKeyCount();
  LMVBaseDialog::onClose();
}

}  // namespace quorvel
