// The script host's guard: what the time check costs a game, and how long an endless loop holds the engine.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <lua.hpp>

#include <chrono>
#include <filesystem>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/util/settings.h"
#include "app/util/zip_archive.h"
#include "bench_app.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "minigames/script/lua_helper.h"
#include "model/attached_game_model.h"
#include "support/player.h"

namespace quorvel {
namespace {

using luahelper::LuaHelper;

// The sample mini-game running in the host of the whole app.
class SampleGame : public BenchApp {
 public:
  SampleGame() {
    const std::string folder = files::writableFolder() + "smallgame/";
    files::makeFolders(folder);
    files::write(folder + "sample.zip", files::read(QUORVEL_SAMPLE_PACKAGE).value());
    extractZip(folder + "sample.zip", folder, nullptr);
    auto& games = getModel<LMVAttachedGameModel>();
    games.setAttachedGameConfig({{.id = 3, .mainScript = "main.lua", .packageName = "quorvel_sample", .active = true}});
    games.setRunningGameId(3);
    games.setScriptPath(folder + "quorvel_sample");
    games.setSearchPath({folder + "quorvel_sample/src/", folder + "quorvel_sample/res/"});
    host()->beginGame();
    games.setGameRunning(true);
    if (!host()->ExecuteScriptFile("main.lua")) throw std::runtime_error("the sample did not start");
  }

  static LuaHelper* host() { return LuaHelper::getInstance(); }

  // Without the time check, as the host ran scripts before it had one.
  static void removeTheCheck() { lua_sethook(host()->state(), nullptr, 0, 0); }
};

// A frame of the sample, whose scripts tick every frame: argument 1 with the check, 0 without.
void BM_SampleFrame(benchmark::State& state) {
  SampleGame sample;
  if (state.range(0) == 0) SampleGame::removeTheCheck();
  sample.host()->ExecuteLuaScript(
      "ui.every(0, function() local b = pb.new_iostring() for i = 1, 200 do "
      "pb.varint_encoder(b, i * 300) end end)");
  for (auto _ : state) sample.player.frame();
}
BENCHMARK(BM_SampleFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Plain script work, ten million instructions or so: the most the check can cost.
void BM_ScriptLoop(benchmark::State& state) {
  SampleGame sample;
  if (state.range(0) == 0) SampleGame::removeTheCheck();
  for (auto _ : state) sample.host()->ExecuteLuaScript("local x = 0 for i = 1, 2000000 do x = x + i % 7 end");
}
BENCHMARK(BM_ScriptLoop)->Arg(1)->Arg(0)->Iterations(60)->Unit(benchmark::kMillisecond);

// Two million calls of a Lua function and of a C function, where the time is also looked at as each returns.
void BM_ScriptCalls(benchmark::State& state) {
  SampleGame sample;
  if (state.range(0) == 0) SampleGame::removeTheCheck();
  for (auto _ : state) {
    sample.host()->ExecuteLuaScript(
        "local function f(x) return x end local abs = math.abs for i = 1, 1000000 do f(i) abs(i) end");
  }
}
BENCHMARK(BM_ScriptCalls)->Arg(1)->Arg(0)->Iterations(20)->Unit(benchmark::kMillisecond);

// How long `while true do end` holds the engine thread before the host stops it.
void BM_EndlessLoopStopped(benchmark::State& state) {
  SampleGame sample;
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(sample.host()->ExecuteLuaScript("while true do end"));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
  }
}
BENCHMARK(BM_EndlessLoopStopped)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// How long a script's worst library call holds the engine thread, against the game's limit of SCRIPT_CALL_SECONDS:
// 0 a pattern that backtracks (11 items hold Lua 5.1's matcher for seconds, each one more for about twice as long),
// 1 an empty string repeated 2^31 - 1 times, 2 a sort of four million numbers, under a limit of 1 s, 3 a label of a
// text of 16 Mi characters.
void BM_WorstLibraryCall(benchmark::State& state) {
  SampleGame sample;
  const char* const calls[] = {
      "string.find(('a'):rep(22), ('a*'):rep(11) .. 'b')",
      "string.rep('', 2^31 - 1)",
      "local t = {} for i = 1, 4000000 do t[i] = (i * 7919) % 1000003 end table.sort(t)",
      "ui.label(('x'):rep(2^24), 20)",
  };
  const double limit = SCRIPT_CALL_SECONDS;
  if (state.range(0) == 2) SCRIPT_CALL_SECONDS = 1;
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(sample.host()->ExecuteLuaScript(calls[state.range(0)]));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
  }
  state.counters["limit_ms"] = SCRIPT_CALL_SECONDS * 1000;
  SCRIPT_CALL_SECONDS = limit;
}
BENCHMARK(BM_WorstLibraryCall)->DenseRange(0, 3)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// Leaving a scene of that many nodes.
void BM_LeaveScene(benchmark::State& state) {
  SampleGame sample;
  for (auto _ : state) {
    state.PauseTiming();
    sample.host()->ExecuteLuaScript(
        fmt::format("local c = getAttachedGameContainer() for i = 1, {} do c:add(ui.node()) end", state.range(0)));
    state.ResumeTiming();
    sample.host()->endGame();
  }
}
BENCHMARK(BM_LeaveScene)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
