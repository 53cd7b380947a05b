#include "features/hall/page/hall_layer.h"

#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/hall.h"
#include "app/events/minigames.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "app/util/settings.h"
#include "features/hall/page/footer_menu.h"
#include "features/hall/page/room_menu.h"
#include "features/hall/page/room_menu_vertical.h"

namespace quorvel {

namespace {

constexpr float kQuitSeconds = 3;
constexpr float kAttachDelay = 1;

}  // namespace

void LMVHallLayer::initView() {
  if (currentScene() == SCENE::kHall) PlatformFunction::doReportPageEvent("进入大厅");
  add(sprite(oriented("baseRes/bg_hall_only.jpg", "bg/bg_hall_vertical.jpg")), {.at = centre()});
  mascot_ = add(Node::create());
  onBackKey(*this, [this] { onPressKeyBack(); });
  if (isPortraitLayout()) {
    games_ = add(makeView<LMVRoomMenuVertical>());
    footer_ = add(makeView<LMVFooterMenuVertical>());
  } else {
    games_ = landscapeGames_ = add(makeView<LMVRoomMenu>());
    footer_ = add(makeView<LMVFooterMenu>());
  }
  addVersion();
}

void LMVHallLayer::addVersion() {
  // Dark enough to be read on the sky under the night's shade too.
  constexpr Colour kVersionInk = rgb(0x5e3016);
  const auto version = util::GetZyLabel(18, CHANNEL_TYPE_INFO + CLIENT_VERSION + "版", kVersionInk);
  version_ = add(version, {.at = {width() - 45, oriented(626, 1170)}});
}

void LMVHallLayer::onEnter() {
  addEventListener(NTF_RESET_CLICK_PRESSKEYBACK_NUMS, &LMVHallLayer::resetPressKeyBackNums);
  addEventListener(NTF_UPDATE_HALL_ATTACH, &LMVHallLayer::onUpdateAttachBtn);
  addEventListener(NTF_UPDATE_RIGHT_BTN, &LMVHallLayer::onUpdateRightBtn);
  addEventListener(NTF_MY_INFO_UPDATE, &LMVHallLayer::onUpdateRightBtn);
  dispatchEvent(EVT_HALL_PAGE_ENTERED);
}

void LMVHallLayer::showFooterMenu(bool shown) { footer_->setVisible(shown); }

void LMVHallLayer::onUpdateAttachBtn() {
  if (landscapeGames_) after("attach", kAttachDelay, [this] { landscapeGames_->initAttachGame(); });
}

void LMVHallLayer::onUpdateRightBtn() {
  footer_->onUpdateQuickStartDesc();
  if (landscapeGames_) landscapeGames_->updateRightBtn();
}

void LMVHallLayer::onPressKeyBack() {
  if (currentScene() == SCENE::kAttached) return dispatchEvent(NTF_MENU_CLICK, MENU::kBack);
  if (profile::isSDKExitEnabled()) return PlatformFunction::channelSdkQuit();
  if (std::exchange(quitArmed_, !quitArmed_)) return PlatformFunction::exitGame();
  toast("再按一次退出Quorvel！", kQuitSeconds);
  stopTimer("quit");
  after("quit", kQuitSeconds, [this] { resetPressKeyBackNums(); });
}

}  // namespace quorvel
