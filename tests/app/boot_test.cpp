/*
 * Launches the app in a test harness and checks how it unpacks its resources, preloads, reaches
 * the hall or an offline table, and copes with background trips and screen turns. The tests act
 * through a simulated player and through events, then read the outcome from the models, the stage
 * and the files. A Heard object counts an event from its construction on, so it is created before
 * the action it observes. Settings in the models are likewise made before the scene change that
 * reads them.
 */
#include <filesystem>

#include "app/events/account.h"
#include "app/events/app.h"
#include "app/platform/platform_function.h"
#include "app/util/reader_writer.h"
#include "boot/splash_layer.h"
#include "engine/base/files.h"
#include "engine/scene/stage.h"
#include "model/local_storage_model.h"
#include "model/preload_model.h"
#include "model/remote_model.h"
#include "model/seat_model.h"
#include "support/app_test.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

class BootTest : public AppTest {
 protected:
  static LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }

  // Ships a copy of the resources in which the archive can be replaced.
  std::string shipOwnArchive() {
    // Redirects shippedFolder to the copy, so it has to run before launch(). A second call in the
    // same test would throw, because fs::copy refuses existing files without an overwrite option.
    const std::string folder = dataFolder + "shipped/";
    fs::copy(shippedFolder, folder, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    shippedFolder = folder;
    return folder + "resource.zip";
  }

  // Lives as long as the test, so its count adds up over repeated launches.
  const Heard<> unpacked{EVT_RES_UNZIP_OVER};
};

TEST_F(BootTest, FirstLaunchUnpacksAndPreloadsAndTheSecondUnpacksNothing) {
  const Heard preloading(EVT_PRELOAD), progress(NTF_PRELOAD_UPDATE), loggingIn(EVT_AUTO_LOGIN);
  launch();
  EXPECT_TRUE(player.sees("正在加载中0%..."));
  player.wait(0.9f);
  // At this point unpacking is over and preloading has not begun, so the page shown so far cannot
  // have relied on preloaded items.
  EXPECT_EQ(unpacked.count(), 1);
  EXPECT_EQ(preloading.count(), 0);
  EXPECT_EQ(files::takeUnusable(), std::vector<std::string>()) << "the page has to do without the archive";
  const std::string scripts = files::bundleFolder() + "scripts/";
  // The comparison includes the order: upd/ stands first and the freshly unpacked resource/ last.
  EXPECT_EQ(files::searchPaths(),
            (std::vector{dataFolder + "upd/", scripts + "res/", scripts + "src/", dataFolder + "resource/"}));
  EXPECT_FALSE(files::exists(dataFolder + "resource/resource.zip"));

  player.waitFor("正在加载中40%...");
  // The bar's width follows the percentage: 40% of 574 is 229.6.
  EXPECT_FLOAT_EQ(player.find("baseRes/bg_loading_progress_bar.png")->width(), 574 * 0.4f);
  waitForScene(SCENE::kHall);
  EXPECT_EQ(progress.count(), 50);
  EXPECT_EQ(loggingIn.count(), 1);
  EXPECT_FALSE(player.find<LMVSplashLayer>());

  // The data folder survives from the first launch, so both counts below stay at 1 for the two
  // launches together.
  launch();
  waitForScene(SCENE::kHall);
  EXPECT_EQ(unpacked.count(), 1);
  EXPECT_EQ(javaPart.count("getMobileID"), 1);
}

TEST_F(BootTest, NewVersionOrLostFolderUnpacksAgain) {
  // Returns the running total, not the count of this launch, so each reason to unpack again raises
  // the result by one.
  const auto relaunch = [&] {
    launch();
    player.frame();
    return unpacked.count();
  };
  EXPECT_EQ(relaunch(), 1);
  storage().setVersion("1.0");
  EXPECT_EQ(relaunch(), 2);
  files::remove(dataFolder + "resource");
  EXPECT_EQ(relaunch(), 3);
}

TEST_F(BootTest, CorruptArchiveOffersARetryThatWorks) {
  const std::string archive = shipOwnArchive();
  const std::string good = files::read(archive).value();
  // Overwrites 4096 bytes from a twentieth of the way in and keeps the length; in an archive of
  // 1,000,000 bytes that is 50,000 to 54,095. The replacement works on a copy, so good stays
  // intact for the last retry.
  files::write(archive, std::string(good).replace(good.size() / 20, 4096, 4096, 'x'));
  launch();
  player.waitFor("加载资源出错了，再试试。");
  EXPECT_EQ(files::takeUnusable(), std::vector<std::string>()) << "the dialog has to do without the archive";
  // A lost folder is one of the things that trigger unpacking, so a failed attempt must not leave
  // one behind.
  EXPECT_FALSE(files::isFolder(dataFolder + "resource"));

  // The first retry meets a different failure, a file without any archive structure, and loading
  // must stay at 0%.
  files::write(archive, "not an archive at all");
  player.tap("确 定");
  player.wait(2);
  EXPECT_EQ(getModel<LMVPreloadModel>().getLoadPercent(), 0);

  files::write(archive, good);
  player.tap("确 定");
  waitForScene(SCENE::kHall);
}

TEST_F(BootTest, OfflineTableFollowsTheLoadingScreenWithoutALogin) {
  const Heard loggingIn(EVT_AUTO_LOGIN);
  launch({.offlineTable = PLAYTYPE::kQidong});
  waitForScene(SCENE::kGame);
  EXPECT_EQ(appModel->getRoomType(), ROOMTYPE::kOffline);
  EXPECT_EQ(appModel->getPlayType(), PLAYTYPE::kQidong);
  EXPECT_EQ(getModel<LMVSeatModel>().getSeats(), 4);
  EXPECT_EQ(loggingIn.count(), 0);
}

TEST_F(BootTest, TurningWhileLoadingLoadsEachItemOnce) {
  const Heard progress(NTF_PRELOAD_UPDATE);
  launch();
  player.waitFor("正在加载中20%...");
  // The turn comes in the middle of loading. The total must still be the 50 updates of an
  // undisturbed launch; starting over would push it higher.
  turnScreen(SCREENDIR::kPortrait);
  EXPECT_TRUE(player.sees("vertical/bg/bg_loading_vertical.jpg"));
  waitForScene(SCENE::kHall);
  EXPECT_EQ(progress.count(), 50);
}

TEST_F(BootTest, DeviceIdIsNeitherLoggedNorStoredInTheClear) {
  start();
  EXPECT_EQ(app->getDeviceId(), javaPart.deviceId);
  EXPECT_EQ(util::LMVReaderWriter::LoadStringFromXML("DeviceID").find(javaPart.deviceId), std::string::npos);
  // The report does carry the id, so the log is searched after a call that really used it.
  PlatformFunction::doReportClickEvent("点击");
  EXPECT_EQ(javaPart.callsOf("reportClickEvent").at(0).text(1), javaPart.deviceId);
  EXPECT_EQ(log().find(javaPart.deviceId), std::string::npos);
}

TEST_F(BootTest, TimeInTheBackgroundAddsUpAndALongOneClosesTheWebView) {
  start();
  const Heard closed(NTF_CLOSE_WEBVIEW);
  const auto leaveFor = [&](double seconds) {
    app->enterBackground();
    EXPECT_FALSE(appModel->getAppActive());
    clock->advance(seconds);
    app->enterForeground();
  };
  // Coming to the foreground without having left must add nothing to the pause total.
  app->enterForeground();
  leaveFor(1);
  EXPECT_EQ(closed.count(), 0);
  leaveFor(3);
  EXPECT_EQ(closed.count(), 1);
  // The total is in milliseconds and sums both absences: 1 s + 3 s = 4000. Only the second one
  // closed the web view.
  EXPECT_EQ(getModel<LMVRemoteModel>().getPauseTotalTime(), 4000);
}

TEST_F(BootTest, AReturnFromTheBackgroundAsksForNothingThatIsStillPacked) {
  launch();
  app->enterBackground();
  app->enterForeground();
  EXPECT_EQ(files::takeUnusable(), std::vector<std::string>{});
}

TEST_F(BootTest, EveryLobbyScreenCanBeEnteredAndLeft) {
  start();
  const Heard left(NTF_SCENE_EXIT);
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kLevel);
  waitForScene(SCENE::kHall);
  EXPECT_EQ(left.count(), 0);

  // Numbers that name no scene to enter are ignored and leave the hall in place.
  for (const int number : {-1, 0, 13}) dispatchEvent(EVT_SCENE_CHANGE, static_cast<SCENE>(number));
  EXPECT_EQ(currentScene(), SCENE::kHall);
  // Relies on the enumerators from kRoomLevel to kFriend being consecutive. A scene added between
  // them is covered automatically, one added outside is not.
  for (int number = static_cast<int>(SCENE::kRoomLevel); number <= static_cast<int>(SCENE::kFriend); ++number) {
    showScene(static_cast<SCENE>(number));
    showScene(SCENE::kHall);
  }
}

TEST_F(BootTest, ScreenChangeWaitsForTheTurnToThePreferredOrientation) {
  start();
  showScene(SCENE::kHall);
  storage().setShowVerticalButton(true);
  storage().setSceneDirection(SCREENDIR::kPortrait);
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kPlayCollection);
  // The event only starts the turn; the hall remains current until the stage is upright.
  EXPECT_EQ(currentScene(), SCENE::kHall);
  waitForScene(SCENE::kPlayCollection);
  EXPECT_EQ(stage().size(), Size(720, 1280));
  EXPECT_EQ(appView->getLayer(LAYER::kPage)->size(), stage().size());
}

TEST_F(BootTest, QidongTableIsWideEvenOnAnUprightScreen) {
  start(SCREENDIR::kPortrait);
  showScene(SCENE::kHall);
  getModel<LMVSeatModel>().setSeats(4);
  appModel->setRoomType(ROOMTYPE::kOffline);
  appModel->setPlayType(PLAYTYPE::kQidong);
  showScene(SCENE::kGame);
  // The table overrides the upright start, and leaving it must restore portrait.
  EXPECT_FALSE(stage().isPortrait());
  EXPECT_EQ(appView->getLayer(LAYER::kPage)->size(), stage().size());

  showScene(SCENE::kHall);
  EXPECT_TRUE(stage().isPortrait());
}

TEST_F(BootTest, UprightDeviceTurnsOnlyForAWebPageAndBack) {
  start(SCREENDIR::kPortrait);
  storage().setShowVerticalButton(true);
  storage().setSceneDirection(SCREENDIR::kLandscape);
  showScene(SCENE::kHall);
  // The stored landscape preference does not turn a device that started upright.
  EXPECT_TRUE(stage().isPortrait());

  const Heard page(NTF_SHOW_WEBVIEW);
  // Set before the turn, because the notification that shows the page carries this address.
  // Exactly one payload is expected, so turning back must not show the page again.
  getModel<LMVRemoteModel>().setWebUrl("https://example.org/rules");
  dispatchEvent(NTF_SCREEN_DIR_CHANGE_TO_LANDSCAPE, 0);
  player.wait(0.5f);
  EXPECT_FALSE(stage().isPortrait());

  dispatchEvent(NTF_SCREEN_DIR_CHANGE_BACK);
  player.wait(0.5f);
  EXPECT_TRUE(stage().isPortrait());
  EXPECT_EQ(page.payloads, std::vector<std::string>{"https://example.org/rules"});
}

}  // namespace
}  // namespace quorvel
