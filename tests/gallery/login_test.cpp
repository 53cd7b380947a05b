#include "app/util/profile.h"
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
  player.tap("button/btn_login_now.png");
}

GALLERY(guest_login_tip) { openView<LMVGuestLoginTipDialog>(LAYER::kControllerDialog); }

}  // namespace
}  // namespace quorvel
