/*
 * Follows the real-name guide after an offline hand, the request for the storage permission, and
 * the customer service entry. What the app asks of the platform is seen through `javaPart`, which
 * answers in its place and counts the calls.
 */
#include "app/events/table.h"
#include "app/util/profile.h"
#include "features/account/real_name/guide_realname_dialog.h"
#include "features/account/real_name/permissions_tip_dialog.h"
#include "features/account/settings/help_panel.h"
#include "standin/web/features/accounts.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "support/table_player.h"

namespace quorvel {
namespace {

class GuideJourney : public JourneyTest {
 protected:
  GuideJourney() { web.setNewAccount({.nick = "阿宝"}); }
  TablePlayer me{player};
};

TEST_F(GuideJourney, TheChannelsRegistrationIsRecommendedAfterAHand) {
  profile::overrideLevel("isOpenRealNameApi", ProfileLevel::kAlways);
  web.edit([](standin::WebService& service) { service.feature<standin::AccountReplies>()->setReminders(2, 0); });
  launchAndLogIn();
  player.tap("button/btn_qvrl_hall_offline_big2.png");
  player.expect([] { return currentScene() == SCENE::kGame; }, "the table");
  player.tap("开始游戏");
  // Created after the start button, so it counts this hand's result alone.
  const Heard results(NTF_GAME_RESULT);
  me.playUntil([&] { return results.count() > 0; });
  player.wait(5);
  // Leaving the table brings the guide, which is why the result is given time first.
  player.back();
  player.waitFor<LMVGuideRealnameDialog>(5);
  EXPECT_TRUE(javaPart.reported("结算引导实名弹窗弹出次数"));
  player.tap("前往认证");
  // The tap has to do both: call the Java side exactly once and take the dialog away.
  EXPECT_EQ(javaPart.count("doGetVerifiedInfo"), 1);
  EXPECT_FALSE(player.find<LMVGuideRealnameDialog>());
}

TEST_F(GuideJourney, TheCustomClothAsksForTheStorageFirst) {
  // Set before the launch, so the app finds the permission lacking whenever it asks.
  javaPart.answer("checkStoragePermissions", false);
  launchAndLogIn();
  player.tap("button/btn_setting.png");
  player.tap("牌 桌");
  player.tap("button/btn_setting_custom.png");
  player.waitFor<LMVPermissionsTipDialog>();
  EXPECT_TRUE(player.seesTextWith("【存储】"));
  player.tap("前往获取");
  // The system's request is made only from the app's own explanation, by its button, and the
  // explanation closes with it.
  EXPECT_EQ(javaPart.count("requestStoragePermissions"), 1);
  EXPECT_FALSE(player.find<LMVPermissionsTipDialog>());
}

TEST_F(GuideJourney, CustomerServiceIsTheStoresOnTheAboutPage) {
  launchAndLogIn();
  player.tap("button/btn_setting.png");
  player.tap("关于&反馈");
  player.waitFor<LMVHelpPanel>();
  player.wait(0.5f);
  EXPECT_FALSE(player.sees("官方Q群"));
  player.tap("联系客服");
  player.waitFor("应Tarvek应用商店要求，暂不提供");
  // Two steps back have to be enough to leave the help panel.
  player.back();
  player.back();
  player.wait(0.5f);
  EXPECT_FALSE(player.find<LMVHelpPanel>());
}

}  // namespace
}  // namespace quorvel
