#include "features/account/real_name/privacy_dialog.h"

#include <array>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "engine/text/label.h"
#include "net/web/online_params.h"

namespace quorvel {
namespace {

using Lines = std::array<const char*, 4>;
constexpr Lines kLandscapeLines{"感谢您使用本游戏，我们在提供游戏服务时",
                                "可能会对您的信息进行收集、使用、共享和保护。",
                                "为了您充分理解我们对您信息的使用和保护，请", "在使用前认真阅读以下内容："};
constexpr Lines kPortraitLines{"感谢您使用本游戏，我们在提供游戏服", "务时可能会对您的信息进行收集、使用、共",
                               "享和保护。为了您充分理解我们对您信息的", "使用和保护，请在使用前认真阅读以下内容："};
constexpr Lines kLandscapeUpdated{"Kestu游戏保障用户合法权益和重视用户隐私",
                                  "，并严格遵守相关法律法规的要求。我们更新了",
                                  "用户协议和隐私保护指引，请您仔细阅读并确认", "同意以下内容后再继续游戏。"};
constexpr Lines kPortraitUpdated{"Kestu游戏保障用户合法权益和重视用户", "隐私，并严格遵守相关法律法规的要求。我",
                                 "们更新了用户协议和隐私保护指引，请您仔", "细阅读并确认同意以下内容后再继续游戏。"};
constexpr std::array<const char*, 4> kNames{"pLabel1", "pLabel2", "pLabel3", "pLabel4"};
constexpr float kTextSize = 26;
constexpr float kLinePitch = 40;

void resetBackKeysInTheHall() {
  if (currentScene() == SCENE::kHall) dispatchEvent(NTF_RESET_CLICK_PRESSKEYBACK_NUMS);
}

}  // namespace

void LMVPrivacyDialog::initSize() {
  style_ = {.size = oriented(Size{738, 525}, Size{622, 665}),
            .frame = DialogFrame::kLeaf,
            .title = "提 示",
            .name = "LMVPrivacyDialog"};
  PlatformFunction::doReportPageEvent("隐私政策弹窗");
  // The device id may be read only once the player has agreed.
  if (app) app->initWebDeviceId();
}

void LMVPrivacyDialog::initContent() {
  setUnCanClose(true);
  const Lines& lines = oriented(kLandscapeLines, kPortraitLines);
  const float left = oriented(60.f, 45.f);
  float y = dialogHeight() - 110;
  for (std::size_t line = 0; line < lines.size(); ++line, y -= kLinePitch) {
    container_->add(dialogText(lines[line], kTextSize),
                    {.at = Point{left, y}, .anchor = anchor::kLeft, .name = kNames[line]});
  }
  const auto link = [](std::string_view text, void (*open)()) {
    return LMVLabelButton::createLabelButton(text, open, kDialogOrange, kTextSize - 2, {});
  };
  const auto agreement = container_->add(link("《Kestu游戏用户服务协议》", PlatformFunction::showPrivacyAgreement),
                                         {.at = Point{left, y}, .anchor = anchor::kLeft});
  const Point guideAt = isPortraitLayout() ? Point{left, y - kLinePitch} : Point{left + agreement->width() + 10, y};
  container_->add(link("《Kestu游戏隐私保护指引》", PlatformFunction::showPrivacyGuide),
                  {.at = guideAt, .anchor = anchor::kLeft});
  container_->add(button({"button/btn_common_paleyellow_big.png", "baseRes/fnt_lmv_8.fnt"}, "同意并登录",
                         Click("隐私政策弹窗-点击同意", [this] { onAgreeClick(); })),
                  {.at = midX(80, 140), .scale = 0.8f});
  container_->add(button(kBlueButton, "拒 绝", Click("隐私政策弹窗-点击拒绝", [this] { onRefuseClick(); })),
                  {.at = midX(80, -150)});
}

void LMVPrivacyDialog::onUpdatePrivacy(bool updated) {
  if (!updated) return;
  const Lines& lines = oriented(kLandscapeUpdated, kPortraitUpdated);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (const auto label = container_->childByName<Label>(kNames[line])) label->setText(lines[line]);
  }
}

void LMVPrivacyDialog::onAgreeClick() {
  dispatchEvent(EVT_AGREE_PRIVACY, {.agreed = true, .toThisVersion = true});
  dispatchEvent(EVT_AUTO_LOGIN);
  setUnCanClose(false);
  resetBackKeysInTheHall();
  dispatchEvent(NTF_REMOVE_PRIVACY_DIALOG);
}

void LMVPrivacyDialog::onRefuseClick() {
  dispatchEvent(EVT_AGREE_PRIVACY, {.agreed = false});
  resetBackKeysInTheHall();
  closeAttch();
  // The channel asks the player itself, and the dialog stays meanwhile.
  if (profile::isSDKExitEnabled()) return PlatformFunction::channelSdkQuit();
  dispatchEvent(NTF_SHOW_PERMISSIONS_DIALOG, 0);
  dispatchEvent(NTF_REMOVE_PRIVACY_DIALOG);
}

void LMVPrivacyDialog::onClose() {
  PlatformFunction::doReportClickEvent("隐私政策弹窗-点击关闭");
  playClickSound();
  dispatchEvent(EVT_AGREE_PRIVACY, {.agreed = false});
  resetBackKeysInTheHall();
  closeAttch();
  dispatchEvent(NTF_SHOW_PERMISSIONS_DIALOG, 0);
  dispatchEvent(NTF_REMOVE_PRIVACY_DIALOG);
}

}  // namespace quorvel
