#include "features/account/login/change_server_dialog.h"

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "app/util/settings.h"
#include "model/local_storage_model.h"
#include "net/web/server_host.h"

namespace quorvel {
namespace {

enum Tag : int { kTestServer = 0, kProductionServer = 1, kTyped = 2 };

}  // namespace

void LMVChangeServerDialog::initSize() {
  style_ = {
      .size = {855, 530}, .frame = DialogFrame::kCommon, .title = "切换服务器地址", .name = "LMVChangeServerDialog"};
}

void LMVChangeServerDialog::initContent() {
  address_ = developer::getServerHost();
  container_->add(
      createEditArea(
          {.size = {550, 70}, .text = address_, .placeholder = "请输入登陆服务器地址", .tag = kTyped, .maxLength = 50}),
      {.at = Point{dialogWidth() / 2, dialogHeight() - 150}, .anchor = anchor::kTop});
  const auto add = [this](const ButtonSkin& skin, std::string_view caption, int tag, float dx) {
    container_->add(button(skin, caption, [this, tag] { onMenuCall(tag); }), {.at = midX(150, dx)});
  };
  add(kBlueButton, "内网", kTestServer, -240);
  add(kBlueButton, "外网", kProductionServer, 0);
  add(kYellowButton, "自定义", kTyped, 240);
}

void LMVChangeServerDialog::updateEditBoxInput(int /*tag*/, const std::string& text) { address_ = text; }

void LMVChangeServerDialog::onMenuCall(int tag) {
  if (tag == kTestServer) address_ = TEST_SERVER_HOST;
  if (tag == kProductionServer) address_ = PRODUCTION_SERVER_HOST;
  const bool changed = address_ != developer::getServerHost();
  developer::setServerHost(address_);
  if (getModel<LMVLocalStorageModel>().isGuestEnabled()) {
    if (!profile::isSDKAccountEnabled()) dispatchEvent(NTF_ACCOUNT_UP);
  } else if (profile::isSwitchEnabled()) {
    profile::isSDKSwitchEnabled() ? PlatformFunction::channelSdkSwitchAccount() : dispatchEvent(NTF_ACCOUNT_LOGIN);
  }
  toast(changed ? "切换成功，请重新登录一下！" : "您的地址没有发生改变！");
  close();
}

}  // namespace quorvel
