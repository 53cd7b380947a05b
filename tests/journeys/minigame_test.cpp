#include "app/core/app_view.h"
#include "app/events/app.h"
#include "app/events/minigames.h"
#include "app/events/rooms.h"
#include "app/util/profile.h"
#include "app/util/settings.h"
#include "engine/base/files.h"
#include "engine/controls/button.h"
#include "engine/scene/stage.h"
#include "journeys/online_table.h"
#include "minigames/script/attached_game_controller.h"
#include "minigames/script/lua_helper.h"
#include "model/attached_game_model.h"
#include "standin/web/features/minigames.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "support/served_test.h"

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

  // The sample, with its main script replaced, and any more entries.
  std::string package(const std::string& main, std::vector<std::pair<std::string, std::string>> more = {}) {
    std::vector<std::pair<std::string, std::string>> entries{
        {"quorvel_sample/", ""},
        {"quorvel_sample/version.manifest", R"({"version": "1.0.0"})"},
        {"quorvel_sample/src/", ""},
        {"quorvel_sample/src/main.lua", main}};
    entries.insert(entries.end(), more.begin(), more.end());
    return zipOf(dataFolder, entries);
  }

  // A tap on the sample that ends on the list with a toast.
  void expectRefusal(std::string_view toast) {
    player.tap(kSample);
    player.expect([&] { return player.seesTextWith(toast); }, toast);
    player.wait(3.5f);
    EXPECT_EQ(currentScene(), SCENE::kAttached);
    EXPECT_FALSE(getModel<LMVAttachedGameModel>().isGameRunning());
  }
};

TEST_F(MiniGameJourney, TheSampleIsFetchedPlayedAndLeft) {
  profile::clearOverrides();
  setHandsWon(10);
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
  // 2^32 + 1 wraps to the echo's msgid: the echo then carries other bytes than the sample sent.
  ASSERT_TRUE(luahelper::LuaHelper::getInstance()->ExecuteLuaScript("sendTcpMessage(2^32 + 1, 'other', 3 - 2^32)"));
  player.expect([&] { return player.seesTextWith("回声不对"); }, "the wrapped echo");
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

  // A local manifest that cannot be read as one counts as none.
  web.edit([](standin::WebService& service) { service.feature<MiniGameReplies>()->setManifest("1.0.0", "?v=1"); });
  playSample();
  leaveSample();
  EXPECT_EQ(packageDownloads(), 2);
  ASSERT_TRUE(files::write(sampleFolder() + "version.manifest", "not json"));
  playSample();
  EXPECT_EQ(packageDownloads(), 3);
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
  // A page that closes behind the running game, as a web page opened before it does, keeps it in landscape.
  dispatchEvent(NTF_SCREEN_DIR_CHANGE_BACK);
  player.wait(1);
  EXPECT_FALSE(javaPart.portrait);
  EXPECT_FALSE(stage().isPortrait());
  leaveSample();
  player.expect([&] { return javaPart.portrait; }, "the turn back");
}

TEST_F(MiniGameJourney, AManifestThatSaysNothingUsefulEndsInItsToast) {
  startAndLogIn();
  openList();
  const std::pair<const char*, const char*> cases[] = {
      {"", "获取游戏配置失败, 响应数据为空！"},
      {"not json", "获取游戏配置失败, 数据解析错误！"},
      {R"({"version": "1.0.0"})", "获取游戏配置失败, 错误 id =-1"},
      {R"({"code": 2})", "您的游戏版本太低，请去应用商店重新下载游戏"},
      {R"({"code": 7})", "获取游戏配置失败, 错误 id =7"},
  };
  for (const auto& [body, toast] : cases) {
    web.answerWith("/smallgame/sample/version", body);
    expectRefusal(toast);
  }
  web.serveAsUsual("/smallgame/sample/version");
  web.fail("/smallgame/sample/version", 1, 404);
  expectRefusal("获取游戏配置失败, 请求失败！");
  EXPECT_EQ(packageDownloads(), 0);
}

TEST_F(MiniGameJourney, AnArchiveThatReachesOutIsRefusedAndFetchedAgainNextTime) {
  startAndLogIn();
  openList();
  web.answerWith("/smallgame/sample.zip", package("x = 1", {{"../outside.txt", "out"}}));
  expectRefusal("解压失败，请重新下载");
  EXPECT_FALSE(files::exists(dataFolder + "outside.txt"));
  EXPECT_FALSE(files::exists(sampleFolder() + "version.manifest"));

  web.serveAsUsual("/smallgame/sample.zip");
  playSample();
  EXPECT_EQ(packageDownloads(), 2);
}

TEST_F(MiniGameJourney, AMainScriptThatFailsLeavesThePlayerOnTheList) {
  startAndLogIn();
  const std::vector<std::string> appPaths = files::searchPaths();
  openList();
  for (const std::string main : {"this is not lua", "getAttachedGameContainer():add(ui.node()) error('broken')"}) {
    web.answerWith("/smallgame/sample.zip", package(main));
    web.edit([&](standin::WebService& service) { service.feature<MiniGameReplies>()->setManifest(main, "?v=3"); });
    expectRefusal("游戏启动失败，请重新下载");
    EXPECT_EQ(files::searchPaths(), appPaths);
    EXPECT_TRUE(containerIsEmpty());
  }
  files::remove(sampleFolder());
  web.answerWith("/smallgame/sample.zip", zipOf(dataFolder, {{"quorvel_sample/", ""}}));
  expectRefusal("游戏启动失败，请重新下载");
}

TEST_F(MiniGameJourney, AnAddressThatIsNeitherSecureNorLocalIsRefusedAndARetryWorks) {
  startAndLogIn();
  openList();
  web.amend("/smallgame/sample/version", R"({"packageUrl": "http://example.com/sample.zip"})");
  expectRefusal("下载失败，请重新下载");
  web.serveAsUsual("/smallgame/sample/version");
  playSample();
  EXPECT_EQ(packageDownloads(), 1);
}

TEST_F(MiniGameJourney, GamesWithUnsafeFolderNamesAreLeftOut) {
  const std::string good =
      R"({"id": 3, "name": "示例小游戏", "main": "main.lua", "package_name": "quorvel_sample", "active": true})";
  const auto game = [](int id, const char* folder, const char* main) {
    return fmt::format(R"({{"id": {}, "name": "坏{}", "main": "{}", "package_name": "{}", "active": true}})", id, id,
                       main, folder);
  };
  web.answerWith("/smallgame/gameinfo",
                 fmt::format(R"({{"code": 0, "smallgame": [{}, {}, {}, {}, {}, {}], "h5": []}})", good,
                             game(11, "../x", "main.lua"), game(12, "/abs", "main.lua"), game(13, "a/b", "main.lua"),
                             game(14, "ok", "../x.lua"), game(15, "", "main.lua")));
  startAndLogIn();
  openList();
  EXPECT_TRUE(player.sees(kSample));
  for (int id = 11; id <= 15; ++id) EXPECT_FALSE(player.sees(fmt::format("坏{}", id))) << id;
  EXPECT_EQ(getModel<LMVAttachedGameModel>().getAttachedGameList().size(), 1u);
}

TEST_F(MiniGameJourney, AGameThatLeavesTheListBeforeItsTokenComesIsNotLaunched) {
  startAndLogIn();
  openList();
  web.hold("/smallgame/accesstoken");
  player.tap(kSample);
  player.expect([&] { return web.heldCount() > 0; }, "the token request");
  getModel<LMVAttachedGameModel>().setAttachedGameConfig({});
  web.release("/smallgame/accesstoken");
  player.expect([&] { return player.seesTextWith("无效的游戏id"); }, "the toast");
  player.wait(1);
  EXPECT_EQ(currentScene(), SCENE::kAttached);
  EXPECT_EQ(getModel<LMVAttachedGameModel>().getRunningGameId(), LMVAttachedGameModel::kNoGame);
}

class MiniGameFromTable : public OnlineTableTest {
 protected:
  MiniGameFromTable() { profile::overrideLevel("isAttachedGameEnabled", ProfileLevel::kAlways); }
};

// The table is gone once it is left, so a list that does not come leaves the player in the hall.
TEST_F(MiniGameFromTable, ATableLeftForTheListLeadsToTheHallWhenTheListDoesNotCome) {
  sitDown(PLAYTYPE::kQuorvel);
  playToTheEnd();
  web.setDown(true);
  dispatchEvent(EVT_LEAVE_GAME, std::optional(SCENE::kAttached));
  waitForScene(SCENE::kHall);
  web.setDown(false);

  dispatchEvent(NTF_QUICK_START_GAME, static_cast<int>(PLAYTYPE::kQuorvel));
  waitForDeal();
  playToTheEnd();
  dispatchEvent(EVT_LEAVE_GAME, std::optional(SCENE::kAttached));
  waitForScene(SCENE::kAttached);
}

}  // namespace
}  // namespace quorvel
