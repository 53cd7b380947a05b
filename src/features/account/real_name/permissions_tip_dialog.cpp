#include "features/account/real_name/permissions_tip_dialog.h"

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "model/remote_model.h"

namespace quorvel {
namespace {

enum Tag : int { kQuit = 0, kReadAgain = 1, kRefuse = 2, kGrant = 3 };

constexpr ButtonSkin kYellow{"baseRes/btn_common_paleyellow_mid.png", "baseRes/fnt_lmv_8.fnt"};

}  // namespace

void LMVPermissionsTipDialog::initSize() {
  style_ = {.size = {676, 440}, .frame = DialogFrame::kLeaf, .title = "提 示", .name = "LMVPermissionsTipDialog"};
}

void LMVPermissionsTipDialog::initContent() {
  setUnCanClose(true);
  std::string text;
  if (type_ == kPrivacy) {
    text =
        "　　同意隐私政策后，方可继续为您提供游戏服务。我们非常重视对您个人信息的保护，承诺严格按照Kestu游戏隐私保护指"
        "引维"
        "护您的信息。";
  } else if (!description_.empty()) {
    text = "　　该功能" + description_;
  } else {
    text = "　　该功能需要【存储】权限用于记录游戏数据。请开启【存储】权限，以正常使用游戏功能。";
  }
  container_->add(paragraph(text, 30, 540),
                  {.at = Point{dialogWidth() / 2 - 270, dialogHeight() - 100}, .anchor = anchor::kTopLeft});
  const auto add = [this](const ButtonSkin& skin, std::string_view caption, int tag, float dx) {
    container_->add(button(skin, caption, Click::silent([this, tag] { onButtonClick(tag); })),
                    {.at = midX(85, dx), .tag = tag});
  };
  if (type_ == kPrivacy) {
    add(kYellow, "再次查看", kReadAgain, 140);
    add(kBlueButton, "退出游戏", kQuit, -140);
  } else {
    add(kYellow, "前往获取", kGrant, 140);
    add(kBlueButton, "拒 绝", kRefuse, -140);
  }
}

void LMVPermissionsTipDialog::onEnter() {
  LMVBaseDialog::onEnter();
  PlatformFunction::setPermissionsCanShowTip(true);
}

void LMVPermissionsTipDialog::onExit() {
  PlatformFunction::setPermissionsCanShowTip(true);
  LMVBaseDialog::onExit();
}

void LMVPermissionsTipDialog::onButtonClick(int tag) {
  const NodePtr alive = shared_from_this();
  playClickSound();
  switch (tag) {
    case kQuit:
      return profile::isSDKExitEnabled() ? PlatformFunction::channelSdkQuit() : PlatformFunction::exitGame();
    case kReadAgain:
      dispatchEvent(NTF_SHOW_PRIVACY_DIALOG, getModel<LMVRemoteModel>().getPrivacyUpdate());
      return dispatchEvent(NTF_REMOVE_PERMISSIONS_DIALOG);
    case kGrant:
      PlatformFunction::setPermissionsCanShowTip(false);
      // Asked only while it is missing; the platform asks the player itself.
      if (type_ == kStorage && !PlatformFunction::checkStoragePermissions())
        PlatformFunction::requestStoragePermissions();
      return dispatchEvent(NTF_REMOVE_PERMISSIONS_DIALOG);
    default:
      return dispatchEvent(NTF_REMOVE_PERMISSIONS_DIALOG);
  }
}

}  // namespace quorvel
