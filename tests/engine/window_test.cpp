#include "engine/backend/window.h"

#include <sanitizer/lsan_interface.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/controls/edit_box.h"
#include "engine/scene/stage.h"
#include "support/stage_test.h"

namespace quorvel {
namespace {

// An X server without a screen, which ends when its last client has gone.
class VirtualDisplay {
 public:
  VirtualDisplay() : server_(popen("exec timeout 120 Xvfb -displayfd 1 -terminate -screen 0 640x640x24", "r")) {
    int number = 0;
    if (std::fscanf(server_, "%d", &number) == 1) setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
  }
  ~VirtualDisplay() { pclose(server_); }

 private:
  std::FILE* server_;
};

using WindowTest = StageTest;

TEST_F(WindowTest, TakesAClickAndChineseTextInTheStagesProportions) {
#ifdef __SANITIZE_ADDRESS__
  // The display's libraries keep what they allocate, and are unloaded before the leak check could name them.
  const __lsan::ScopedDisabler notOurs;
#endif
  setClock(nullptr);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  const VirtualDisplay display;
  std::string problem;
  const auto window = Window::open("Quorvel", 640, 640, problem);
  ASSERT_TRUE(window) << problem;

  // The stage fills the middle 640x360 of the window, so the box's centre is at (100, 190).
  const NodePtr scene = runEmptyScene();
  const auto box = scene->add(EditBox::create({100, 40}), {.at = {200, 620}});
  std::vector<std::jthread> hands;
  const auto xdotool = [&](std::string commands) {
    hands.emplace_back([commands] { EXPECT_EQ(std::system(("xdotool " + commands).c_str()), 0); });
  };
  box->setOnEvent([&](EditEvent event) {
    if (event == EditEvent::kBegan) box->after("type", 0.1f, [&] { xdotool("type --delay 1000 字牌"); });
    if (box->text() == "字牌") stage().quit();
  });
  scene->after("click", 0.1f, [&] { xdotool("search --sync --name Quorvel windowfocus mousemove 100 190 click 1"); });
  scene->after("give up", 20, [] { stage().quit(); });
  window->run({});
  EXPECT_EQ(box->text(), "字牌");
}

}  // namespace
}  // namespace quorvel
