/*
 * Shows the settings dialog on its various pages, along with the table preview, the help panel,
 * the version dialog and the server switch. A case first puts the user, the stored choice or the
 * profile level in place, then opens the view, and reaches a further page by tapping the words or
 * picture of its button. settings_at_the_table goes through the game scene's own menu instead of
 * opening the dialog directly.
 */
#include "app/platform/check_update.h"
#include "app/util/profile.h"
#include "features/account/login/change_server_dialog.h"
#include "features/account/login/version_dialog.h"
#include "features/account/settings/desk_show_dialog.h"
#include "features/account/settings/help_panel.h"
#include "features/account/settings/setting_dialog.h"
#include "gallery/gallery.h"
#include "model/local_storage_model.h"
#include "model/user_model.h"
#include "support/offline_room.h"

namespace quorvel {
namespace {

void meAs(std::string_view nickname) {
  LMVUserModel& users = getModel<LMVUserModel>();
  // The id is set to the same number that the info carries, so that the nickname and face belong
  // to the player's own user.
  users.setMyUserId(10'001);
  users.setMyUserInfo({.userId = 10'001, .nickname = std::string(nickname), .faceId = 3});
}

GALLERY(settings_account) {
  profile::overrideLevel("isSwitchEnabled", ProfileLevel::kAlways);
  meAs("阿宝");
  openView<LMVSettingDialog>(LAYER::kControllerDialog);
}

// No level is overridden here, so the switch follows the profile, in contrast to settings_account.
GALLERY(settings_account_without_switch) {
  meAs("阿宝");
  openView<LMVSettingDialog>(LAYER::kControllerDialog);
}

// The new voices' marks fade in from half a second to one and a half: the row shows them whole.
constexpr float kNewMarksShown = 1.6f;

GALLERY(settings_sound) {
  openView<LMVSettingDialog>(LAYER::kControllerDialog);
  player.tap("音 效");
  settleSeconds = kNewMarksShown;
}

GALLERY(settings_table) {
  getModel<LMVLocalStorageModel>().setCardTxtType(1);
  openView<LMVSettingDialog>(LAYER::kControllerDialog);
  player.tap("牌 桌");
}

GALLERY(settings_at_the_table) {
  chooseOfflineRoom(PLAYTYPE::kQuorvel);
  showScene(SCENE::kGame);
  // The button has a different picture in each layout, and the tap finds it by that picture.
  player.tap(oriented("button/btn_shrink.png", "vertical/button/btn_shrink_vertical.png"));
  // Gives the opened menu half a second before its settings button is tapped.
  player.wait(0.5f);
  player.tap("button/btn_txt_setting.png");
  // Set before the picture "sound", so that the marks, whole after 1.5 seconds, have 1.6 seconds
  // to fade in.
  settleSeconds = kNewMarksShown;
  snapshot("sound");
  player.tap("牌 桌");
}

GALLERY(table_preview) { openView<LMVDeskShowDialog>(LAYER::kControllerDialog); }

// The other cloth that the settings offer.
GALLERY(table_preview_blue_cloth) {
  getModel<LMVLocalStorageModel>().setGameBackSpriteName("bg/bg_bule_gameback.jpg");
  openView<LMVDeskShowDialog>(LAYER::kControllerDialog);
}

GALLERY(about_page) {
  appView->addTo(LAYER::kControllerDialog, LMVHelpPanel::create());
  settleSeconds = 1;
}

GALLERY(about_page_with_qq) {
  profile::overrideLevel("isMoreConnectEnabled", ProfileLevel::kAlways);
  appView->addTo(LAYER::kControllerDialog, LMVHelpPanel::create());
}

GALLERY(version_dialog) {
  // The version and its notes go in before the dialog opens, as openView passes it neither.
  app->checkUpdate().setUpdateInfo(
      "2.1.0",
      "1. 新增衡阳六胡抢玩法；\n2. 牌桌动画更流畅；\n3. 修复了断线重连后偶尔不能出牌的问题；\n"
      "4. 优化了实名认证流程；\n5. 其他已知问题的修复。");
  openView<LMVVersionDialog>(LAYER::kDialog);
}

GALLERY(server_switch) { openView<LMVChangeServerDialog>(LAYER::kControllerDialog); }

}  // namespace
}  // namespace quorvel
