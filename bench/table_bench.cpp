#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/draw/canvas.h"
#include "engine/scene/stage.h"
#include "model/game_model.h"
#include "support/table_player.h"
#include "table/views/cards/deck.h"
#include "table_frames.h"

namespace quorvel {
namespace {

constexpr const char* kContinue = "继续游戏";

// The whole app without a window, at an offline table whose first hand has been started.
class Sitting {
 public:
  Sitting() {
    setLogSink([](LogLevel, std::string_view) {});
    setClock(clock_);
    fixSeeds(1);
    files::setBundleFolder(files::executableFolder() + "resources");
    files::setWritableFolder(std::filesystem::temp_directory_path() / fmt::format("quorvel-bench-{}", getpid()));
    files::setSearchPaths({});
    app_.emplace(LaunchOptions{.offlineTable = PLAYTYPE::kQuorvel});
    app_->launch();
    player.tap("开始游戏");
  }

  ~Sitting() {
    app_.reset();
    files::remove(files::writableFolder());
    setClock(nullptr);
  }

  // Plays as many hands as it takes.
  void playUntil(const std::function<bool()>& done) {
    for (;;) {
      me.playUntil([&] { return done() || player.sees(kContinue); });
      if (done()) return;
      player.tap(kContinue);
    }
  }

 private:
  const std::shared_ptr<SteppedClock> clock_ = std::make_shared<SteppedClock>();
  std::optional<AppMain> app_;

 public:
  Player player{*clock_};
  TablePlayer me{player};
};

double residentMegabytes() {
  double whole = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> whole >> resident;
  return resident * getpagesize() / (1024 * 1024);
}

// Late in a hand, when melds and discards have piled up.
void TableFrame(benchmark::State& state) {
  Sitting table;
  table.playUntil([&] { return table.me.isAsked() && getModel<LMVGameModel>().getLeftCardNum() <= 4; });
  layOutFrames(state);
}
BENCHMARK(TableFrame)->Unit(benchmark::kMillisecond);

// A card goes back and forth between two columns, and the frame that shows it is laid out.
void HandRedraw(benchmark::State& state) {
  Sitting table;
  table.playUntil([&] { return table.me.mustPlay() && table.me.cards().size() == 21; });
  moveACardToAndFro(state, table.me.hand());
}
BENCHMARK(HandRedraw)->Unit(benchmark::kMillisecond);

// Pushes the frame's working set out of the caches, as the sleep between two frames of the window does.
void coolCaches() {
  static std::vector<std::uint64_t> sweep(64 << 17);  // 64 MB, twice the last level cache
  for (std::uint64_t& word : sweep) word += 1;
  benchmark::ClobberMemory();
}

// The frames of an offline table that waits for the player's discard, each with a cold cache, as the window runs them.
void IdleFrame(benchmark::State& state) {
  Sitting table;
  table.playUntil([&] { return table.me.mustPlay(); });
  table.player.wait(3);
  Canvas canvas, shown;
  stage().draw(shown, 1);
  int laidOut = 0, drawn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    coolCaches();
    state.ResumeTiming();
    stage().advance(Player::kFrame);
    if (!stage().drawIfDue(canvas, 1)) continue;
    ++laidOut;
    if (!canvas.looksLike(shown)) {
      ++drawn;
      std::swap(canvas, shown);
    }
  }
  state.counters["laid out"] = benchmark::Counter(laidOut, benchmark::Counter::kAvgIterations);
  state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
  state.counters["waiting"] = table.me.mustPlay();
}
// Twenty seconds of frames: a count of its own, since the timing alone would ask for a sweep for every frame that
// fits in it.
BENCHMARK(IdleFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// Only the counters matter. The table is really drawn whenever the player is asked, and at every result.
void TableMemory(benchmark::State& state) {
  Sitting table;
  table.player.setFrameLength(0.05f);
  for (auto _ : state) {
    for (int hand = 1; hand <= 200; ++hand) {
      table.me.playUntil([&] {
        const bool over = table.player.sees(kContinue);
        if (over || table.me.isAsked()) stage().capture();
        return over;
      });
      table.player.tap(kContinue);
      if (hand == 20 || hand % 100 == 0) state.counters[fmt::format("MB@{}", hand)] = residentMegabytes();
    }
  }
}
BENCHMARK(TableMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quorvel
