/*
 * Builds and tears down the AppMain that a test runs against. start() and launch() share
 * prepare(), which ends an earlier app before it sets the folders and the Java part for the new
 * one. A listener notes each new scene in shownScene_, and waitForScene() waits on that field.
 */
#include "support/app_test.h"

#include <fmt/format.h>

#include "app/events/app.h"
#include "app/util/profile.h"
#include "app/util/settings.h"
#include "engine/base/files.h"
#include "model/preload_model.h"
#include "model/scene_model.h"

namespace quorvel {
namespace {

// Nothing listens on this port, so requests fail at once and never reach a developer's running server.
constexpr const char* kNoServer = "http://127.0.0.1:1";

}  // namespace

AppTest::AppTest() : shippedFolder(files::executableFolder() + "resources/") {
  useServer(kNoServer);
  listener_.addEventListener(NTF_SCENE_CHANGE, [this] { shownScene_ = currentScene(); });
}

AppTest::~AppTest() {
  // The app ends before the overrides are cleared, so its switches hold for its whole life.
  shutDown();
  profile::clearOverrides();
}

void AppTest::prepare(const std::string& bundleFolder, LaunchOptions options) {
  shutDown();
  files::setSearchPaths({});
  files::setBundleFolder(bundleFolder);
  java::attach(attachedPart);
  app_ = std::make_unique<AppMain>(options);
}

void AppTest::start(SCREENDIR direction) {
  javaPart.portrait = direction == SCREENDIR::kPortrait;
  prepare(files::executableFolder() + "resources-unpacked/", {.staysUpright = javaPart.portrait});
  app_->initialize();
  for (const std::string_view item : LMVPreloadModel::items()) {
    // An item that is not in the bundle is passed over.
    if (files::exists(item)) LMVPreloadModel::load(item);
  }
}

void AppTest::launch(LaunchOptions options) {
  // Only ever sets portrait, so a test that set it beforehand keeps it.
  if (options.staysUpright) javaPart.portrait = true;
  prepare(shippedFolder, options);
  app_->launch();
}

void AppTest::shutDown() {
  app_.reset();
  java::attach(nullptr);
  shownScene_ = SCENE::kNone;
}

void AppTest::showScene(SCENE scene) {
  // Forgets the last scene, so that showing the same one again waits for a new change.
  shownScene_ = SCENE::kNone;
  dispatchEvent(EVT_SCENE_CHANGE, scene);
  waitForScene(scene);
}

void AppTest::waitForScene(SCENE scene) {
  player.expect([&] { return shownScene_ == scene; }, fmt::format("screen {}", static_cast<int>(scene)));
}

void AppTest::turnScreen(SCREENDIR direction) {
  // Listens before the event goes out, or a turn completed at once would be missed.
  const Heard turned(NTF_AFTER_SCREEN_CHANGE);
  dispatchEvent(NTF_SCREEN_DIR_CHANGE, direction);
  player.expect([&] { return turned.count() > 0; }, "the screen to turn");
}

SCENE AppTest::currentScene() { return getModel<LMVSceneModel>().getCurrentScene(); }

}  // namespace quorvel
