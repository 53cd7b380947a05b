#include "app/events/activities.h"
#include "app/core/app_main.h"
#include "app/platform/platform_function.h"
#include "app/util/props.h"
#include "engine/base/files.h"
#include "engine/scene/stage.h"
#include "features/activities/activity_centre/activity_dialog.h"
#include "features/activities/come_back/come_back_panel.h"
#include "features/activities/invitation/invited_dialogs.h"
#include "features/activities/sign_in/sign_layer.h"
#include "features/activities/tasks/free_bean_dialog.h"
#include "model/activity_model.h"
#include "model/local_storage_model.h"
#include "model/user_model.h"
#include "net/web/online_params.h"
#include "standin/web/features/activities.h"
#include "standin/web/features/sign_in.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "support/qr_reader.h"

namespace quorvel {
namespace {

constexpr int kPopUpActivity = 32;

class ActivitiesJourney : public JourneyTest {
 protected:
  ActivitiesJourney() { web.setNewAccount({.beans = 5'000}); }

  // A pack to claim, a day to sign and an activity that pops up.
  void offerEverything() {
    // The date is fixed because the signed days are days of this month. On the 6th, with days 1 to
    // 4 signed and the 5th missed, today's signature is the fifth of the month but begins a new
    // run of one day.
    setLocalTime("2026-02-06 09:30:00");
    web.edit([](standin::WebService& service) {
      auto& activities = *service.feature<standin::ActivityReplies>();
      activities.comeBackOffered = true;
      activities.popupId = kPopUpActivity;
      service.feature<standin::SignInReplies>()->announcedAtLogin = true;
      // Today's sign-in is the fifth, which reaches the step gift.
      service.feature<standin::SignInReplies>()->monthOf(kMyUserId).signedDays = {1, 2, 3, 4};
    });
  }

  static std::int64_t beans() { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }

  // Call this only when an award is due, since it waits for the award's title. The second at the
  // end lets the window close before the next touch.
  void closeAwards() {
    player.waitFor("icon/icon_award_title.png");
    player.tap("确 定");
    player.wait(1);
  }
};

// The red packet's answer starts the queue after the login; the week card and the daily card have nothing to offer.
TEST_F(ActivitiesJourney, ThePopUpsAfterALoginFollowOneAnotherAsEachCloses) {
  offerEverything();
  startAndLogIn();
  player.waitFor<LMVComeBackPanel>();
  player.wait(1);
  // Read before the pack is claimed, so the sum further down covers everything gained from here
  // on.
  const std::int64_t start = beans();
  player.tap("立即领取");
  closeAwards();
  EXPECT_TRUE(player.sees("开始游戏"));
  player.tap("close");
  player.waitFor<LMVSignLayer>();
  // The sign-in may come up only after the returning player's panel has gone; the centre is held
  // to the same rule after the sign-in.
  EXPECT_FALSE(player.find<LMVComeBackPanel>());
  player.tap("签 到");
  player.waitFor("再领300");
  player.tapAt({60, 60});  // beside the button that would share the sign-in
  player.wait(1);
  closeAwards();  // the 5-day gift
  player.tap("close");
  player.waitFor<LMVAcitivityDialog>();
  EXPECT_FALSE(player.find<LMVSignLayer>());
  player.wait(1);
  EXPECT_TRUE(getModel<LMVActivityModel>().getActivityInfoAtIndex(1).seen) << "the pop-up's activity is shown";
  // The total takes in the pack, the signature, the beans for a run of one day and the step gift.
  // A run counted as five days would give a different sum.
  EXPECT_EQ(beans(), start + 3000 + standin::SignInReplies::kDayBeans + standin::SignInReplies::kRunDayBeans + 1000)
      << "a run of one day";

  // Opens the remaining pages one after another; once each has been seen, the red point must go
  // out.
  player.tap("官方公告");
  player.tap("充值有礼");
  player.tap("每日任务");
  player.tap("新春活动");
  EXPECT_FALSE(getModel<LMVActivityModel>().checkActivityRedPointShow());
  shutDown();
  startAndLogIn();
  dispatchEvent(NTF_GET_ACTIVITYINFO, 3);
  player.wait(1);
  // Makes sure that the list has arrived again. With an empty list the missing red point would
  // prove nothing.
  EXPECT_EQ(getModel<LMVActivityModel>().getActivityInfoSize(), 4);
  EXPECT_FALSE(getModel<LMVActivityModel>().checkActivityRedPointShow()) << "still seen after a restart";
}

TEST_F(ActivitiesJourney, TheCentreLeadsToTheTaskScreenAndOpensTheShopOverItself) {
  startAndLogIn();
  player.wait(2);
  player.tap("icon/icon_activity.png");
  player.waitFor<LMVAcitivityDialog>();
  player.tap("每日任务");
  player.wait(1);
  player.tap("image");
  // The change of scene takes time, so the condition is waited for instead of being checked once.
  player.expect([] { return currentScene() == SCENE::kTask; }, "the task screen");
}

// The centre opens once the activities have come, on the screen that asked for it; one that has gone by then opens
// none, nor does the screen that took its place.
TEST_F(ActivitiesJourney, TheCentreOpensOnlyOnTheScreenThatAskedForIt) {
  startAndLogIn();
  player.wait(2);
  // Holds the server's answer back, so that the player can leave the hall between the request and
  // the reply.
  web.hold("/activity/config");
  player.tap("icon/icon_activity.png");
  player.wait(1);
  showScene(SCENE::kStore);
  web.release("/activity/config");
  // Leaves time for a dialog that must not come; checking at once would pass too easily.
  player.wait(2);
  EXPECT_FALSE(player.find<LMVAcitivityDialog>());

  // The abandoned request must not block the next one: asked for again from the hall, the centre
  // opens.
  showScene(SCENE::kHall);
  player.wait(1);
  player.tap("icon/icon_activity.png");
  player.waitFor<LMVAcitivityDialog>();
}

TEST_F(ActivitiesJourney, ACodeEnteredOnceOpensByItselfOnlyTheFirstTime) {
  startAndLogIn();
  player.wait(2);
  // The code typed below is the number of an account, so that account has to exist on the server
  // first.
  web.edit([](standin::WebService& service) { service.accounts.try_emplace(100'777); });
  player.tap("icon/icon_getMoney.png");
  player.waitFor<LMVFreeBeanDialog>();
  player.tap("邀请好友");
  player.waitFor<LMVInvitedInputDialog>();
  // The input opens on top of the invitation itself, so both are there at once.
  EXPECT_TRUE(player.find<LMVInvitedDialog>());
  player.tap("请填写红包口令");
  player.type("100777");
  player.tap("确 认");
  player.waitFor("icon/icon_award_title.png");
  EXPECT_EQ(web.requests("/invite/verifycode").back().value("invitecode"), "100777");
  EXPECT_FALSE(player.find<LMVInvitedInputDialog>());
  EXPECT_FALSE(getModel<LMVLocalStorageModel>().getInviteInput());

  shutDown();
  startAndLogIn();
  player.wait(2);
  // Brings the invitation up directly after the restart. It must open without the input, because
  // the flag cleared above belongs to the device and outlives the run.
  dispatchEvent(EVT_INVITED_INFO);
  player.waitFor<LMVInvitedDialog>();
  player.wait(1);
  EXPECT_FALSE(player.find<LMVInvitedInputDialog>()) << "once per device";
}

TEST_F(ActivitiesJourney, TheRewardCardAndThePictureSharedOfItCarryTheShareLink) {
  startAndLogIn();
  player.wait(2);
  getModel<LMVLocalStorageModel>().setInviteInput(false);  // this device has been offered the code input before
  web.edit([](standin::WebService& service) {
    // With the invitation activated and its rewards claimed, the invitation dialog can lead on to
    // the reward card.
    auto& mine = service.feature<standin::InvitationReplies>()->of(kMyUserId);
    mine.activated = true;
    mine.rewardsClaimed = true;
  });
  player.tap("icon/icon_getMoney.png");
  player.waitFor<LMVFreeBeanDialog>();
  player.tap("邀请好友");
  player.waitFor<LMVInvitedDialog>();
  player.wait(1);
  player.tap("我的奖励");
  player.waitFor<LMVInvitedRewardDialog>();
  player.wait(1);
  // A list of one, compared with all codes read from the picture, so a second code would fail the
  // test as well as a wrong link.
  const std::vector link{app->onlineParams().getDynamicRedirectLink()};
  const std::optional<Image> screen = stage().capture();
  ASSERT_TRUE(screen);
  EXPECT_EQ(readQrCodes(*screen), link);
  EXPECT_FALSE(player.sees("长按识别二维码，一起领红包"));

  player.tap("分  享");
  player.wait(0.5f);
  player.tap("icon/icon_wechat.png");
  player.expect([this] { return javaPart.count("shareImage") == 1; }, "the card shared as a picture");
  // The first argument is the target of the share and the third the path of the picture. The file
  // is read from there and decoded, so the check covers the image that is handed over and not just
  // the screen. A file that cannot be read turns into empty bytes.
  const JavaCall call = javaPart.callsOf("shareImage").front();
  EXPECT_EQ(std::get<int>(call.arguments.at(0)), PlatformFunction::kWeChatFriends);
  const std::optional<Image> shared = Image::decode(files::read(call.text(2)).value_or(""));
  // The picture is dereferenced on the next line, so a failed decoding has to end the test here.
  ASSERT_TRUE(shared);
  EXPECT_EQ(readQrCodes(*shared), link);
  player.wait(1);
  EXPECT_TRUE(player.find<LMVInvitedRewardDialog>()) << "the card stays";
  EXPECT_TRUE(player.sees("button/btn_invited_close.png")) << "its close button back after the picture";
}

}  // namespace
}  // namespace quorvel
