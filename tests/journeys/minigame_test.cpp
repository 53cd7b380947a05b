#include "app/core/app_view.h"
#include "app/events/minigames.h"
#include "app/util/profile.h"
#include "app/util/settings.h"
#include "engine/base/files.h"
#include "engine/controls/button.h"
#include "minigames/script/attached_game_controller.h"
#include "standin/web/features/minigames.h"
#include "standin/web/service.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

using standin::MiniGameReplies;

constexpr const char* kHallButton = "button/btn_qvrl_hall_attach.png";
constexpr const char* kSample = "示例小游戏";

class MiniGameJourney : public JourneyTest {
 protected:
  MiniGameJourney() { profile::overrideLevel("isAttachedGameEnabled", ProfileLevel::kAlways); }

  void openList() {
    player.waitFor(kHallButton);
    player.tap(kHallButton);
    waitForScene(SCENE::kAttached);
  }

  // From the list to the sample's screen.
  void playSample() {
    player.tap(kSample);
    waitForScene(SCENE::kAttachedGame);
    player.waitFor("发送");
  }

  void leaveSample() {
    player.tap("离开");
    waitForScene(SCENE::kAttached);
  }

  int packageDownloads() const { return static_cast<int>(web.requests("/smallgame/sample.zip").size()); }
  std::string sampleFolder() const { return LMVAttachedGameController::localFolder(MiniGameReplies::kSamplePackage); }
  static bool containerIsEmpty() { return appView->getLayer(LAYER::kCards)->children().empty(); }
};

TEST_F(MiniGameJourney, TheSampleIsFetchedPlayedAndLeft) {
  profile::clearOverrides();
  web.amend("/tarvek/login", R"({"gameinfo": {"win": 10}})");
  startAndLogIn();
  const std::vector<std::string> appPaths = files::searchPaths();
  openList();
  const auto sample = std::dynamic_pointer_cast<Button>(player.waitFor(kSample));
  const auto later = std::dynamic_pointer_cast<Button>(player.waitFor("敬请期待"));
  ASSERT_TRUE(sample && later);
  EXPECT_TRUE(sample->isEnabled());
  EXPECT_FALSE(later->isEnabled());

  const Heard<GameDownloadResult> results(NTF_DOWNLOAD_RESULT);
  playSample();
  EXPECT_TRUE(player.seesTextWith("下载成功，点击开始游戏吧"));
  ASSERT_EQ(results.count(), 1);
  EXPECT_EQ(results.payloads[0].code, 0);
  const auto manifests = web.requests("/smallgame/sample/version");
  ASSERT_EQ(manifests.size(), 1u);
  EXPECT_EQ(manifests[0].form,
            fmt::format("env_version=1.2.0&kestu_gameid=8&channel={}&kestu_id={}", CHANNEL_TYPE, kMyUserId));
  EXPECT_EQ(packageDownloads(), 1);
  EXPECT_EQ(web.requests("/smallgame/accesstoken").size(), 1u);
  EXPECT_TRUE(files::exists(sampleFolder() + "src/sample/greeting.lua"));

  player.tap("发送");
  player.expect([&] { return player.seesTextWith("收到回声"); }, "the echo");
  player.tap("下载");
  player.expect([&] { return player.seesTextWith("下载完成"); }, "the picture");
  EXPECT_TRUE(player.sees("picture.png"));
  EXPECT_NE(log().find("onDownloadProgress --"), std::string::npos);
  EXPECT_TRUE(files::exists(sampleFolder().substr(0, sampleFolder().size() - 1) + "Update/res/picture.png"));

  const std::int64_t beans = web.findAccount(kMyUserId)->beans;
  leaveSample();
  player.waitFor(std::to_string(beans + 100));
  EXPECT_EQ(files::searchPaths(), appPaths);
  EXPECT_TRUE(containerIsEmpty());

  playSample();
  EXPECT_EQ(packageDownloads(), 1);
  leaveSample();
  web.edit([](standin::WebService& service) { service.feature<MiniGameReplies>()->setManifest("1.0.1", "?v=2"); });
  playSample();
  EXPECT_EQ(packageDownloads(), 2);
  leaveSample();
}

TEST_F(MiniGameJourney, AnUprightScreenTurnsForTheGameAndBack) {
  startAndLogIn(SCREENDIR::kPortrait);
  openList();
  const Heard<> reopened(NTF_OPEN_KESTU_FISH);
  player.tap(kSample);
  waitForScene(SCENE::kAttachedGame);
  EXPECT_FALSE(javaPart.portrait);
  EXPECT_EQ(reopened.count(), 1);
  EXPECT_EQ(web.requests("/smallgame/gameinfo").size(), 3u);  // at the login, for the list, and again after the turn
  player.waitFor("发送");
  leaveSample();
  player.expect([&] { return javaPart.portrait; }, "the turn back");
}

}  // namespace
}  // namespace quorvel
