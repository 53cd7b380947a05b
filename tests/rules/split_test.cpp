#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <random>
#include <span>
#include <stdexcept>
#include <vector>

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

TEST(CardCounts, CountingAHandAtOnceAgreesWithCountingItCardByCard) {
  const CardIds hands[] = {
      {},
      {101, 110, 201, 210, kWildCard},
      {210, 210, 210, 210, 210, 210, 210, kWildCard},   // the highest kind full
      CardIds(8, 105),                                  // a field that runs over
      CardIds(9, kWildCard),                            // and the top field
      {101, 999, 102, 0, -5, 111, 200, 211, 310, 312},  // ids that are no cards, inside the range of cards and out
      CardIds(16, 105),                                 // over by twice a field
      {101 + 512, 311 + 1024, 101 - 512, 102},          // ids that are cards modulo a power of two
      {std::numeric_limits<int>::min(), 110, std::numeric_limits<int>::max()},
  };
  for (const CardIds& hand : hands) {
    CardCounts oneByOne;
    for (int card : hand) oneByOne.add(card);
    // The same cards as the columns of a hand, one of them empty.
    Melds columns(3);
    for (std::size_t i = 0; i < hand.size(); ++i) columns[i % 2 == 0 ? 0 : 2].cards.push_back(hand[i]);
    for (const CardCounts& counts : {CardCounts(hand), CardCounts(columns)}) {
      EXPECT_EQ(counts.word(), oneByOne.word()) << ::testing::PrintToString(hand);
      EXPECT_EQ(counts.strays(), oneByOne.strays()) << ::testing::PrintToString(hand);
      EXPECT_EQ(counts.size(), oneByOne.size()) << ::testing::PrintToString(hand);
    }
  }
}

TEST(CardCounts, TheFieldsOfAWordAddUpToTheirSum) {
  // Full and empty fields, and the bit above the top field, where a wild card that runs over carries.
  std::mt19937_64 random(5);
  for (std::uint64_t word : {std::uint64_t{0}, ~std::uint64_t{0}, std::uint64_t{1} << 63, ~std::uint64_t{0} >> 1}) {
    for (int round = 0; round < 2000; ++round, word = random()) {
      int sum = static_cast<int>(word >> 63);
      for (int field = 0; field < 21; ++field) sum += static_cast<int>((word >> (3 * field)) & 7);
      EXPECT_EQ(counts_detail::fieldSum(word), sum) << word;
    }
  }
}

TEST(CardCounts, ThreesAndFoursComeOutWholeAndFourOfMore) {
  // Every count in every field over the rounds, the wild slot included, which keeps its cards.
  std::mt19937 random(3);
  for (int round = 0; round < 4000; ++round) {
    CardCounts cards;
    for (int slot = 0; slot <= CardCounts::kWildSlot; ++slot) cards.addToSlot(slot, static_cast<int>(random() % 8));
    CardCounts expected = cards;
    for (int slot = 0; slot < CardCounts::kWildSlot; ++slot) {
      if (expected.inSlot(slot) >= 3) expected.addToSlot(slot, -std::min(expected.inSlot(slot), 4));
    }
    cards.removeThreesAndFours();
    EXPECT_EQ(cards.word(), expected.word());
    EXPECT_EQ(cards.size(), expected.size());
  }
}

TEST(SplitSearch, ASingleCardHasAGroupWhenTheCardsHoldOneOfItsGroupsWhole) {
  // Against the table of groups itself: every card that the hand holds once is in a group that the hand holds whole.
  std::mt19937 random(11);
  for (const SplitRules rules : {SplitRules::kOrdinary, SplitRules::kWith1510, SplitRules::kCrook, SplitRules::kWild}) {
    const auto& table = split_detail::tableOf(rules);
    int refused = 0;
    for (int round = 0; round < 20000; ++round) {
      // Mostly single cards and pairs of a few neighbouring values, so that both answers come up often.
      CardCounts cards;
      const int kinds = 2 + static_cast<int>(random() % 6);
      const int lowest = static_cast<int>(random() % 7);
      const int writing = static_cast<int>(random() % 2);
      for (int i = 0; i < kinds; ++i) {
        const int value = lowest + static_cast<int>(random() % 4);
        const int slot = random() % 10 == 0 ? CardCounts::kWildSlot : (writing + (random() % 3 == 0)) % 2 * 10 + value;
        if (cards.inSlot(slot) < 3) cards.addToSlot(slot, random() % 4 == 0 ? 2 : 1);
      }
      bool expected = true;
      for (int slot = 0; slot <= CardCounts::kWildSlot; ++slot) {
        if (cards.inSlot(slot) != 1) continue;
        bool taken = false;
        for (const auto& candidates : table) {
          for (int i = 0; i < candidates.count; ++i) {
            const SplitGroup& group = candidates.groups[i];
            taken = taken || (((group.units >> (CardCounts::kBits * slot)) & CardCounts::kField) == 1 &&
                              cards.holds(group.units));
          }
        }
        expected = expected && taken;
      }
      refused += !expected;
      ASSERT_EQ(split_detail::everyCardHasAGroup(cards, rules), expected)
          << std::oct << cards.word() << " rules " << static_cast<int>(rules);
    }
    EXPECT_GT(refused, 2000) << static_cast<int>(rules);
    EXPECT_LT(refused, 18000) << static_cast<int>(rules);
  }
  // A wild card takes any other card, but a wild card alone has no group.
  EXPECT_FALSE(split_detail::everyCardHasAGroup(CardCounts(CardIds{kWildCard}), SplitRules::kWild));
  EXPECT_TRUE(split_detail::everyCardHasAGroup(CardCounts(CardIds{kWildCard, 101, 210}), SplitRules::kWild));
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

TEST(WildCompletions, ASearchWeighsByItsOwnWeightsAfterOneWithOthersWasMade) {
  // Two searches on one thread share the places that they keep. The one made first, asked after the other, must
  // weigh its new places by its own weights, as a search made afresh with them does.
  std::array<int, kSplitGroupIds> light{};
  std::array<int, kSplitGroupIds> heavy{};
  light.fill(1);
  heavy.fill(5);
  // Eight cards and the hole's card make three groups of three.
  const SplitShape shape{.foursLessTwos = 0, .twos = 0b01};
  const std::uint32_t holes = (std::uint32_t{1} << CardCounts::kWildSlot) - 1;
  const CardCounts cards(CardIds{101, 102, 103, 104, 105, 106, 207, kWildCard});
  const WildCompletions first(cards, holes, light, shape);
  const WildCompletions other(CardCounts(CardIds{201, 202, 203, 204, 205, 206, 107, kWildCard}), holes, heavy, shape);
  const WildCompletions::HoleWeights othersWeights = other.heaviest();
  const WildCompletions::HoleWeights firstWeights = first.heaviest();
  const WildCompletions afresh(cards, holes, light, shape);
  EXPECT_EQ(firstWeights, afresh.heaviest());
  EXPECT_NE(std::ranges::count(firstWeights, WildCompletions::kNone), std::ssize(firstWeights));
  EXPECT_NE(std::ranges::count(othersWeights, WildCompletions::kNone), std::ssize(othersWeights));
}

TEST(WildCompletions, KeepsTheHeaviestSplitThatMayBeAndRefusesWeightsItCannotKeep) {
  // Thirty cards make ten groups of three, the most that a split holds: each group weighing the most that the places
  // keep, the heaviest split with the hole's card must come back whole.
  std::array<int, kSplitGroupIds> weights{};
  weights.fill(WildCompletions::kMostWeight);
  CardIds hand;
  for (const int card : {101, 102, 103, 104, 105, 106, 107, 108, 109, 201, 202, 203, 204, 205, 206}) {
    hand.insert(hand.end(), 2, card);
  }
  hand.pop_back();
  const int hole = CardCounts::slotOf(206);
  const SplitShape threes{.foursLessTwos = 0, .twos = 0b01};
  const std::uint32_t holes = (std::uint32_t{1} << CardCounts::kWildSlot) - 1;
  const WildCompletions completions(CardCounts(hand), holes, weights, threes);
  EXPECT_EQ(completions.heaviest()[static_cast<std::size_t>(hole)], 10 * WildCompletions::kMostWeight);

  for (const int weight : {-1, WildCompletions::kMostWeight + 1, WildCompletions::kRefused + 1}) {
    weights.fill(1);
    weights[7] = weight;
    EXPECT_THROW(WildCompletions(CardCounts(hand), holes, weights, threes), std::invalid_argument) << weight;
  }
  weights[7] = WildCompletions::kRefused;
  EXPECT_NO_THROW(WildCompletions(CardCounts(hand), holes, weights, threes));
}

CardIds fourOfEachKind() {
  CardIds deck;
  for (int card : kCardKinds) deck.insert(deck.end(), 4, card);
  return deck;
}
// With the hole's card the cards make groups of three, or as many more fours as twos; every kind may be the hole.
constexpr SplitShape kThreesOrFoursWithTwos{.foursLessTwos = 0, .twos = 0b11};
constexpr std::uint32_t kEveryKind = (std::uint32_t{1} << CardCounts::kWildSlot) - 1;

// A hand of so many cards, the wild ones among them, whose others are of a few values, from a deck shuffled anew.
CardIds fewKindsHand(std::mt19937& random, CardIds& deck, int wilds, int size) {
  std::ranges::shuffle(deck, random);
  const int kinds = 4 + static_cast<int>(random() % 5);
  CardIds hand(static_cast<std::size_t>(wilds), kWildCard);
  for (int card : deck) {
    if (std::ssize(hand) == size) break;
    if (card % 100 <= kinds) hand.push_back(card);
  }
  return hand;
}

TEST(WildCompletions, TheHolesWalkedTogetherFindTheSplitsOfEachAlone) {
  // Random hands with two to four wild cards, groups of random weights and for each hole a least of its own, its
  // heaviest or below it, so that walks of many holes meet at the same places asking for different weights.
  std::mt19937 random(5);
  CardIds deck = fourOfEachKind();
  std::array<int, kSplitGroupIds> weights{};
  int walked = 0;
  for (int round = 0; round < 600; ++round) {
    for (int& weight : weights) weight = static_cast<int>(random() % 13);
    const int wilds = 2 + static_cast<int>(random() % 3);
    const CardIds hand = fewKindsHand(random, deck, wilds, 3 * (3 + static_cast<int>(random() % 4)) - 1);
    const WildCompletions completions(CardCounts(hand), kEveryKind, weights, kThreesOrFoursWithTwos);
    const WildCompletions::HoleWeights heaviest = completions.heaviest();
    WildCompletions::HoleWeights least{};
    std::uint32_t wanted = 0;
    for (int hole = 0; hole < CardCounts::kWildSlot; ++hole) {
      const auto at = static_cast<std::size_t>(hole);
      if (heaviest[at] == WildCompletions::kNone) continue;
      least[at] = heaviest[at] - (random() % 2 == 0 ? 0 : static_cast<int>(random() % 16));
      wanted |= std::uint32_t{1} << hole;
    }
    WildCompletions::HoleSplits splits;
    WildCompletions::HoleCounts counts{};
    completions.firstOfHoles(wanted, least, splits, counts);
    for (; wanted != 0; wanted &= wanted - 1) {
      const auto at = static_cast<std::size_t>(std::countr_zero(wanted));
      std::array<const SplitGroup*, 16> alone{};
      const std::size_t count = completions.first(static_cast<int>(at), least[at], alone);
      ASSERT_EQ(counts[at], count) << ::testing::PrintToString(hand) << " hole " << at;
      EXPECT_TRUE(std::equal(alone.begin(), alone.begin() + static_cast<std::ptrdiff_t>(count), splits[at].begin()))
          << ::testing::PrintToString(hand) << " hole " << at;
      walked += count > 0;
    }
  }
  EXPECT_GT(walked, 2000);
}

// The splits of the cards of the shape, in the order of the search, as their weights sum them: the first that weighs
// at least `least`, or all of them to find the heaviest.
struct SplitsBySearch {
  std::vector<const SplitGroup*> first;
  int heaviest = WildCompletions::kNone;
};
SplitsBySearch splitsBySearch(const CardCounts& cards, std::span<const int, kSplitGroupIds> weights, SplitShape shape,
                              int least, bool all) {
  SplitsBySearch found;
  forEachWildSplit(cards, [&](std::span<const SplitGroup* const> split) {
    int weight = 0;
    int twos = 0;
    int fours = 0;
    bool refused = false;
    for (const SplitGroup* group : split) {
      const int of = weights[static_cast<std::size_t>(group->id)];
      refused = refused || of <= WildCompletions::kRefused;
      weight += of;
      twos += group->size == 2;
      fours += group->size == 4;
    }
    // A split that holds a refused group counts as none.
    if (refused || fours - twos != shape.foursLessTwos || (shape.twos >> twos & 1) == 0) return false;
    found.heaviest = std::max(found.heaviest, weight);
    if (weight < least || !found.first.empty()) return false;
    found.first.assign(split.begin(), split.end());
    return !all;
  });
  return found;
}

TEST(WildCompletions, EveryShapeFindsTheHeaviestAndTheFirstSplitsOfTheSearch) {
  // Shapes with more fours than twos or fewer want wild cards for their fours, which the cards left may lack: hands
  // with up to four wild cards and sizes that fit each shape, with and without a hole's card, against every split.
  const SplitShape shapes[] = {{.foursLessTwos = -1, .twos = 0b10}, {.foursLessTwos = 0, .twos = 0b01},
                               {.foursLessTwos = 0, .twos = 0b10},  {.foursLessTwos = 1, .twos = 0b01},
                               {.foursLessTwos = 1, .twos = 0b11},  {.foursLessTwos = 2, .twos = 0b01}};
  std::mt19937 random(23);
  CardIds deck = fourOfEachKind();
  std::array<int, kSplitGroupIds> weights{};
  std::array<int, std::size(shapes)> found{};
  for (int round = 0; round < 900; ++round) {
    for (int& weight : weights)
      weight = random() % 20 == 0 ? WildCompletions::kRefused : static_cast<int>(random() % 13);
    const auto at = static_cast<std::size_t>(round) % std::size(shapes);
    const SplitShape shape = shapes[at];
    // Often the wild cards of the fours at least, so that each shape has splits; the groups taken may use them up.
    const int foursWild = 2 * (shape.foursLessTwos + (shape.twos == 0b10 ? 1 : 0));
    const int wilds = std::max(static_cast<int>(random() % 5), random() % 2 == 0 ? foursWild : 0);
    const int size = 3 * (2 + static_cast<int>(random() % 3)) + shape.foursLessTwos - static_cast<int>(random() % 2);
    const CardCounts cards(fewKindsHand(random, deck, wilds, size));
    // The wild card's slot too, as a hole, in every other round.
    const bool wildHole = round % 2 == 0;
    const WildCompletions completions(cards, kEveryKind | std::uint32_t{wildHole} << CardCounts::kWildSlot, weights,
                                      shape);
    const WildCompletions::HoleWeights heaviest = completions.heaviest();
    WildCompletions::HoleWeights leasts{};
    std::uint32_t wanted = 0;
    // The slots of the holes, and past them the cards alone.
    for (int hole = 0; hole <= CardCounts::kWildSlot + 1; ++hole) {
      const bool alone = hole > CardCounts::kWildSlot;
      // A slot that is no hole has no splits.
      if (hole == CardCounts::kWildSlot && !wildHole) {
        EXPECT_EQ(heaviest[static_cast<std::size_t>(hole)], WildCompletions::kNone);
        continue;
      }
      CardCounts more = cards;
      if (!alone) more.addToSlot(hole, 1);
      int most = alone ? completions.heaviestAlone() : heaviest[static_cast<std::size_t>(hole)];
      // The search may give a split that holds a refused group, far below any other, where there is none.
      if (most < WildCompletions::kRefused / 2) most = WildCompletions::kNone;
      ASSERT_EQ(most, splitsBySearch(more, weights, shape, 0, true).heaviest)
          << "cards " << std::oct << cards.word() << std::dec << " hole " << hole << " shape " << at;
      if (most == WildCompletions::kNone) continue;
      ++found[at];
      const int least = most - static_cast<int>(random() % 8);
      std::array<const SplitGroup*, 16> groups{};
      const std::size_t count = completions.first(alone ? -1 : hole, least, groups);
      ASSERT_EQ(std::vector(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(count)),
                splitsBySearch(more, weights, shape, least, false).first)
          << "cards " << std::oct << cards.word() << std::dec << " hole " << hole << " shape " << at;
      if (alone) continue;
      leasts[static_cast<std::size_t>(hole)] = least;
      wanted |= std::uint32_t{1} << hole;
    }
    // And the holes walked together.
    WildCompletions::HoleSplits splits;
    WildCompletions::HoleCounts counts{};
    completions.firstOfHoles(wanted, leasts, splits, counts);
    for (; wanted != 0; wanted &= wanted - 1) {
      const int hole = std::countr_zero(wanted);
      const auto of = static_cast<std::size_t>(hole);
      std::array<const SplitGroup*, 16> alone{};
      const std::size_t count = completions.first(hole, leasts[of], alone);
      ASSERT_EQ(std::vector(splits[of].begin(), splits[of].begin() + static_cast<std::ptrdiff_t>(counts[of])),
                std::vector(alone.begin(), alone.begin() + static_cast<std::ptrdiff_t>(count)))
          << "cards " << std::oct << cards.word() << std::dec << " hole " << hole << " shape " << at;
    }
  }
  for (const int splits : found) EXPECT_GT(splits, 8) << ::testing::PrintToString(found);
}

TEST(WildCompletions, TheFirstSplitIsTheFirstInTheSearchsOrderThatWeighsEnough) {
  // Random hands with up to four wild cards, alone and with each hole's card, against trying the splits in the order
  // of the search. Groups of random weights, a few of them refused, and leasts at the heaviest or below it make walks
  // that pass over groups at places weighed by earlier walks and hands.
  std::mt19937 random(11);
  CardIds deck = fourOfEachKind();
  std::array<int, kSplitGroupIds> weights{};
  const auto firstBySearch = [&](const CardCounts& cards, int least) {
    std::vector<const SplitGroup*> found;
    forEachWildSplit(cards, [&](std::span<const SplitGroup* const> split) {
      int weight = 0;
      int twos = 0;
      int fours = 0;
      for (const SplitGroup* group : split) {
        weight += weights[static_cast<std::size_t>(group->id)];
        twos += group->size == 2;
        fours += group->size == 4;
      }
      if (fours - twos != kThreesOrFoursWithTwos.foursLessTwos || (kThreesOrFoursWithTwos.twos >> twos & 1) == 0 ||
          weight < least)
        return false;
      found.assign(split.begin(), split.end());
      return true;
    });
    return found;
  };
  int walked = 0;
  for (int round = 0; round < 400; ++round) {
    for (int& weight : weights)
      weight = random() % 20 == 0 ? WildCompletions::kRefused : static_cast<int>(random() % 13);
    const int wilds = static_cast<int>(random() % 5);
    const int size = 3 * (2 + static_cast<int>(random() % 4)) + static_cast<int>(random() % 3);
    const CardIds hand = fewKindsHand(random, deck, wilds, size);
    const CardCounts cards(hand);
    const WildCompletions completions(cards, kEveryKind, weights, kThreesOrFoursWithTwos);
    WildCompletions::HoleWeights heaviest = completions.heaviest();
    heaviest[CardCounts::kWildSlot] = completions.heaviestAlone();
    for (int hole = 0; hole <= CardCounts::kWildSlot; ++hole) {
      const auto at = static_cast<std::size_t>(hole);
      if (heaviest[at] == WildCompletions::kNone) continue;
      CardCounts more = cards;
      const bool alone = hole == CardCounts::kWildSlot;
      if (!alone) more.addToSlot(hole, 1);
      for (const int least : {heaviest[at], heaviest[at] - static_cast<int>(random() % 12), heaviest[at] - 40}) {
        const std::vector<const SplitGroup*> expected = firstBySearch(more, least);
        std::array<const SplitGroup*, 16> groups{};
        const std::size_t count = completions.first(alone ? -1 : hole, least, groups);
        ASSERT_EQ(std::vector(groups.begin(), groups.begin() + static_cast<std::ptrdiff_t>(count)), expected)
            << ::testing::PrintToString(hand) << " hole " << hole << " least " << least;
        walked += count > 0;
      }
    }
  }
  EXPECT_GT(walked, 1000);
}

}  // namespace
}  // namespace quorvel
