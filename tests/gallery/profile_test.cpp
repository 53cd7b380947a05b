/*
 * Draws the user centre for several kinds of account, and the avatar dialog. Each row first
 * overrides the feature switches it depends on, then fills the user and storage models through one
 * helper, and adds the panel last, so the panel is built with all of that in place. Two of the
 * three values a row hands to the helper, the login type and the guest flag, go to local storage;
 * the real-name state goes to the user model.
 */
#include "app/util/profile.h"
#include "features/account/profile/set_face_dialogs.h"
#include "features/account/profile/user_center_panel.h"
#include "gallery/gallery.h"
#include "model/local_storage_model.h"
#include "model/user_model.h"

namespace quorvel {
namespace {

// The login type and the guest flag are stored separately, so a caller has to pass a pair that
// agrees. The id 10'001 must stay the same in all three places, or the account and its game
// figures would belong to different users.
void meWithAccount(LOGIN_TYPE login, bool guest, int realNameState = kRealNameUnderReview) {
  LMVUserModel& users = getModel<LMVUserModel>();
  LMVLocalStorageModel& storage = getModel<LMVLocalStorageModel>();
  storage.setGuest(guest);
  storage.setLoginType(login);
  users.setMyUserId(10'001);
  // faceId and avatar carry the same 5, once as a number and once as text.
  users.setMyUserInfo({.userId = 10'001,
                       .nickname = "阿宝",
                       .faceId = 5,
                       .gender = GENDER::kFemale,
                       .mobile = "13800000000",
                       .accountName = "abao1990",
                       .avatar = "5"});
  users.setMygameInfo({.userId = 10'001,
                       .nickname = "阿宝",
                       .money = 45'678,
                       .score = 1234,
                       .wins = 27,
                       .losses = 19,
                       .draws = 3,
                       .charm = 88});
  users.setUserRealnameInfo({.state = realNameState, .refreshTime = "2026-03-09 18:30:00", .level = 3});
}

void openCentre() { appView->addTo(LAYER::kControllerDialog, std::make_shared<LMVUserCenterPanel>()); }

GALLERY(user_centre) {
  meWithAccount(kLoginAccount, false);
  openCentre();
}

GALLERY(user_centre_revealed) {
  profile::overrideLevel("isSwitchEnabled", ProfileLevel::kAlways);
  meWithAccount(kLoginAccount, false, kRealNameFailed);
  openCentre();
  // The panel runs for half a second before the tap. The tap names its target by picture path, so
  // the path must stay the one the panel uses.
  player.wait(0.5f);
  player.tap("icon/icon_close.png");
}

// The buttons of a guest, by the two switches.
GALLERY(user_centre_guest_both_buttons) {
  // The four guest rows cover the combinations of these two overrides: both, either one alone, and
  // neither.
  profile::overrideLevel("isSwitchEnabled", ProfileLevel::kAlways);
  profile::overrideLevel("isSDKAccountEnabled", ProfileLevel::kNever);
  meWithAccount(kLoginGuest, true, kRealNameNotRegistered);
  openCentre();
}

// The real-name state differs from the row above as well, so two inputs change between the
// pictures.
GALLERY(user_centre_guest_upgrade_only) {
  profile::overrideLevel("isSDKAccountEnabled", ProfileLevel::kNever);
  meWithAccount(kLoginGuest, true, kRealNameRegistered);
  openCentre();
}

// Leaves the real-name state at the helper's default, under review.
GALLERY(user_centre_guest_switch_only) {
  profile::overrideLevel("isSwitchEnabled", ProfileLevel::kAlways);
  meWithAccount(kLoginGuest, true);
  openCentre();
}

// As delivered: no switching of accounts, and a channel that keeps them.
GALLERY(user_centre_guest_no_buttons) {
  meWithAccount(kLoginGuest, true);
  openCentre();
}

GALLERY(avatar_choice) {
  meWithAccount(kLoginAccount, false);
  appView->addTo(LAYER::kControllerDialog, std::make_shared<LMVSetFaceDialogs>());
}

}  // namespace
}  // namespace quorvel
