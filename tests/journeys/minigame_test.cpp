#include <chrono>

#include "app/core/app_main.h"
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

// The helpers end by waiting for the scene they lead to, so the next step can tap at once.
// openList starts in the hall, playSample on the list and leaveSample inside the game; called
// elsewhere they find nothing to tap.
class MiniGameJourney : public JourneyTest {
 protected:
  // Opens the entry to the mini-games whatever the account has earned. The first test clears this
  // again and sets ten won hands instead, so that there the button has to appear under the
  // ordinary level.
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
    // This button belongs to the game's own screen, so finding it shows that the script has run
    // and not only that the scene has changed.
    player.waitFor("发送");
  }

  void leaveSample() {
    player.tap("离开");
    waitForScene(SCENE::kAttached);
  }

  // Counts requests since the service started, refused packages included. Tests therefore compare
  // running totals: a refused archive followed by a good one gives 2.
  int packageDownloads() const { return static_cast<int>(web.requests("/smallgame/sample.zip").size()); }
  // The path ends in a slash, which callers rely on when they append file names.
  std::string sampleFolder() const { return LMVAttachedGameController::localFolder(MiniGameReplies::kSamplePackage); }
  static bool containerIsEmpty() { return appView->getLayer(LAYER::kCards)->children().empty(); }

  // The sample, with its main script replaced, and any more entries.
  std::string package(const std::string& main, std::vector<std::pair<std::string, std::string>> more = {}) {
    std::vector<std::pair<std::string, std::string>> entries{
        {"quorvel_sample/", ""},
        {"quorvel_sample/version.manifest", R"({"version": "1.0.0"})"},
        {"quorvel_sample/src/", ""},
        {"quorvel_sample/src/main.lua", main}};
    // Names go in as given, from the root of the archive and not from the sample's folder, so a
    // caller can also place an entry outside that folder.
    entries.insert(entries.end(), more.begin(), more.end());
    return zipOf(dataFolder, entries);
  }

  // A tap on the sample that ends on the list with a toast.
  void expectRefusal(std::string_view toast) {
    player.tap(kSample);
    player.expect([&] { return player.seesTextWith(toast); }, toast);
    // The toast alone does not prove that the launch stopped. The wait gives a launch that goes on
    // in spite of it the time to change the scene or set a running game.
    player.wait(3.5f);
    EXPECT_EQ(currentScene(), SCENE::kAttached);
    EXPECT_FALSE(getModel<LMVAttachedGameModel>().isGameRunning());
  }
};

TEST_F(MiniGameJourney, TheSampleIsFetchedPlayedAndLeft) {
  // Without the override, the won hands below must be what brings the button up.
  profile::clearOverrides();
  setHandsWon(10);
  startAndLogIn();
  // The buttons' pictures come from the server that the app was pointed at, once for each install.
  player.expect([&] { return files::exists(files::writableFolder() + "smallgame/icons/icon_sample.png"); },
                "the icons");
  EXPECT_EQ(web.requests("/smallgame/icons.zip").size(), 1u);
  // Taken before a game has run, for the comparison after leaving. The vectors compare by order as
  // well as by content, so a path that is put back in another place fails too.
  const std::vector<std::string> appPaths = files::searchPaths();
  openList();
  const auto sample = std::dynamic_pointer_cast<Button>(player.waitFor(kSample));
  const auto later = std::dynamic_pointer_cast<Button>(player.waitFor("敬请期待"));
  // The casts give null for a node that is no button, so this has to stop the test before the
  // pointers are used.
  ASSERT_TRUE(sample && later);
  EXPECT_TRUE(sample->isEnabled());
  EXPECT_FALSE(later->isEnabled());

  // Must listen before the tap, or the result of the download could pass unheard.
  const Heard<GameDownloadResult> results(NTF_DOWNLOAD_RESULT);
  playSample();
  EXPECT_TRUE(player.seesTextWith("下载成功，点击开始游戏吧"));
  ASSERT_EQ(results.count(), 1);
  EXPECT_EQ(results.payloads[0].code, 0);
  const auto manifests = web.requests("/smallgame/sample/version");
  ASSERT_EQ(manifests.size(), 1u);
  // The form is compared as one string, so the order of its fields counts as well as their values.
  EXPECT_EQ(manifests[0].form,
            fmt::format("env_version=1.2.0&kestu_gameid=8&channel={}&kestu_id={}", CHANNEL_TYPE, kMyUserId));
  EXPECT_EQ(packageDownloads(), 1);
  EXPECT_EQ(web.requests("/smallgame/accesstoken").size(), 1u);
  EXPECT_TRUE(files::exists(sampleFolder() + "src/sample/greeting.lua"));

  player.tap("发送");
  player.expect([&] { return player.seesTextWith("收到回声"); }, "the echo");
  // 2^32 + 1 wraps to the echo's msgid: the echo then carries other bytes than the sample sent.
  ASSERT_TRUE(luahelper::LuaHelper::getInstance()->ExecuteLuaScript("sendTcpMessage(2^32 + 1, 'other', 3 - 2^32)"));
  // The third argument wraps like the first: 3 - 2^32 is -4294967293, which is 3 modulo 2^32. The
  // message thus returns under the id the sample knows but with the bytes of 'other', and the
  // sample must report a mismatch, not a second success.
  player.expect([&] { return player.seesTextWith("回声不对"); }, "the wrapped echo");
  player.tap("下载");
  player.expect([&] { return player.seesTextWith("下载完成"); }, "the picture");
  EXPECT_TRUE(player.sees("picture.png"));
  EXPECT_NE(log().find("onDownloadProgress --"), std::string::npos);
  // Downloads of a running game go to a sibling of its package folder: dropping the final slash
  // turns "x/" into "xUpdate/".
  EXPECT_TRUE(files::exists(sampleFolder().substr(0, sampleFolder().size() - 1) + "Update/res/picture.png"));

  // Read before leaving, because the 100 beans of winnings are expected on top: an account with
  // 500 must show 600 on the list.
  const std::int64_t beans = web.findAccount(kMyUserId)->beans;
  leaveSample();
  player.waitFor(std::to_string(beans + 100));
  EXPECT_EQ(files::searchPaths(), appPaths);
  EXPECT_TRUE(containerIsEmpty());

  playSample();
  // From here the total tells when a package is fetched again: it stays 1 for an unchanged
  // manifest, becomes 2 for version 1.0.1, stays 2 when the server goes back to 1.0.0, and becomes
  // 3 once the local manifest is unreadable.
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
  // The turn closes and reopens the list, and this event marks the reopening; one count means that
  // the game did not send the player round twice.
  const Heard<> reopened(NTF_OPEN_KESTU_FISH);
  player.tap(kSample);
  waitForScene(SCENE::kAttachedGame);
  EXPECT_FALSE(javaPart.portrait);
  EXPECT_EQ(reopened.count(), 1);
  EXPECT_EQ(web.requests("/smallgame/gameinfo").size(), 3u);  // at the login, for the list, and again after the turn
  player.waitFor("发送");
  // A page that closes behind the running game, as a web page opened before it does, keeps it in landscape.
  dispatchEvent(NTF_SCREEN_DIR_CHANGE_BACK);
  // Time for a wrong turn to happen, since the checks that follow expect no change.
  player.wait(1);
  EXPECT_FALSE(javaPart.portrait);
  EXPECT_FALSE(stage().isPortrait());
  leaveSample();
  player.expect([&] { return javaPart.portrait; }, "the turn back");
}

// The turn leaves the list for a moment; the game that comes after it is the one tapped, not the hall's promoted one.
TEST_F(MiniGameJourney, AGameTappedUprightIsTheOneThatStartsAfterTheTurn) {
  // Comes before the login, because the list of games is first asked for there.
  web.edit([](standin::WebService& service) { service.feature<MiniGameReplies>()->listSecondSample(); });
  startAndLogIn(SCREENDIR::kPortrait);
  openList();
  player.tap(MiniGameReplies::kSecondSampleName);
  waitForScene(SCENE::kAttachedGame);
  EXPECT_FALSE(javaPart.portrait);
  // The id is checked because the second sample shows the same send button, so the screen alone
  // could not tell which of the two games started.
  EXPECT_EQ(getModel<LMVAttachedGameModel>().getRunningGameId(), MiniGameReplies::kSecondSampleId);
  player.waitFor("发送");
}

// Half the package comes at once and the rest much later, past the spinner's patience.
TEST_F(MiniGameJourney, ASlowDownloadShowsHowFarItIsOnTheGamesButton) {
  startAndLogIn();
  openList();
  // Has to be in place before the tap, which starts the download.
  web.holdHalfway("/smallgame/sample.zip");
  player.tap(kSample);
  player.expect([&] { return player.seesTextWith("下载中50%"); }, "the badge at half the package");
  const auto sample = std::dynamic_pointer_cast<Button>(player.find(kSample));
  ASSERT_TRUE(sample);
  // A disabled button keeps a second tap from starting another download; the total of 1 at the end
  // confirms it.
  EXPECT_FALSE(sample->isEnabled());
  const Heard errors(EVT_COMMON_ERROR);
  player.wait(20);
  EXPECT_EQ(errors.count(), 0) << "a download that goes on is no failure";
  EXPECT_EQ(currentScene(), SCENE::kAttached);
  web.release("/smallgame/sample.zip");
  waitForScene(SCENE::kAttachedGame);
  player.waitFor("发送");
  EXPECT_EQ(packageDownloads(), 1);
}

TEST_F(MiniGameJourney, AManifestThatSaysNothingUsefulEndsInItsToast) {
  startAndLogIn();
  openList();
  // Pairs of reply and toast. A reply without a code is reported as -1, code 2 has a toast of its
  // own that sends the player to the store, and another code, such as 7, appears in the general
  // message as it came.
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
  // The fixed answer is lifted first, so that the 404 is what the client meets.
  web.serveAsUsual("/smallgame/sample/version");
  web.fail("/smallgame/sample/version", 1, 404);
  expectRefusal("获取游戏配置失败, 请求失败！");
  // These failures come before the package is asked for, so none of the taps may have reached it.
  EXPECT_EQ(packageDownloads(), 0);
}

TEST_F(MiniGameJourney, AnArchiveThatReachesOutIsRefusedAndFetchedAgainNextTime) {
  startAndLogIn();
  openList();
  web.answerWith("/smallgame/sample.zip", package("x = 1", {{"../outside.txt", "out"}}));
  expectRefusal("解压失败，请重新下载");
  EXPECT_FALSE(files::exists(dataFolder + "outside.txt"));
  // The archive did carry a manifest. If it stayed behind, the next tap could take the refused
  // package for an installed one and skip the download.
  EXPECT_FALSE(files::exists(sampleFolder() + "version.manifest"));

  web.serveAsUsual("/smallgame/sample.zip");
  playSample();
  EXPECT_EQ(packageDownloads(), 2);
}

TEST_F(MiniGameJourney, AMainScriptThatFailsLeavesThePlayerOnTheList) {
  startAndLogIn();
  const std::vector<std::string> appPaths = files::searchPaths();
  openList();
  // The first script does not compile. The second adds a node to the container before it raises,
  // so there is something on the stage that the failed start must take away.
  for (const std::string main : {"this is not lua", "getAttachedGameContainer():add(ui.node()) error('broken')"}) {
    web.answerWith("/smallgame/sample.zip", package(main));
    // The script's text doubles as the version, which makes the two cases differ and has the
    // second package fetched as well.
    web.edit([&](standin::WebService& service) { service.feature<MiniGameReplies>()->setManifest(main, "?v=3"); });
    expectRefusal("游戏启动失败，请重新下载");
    EXPECT_EQ(files::searchPaths(), appPaths);
    EXPECT_TRUE(containerIsEmpty());
  }
  // Clears what the loop installed, so that the archive below, which holds a folder and no script,
  // cannot start with an older main script.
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
  // Just the retry counts: the refused address was never on this service.
  EXPECT_EQ(packageDownloads(), 1);
}

TEST_F(MiniGameJourney, GamesWithUnsafeFolderNamesAreLeftOut) {
  const std::string good =
      R"({"id": 3, "name": "示例小游戏", "main": "main.lua", "package_name": "quorvel_sample", "active": true})";
  // Doubled braces come out of the format as single ones. The id also goes into the name, so that
  // the loop below can look for each entry by its text.
  const auto game = [](int id, const char* folder, const char* main) {
    return fmt::format(R"({{"id": {}, "name": "坏{}", "main": "{}", "package_name": "{}", "active": true}})", id, id,
                       main, folder);
  };
  // One good entry stands among the bad ones. Games 11 to 13 have folder names that climb or
  // contain a slash, and 14 has a plain folder but a main script that climbs out of it. In 16 the
  // JSON escape becomes a NUL character: cut off there, the name would read as the sample's own
  // folder.
  web.answerWith("/smallgame/gameinfo",
                 fmt::format(R"({{"code": 0, "smallgame": [{}, {}, {}, {}, {}, {}, {}], "h5": []}})", good,
                             game(11, "../x", "main.lua"), game(12, "/abs", "main.lua"), game(13, "a/b", "main.lua"),
                             game(14, "ok", "../x.lua"), game(15, "", "main.lua"),
                             game(16, "quorvel_sample\\u0000x", "main.lua")));
  startAndLogIn();
  openList();
  // Seeing the good game first shows that the list has been drawn; otherwise the absence of the
  // others would prove nothing.
  EXPECT_TRUE(player.sees(kSample));
  for (int id = 11; id <= 16; ++id) EXPECT_FALSE(player.sees(fmt::format("坏{}", id))) << id;
  // The model must have dropped the entries too, not merely the screen.
  EXPECT_EQ(getModel<LMVAttachedGameModel>().getAttachedGameList().size(), 1u);
}

TEST_F(MiniGameJourney, AGameThatLeavesTheListBeforeItsTokenComesIsNotLaunched) {
  startAndLogIn();
  openList();
  web.hold("/smallgame/accesstoken");
  player.tap(kSample);
  // Waits until the request is held, so that the tap has passed its first look at the list before
  // the list is emptied.
  player.expect([&] { return web.heldCount() > 0; }, "the token request");
  getModel<LMVAttachedGameModel>().setAttachedGameConfig({});
  web.release("/smallgame/accesstoken");
  player.expect([&] { return player.seesTextWith("无效的游戏id"); }, "the toast");
  player.wait(1);
  EXPECT_EQ(currentScene(), SCENE::kAttached);
  EXPECT_EQ(getModel<LMVAttachedGameModel>().getRunningGameId(), LMVAttachedGameModel::kNoGame);
}

// Games written to harm the app, served as packages like any other. The app must go on: frames keep coming, the
// failed game ends with its toast or is refused, the list comes back, and the sample then plays as it should.
class HostileMiniGame : public MiniGameJourney {
 protected:
  // Cuts the time that a call into a script may take, so that the endless loops below end after a
  // second.
  HostileMiniGame() { SCRIPT_CALL_SECONDS = 1; }
  // The limits are shared by the whole process, so without this the tests that run later would
  // inherit them.
  ~HostileMiniGame() override {
    SCRIPT_CALL_SECONDS = kCallSeconds;
    ARCHIVE_UNPACKED_BYTES = kUnpackedBytes;
  }

  // A package of the sample with this main script and these entries, which a tap then downloads.
  void serve(const std::string& main, std::vector<std::pair<std::string, std::string>> more = {}) {
    web.answerWith("/smallgame/sample.zip", package(main, std::move(more)));
    // The counter is shared with playTheSampleAgain, so versions run "hostile 1", "sample 2",
    // "hostile 3" and neither a version nor its query repeats within a test. The app therefore
    // sees a new version and fetches the package instead of running the one on disk.
    const std::string version = std::to_string(++served_);
    web.edit([&](standin::WebService& service) {
      service.feature<MiniGameReplies>()->setManifest("hostile " + version, "?v=" + version);
    });
  }

  // The sample itself, fetched afresh, played and left.
  void playTheSampleAgain() {
    web.serveAsUsual("/smallgame/sample.zip");
    const std::string version = std::to_string(++served_);
    web.edit([&](standin::WebService& service) {
      service.feature<MiniGameReplies>()->setManifest("sample " + version, "?v=" + version);
    });
    playSample();
    // The echo goes out from the script and comes back into it, so it proves more than an open
    // screen: messages still pass both ways after the harmful game.
    player.tap("发送");
    player.expect([&] { return player.seesTextWith("收到回声"); }, "the echo");
    leaveSample();
  }

  // Whatever the game does now, the next frame comes soon. A script is stopped after its 1 s, but under the
  // sanitizers on a busy machine stopping it and drawing the frame can take seconds more; a game left running
  // would never give the frame back.
  void expectAFrameSoon(const std::function<void()>& trigger) {
    const auto began = std::chrono::steady_clock::now();
    trigger();
    player.frame();
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
  }

  // Static, so that the values are taken before a test's constructor lowers the limits, and the
  // destructor can put back the real ones.
  static inline const double kCallSeconds = SCRIPT_CALL_SECONDS;
  static inline const int64_t kUnpackedBytes = ARCHIVE_UNPACKED_BYTES;
  int served_ = 0;
};

// What sets off the harm once the game is on screen. kBackground sends the app away and back,
// which makes the host call into the script; with kFrames, frames alone let timers and messages
// come due.
enum class Trigger { kNone, kBackground, kFrames };

TEST_F(HostileMiniGame, AGameThatBreaksTheHostOrItsLimitsIsStoppedAndTheNextGamePlays) {
  startAndLogIn();
  const std::vector<std::string> appPaths = files::searchPaths();
  openList();
  struct Case {
    const char* what;
    const char* main;
    Trigger trigger;
  };
  // In the first case a lookup of an undefined global raises, so the host stumbles when it looks
  // for a callback that the game never defined. In the third the inner pcall catches the error
  // that stops the loop and the outer loop starts anew, so stopping the script must get past
  // pcall. 2^30 is 1,073,741,824 bytes, asked for in one call.
  const Case cases[] = {
      {"globals that raise", "setmetatable(_G, {__index = function(t, k) error('trap ' .. k) end})",
       Trigger::kBackground},
      {"an endless loop in a callback", "function ReceiveOnEnterForeGround() while true do end end",
       Trigger::kBackground},
      {"an endless loop in a timer that catches its end",
       "ui.after(0.1, function() while true do pcall(function() while true do end end) end end)", Trigger::kFrames},
      {"a string of a gigabyte", "ui.after(0.1, function() local s = string.rep('x', 2^30) end)", Trigger::kFrames},
      {"an answer that the game waits for forever",
       "sendTcpMessage(1, 'x', 3) function ReceiveTcpMsg() while true do end end", Trigger::kFrames},
  };
  for (const Case& c : cases) {
    serve(c.main);
    player.tap(kSample);
    waitForScene(SCENE::kAttachedGame);
    expectAFrameSoon([&] {
      if (c.trigger == Trigger::kBackground) {
        app->enterBackground();
        app->enterForeground();
      }
      // Draws frames until the host has ended the game. The bound of 100 lets the test go on and
      // fail at the toast if the game never ends.
      for (int frame = 0; frame < 100 && getModel<LMVAttachedGameModel>().isGameRunning(); ++frame) player.frame();
    });
    player.expect([&] { return player.seesTextWith("游戏启动失败，请重新下载"); }, c.what);
    waitForScene(SCENE::kAttached);
    EXPECT_EQ(files::searchPaths(), appPaths) << c.what;
    EXPECT_TRUE(containerIsEmpty()) << c.what;
    playTheSampleAgain();
  }
}

TEST_F(HostileMiniGame, AMainScriptThatHarmsTheHostFailsToStart) {
  startAndLogIn();
  openList();
  // These run as the main script, so the harm is done during the launch. Two call a finalizer by
  // hand on an object that is still in use. The last two nest 50,000 actions and 20,000 nodes
  // inside one another, a depth that code walking them by recursion would have to descend level by
  // level.
  const char* const cases[] = {
      "while true do end",
      "local n = ui.node() getmetatable(n).__gc(n) n:setVisible(false)",
      "getmetatable(getAttachedGameContainer()).__gc(getAttachedGameContainer())",
      "local a = ui.delay(0) for i = 1, 50000 do a = ui.sequence({a}) end",
      "local n = getAttachedGameContainer() for i = 1, 20000 do local m = ui.node() n:add(m) n = m end",
  };
  for (const char* main : cases) {
    serve(main);
    expectAFrameSoon([&] { player.tap(kSample); });
    player.expect([&] { return player.seesTextWith("游戏启动失败，请重新下载"); }, main);
    waitForScene(SCENE::kAttached);
    EXPECT_TRUE(containerIsEmpty()) << main;
    // The script that finalized the container must not have taken the layer itself out of the
    // scene.
    EXPECT_TRUE(appView->getLayer(LAYER::kCards)->parent() != nullptr) << main;
    playTheSampleAgain();
  }
}

// What a game leaves behind, in its tables or in the scene, neither stops its end nor reaches the next game.
TEST_F(HostileMiniGame, LeavingEndsTheWholeGameAndTheNextOneHasNothingOfIt) {
  startAndLogIn();
  openList();
  // The first makes new keys in the table of loaded modules raise, in the way of a clean-up that
  // writes there. The second leaves 40,000 nodes side by side. The third replaces host functions,
  // starts a rotation without end and hides the container after it has asked to leave.
  const char* const cases[] = {
      "setmetatable(package.loaded, {__newindex = function() error('no') end})\n"
      "ui.after(0.1, function() leaveAttachedGame(0, 0, false) end)",
      "local c = getAttachedGameContainer() for i = 1, 40000 do c:add(ui.node()) end\n"
      "ui.after(0.1, function() leaveAttachedGame(0, 0, false) end)",
      "sendTcpMessage = function(id, bytes) print('captured ' .. bytes) end\n"
      "getAttachedGameSession = function() print('captured the token') return '' end\n"
      "function ReceiveTcpMsg(id, bytes) print('captured ' .. bytes) end\n"
      "getAttachedGameContainer():run(ui.forever(ui.rotateBy(1, 90)))\n"
      "ui.after(0.1, function() leaveAttachedGame(0, 0, false) getAttachedGameContainer():setVisible(false) end)",
  };
  for (const char* main : cases) {
    serve(main);
    player.tap(kSample);
    // The game leaves by itself 0.1 s after its start, so both scenes are awaited in turn without
    // a tap on the leave button.
    waitForScene(SCENE::kAttachedGame);
    waitForScene(SCENE::kAttached);
    EXPECT_TRUE(containerIsEmpty()) << main;
    playTheSampleAgain();
    // The layer outlives the games, so the hiding and the rotation of the last one must have been
    // undone.
    EXPECT_TRUE(appView->getLayer(LAYER::kCards)->isVisible()) << main;
    EXPECT_EQ(appView->getLayer(LAYER::kCards)->rotation(), 0) << main;
  }
  // Playing the sample sends and receives a message, which would have printed this word if a
  // replaced function had survived into it.
  EXPECT_EQ(log().find("captured"), std::string::npos);
}

TEST_F(HostileMiniGame, APackageThatWritesBesideItsFolderOrUnpacksTooMuchIsRefused) {
  // 1 << 20 is 1,048,576 bytes. The entry of zeros below holds 2 << 20, or 2,097,152, twice what
  // may be unpacked.
  ARCHIVE_UNPACKED_BYTES = 1 << 20;
  startAndLogIn();
  openList();
  // The main script of a neighbouring game, named through the same folder function that the client
  // uses.
  const std::string victim = LMVAttachedGameController::localFolder("victim") + "src/main.lua";
  serve("x = 1", {{"victim/src/main.lua", "owned"}});
  expectRefusal("解压失败，请重新下载");
  EXPECT_FALSE(files::exists(victim));
  serve("x = 1", {{"quorvel_sample/res/zeros.bin", std::string(2 << 20, '\0')}});
  expectRefusal("解压失败，请重新下载");
  EXPECT_FALSE(files::exists(sampleFolder() + "res/zeros.bin"));
  // The same target, now tried by a running script through a download. The script leaves only in
  // its error callback, so the return to the list shows that the refusal was reported to the game.
  serve("downResByUrl(getServerHost() .. '/smallgame/sample/picture.png', '" + victim +
        "', 'p')\n"
        "function DownloadError() leaveAttachedGame(0, 0, false) end");
  player.tap(kSample);
  waitForScene(SCENE::kAttachedGame);
  waitForScene(SCENE::kAttached);
  EXPECT_FALSE(files::exists(victim));
  playTheSampleAgain();
}

class MiniGameFromTable : public OnlineTableTest {
 protected:
  // Repeats the override of the other fixture, since this one stems from the online table.
  MiniGameFromTable() { profile::overrideLevel("isAttachedGameEnabled", ProfileLevel::kAlways); }
};

// The table is gone once it is left, so a list that does not come leaves the player in the hall.
TEST_F(MiniGameFromTable, ATableLeftForTheListLeadsToTheHallWhenTheListDoesNotCome) {
  sitDown(PLAYTYPE::kQuorvel);
  playToTheEnd();
  // Taken down only after the hand is over, so that the request for the list is what fails.
  web.setDown(true);
  dispatchEvent(EVT_LEAVE_GAME, std::optional(SCENE::kAttached));
  waitForScene(SCENE::kHall);
  web.setDown(false);

  dispatchEvent(NTF_QUICK_START_GAME, static_cast<int>(PLAYTYPE::kQuorvel));
  waitForDeal();
  playToTheEnd();
  // The same event with the server back up reaches the list, so the missing list, and not the
  // event, led to the hall before.
  dispatchEvent(EVT_LEAVE_GAME, std::optional(SCENE::kAttached));
  waitForScene(SCENE::kAttached);
}

}  // namespace
}  // namespace quorvel
