/*
 * Strips the wild cards from a group and, by how many there were, derives from the cards left what
 * they can be. One completes a three or a pair, two build around what is left, and three or more
 * all copy one card. An empty result means no wild cards or no reading.
 */
#include "rules/wild_substitutes.h"

#include <algorithm>

#include "rules/extraction.h"

namespace quorvel::CardsUtil {
namespace {

Columns completeThree(int a, int b) {
  if (a == b) return {{a}};
  if (getCardSizeById(a) != getCardSizeById(b)) return {{b}, {a}};
  const auto [low, high] = std::minmax(a, b);
  if (high == neighbour(low, 1)) {
    Columns ends;
    // A run grows at either end: 104 and 105 take 103, then 106. A neighbour of 0 is no card and
    // is skipped.
    for (int end : {neighbour(low, -1), neighbour(high, 1)}) {
      if (end != 0) ends.push_back({end});
    }
    return ends;
  }
  if (high == neighbour(low, 2)) return {{neighbour(low, 1)}};
  if (!isRed(a) || !isRed(b)) return {};
  const auto [first, second] = partnersIn(k2710, a);
  // The partner of `a` that `b` is not: 102 and 107 leave 110.
  return {{first == b ? second : first}};
}

Columns getOneWBAllComb(const CardIds& others, const CardIds& known, PLAYTYPE playType) {
  if (others.size() == 2) return completeThree(others[0], others[1]);
  // One wild card beside three others has no reading.
  if (others.size() != 1) return {};
  // In blood flow a wild card may not pair a card that is new to the hand.
  const bool pairs =
      playType == PLAYTYPE::kYongzhou || (playType == PLAYTYPE::kBloodFlow && yzCardIdInVec(others[0], known));
  return pairs ? Columns{others} : Columns{};
}

// The values that make a sentence with one value.
Columns sentencePartners(int value) {
  switch (value) {
    case 1:
      return {{2, 3}};
    case 2:
      return {{7, 10}, {1, 3}, {3, 4}};
    case 7:
      return {{2, 10}, {5, 6}, {6, 8}, {8, 9}};
    case 9:
      return {{8, 10}, {7, 8}};
    case 10:
      return {{7, 2}, {9, 8}};
    default:
      // Only 3 to 6 and 8 get here, so the sums stay within 1 to 10: 8 gives 6 7, 7 9 and 9 10.
      return {{value - 2, value - 1}, {value - 1, value + 1}, {value + 1, value + 2}};
  }
}

Columns getTwoWBAllComb(const CardIds& others) {
  Columns options;
  if (others.empty()) {
    for (int small = 101; small <= 110; ++small) {
      for (int card : {small, otherSize(small)}) options.push_back({card, card});
    }
    return options;
  }
  const int card = others[0];
  if (others.size() > 1) return judgeIsPair(others) ? Columns{others} : Columns{};
  options.push_back({card, card});
  for (const CardIds& values : sentencePartners(getCardValueById(card))) {
    options.push_back({withValue(card, values[0]), withValue(card, values[1])});
  }
  options.push_back({card, otherSize(card)});
  options.push_back({otherSize(card), otherSize(card)});
  return options;
}

}  // namespace

// Order matters: `makeCountGroups` takes only the first reading and asserts that it counts as much
// hu-xi as the richest, so a poorer one must not come first.
Columns getWBVec(const CardIds& group, const CardIds& known, PLAYTYPE playType) {
  CardIds others = group;
  const std::size_t wilds = std::erase(others, kWildCard);
  if (wilds == 0) return {};
  if (wilds == 1) return getOneWBAllComb(others, known, playType);
  if (wilds == 2) return getTwoWBAllComb(others);
  if (!others.empty()) return {CardIds(wilds, others[0])};
  return {CardIds(wilds, 210), CardIds(wilds, 110), CardIds(wilds, 101), CardIds(wilds, 201)};
}

}  // namespace quorvel::CardsUtil
