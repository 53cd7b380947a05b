/*
 * Opens the login, registration and guest account dialogs on the controller layer, each in the
 * state its row needs. Stored settings, profile switches and the Java side's answers are set
 * before the dialog opens; taps and events follow, as they act on the open dialog.
 */
#include "app/events/account.h"
#include "app/util/profile.h"
#include "features/account/login/account_dialogs.h"
#include "features/account/login/guest_login_tip_dialog.h"
#include "features/account/login/switch_account_dialog.h"
#include "gallery/gallery.h"
#include "model/local_storage_model.h"

namespace quorvel {
namespace {

GALLERY(login_bar) {
  getModel<LMVLocalStorageModel>().setLoginType(kLoginChannel);
  openView<LMVSwitchAccountDialog>(LAYER::kControllerDialog);
}

GALLERY(login_bar_without_consent) {
  profile::overrideLevel("isSDKSwitchEnabled", ProfileLevel::kAlways);
  getModel<LMVLocalStorageModel>().setAgreePrivacy(false);
  openView<LMVSwitchAccountDialog>(LAYER::kControllerDialog);
  // Tapped while the stored consent is false, so that the picture shows how the dialog answers.
  player.tap("button/btn_login_now.png");
}

GALLERY(guest_login_tip) { openView<LMVGuestLoginTipDialog>(LAYER::kControllerDialog); }

GALLERY(account_login) { openView<LMVAccountLoginDialog>(LAYER::kControllerDialog); }

GALLERY(account_login_with_wechat) {
  profile::overrideLevel("isCustomizedVersion", ProfileLevel::kNever);
  javaPart.answer("isInstallWeChat", true);
  openView<LMVAccountLoginDialog>(LAYER::kControllerDialog);
}

GALLERY(registration) {
  openView<LMVAccountResisterDialog>(LAYER::kControllerDialog);
  // Sent once the dialog is open; a second then passes before the row's own settling time begins.
  dispatchEvent(EVT_GET_CODE_REGISTER_BACK);
  player.wait(1);
}

GALLERY(guest_upgrade) {
  openView<LMVGuestAccountUpDialog>(LAYER::kControllerDialog);
  player.tap("button/btn_user_sex.png");
}

GALLERY(upgrade_prompt) { openView<LMVAccountUpPromptDialog>(LAYER::kControllerDialog); }
GALLERY(delete_guest_prompt) { openView<LMVDeleteGuestPromptDialog>(LAYER::kControllerDialog); }

}  // namespace
}  // namespace quorvel
