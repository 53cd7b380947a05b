#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quorvel
