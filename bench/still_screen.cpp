// Every screen and dialog that the gallery draws, in both orientations, left alone for a few seconds of game time once
// it has settled. The frames go to a hidden window of the stage's size that keeps its last frame, as the window does
// under a software driver, only what differs is drawn again, and each frame is finished before the next, as a window
// that shows it must. For each row: the frames laid out and drawn a
// second, the pixels redrawn a second, the pixels that the changed triangles themselves cover, and the CPU of all
// threads for each second of game time.
//
// `quorvel_still_screen [--gtest_filter=ROWS]`; QUORVEL_STILL_SECONDS gives the seconds of game time (4), and
// QUORVEL_STILL_BOXES=1 prints the boxes that each frame redraws.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <ctime>

#include "engine/backend/renderer.h"
#include "engine/base/log.h"
#include "engine/draw/damage.h"
#include "engine/scene/stage.h"
#include "gallery/gallery.h"

namespace quorvel {
namespace {

constexpr int kFramesASecond = 60;

struct Figures {
  std::string row;
  bool portrait = false;
  float seconds = 0;
  int laidOut = 0, drawn = 0;
  double redrawnPixels = 0, changedPixels = 0, cpuSeconds = 0;
};

double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

PixelBox onCanvas(PixelBox box, Size canvas) {
  box.left = std::max(box.left, 0), box.bottom = std::max(box.bottom, 0);
  box.right = std::max(box.left, std::min(box.right, static_cast<int>(canvas.width)));
  box.top = std::max(box.bottom, std::min(box.top, static_cast<int>(canvas.height)));
  return box;
}

// How many pixels the boxes cover between them.
class Coverage {
 public:
  long of(const std::vector<Rect>& boxes, Size canvas) {
    width_ = static_cast<int>(canvas.width);
    marks_.resize(static_cast<std::size_t>(width_) * static_cast<int>(canvas.height));
    std::vector<PixelBox> pixels;
    for (const Rect& box : boxes) pixels.push_back(onCanvas(pixelsOf(box, {}, 1), canvas));
    long covered = 0;
    for (const bool counting : {true, false}) {
      for (const PixelBox& box : pixels) {
        for (int y = box.bottom; y < box.top; ++y) {
          for (int x = box.left; x < box.right; ++x) {
            std::uint8_t& mark = marks_[static_cast<std::size_t>(y) * width_ + x];
            covered += counting && !mark;
            mark = counting;
          }
        }
      }
    }
    return covered;
  }

 private:
  int width_ = 0;
  std::vector<std::uint8_t> marks_;
};

class Watcher {
 public:
  Watcher() {
    SDL_VideoInit("offscreen");
    Renderer::requestContext();
    const int side = static_cast<int>(std::max(stage().size().width, stage().size().height));
    window_ = SDL_CreateWindow("", 0, 0, side, side, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_) renderer_ = Renderer::create(window_);
  }

  bool isReady() const { return renderer_ != nullptr; }

  void watch(std::string_view row, Player& player, float seconds) {
    const std::string_view test = testing::UnitTest::GetInstance()->current_test_info()->name();
    Figures figures{std::string(row), test == "portrait", seconds};
    const Size size = stage().size();
    const Rect viewport{{}, size};
    Canvas shown, canvas;
    stage().draw(shown, 1);
    renderer_->draw(shown, viewport);
    glFinish();
    const double start = cpuSeconds();
    double aside = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesASecond); ++frame) {
      player.frame(1.f / kFramesASecond);
      if (!stage().drawIfDue(canvas, 1)) continue;
      ++figures.laidOut;
      const std::vector<Rect> damage = damageBetween(shown, canvas);
      if (damage.empty()) continue;
      const double counting = cpuSeconds();
      ++figures.drawn;
      if (printsBoxes_) {
        for (const Rect& box : damage) {
          fmt::print("  frame {}: {:.0f},{:.0f} {:.0f}x{:.0f}\n", frame, box.left(), box.bottom(), box.size.width,
                     box.size.height);
        }
      }
      for (const Rect& box : damage)
        figures.redrawnPixels += onCanvas(pixelsOf(redrawnArea(box, 1), {}, 1), size).area();
      figures.changedPixels += static_cast<double>(coverage_.of(changesBetween(shown, canvas), size));
      aside += cpuSeconds() - counting;
      renderer_->draw(canvas, viewport, damage, &shown);
      SDL_GL_SwapWindow(window_);
      // This window shows nothing: without the wait the driver gathers many frames into one pass, and the figures leave
      // out much of what a window pays for each frame.
      glFinish();
      std::swap(canvas, shown);
    }
    glFinish();
    figures.cpuSeconds = cpuSeconds() - start - aside;
    table_.push_back(std::move(figures));
  }

  void print() const {
    fmt::print(
        "\n| row | orientation | laid out /s | drawn /s | redrawn px/s | changed px/s | redrawn / changed | CPU ms/s "
        "|\n");
    fmt::print("|---|---|---|---|---|---|---|---|\n");
    for (const Figures& each : table_) {
      const double per = 1 / each.seconds;
      fmt::print("| {} | {} | {:.1f} | {:.1f} | {:.0f} | {:.0f} | {} | {:.2f} |\n", each.row,
                 each.portrait ? "portrait" : "landscape", each.laidOut * per, each.drawn * per,
                 each.redrawnPixels * per, each.changedPixels * per,
                 each.changedPixels > 0 ? fmt::format("{:.2f}", each.redrawnPixels / each.changedPixels) : "-",
                 each.cpuSeconds * per * 1000);
    }
    const auto still = std::ranges::count_if(table_, [](const Figures& each) { return each.drawn == 0; });
    fmt::print("\n{} rows, {} of them drawn not once while left alone.\n", table_.size(), still);
  }

 private:
  const bool printsBoxes_ = std::getenv("QUORVEL_STILL_BOXES") != nullptr;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  Coverage coverage_;
  std::vector<Figures> table_;
};

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
  using namespace quorvel;
  std::signal(SIGPIPE, SIG_IGN);
  testing::InitGoogleTest(&argc, argv);
  testing::GTEST_FLAG(brief) = true;
  const char* given = std::getenv("QUORVEL_STILL_SECONDS");
  const float seconds = given ? std::max(0.5f, std::strtof(given, nullptr)) : 4;
  Watcher watcher;
  if (!watcher.isReady()) {
    fmt::print(stderr, "Nothing can be drawn: {}\n", SDL_GetError());
    return 1;
  }
  GalleryRow::whenSettled = [&](std::string_view row, Player& player) { watcher.watch(row, player, seconds); };
  const int failed = RUN_ALL_TESTS();
  watcher.print();
  return failed;
}
