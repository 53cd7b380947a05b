#include <benchmark/benchmark.h>

#include <cstdlib>

#include "offline/self_play.h"
#include "rules/hand_layout.h"
#include "rules/ting.h"

namespace quorvel {
namespace {

struct Position {
  Melds hand;
  Melds laid;
  int card;
};

// The hands that wait for a card in seeded play, each with the card that is drawn next.
std::vector<Position> positionsOf(PLAYTYPE playType, int wildCards) {
  constexpr std::size_t kPositions = 2000;
  std::vector<Position> positions;
  SelfPlay game(playType, SelfPlay::Style::kComputer);
  game.beforeDraw = [&](const Rules& referee) {
    for (int seat = 0; seat < referee.getPlayerNum(); ++seat) {
      const Melds& hand = referee.getPlayerHandCards(seat);
      if (CardsUtil::getCardsCountByID(kWildCard, hand) != wildCards) continue;
      positions.push_back({hand, referee.getPlayerEnterCardsInfo(seat), referee.getHeapCards().back()});
    }
  };
  for (std::uint32_t seed = 0; positions.size() < kPositions; ++seed) game.play(seed);
  return positions;
}

// With QUORVEL_BENCH_CALLS=N each benchmark below runs exactly N times, over the first N positions, so that two
// builds can be compared call for call (under callgrind, say). Otherwise the library picks the count, and with it how
// many of the positions, which differ widely in cost, are averaged.
void fixedCalls(benchmark::internal::Benchmark* bench) {
  if (const char* calls = std::getenv("QUORVEL_BENCH_CALLS")) bench->Iterations(std::atoi(calls));
}

void WinCheck(benchmark::State& state) {
  const auto positions = positionsOf(PLAYTYPE::kQuorvel, 0);
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& [hand, laid, card] = positions[next++ % positions.size()];
    benchmark::DoNotOptimize(CardsUtil::judgeIsCanWin(card, hand, laid, EnterType::kPlain, PLAYTYPE::kQuorvel));
  }
}
BENCHMARK(WinCheck)->Apply(fixedCalls)->Unit(benchmark::kMicrosecond);

void listWaitingCards(benchmark::State& state, PLAYTYPE playType, int wildCards,
                      std::vector<Position> (*positionsFor)(PLAYTYPE, int) = positionsOf) {
  const auto positions = positionsFor(playType, wildCards);
  const KKRULECONFIGE config = RuleInfo(playType).getRuleInfo();
  const CardIds candidates(kCardKinds.begin(), kCardKinds.end());
  // A hand with wild cards wins only on its own draw; asked about any other card it would be refused unsearched.
  const bool selfDrawn = wildCards > 0;
  std::size_t next = 0;
  for (auto _ : state) {
    const Position& position = positions[next++ % positions.size()];
    CardIds nearWins;
    benchmark::DoNotOptimize(TingUtil::getAllTingCards(candidates, position.hand, position.laid, config, nearWins,
                                                       playType, {}, selfDrawn, false));
  }
}

void WaitingList(benchmark::State& state) { listWaitingCards(state, PLAYTYPE::kQuorvel, 0); }
BENCHMARK(WaitingList)->Apply(fixedCalls)->Unit(benchmark::kMicrosecond);

// Seeded play deals at most two wild cards to a hand; more are made by turning the last cards of those hands that are
// in no kan or ti into wild ones, and the hands are laid out anew.
std::vector<Position> wildPositionsOf(PLAYTYPE playType, int wildCards) {
  constexpr int kMostDealt = 2;
  if (wildCards <= kMostDealt) return positionsOf(playType, wildCards);
  std::vector<Position> positions = positionsOf(playType, kMostDealt);
  for (Position& position : positions) {
    CardIds cards;
    Melds& hand = position.hand;
    for (const CardsType& meld : hand) cards.insert(cards.end(), meld.cards.begin(), meld.cards.end());
    int turned = 0;
    for (auto meld = hand.rbegin(); meld != hand.rend() && turned < wildCards - kMostDealt; ++meld) {
      if (CardsUtil::isKan(meld->type) || CardsUtil::isTi(meld->type)) continue;
      for (auto card = meld->cards.rbegin(); card != meld->cards.rend() && turned < wildCards - kMostDealt; ++card) {
        if (*card == kWildCard) continue;
        *std::ranges::find(cards, *card) = kWildCard;
        ++turned;
      }
    }
    hand = CardsUtil::establishHandCards(CardsUtil::sortHandCards(cards, playType), 0, playType, false);
  }
  return positions;
}

// Yongzhou hands by their wild cards.
void WaitingListWild(benchmark::State& state) {
  listWaitingCards(state, PLAYTYPE::kYongzhou, static_cast<int>(state.range(0)), wildPositionsOf);
}
BENCHMARK(WaitingListWild)->DenseRange(0, 4)->Apply(fixedCalls)->Unit(benchmark::kMicrosecond);

void RefereeHand(benchmark::State& state) {
  SelfPlay game(PLAYTYPE::kQuorvel, SelfPlay::Style::kComputer);
  std::uint32_t seed = 0;
  for (auto _ : state) benchmark::DoNotOptimize(game.play(seed++));
}
BENCHMARK(RefereeHand)->Apply(fixedCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
