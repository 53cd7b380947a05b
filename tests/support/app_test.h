#pragma once

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/core/scene_id.h"
#include "support/recording_java_part.h"
#include "support/stage_test.h"

namespace quorvel {

// The whole app without a window. No server answers, unless the test calls useServer() before it starts the app.
// Switches set with profile::overrideLevel() last until the end of the test.
class AppTest : public StageTest {
 protected:
  AppTest();
  ~AppTest() override;

  // The quick way: models, controllers and services are there and what the loading screen preloads is loaded, but the
  // layers are empty and no server has been asked.
  void start(SCREENDIR direction = SCREENDIR::kLandscape);
  // As the device does it, from the shipped resources. It returns with the loading screen showing.
  void launch(LaunchOptions options = {});
  // The data folder stays, so the app can be started again.
  void shutDown();

  // Each returns when the screen has changed.
  void showScene(SCENE scene);
  void waitForScene(SCENE scene);
  void turnScreen(SCREENDIR direction);
  static SCENE currentScene();

  RecordingJavaPart javaPart;
  // What start() and launch() attach: javaPart, unless the test brings a Java part of its own.
  JavaPart* attachedPart = &javaPart;
  // What launch() takes for the folder that ships with the program.
  std::string shippedFolder;

 private:
  void prepare(const std::string& bundleFolder, LaunchOptions options);

  std::unique_ptr<AppMain> app_;
  LMVEventWrapper listener_;
  SCENE shownScene_ = SCENE::kNone;
};

// Counts an event, and keeps what it carried.
template <class Payload = void>
class Heard : LMVEventWrapper {
 public:
  explicit Heard(Event<Payload> event) {
    if constexpr (std::is_void_v<Payload>) {
      addEventListener(event, [this] { payloads.emplace_back(); });
    } else {
      addEventListener(event, [this](const Payload& payload) { payloads.push_back(payload); });
    }
  }

  // Keeps one field of what the event carries.
  template <class Carried, class Field>
  requires std::is_same_v<Field, Payload> Heard(Event<Carried> event, Field Carried::*field) {
    addEventListener(event, [this, field](const Carried& carried) { payloads.push_back(carried.*field); });
  }

  int count() const { return static_cast<int>(payloads.size()); }

  std::vector<std::conditional_t<std::is_void_v<Payload>, std::monostate, Payload>> payloads;
};

}  // namespace quorvel
