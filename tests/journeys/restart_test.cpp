/*
 * Checks what outlives a restart of both the server and the app: the account, its beans, props,
 * orders, claimed tasks, sign-in and the one-yuan countdown. A test first changes the account
 * through the app, then calls restart(), which builds a second web and game server from the same
 * accounts file and logs in again. From then on the service must be asked through the server that
 * restart() returns, because web is still the first one.
 */
#include <unistd.h>

#include <filesystem>

#include "app/util/settings.h"
#include "app/util/time_util.h"
#include "engine/base/files.h"
#include "features/activities/tasks/task_page.h"
#include "features/shop/offers/one_yuan_dialog.h"
#include "features/shop/store/shop_layer.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "standin/web/features/gifts.h"
#include "standin/web/features/shop.h"
#include "standin/web/features/tasks.h"
#include "standin/web/service.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

using standin::ShopReplies;
using standin::TaskReplies;

constexpr float kPoll = 15;
constexpr std::int64_t kNewcomerBeans = 5'000;
// Both servers give this to an unknown device. A balance other than 5000 after a restart therefore
// comes from the file, and exactly 5000 means a new player.
const standin::GameAccount kNewcomer{.nick = "阿宝", .beans = kNewcomerBeans};

// The stand-in keeps its accounts in a file, and is started again from it, as ./dev run does.
class RestartJourney : public JourneyTest {
 protected:
  RestartJourney() {
    web.keepAccountsIn(file_);
    web.setNewAccount(kNewcomer);
  }
  // The app goes first, while its servers still exist. The web server then lets go of the game
  // server, which is destroyed before it, and the file is removed last.
  ~RestartJourney() override {
    shutDown();
    if (again_) again_->useGameServer(nullptr);
    std::filesystem::remove(file_);
  }

  // Another server from the same file, and the app started again against it, from its own data folder or an empty one.
  standin::WebServer& restart(bool freshFolder = false) {
    shutDown();
    if (freshFolder) {
      // Empties the folder but keeps the folder itself, which the app goes on using.
      for (const auto& entry : std::filesystem::directory_iterator(files::writableFolder()))
        std::filesystem::remove_all(entry.path());
    }
    // On a second restart the old web server still points to the old game server, so the link is
    // cut before that one is destroyed. The web server is replaced after it.
    if (again_) again_->useGameServer(nullptr);
    againGame_.reset();
    again_.emplace();
    again_->keepAccountsIn(file_);
    again_->setNewAccount(kNewcomer);
    againGame_.emplace(*clock, again_->share({}));
    again_->useGameServer(&*againGame_);
    // Steps the new game server along with the player's frames, in place of real time. The
    // callback dereferences againGame_, so no frame may run while that is empty.
    player.setBeforeFrame([this] { againGame_->catchUp(); });
    useServer(again_->url());
    launchAndLogIn();
    player.wait(2);
    return *again_;
  }

  static std::int64_t beans() { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }

 private:
  // The process id keeps test processes that run side by side from sharing one file.
  const std::string file_ =
      (std::filesystem::temp_directory_path() / fmt::format("quorvel-accounts-{}.sqlite", getpid())).string();
  // Declared before againGame_, and so destroyed after it, since the game server is built on what
  // this one shares.
  std::optional<standin::WebServer> again_;
  std::optional<SteppedGameServer> againGame_;
};

TEST_F(RestartJourney, TheAccountWithItsBeansOrdersAndTasksOutlivesTheServerAndANewDeviceIsANewPlayer) {
  launchAndLogIn();
  player.wait(2);
  // Three hands played make the daily tasks ready to claim without playing them.
  web.edit([](standin::WebService& service) { service.feature<TaskReplies>()->progressOf(kMyUserId).hands = 3; });
  player.tap("icon/icon_task.png");
  player.waitFor<LMVTaskLayer>();
  player.wait(1);
  player.tap("每日任务");
  player.tap("button/btn_task_receiveall.png");
  player.waitFor("icon/icon_award_title.png");
  player.tap("icon/icon_award_title.png");
  player.wait(1);
  player.back();
  player.wait(1);

  player.tap("button/btn_qvrl_hall_shop.png");
  player.waitFor<LMVShopLayer>();
  player.tap("6万游戏豆");
  // 5000 to begin with, 1100 from the tasks and 60000 bought: 66100.
  const std::int64_t held = kNewcomerBeans + 1100 + 60'000;
  player.expect([&] { return beans() == held; }, "the delivery", 3 * kPoll);
  player.back();
  player.wait(1);

  // A copy, so that it keeps the state from before the restart for the comparison below.
  const standin::GameAccount before = *web.findAccount(kMyUserId);
  standin::WebServer& again = restart();
  EXPECT_EQ(beans(), held);
  const standin::GameAccount after = *again.findAccount(kMyUserId);
  EXPECT_EQ(std::tuple(after.nick, after.beans, after.coins, after.props),
            std::tuple(before.nick, before.beans, before.coins, before.props));
  EXPECT_FALSE(before.props.empty()) << "the tasks paid props";
  std::size_t orders = 0;
  std::set<int> claimed;
  again.edit([&](standin::WebService& service) {
    orders = service.feature<ShopReplies>()->ordersOf(kMyUserId).size();
    claimed = service.feature<TaskReplies>()->progressOf(kMyUserId).claimed;
  });
  EXPECT_EQ(orders, 1u);
  EXPECT_EQ(claimed, (std::set<int>{11, 12}));
  player.tap("icon/icon_task.png");
  player.waitFor<LMVTaskLayer>();
  player.wait(1);
  player.tap("每日任务");
  player.wait(1);
  EXPECT_TRUE(player.sees("icon/icon_task_received.png"));
  EXPECT_FALSE(player.sees("button/btn_task_receiveall.png")) << "nothing is paid twice";
  player.back();
  player.wait(1);

  // A new order is one of its own, and is delivered.
  player.tap("button/btn_qvrl_hall_shop.png");
  player.waitFor<LMVShopLayer>();
  player.tap("6万游戏豆");
  player.expect([&] { return beans() == held + 60'000; }, "the second delivery", 3 * kPoll);
  player.back();
  player.wait(1);

  // Both must change for a new player: the device's id, and the data folder that would remember
  // the old login.
  javaPart.deviceId = "another-device";
  restart(/*freshFolder=*/true);
  EXPECT_EQ(beans(), kNewcomerBeans);
}

// The day's sign-in is not paid again, and the one-yuan pack's hour goes on where it was.
TEST_F(RestartJourney, TheDaysSignInAndTheOneYuanHourOutliveTheServer) {
  const auto openOneYuan = [this] {
    player.tap("icon/icon_hall_welfare.png");
    player.wait(0.5f);
    player.tap("icon/icon_hall_onepay.png");
    player.waitFor<LMVOneYuanPayDialog>();
    player.tap("close");
    player.expect([this] { return !player.find<LMVOneYuanPayDialog>(); }, "the one-yuan pack closed");
  };
  launchAndLogIn();
  player.wait(2);
  openOneYuan();
  openSignIn();
  player.tap("签 到");
  player.waitFor("icon/icon_award_title.png");
  player.tapAt({60, 60});  // beside the share that the reward offers
  player.wait(1);
  ASSERT_EQ(web.requests("/sign").size(), 1u);

  std::int64_t offeredAt = 0;
  web.edit([&](standin::WebService& service) {
    offeredAt = service.feature<standin::GiftReplies>()->oneYuanOfferedAt(kMyUserId).value_or(0);
  });
  // Half the hour passes before the restart, so a countdown begun anew would show 60 minutes
  // instead of about 30.
  clock->setWallSeconds(clock->wallSeconds() + 30 * 60);
  restart();
  const std::int64_t now = util::LMVTimeUtil::SecondToNow();
  // getLeftTime() is the moment at which the offer ends, not a duration. Taking now from both
  // sides compares the seconds left, to within 2.
  EXPECT_NEAR(getModel<LMVShopModel>().getLeftTime() - now, offeredAt + 60 * 60 - now, 2);
  openOneYuan();
  openSignIn();
  EXPECT_FALSE(player.sees("签 到")) << "signed today";
}

}  // namespace
}  // namespace quorvel
