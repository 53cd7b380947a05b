#include "engine/backend/window.h"

#include <SDL.h>
#include <sanitizer/lsan_interface.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/controls/edit_box.h"
#include "engine/draw/texture.h"
#include "engine/scene/sprite.h"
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

// A window on a display of its own, on the real clock.
class WindowTest : public StageTest {
 protected:
  WindowTest() {
    setClock(nullptr);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }

  std::unique_ptr<Window> open() {
    std::string problem;
    auto window = Window::open("Quorvel", 640, 640, problem);
    EXPECT_TRUE(window) << problem;
    return window;
  }

 private:
#ifdef __SANITIZE_ADDRESS__
  // The display's libraries keep what they allocate, and are unloaded before the leak check could name them.
  const __lsan::ScopedDisabler notOurs_;
#endif
  const VirtualDisplay display_;
};

// A 720 x 1280 window on a screen as small: a mini-game lays it down at 720 x 405, and it stands up at its own size
// again.
TEST(WindowTurns, FitTheOpeningSizeToTheScreenEachTime) {
  const struct {
    int longSide, shortSide;
    bool portrait;
    std::pair<int, int> screen, size;
  } kCases[] = {{1280, 720, false, {720, 1280}, {720, 405}},
                {1280, 720, true, {720, 1280}, {720, 1280}},
                {1280, 720, true, {1920, 1080}, {607, 1080}},
                {1280, 720, false, {1920, 1080}, {1280, 720}},
                {1920, 1080, false, {1920, 1080}, {1920, 1080}}};
  for (const auto& test : kCases) {
    EXPECT_EQ(Window::turnedSize(test.longSide, test.shortSide, test.portrait, test.screen), test.size)
        << test.longSide << "x" << test.shortSide << (test.portrait ? " upright" : " lying");
  }
}

// The pointer crossing the window's edge or the focus moving leaves the last frame on the screen, so that a still
// screen stays undrawn; a window shown, uncovered, resized or restored may have lost it.
TEST(WindowEvents, DrawTheWholeFrameAgainOnlyWhereTheLastMayBeGone) {
  const struct {
    SDL_WindowEventID event;
    bool whole;
  } kCases[] = {{SDL_WINDOWEVENT_ENTER, false},        {SDL_WINDOWEVENT_LEAVE, false},
                {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_FOCUS_LOST, false},
                {SDL_WINDOWEVENT_MOVED, false},        {SDL_WINDOWEVENT_TAKE_FOCUS, false},
                {SDL_WINDOWEVENT_SHOWN, true},         {SDL_WINDOWEVENT_EXPOSED, true},
                {SDL_WINDOWEVENT_SIZE_CHANGED, true},  {SDL_WINDOWEVENT_RESTORED, true}};
  for (const auto& test : kCases) EXPECT_EQ(Window::losesTheFrame(test.event), test.whole) << test.event;
}

TEST_F(WindowTest, TakesAClickAndChineseTextInTheStagesProportions) {
  setenv("LC_ALL", "C.UTF-8", 1);
  const auto window = open();
  ASSERT_TRUE(window);

  // The stage fills the middle 640x360 of the window, so the box's centre is at (100, 190).
  const NodePtr scene = runEmptyScene();
  const auto box = scene->add(EditBox::create({100, 40}), {.at = {200, 620}});
  box->setMaxLength(1);
  box->setOnEvent([&](EditEvent event) {
    if (event == EditEvent::kChanged) stage().quit();
  });
  scene->after("give up", 60, [] { stage().quit(); });

  // xdotool borrows a key for the character only for a moment, which a busy machine can miss, so it keeps trying.
  const std::jthread hand([](std::stop_token stop) {
    const char* commands =
        "xdotool search --name Quorvel windowfocus mousemove 100 190 click 1 sleep 0.3 type --delay 1000 牌";
    while (!stop.stop_requested() && std::system(commands) != -1) {
    }
  });
  window->run({});
  EXPECT_EQ(box->text(), "牌");
}

// What a change took away holds no picture once the next frame is shown, though the screen then stands still: the
// picture can give its pixels back.
TEST_F(WindowTest, AStillScreenHoldsNoPictureOfWhatHasGone) {
  const auto window = open();
  ASSERT_TRUE(window);

  const NodePtr scene = runEmptyScene();
  auto picture = Texture::fromImage({4, 4, std::vector<Colour>(16, kWhite)});
  const std::weak_ptr<Texture> watched = picture;
  NodePtr shown = scene->add(Sprite::create(Frame::whole(std::exchange(picture, nullptr))), {.at = {100, 100}});
  scene->after("take it away", 0.3f, [&] { std::exchange(shown, nullptr)->removeFromParent(); });
  scene->after("stand still", 0.8f, [] { stage().quit(); });
  window->run({});
  EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace quorvel
