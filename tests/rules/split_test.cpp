#include <gtest/gtest.h>

#include <random>

#include "rules/split_search.h"

namespace quorvel {
namespace {

std::uint64_t unitsOf(const CardIds& cards) {
  std::uint64_t units = 0;
  for (int card : cards) units += CardCounts::unitOf(CardCounts::slotOf(card));
  return units;
}

TEST(CardCounts, TakeAGroupOnlyWhenEveryCardOfItIsThere) {
  struct Case {
    CardIds hand;
    CardIds group;
    bool taken;
  };
  const Case cases[] = {
      {{101, 102, 103}, {101, 102, 103}, true},  {{101, 103}, {101, 102, 103}, false},
      {{102, 102, 103}, {102, 102, 102}, false},  // the field runs short although its neighbour is full
      {{210, 210, 311}, {210, 210, 311}, true},   // the highest kind and the wild card, at the top of the word
      {{210, 311}, {311, 311}, false},           {{101, 101, 101, 101}, {101, 101, 101, 101}, true},
  };
  for (const Case& test : cases) {
    CardCounts counts(test.hand);
    EXPECT_EQ(counts.take(unitsOf(test.group), std::ssize(test.group)), test.taken) << ::testing::PrintToString(test);
    EXPECT_EQ(counts.size(), std::ssize(test.hand) - (test.taken ? std::ssize(test.group) : 0));
  }
}

TEST(CardCounts, CopiesBeyondWhatAHandHoldsJoinNoGroup) {
  CardCounts counts(CardIds(8, 105));
  EXPECT_EQ(counts.size(), 8);
  EXPECT_EQ(counts.of(105), 0);
  EXPECT_FALSE(canSplit(counts, SplitRules::kOrdinary));
  EXPECT_TRUE(canSplit(CardCounts(CardIds{105, 105, 105, 106, 106, 106}), SplitRules::kOrdinary));
  EXPECT_FALSE(canSplit(CardCounts(CardIds{105, 105, 105, 106, 106, 999}), SplitRules::kOrdinary));
}

TEST(CompletingSlots, AreTheCardsWithWhichTheHandSplits) {
  // Random hands of every size that a waiting hand has, from the two writings and sometimes wild cards, against
  // asking the search about each card in turn.
  std::mt19937 random(7);
  CardIds deck;
  for (int card : kCardKinds) deck.insert(deck.end(), 4, card);
  for (const SplitRules rules : {SplitRules::kOrdinary, SplitRules::kWith1510, SplitRules::kCrook, SplitRules::kWild}) {
    int completed = 0;
    for (int round = 0; round < 3000; ++round) {
      std::ranges::shuffle(deck, random);
      // Few kinds make the hands that nearly split, which are the ones that matter.
      const int kinds = 3 + static_cast<int>(random() % 6);
      CardIds hand;
      const int size = 1 + static_cast<int>(random() % 14);
      for (int card : deck) {
        if (std::ssize(hand) == size) break;
        if (std::ranges::count(hand, card) < 3 && (card % 100) <= kinds) hand.push_back(card);
      }
      if (rules == SplitRules::kWild && random() % 2 == 0) hand.push_back(kWildCard);
      const CardCounts counts(hand);
      std::uint32_t expected = 0;
      for (int slot = 0; slot <= CardCounts::kWildSlot; ++slot) {
        CardCounts more = counts;
        more.addToSlot(slot, 1);
        if (canSplit(more, rules)) expected |= std::uint32_t{1} << slot;
      }
      completed += expected != 0;
      ASSERT_EQ(completingSlots(counts, rules), expected)
          << ::testing::PrintToString(hand) << " rules " << static_cast<int>(rules);
    }
    EXPECT_GT(completed, 300) << "too few hands that wait, rules " << static_cast<int>(rules);
  }
  EXPECT_EQ(completingSlots(CardCounts(CardIds{101, 101, 999}), SplitRules::kOrdinary), 0U);
  EXPECT_EQ(completingSlots(CardCounts(CardIds{}), SplitRules::kOrdinary), 0U);
}

}  // namespace
}  // namespace quorvel
