/*
 * Changes the gender and the face in the user centre, has the server refuse one change, and logs
 * in anew to see what lasted. The model tells what was accepted, while the place of the mark tells
 * what the panel shows.
 */
#include "app/util/faces.h"
#include "features/account/profile/set_face_dialogs.h"
#include "features/account/profile/user_center_panel.h"
#include "model/user_model.h"
#include "standin/web/features/accounts.h"
#include "standin/web/service.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

class ProfileJourney : public JourneyTest {
 protected:
  ProfileJourney() { web.setNewAccount({.nick = "阿宝", .gender = 0}); }

  void openUserCentre() {
    player.tap("head");
    player.waitFor<LMVUserCenterPanel>();
    player.wait(0.5f);
  }
  static KKDISPLAYEDINFO me() { return getModel<LMVUserModel>().getMyDisplayedInfo(); }
  // The chosen gender is read from positions: the mark's left edge has to lie to the right of the
  // label's.
  float markX() const { return player.find("icon/icon_cancel.png")->worldBox().origin.x; }
  float textX(std::string_view text) const { return player.find(text)->worldBox().origin.x; }
};

TEST_F(ProfileJourney, TheFaceAndTheGenderChangeAndLast) {
  launchAndLogIn();
  openUserCentre();
  player.tap("保密");
  player.waitFor("修改成功！");
  EXPECT_EQ(me().gender, GENDER::kSecret);

  web.edit([](standin::WebService& service) { service.feature<standin::AccountReplies>()->refuseGenderChanges(true); });
  player.tap("女");
  // The mark moves at the tap, before the server's answer; after the refusal it has to be back at
  // the former choice, which the model never left.
  EXPECT_GT(markX(), textX("女"));
  player.waitFor("性别修改失败");
  EXPECT_EQ(me().gender, GENDER::kSecret);
  EXPECT_GT(markX(), textX("保密"));

  player.tap("点击更换头像");
  player.waitFor<LMVSetFaceDialogs>();
  player.wait(0.5f);
  const std::string chosen = config::getFaceFilename(7);
  player.tap(chosen);
  player.waitFor("修改成功！");
  EXPECT_FALSE(player.find<LMVSetFaceDialogs>());
  EXPECT_EQ(me().avatar, config::getFaceAvatarName(7));

  // A fresh start and login, so that the values below do not come from the running app's memory.
  shutDown();
  launchAndLogIn();
  EXPECT_EQ(me().gender, GENDER::kSecret);
  EXPECT_EQ(me().avatar, config::getFaceAvatarName(7));
  openUserCentre();
  EXPECT_GT(markX(), textX("保密"));
  EXPECT_TRUE(player.sees(chosen));
}

}  // namespace
}  // namespace quorvel
