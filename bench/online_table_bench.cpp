// Online tables against the stand-in game server, over real sockets, as the journeys play them: the server's processor
// time for each draw, play and meld of every rule set, and the frames of a table of three seats and of four.
//
// `quorvel_online_bench [--benchmark_filter=NAME]`
#include <benchmark/benchmark.h>

#include "engine/base/log.h"
#include "journeys/online_table.h"
#include "model/game_model.h"
#include "table_frames.h"

namespace quorvel {
namespace {

// A player at a matched room of the stand-in, with the journeys' ways of playing.
class OnlineSitting : public OnlineTableTest {
 public:
  explicit OnlineSitting(PLAYTYPE playType) {
    setLogSink([](LogLevel, std::string_view) {});
    setSeed(1);
    sitDown(playType);
  }

  void TestBody() override {}

  using OnlineTableTest::me;

  // Plays as many hands as it takes.
  void playUntilIt(const std::function<bool()>& done) {
    for (;;) {
      playUntil([&] { return done() || !table().inHand; });
      if (done()) return;
      continueFromResult();
    }
  }

  void playHand() {
    playToTheEnd();
    continueFromResult();
  }

  double serverSeconds() const { return game.serverSeconds(); }
  int movesMade() const { return table().movesMade; }
};

// Whole hands played at random by the player; the iterations' own time is mostly the app's.
void ServerTimePerMove(benchmark::State& state) {
  OnlineSitting table(static_cast<PLAYTYPE>(state.range(0)));
  const double seconds = table.serverSeconds();
  const int moves = table.movesMade();
  for (auto _ : state) table.playHand();
  const double movesMade = table.movesMade() - moves;
  state.counters["server ms a move"] = 1000 * (table.serverSeconds() - seconds) / movesMade;
  state.counters["moves a hand"] = benchmark::Counter(movesMade, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ServerTimePerMove)->DenseRange(0, kPlayTypeCount - 1)->Iterations(3)->Unit(benchmark::kSecond);

// Late in a hand, when melds and discards have piled up: rule set 7 seats three, rule set 8 four.
void OnlineTableFrame(benchmark::State& state) {
  OnlineSitting table(static_cast<PLAYTYPE>(state.range(0)));
  table.playUntilIt([&] { return table.me.isAsked() && getModel<LMVGameModel>().getLeftCardNum() <= 4; });
  layOutFrames(state);
}
BENCHMARK(OnlineTableFrame)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond);

// At the player's turn to play, as HandRedraw at an offline table.
void OnlineHandRedraw(benchmark::State& state) {
  OnlineSitting table(static_cast<PLAYTYPE>(state.range(0)));
  table.playUntilIt([&] { return table.me.mustPlay(); });
  moveACardToAndFro(state, table.me.hand());
}
BENCHMARK(OnlineHandRedraw)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
