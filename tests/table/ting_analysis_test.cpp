/*
 * Tests the search for the cards that a hand waits for, and the worker that runs such a search on
 * another thread. The search works on a Situation passed in by the caller, so no app or table is
 * started. Each hand is five finished groups plus a few cards that decide what it waits for. The
 * worker hands its results over in the scheduler's update, which the test calls itself.
 */
#include "table/mediators/ting_analysis.h"

#include <gtest/gtest.h>

#include <semaphore>

#include "rules/hand_layout.h"
#include "table/mediators/ting_worker.h"

namespace quorvel {
namespace {

constexpr PLAYTYPE kRules = PLAYTYPE::kQuorvel;

// Five whole groups, worth 21 hu-xi, and `rest`.
ting::Situation holding(const CardIds& rest) {
  CardIds cards{201, 202, 203, 202, 207, 210, 101, 102, 103, 208, 208, 208, 104, 105, 106};
  cards.insert(cards.end(), rest.begin(), rest.end());
  return {.hand = CardsUtil::arrangeHand(cards, kRules),
          .shown = cards,
          .config = RuleInfo(kRules).getRuleInfo(),
          .playType = kRules};
}

TEST(TingAnalysis, CountsTheCopiesThatThePlayerHasNotSeen) {
  ting::Situation situation = holding({107, 108, 109, 204, 205});
  situation.shown.insert(situation.shown.end(), {206, 206, 206});
  // There are four copies of a card. One 203 is in the hand, which leaves 3. Three 206 lie on the
  // table and the fourth is the card asked about, which leaves 0.
  const KKCURTINGINFO found = ting::checkTing(situation, 206);

  std::map<int, int> remaining;
  for (const KKTINGINFO& entry : ting::toTingList(found.tingCards, found.unseenCards)) {
    remaining[entry.cardId] = entry.remaining;
  }
  EXPECT_EQ(remaining.at(203), 3);
  EXPECT_EQ(remaining.at(206), 0);
}

TEST(TingAnalysis, MarksExactlyTheDiscardsThatLeaveAWaitingHand) {
  const ting::Situation situation = holding({107, 108, 109, 204, 205, 110});
  const auto marked = ting::getAllHandTing(situation);
  EXPECT_TRUE(marked.contains(110));
  EXPECT_FALSE(marked.contains(208)) << "a concealed triple is not played";
  // The marks for the whole hand have to agree with the search made for each single discard.
  for (const int card : {110, 107, 204, 205, 101, 207}) {
    EXPECT_EQ(marked.contains(card), !ting::selectCardCheckTing(situation, card).tingCards.empty()) << card;
  }
}

TEST(TingAnalysis, SortsLiveCardsFirstAndThenByMultiple) {
  // 101 has the highest multiple but no copy left, so it comes last. 102 and 104 tie at 2, and the
  // four copies left of 104 do not put it first.
  EXPECT_EQ(ting::sortTingCard({{101, 9, 0}, {102, 2, 1}, {103, 4, 3}, {104, 2, 4}}), (CardIds{103, 102, 104, 101}));
}

TEST(TingAnalysis, ArrangesAHandAroundEachWayOfWinning) {
  const struct {
    const char* way;
    CardIds rest;
    int card;
    CardIds unfinished;
  } cases[] = {
      {"a run", {107, 108, 109, 204, 205}, 206, {204, 205}},
      {"a peng", {107, 108, 109, 209, 209}, 209, {209, 209}},
      {"a pao", {107, 108, 109, 209, 209}, 208, {209, 209}},
  };
  for (const auto& [way, rest, card, unfinished] : cases) {
    const auto columns = ting::arrangeAround(card, holding(rest).hand, {}, kRules);
    ASSERT_TRUE(columns) << way;
    // The five groups, the run 107 to 109 and the unfinished group make seven columns, with the
    // unfinished one at the end.
    EXPECT_EQ(columns->size(), 7u) << way;
    EXPECT_EQ(columns->back(), unfinished) << way;
  }
  // 110 completes nothing in this hand, so there is no arrangement.
  EXPECT_FALSE(ting::arrangeAround(110, holding({107, 108, 109, 204, 205}).hand, {}, kRules));
}

TEST(TingWorker, DeliversOnlyTheNewestResultAndNoneAfterItWasCancelled) {
  std::vector<int> delivered;
  const auto deliver = [&](int result) { delivered.push_back(result); };
  const auto finish = [] {
    ASSERT_TRUE(InFlight::waitUntilNone(60));
    // Results are delivered here, on the test's own thread, so `delivered` needs no lock.
    scheduler().update(0);
  };
  std::binary_semaphore started(0), resume(0);
  TingWorker worker;
  worker.run(
      [&] {
        started.release();
        resume.acquire();
        return 1;
      },
      deliver);
  // The first job is surely running before the next two are handed in, and it is held until both
  // are. So 1 is out of date when it ends, and 2 is replaced by 3.
  started.acquire();
  worker.run([] { return 2; }, deliver);
  worker.run([] { return 3; }, deliver);
  resume.release();
  finish();

  worker.run([] { return 4; }, deliver);
  worker.cancel();
  finish();
  worker.run([] { return 5; }, deliver);
  worker.stop();
  finish();
  EXPECT_EQ(delivered, std::vector{3});
}

}  // namespace
}  // namespace quorvel
