// Online tables against the stand-in game server, over real sockets, as the journeys play them: the server's processor
// time for each draw, play and meld of every rule set, and the frames of a table of three seats and of four.
//
// `quorvel_online_bench [--benchmark_filter=NAME]`
#include <benchmark/benchmark.h>

#include "engine/base/log.h"
#include "engine/draw/canvas.h"
#include "engine/scene/stage.h"
#include "journeys/online_table.h"
#include "model/game_model.h"
#include "table/views/cards/deck.h"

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
  Canvas canvas, shown;
  for (auto _ : state) {
    stage().advance(Player::kFrame);
    stage().draw(canvas, 1);
    benchmark::DoNotOptimize(canvas.looksLike(shown));
    std::swap(canvas, shown);
  }
  state.counters["batches"] = static_cast<double>(shown.batches().size());
}
BENCHMARK(OnlineTableFrame)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond);

// A card goes back and forth between two columns of the hand, and the frame that shows it is laid out.
void OnlineHandRedraw(benchmark::State& state) {
  OnlineSitting table(static_cast<PLAYTYPE>(state.range(0)));
  table.playUntilIt([&] { return table.me.mustPlay(); });
  std::array<Columns, 2> hands;
  hands.fill(getModel<LMVGameModel>().getCardIds());
  hands[1].push_back({hands[1].front().back()});
  hands[1].front().pop_back();
  const auto deck = table.me.hand();
  Canvas canvas;
  for (auto _ : state) {
    std::swap(hands[0], hands[1]);
    deck->update(hands[0]);
    stage().draw(canvas, 1);
  }
}
BENCHMARK(OnlineHandRedraw)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
