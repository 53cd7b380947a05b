/*
 * Cuts single groups out of a sorted list of cards. The public steps are thin rules about which
 * partners to look for and in which order; a few shared helpers check that the partners are there,
 * remove the group and return it sorted. A step that fails leaves the list as it was, so steps can
 * be tried one after another on the same list. The list must stay sorted, because copies are
 * looked for side by side.
 */
#include "rules/extraction.h"

#include <algorithm>
#include <initializer_list>

namespace quorvel::CardsUtil {
namespace {

// A missing neighbour comes in as 0 and must never count as held.
bool holds(const CardIds& cards, int card) {
  return card != 0 && std::find(cards.begin(), cards.end(), card) != cards.end();
}

CardIds take(CardIds& cards, CardIds group) {
  delCard(cards, group);
  sortColumnCards(group);
  return group;
}

// The distance to the end is checked first, so that the comparison cannot run past the list; an
// absent card gives a distance of 0. Three copies of 105 are not found in 105, 105, 107, where the
// third place differs.
CardIds takeCopies(int card, int copies, CardIds& cards) {
  const auto first = std::find(cards.begin(), cards.end(), card);
  if (cards.end() - first < copies) return {};
  if (!std::all_of(first, first + copies, [&](int other) { return other == card; })) return {};
  cards.erase(first, first + copies);
  return CardIds(copies, card);
}

// Only the partners are looked for. That `card` itself is in the list is up to the caller.
CardIds takeWithBoth(int card, int a, int b, CardIds& cards) {
  return holds(cards, a) && holds(cards, b) ? take(cards, {card, a, b}) : CardIds{};
}

CardIds takeWithFirstOf(int card, std::initializer_list<int> partners, CardIds& cards) {
  for (int partner : partners) {
    if (holds(cards, partner)) return take(cards, {card, partner});
  }
  return {};
}

CardIds takeSet(int card, const ValueSet& set, CardIds& cards) {
  if (!isInSet(card, set)) return {};
  const auto [a, b] = partnersIn(set, card);
  return takeWithBoth(card, a, b, cards);
}

// With the next card of the set, going round from the highest to the lowest, or else with the third.
CardIds takeHalfSet(int card, const ValueSet& set, CardIds& cards) {
  if (!isInSet(card, set)) return {};
  auto [first, second] = partnersIn(set, card);
  // The partners come in ascending order, which is already right for the lowest and the highest
  // card. For 7 they are 2 and 10, and the swap puts 10 first; 2 asks for 7 first and 10 for 2.
  if (getCardValueById(card) == set[1]) std::swap(first, second);
  return takeWithFirstOf(card, {first, second}, cards);
}

CardIds takeSpecialSet(int card, CardIds& cards, PLAYTYPE playType) {
  CardIds group = takeSet(card, k2710, cards);
  return group.empty() && playType == PLAYTYPE::kHengyangSix ? takeSet(card, k1510, cards) : group;
}

}  // namespace

// Wild cards are refused here and in the ridge, but they may form pairs and singles.
CardIds checkCanBeLift(int card, CardIds& cards) { return card == kWildCard ? CardIds{} : takeCopies(card, 4, cards); }
CardIds checkCanBeRidge(int card, CardIds& cards) { return card == kWildCard ? CardIds{} : takeCopies(card, 3, cards); }
CardIds checkCanBePair(int card, CardIds& cards) { return takeCopies(card, 2, cards); }
CardIds checkCanBeSingle(int card, CardIds& cards) { return takeCopies(card, 1, cards); }

CardIds checkCanBeSentence(int card, CardIds& cards, PLAYTYPE playType) {
  CardIds group = takeSpecialSet(card, cards, playType);
  return group.empty() ? checkCanBeSentence2ByOrder(card, cards) : group;
}

CardIds checkCanBeSentence1ByOrder(int card, CardIds& cards, PLAYTYPE playType) {
  CardIds group = takeSet(card, k123, cards);
  return group.empty() ? takeSpecialSet(card, cards, playType) : group;
}

CardIds checkCanBeSentence2ByOrder(int card, CardIds& cards) {
  return takeWithBoth(card, neighbour(card, 1), neighbour(card, 2), cards);
}

CardIds checkCanBeSentence3ByOrder(int card, CardIds& cards) { return takeSet(card, k2710, cards); }

CardIds checkCanBeTwist(int card, CardIds& cards) {
  const int other = otherSize(card);
  const int others = getCardsCount(other, cards);
  if (others == 0) return {};
  if (getCardsCount(card, cards) >= 2) return take(cards, {card, card, other});
  return others >= 2 ? take(cards, {card, other, other}) : CardIds{};
}

// With the card held twice, its other writing must be held exactly once. So 103, 103, 203 is a
// twist, while 103, 103, 203, 203 stays whole for two pairs.
CardIds checkCanBeTwistByOrder(int card, CardIds& cards) {
  if (getCardsCount(card, cards) >= 2 && getCardsCount(otherSize(card), cards) != 1) return {};
  return checkCanBeTwist(card, cards);
}

CardIds checkCanBeSequentialTwo(int card, CardIds& cards, PLAYTYPE playType) {
  CardIds group = takeWithFirstOf(card, {neighbour(card, 1)}, cards);
  if (!group.empty()) return group;
  // A red 10 looks only for 2 or 7. In a scan from the low end its halves of 1-5-10 are found
  // earlier, from the 1 or the 5.
  if (isRed(card)) return takeHalfSet(card, k2710, cards);
  return playType == PLAYTYPE::kHengyangSix ? takeHalfSet(card, k1510, cards) : CardIds{};
}

CardIds checkCanBeSequentialTwoCrook(int card, CardIds& cards) {
  CardIds group = takeWithFirstOf(card, {neighbour(card, 1), neighbour(card, 2)}, cards);
  return group.empty() ? takeHalfSet(card, k2710, cards) : group;
}

CardIds checkCanBeValueEqualTwo(int card, CardIds& cards) { return takeWithFirstOf(card, {otherSize(card)}, cards); }

// The group is collected before anything is removed, so the loop does not run over a list that
// shrinks. A last lone card is refused and left to a later step.
CardIds checkCanBeSizeEqual(int card, CardIds& cards) {
  if (cards.size() < 2) return {};
  CardIds group;
  for (int other : cards) {
    if (group.size() < 4 && getCardSizeById(other) == getCardSizeById(card)) group.push_back(other);
  }
  return take(cards, std::move(group));
}

}  // namespace quorvel::CardsUtil
