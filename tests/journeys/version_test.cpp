#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/platform/java_callbacks.h"
#include "app/util/profile.h"
#include "engine/controls/edit_box.h"
#include "features/account/login/change_server_dialog.h"
#include "features/account/login/version_dialog.h"
#include "net/web/server_host.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

class VersionJourney : public JourneyTest {
 protected:
  VersionJourney() { web.setNewAccount({.nick = "阿宝"}); }

  // The hidden buttons lie over the right end of the first two labels of the sound tab.
  void tapHidden(std::string_view row) {
    // For a label 200 wide and 40 high at (100, 300) this touches (292, 320), 8 units inside the
    // right edge.
    const Rect box = player.find(row)->worldBox();
    player.tapAt(box.origin + Point{box.size.width - 8, box.size.height / 2});
  }
};

TEST_F(VersionJourney, TheUpdateFoundAtTheStartIsOfferedAfterTheLogin) {
  profile::overrideLevel("isAutoUpdateEnabled", ProfileLevel::kAlways);
  // Defined before the launch, as the check is made at the start; the result is reported before
  // the call itself returns.
  javaPart.define("doManualCheckUpdate", [](const JavaCall&) {
    java::onCheckVersionUpdateResult("2.0.1", "修复了已知问题。");
    return JavaValue();
  });
  launchAndLogIn();
  player.waitFor<LMVVersionDialog>();
  EXPECT_TRUE(player.sees("2.0.1"));
  player.tap("更 新");
  EXPECT_EQ(javaPart.count("doManualUpdate"), 1);
  EXPECT_TRUE(player.find<LMVVersionDialog>());
  // Tapping update leaves the dialog up. The listener starts here, so its count of 1 belongs to
  // the dialog's closing.
  const Heard queue(EVT_QUERY_COMEBACK_GIFTS);
  player.back();
  player.wait(1);
  EXPECT_FALSE(player.find<LMVVersionDialog>());
  EXPECT_EQ(queue.count(), 1);
}

TEST_F(VersionJourney, TheHiddenGestureSendsTheNextRequestsToAnotherServer) {
  standin::WebServer second;
  launchAndLogIn();
  player.tap("button/btn_setting.png");
  player.tap("音 效");
  for (int tap = 0; tap < 11; ++tap) tapHidden("静音模式");
  player.waitFor<LMVChangeServerDialog>();
  // The box starts with the address in use, which the player replaces.
  const auto box = player.find<EditBox>();
  box->setText("");
  player.tap(box);
  player.type(second.url());
  player.tap("自定义");
  EXPECT_TRUE(player.sees("切换成功，请重新登录一下！"));
  EXPECT_FALSE(player.find<LMVChangeServerDialog>());
  EXPECT_EQ(developer::getServerHost(), second.url());
  // Serves to set off a request, which must go to the second server without a new login.
  dispatchEvent(EVT_REALNAME_POP_NUM);
  player.expect([&] { return !second.requests("/realnamepop/info").empty(); }, "a request at the second server");
}

}  // namespace
}  // namespace quorvel
