/*
 * Plays whole offline hands with random taps, once for each play type, and checks every hand for a
 * single balanced result. The test alternates between playAtRandom, which runs a hand to its end,
 * and goOnToTheDeal, which taps through dialogs until cards are dealt again. All choices come from
 * one seed, so a failing run can be repeated.
 */
#include <cstdlib>
#include <random>

#include "app/events/app.h"
#include "engine/base/files.h"
#include "journeys/offline_table.h"

namespace quorvel {
namespace {

using Style = TablePlayer::Style;

// Text without a leading number counts as 0, and 0 hands means that the loop plays none.
int fromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

// QUORVEL_SEED and QUORVEL_HANDS choose other and longer runs.
class RandomHands : public OfflineTableTest, public testing::WithParamInterface<int> {
 protected:
  static constexpr float kLongestHand = 1200;

  bool oneIn(unsigned chances) { return random_() % chances == 0; }

  // Whatever stands between the player and the next deal.
  void pressOn() {
    // The first caption on the screen is tapped and the others are left. The coin for 打 坨 is
    // thrown at every call, used or not.
    for (const char* caption : {"查看战绩", "继续游戏", "开始游戏", oneIn(2) ? "打 坨" : "不打坨"}) {
      if (const NodePtr button = player.find(caption)) return player.tapAt(centreOf(*button));
    }
  }

  void playAtRandom() {
    // Chance alone hardly ever makes a waiting hand, so half of the hands are played with some sense.
    const bool sensible = oneIn(2);
    const auto isOver = [&] {
      // The one change counted is the table's own opening in sitDown.
      EXPECT_EQ(rebuilds_.count(), 1) << "the table was built anew";
      if (handIsOver() || HasFailure()) return true;
      if (me.mustPlay()) expectHandIsReferees();
      if (oneIn(12)) me.fidget();
      // The fidget may have ended the hand, so that is asked again. An offered eat is answered at
      // random even in a sensible hand.
      if (!handIsOver() && oneIn(3)) me.move(sensible && !me.isOffered(OPTION::kEat) ? Style::kEager : Style::kRandom);
      return handIsOver();
    };
    player.expect(isOver, "the end of the hand", kLongestHand);
  }

  void goOnToTheDeal() {
    deals_.payloads.clear();
    const auto isDealt = [this] {
      if (oneIn(4)) me.fidget();
      if (deals_.count() == 0 && oneIn(20)) pressOn();
      return deals_.count() > 0;
    };
    player.expect(isDealt, "the next deal", kLongestHand);
  }

  std::minstd_rand random_;
  Heard<> rebuilds_{NTF_SCENE_CHANGE};
  Heard<Columns> deals_{NTF_DEAL_BEGIN};
};

TEST_P(RandomHands, EachEndInOneBalancedResultWhereverThePlayerTaps) {
  // Gives each pair of seed and play type its own number: with N play types, seed 1 covers N to 2N
  // - 1 and seed 2 starts at 2N.
  const unsigned seed = fromEnvironment("QUORVEL_SEED", 1) * kPlayTypeCount + GetParam();
  fixSeeds(seed);
  random_.seed(seed);
  me.setSeed(seed);
  player.setFrameLength(0.11f);
  sitDown(static_cast<PLAYTYPE>(GetParam()));
  goOnToTheDeal();

  for (int hand = 0; hand < fromEnvironment("QUORVEL_HANDS", 2) && !HasFailure(); ++hand) {
    SCOPED_TRACE(hand);
    results.payloads.clear();
    playAtRandom();
    expectOneSoundResult();
    if (oneIn(2)) {
      player.wait(1.8f);
      expectRowsAreReferees();
    }
    goOnToTheDeal();
    // Still one after the next deal, so no second result came in late.
    EXPECT_EQ(results.count(), 1);
    EXPECT_EQ(deals_.count(), 1);
  }
  EXPECT_EQ(files::takeUnusable(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Offline, RandomHands, testing::Range(0, kPlayTypeCount));

}  // namespace
}  // namespace quorvel
