/*
 * Fills the prompts for failed resources, a login elsewhere, network errors and a poor network.
 * Each names its style, and its button starts the recovery: another unpacking, a new login or the
 * device's settings.
 */
#include "widgets/prompts/error_dialogs.h"

#include "app/events/account.h"
#include "app/events/app.h"
#include "app/platform/platform_function.h"

namespace quorvel {

void LMVResErrorDialog::initSize() {
  style_ = promptStyle(460, /*wide=*/true);
  style_.name = kName;
}

void LMVResErrorDialog::initContent() {
  setUnCanClose(true);
  container_->add(dialogText("加载资源出错了，再试试。", 35), {.at = midX(265)});
  addButton(kYellowButton, "确 定", midX(110), thenClose([] { dispatchEvent(NTF_TRY_UNZIP); }));
}

void LMVRegisterDialog::initSize() {
  style_ = promptStyle(460);
  style_.name = kName;
}

void LMVRegisterDialog::initContent() {
  addLine("报告：你的账号刚刚在别的设备", 35, {oriented(95, 62), 285});
  addLine("登录，快去看看吧", 35, {oriented(200, 167), 235});
  // Closes first, unlike thenClose(), which acts before it closes. Nothing after close() touches
  // the dialog.
  addButton(kYellowButton, "重新登录", midX(90, -4), [this] {
    close();
    dispatchEvent(EVT_AUTO_LOGIN);
  });
}

void LMVRegisterDialog::closeAttch() {
  // Only a player at a table is sent to the hall; the update of the player's info is announced
  // from whichever scene.
  if (currentScene() == SCENE::kGame) dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall);
  dispatchEvent(NTF_MY_INFO_UPDATE);
}

void LMVNetErrorDialog::initSize() {
  style_ = promptStyle(460);
  style_.name = kName;
}

void LMVNetErrorDialog::initContent() {
  message_ =
      container_->add(paragraph("网络出问题啦，请重新连接。", 35, oriented(570.f, 510.f)), {.at = midX(270, -4)});
  addButton(kYellowButton, "重新登录", midX(90), thenClose([] {
              // The change of scene is skipped when the hall is already showing, and otherwise
              // comes before the login.
              if (currentScene() != SCENE::kHall) dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall);
              dispatchEvent(EVT_AUTO_LOGIN);
            }));
}

void LMVNetErrorDialog::showLogin(std::string_view message) {
  // The label is made in initContent(), so that must have run before a message is set.
  message_->setText(message);
  setUnCanClose(true);
}

void LMVNetErrorDialog::showError(std::string_view message) {
  showLogin(message);
  // Must follow showLogin(), which has just forbidden dismissal; in the other order the error
  // could not be dismissed.
  style_.unCanClose = false;
}

void LMVTipGotoSetDialog::initSize() {
  style_ = promptStyle(460);
  style_.title = "设 置";
  style_.name = kName;
  style_.closesOnBlank = false;
}

void LMVTipGotoSetDialog::initContent() {
  container_->add(dialogText("当前网络太差，请检查网络设置后重试", 30), {.at = midX(285, -4)});
  container_->add(dialogText("（检查移动网络或WI-FI网络是否可用）", 30), {.at = midX(240, -4)});
  addButton(kYellowButton, "检查网络", midX(90), thenClose(&PlatformFunction::openSetting));
}

}  // namespace quorvel
