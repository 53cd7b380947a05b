/*
 * Decides whether a card can be eaten, compared, bumped, leaned, lifted, run, crooked or sleeked,
 * and which type the resulting meld gets. The eating tests turn the hand into a tally if its ids
 * allow it and into a sorted list otherwise, then run the same templates, canEat and
 * findCompareGroups, on either form. Both forms must accept the same pairs in the same order, so a
 * rule changed in judgeIsCanMakeEat has to be changed in EatPairs too. Nothing is kept between
 * calls, and output lists are replaced, not extended.
 */
#include "rules/legality.h"

#include <algorithm>
#include <optional>

#include "rules/extraction.h"
#include "rules/split_search.h"

namespace quorvel::CardsUtil {
namespace {

using enum CardType;

// Whatever both sentence tests refuse is called a twist, so the three cards must already be known
// to form a chi.
CardType eatenType(const CardIds& sorted, PLAYTYPE playType) {
  if (!judgeIsSmallSentence(sorted, playType) && !judgeIsBigSentence(sorted, playType)) return kTwist;
  return playType == PLAYTYPE::kYueyang ? judgeCardTypeByHandCands(sorted) : judgeCardType(sorted, playType);
}

// The distinct pairs of the sorted `cards` that `accepts` lets through, ascending.
template <class Filter>
Columns findPairs(const CardIds& cards, Filter accepts) {
  Columns pairs;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // Skipping a repeated first card, and below a repeated second one, keeps the pairs distinct.
    // From 1-1-1-2 come 1-1 and 1-2: the test j > i + 1 lets the first neighbour through, so that
    // a pair of equal cards is still found.
    if (i > 0 && cards[i] == cards[i - 1]) continue;
    for (std::size_t j = i + 1; j < cards.size(); ++j) {
      if (j > i + 1 && cards[j] == cards[j - 1]) continue;
      if (accepts(cards[i], cards[j])) pairs.push_back({cards[i], cards[j]});
    }
  }
  return pairs;
}

// The pairs that make a chi with the card without breaking up a kan.
Columns findEatPairs(int card, const CardIds& cards, PLAYTYPE playType) {
  return findPairs(cards, [&](int a, int b) {
    return judgeIsCanMakeEat(card, a, b, playType) && getCardsCount(a, cards) <= 2 && getCardsCount(b, cards) <= 2;
  });
}

// The same pairs on a tally. Only a few pairs can make a chi with a card: the two of a twist, three runs, 2-7-10 and
// 1-5-10; each is looked up, rather than every pair of the hand tried. For an ordinary card these are chis, and
// distinct; anything else is asked of judgeIsCanMakeEat.
class EatPairs {
 public:
  using Pair = std::array<int, 2>;

  // The pairs are looked up and sorted here once; begin, end and empty just read the result. The
  // tally behind `cards_` is read only during construction, so a temporary one may be passed.
  EatPairs(int card, const Tally& cards, PLAYTYPE playType)
      : card_(card), cards_(cards), playType_(playType), ordinary_(isOrdinary(card)) {
    const int other = otherSize(card);
    // A twist is completed by one card of each size or by two of the other size.
    consider(std::min(card, other), std::max(card, other));
    consider(other, other);
    consider(neighbour(card, -2), neighbour(card, -1));
    consider(neighbour(card, -1), neighbour(card, 1));
    consider(neighbour(card, 1), neighbour(card, 2));
    if (isInSet(card, k2710)) consider(partnersIn(k2710, card)[0], partnersIn(k2710, card)[1]);
    // An ordinary card skips judgeIsCanMakeEat in consider, so the play type has to be checked
    // here. For other cards the pair is put forward in any case and judgeIsCanMakeEat decides.
    if (isInSet(card, k1510) && (!ordinary_ || playType == PLAYTYPE::kHengyangSix)) {
      consider(partnersIn(k1510, card)[0], partnersIn(k1510, card)[1]);
    }
    // Ascending, as findPairs gives them, so that the order of the choices does not depend on the
    // form in which the hand is searched.
    std::sort(pairs_.data(), pairs_.data() + size_);
  }

  const Pair* begin() const { return pairs_.data(); }
  const Pair* end() const { return pairs_.data() + size_; }
  bool empty() const { return size_ == 0; }

 private:
  static bool isOrdinary(int card) { return Tally::slotOf(card) != Tally::kNoSlot && card != kWildCard; }

  // Two equal cards need two copies: with a single 5 in hand the pair 5-5 fails, although each
  // half is held. A card with more than two copies belongs to a kan and is passed over.
  void consider(int a, int b) {
    const int copiesOfA = cards_.of(a);
    const int copiesOfB = cards_.of(b);
    const bool held = a == b ? copiesOfA >= 2 : copiesOfA >= 1 && copiesOfB >= 1;
    if (!held || copiesOfA > 2 || copiesOfB > 2) return;
    if (!ordinary_ && (!judgeIsCanMakeEat(card_, a, b, playType_) || std::find(begin(), end(), Pair{a, b}) != end())) {
      return;
    }
    pairs_[size_++] = {a, b};
  }

  int card_;
  const Tally& cards_;
  PLAYTYPE playType_;
  bool ordinary_;
  // The constructor calls consider at most seven times. Further lookups need their place here,
  // since consider does not test the bound.
  std::array<Pair, 8> pairs_{};
  int size_ = 0;
};

EatPairs findEatPairs(int card, const Tally& cards, PLAYTYPE playType) { return EatPairs(card, cards, playType); }

// The steps of the chi on either form of the hand: the sorted list, or its tally.
int copiesIn(int card, const CardIds& cards) { return getCardsCount(card, cards); }
int copiesIn(int card, const Tally& cards) { return cards.of(card); }
int sizeOf(const CardIds& cards) { return static_cast<int>(cards.size()); }
int sizeOf(const Tally& cards) { return cards.size(); }
void takeOne(int card, CardIds& cards) { yzDeletOneCardId(card, cards); }
void takeOne(int card, Tally& cards) { cards.takeIfHeld(card); }

// Works on a copy, so the caller's hand stays whole while one choice after another is tried. Each
// entry of `unwanted` stands for one copy.
template <class Cards, class Unwanted>
Cards without(Cards cards, const Unwanted& unwanted) {
  for (int card : unwanted) takeOne(card, cards);
  return cards;
}

// Tries to place the copies of `card` still in hand. With no copy left, or with three or more,
// which stay together, no group is needed: the answer is then true with `groups` empty, and canEat
// relies on that.
template <class Cards>
bool findCompareGroups(int card, Cards cards, PLAYTYPE playType, Columns& groups) {
  groups.clear();
  const int copies = copiesIn(card, cards);
  if (copies == 0 || copies >= 3) return true;
  // This copy starts the group. The pairs are sought in what remains, which may include a second
  // copy.
  takeOne(card, cards);
  for (const auto& pair : findEatPairs(card, cards, playType)) {
    const std::array<int, 3> group{card, pair[0], pair[1]};
    // True if the group uses up the copies. Of two copies, a twist with both is complete, while a
    // run holds just one and the other needs a group of its own.
    const bool complete = 1 + (pair[0] == card) + (pair[1] == card) == copies;
    // One copy was taken above and `group` names the card again, so this removes the second copy
    // too, then looks for a pair to go with it.
    if (!complete && findEatPairs(card, without(cards, group), playType).empty()) continue;
    groups.emplace_back(group.begin(), group.end());
    sortColumnCards(groups.back());
  }
  return !groups.empty();
}

// Offers a pair only if the other copies of the card can be laid down as well: in no group, in
// one, or in a first followed by a second.
template <class Cards>
bool canEat(int card, Columns& choices, const Cards& cards, int kans, PLAYTYPE playType) {
  Columns firstGroups;
  // Separate from `firstGroups`, which is being walked while findCompareGroups clears and refills
  // this list.
  Columns secondGroups;
  for (const auto& pair : findEatPairs(card, cards, playType)) {
    const Cards rest = without(cards, pair);
    if (!findCompareGroups(card, rest, playType, firstGroups)) continue;
    const auto completes = [&](const CardIds& group) {
      return findCompareGroups(card, without(rest, group), playType, secondGroups);
    };
    if (firstGroups.empty() || std::ranges::any_of(firstGroups, completes)) choices.push_back({pair[0], pair[1]});
  }
  // The chi must leave a card to play. The ways tried last speak for all of them.
  const int compares = !secondGroups.empty() ? 2 : !firstGroups.empty() ? 1 : 0;
  // The pair takes two cards, and each compare group and each kan accounts for three. With one kan
  // and no compare group, a hand of five would have nothing left to play, so the answer is false
  // although `choices` is filled.
  return !choices.empty() && sizeOf(cards) != 3 * (compares + kans) + 2;
}

// The tally of the hand, or nothing if it holds an id that is no card; those hands are searched as lists.
std::optional<Tally> tallyOf(const Melds& hand) {
  Tally tally;
  for (const CardsType& meld : hand) {
    if (!tally.fill(meld.cards)) return std::nullopt;
  }
  return tally;
}

// Goes by the type alone, so a column typed as a kan because of its wild cards counts here, unlike
// in isTrueKan.
int countKans(const Melds& hand) {
  return static_cast<int>(std::ranges::count_if(hand, [](const CardsType& meld) { return isKan(meld.type); }));
}

int countCards(const Melds& hand) {
  int count = 0;
  for (const CardsType& meld : hand) count += static_cast<int>(meld.cards.size());
  return count;
}

// The place of `card` among the cards of which the hand holds exactly `copies`, or -1.
int indexAmongHeld(int card, int copies, const Melds& hand) {
  // The count must match exactly: a card held three times is not found among the pairs.
  if (getCardsCountByID(card, hand) != copies) return -1;
  // Counted once, not for every card of the hand; ids that are no cards need the hand searched for each.
  const CardCounts counts(hand);
  const auto copiesOf = [&](int id) { return counts.strays() == 0 ? counts.of(id) : getCardsCountByID(id, hand); };
  int lowerCopies = 0;
  for (const CardsType& meld : hand) {
    for (int other : meld.cards) lowerCopies += other < card && copiesOf(other) == copies;
  }
  // Each lower card was counted once per copy, so the division gives the number of distinct ones.
  // In 2-2-5-5 with `copies` 2, the 5 has two lower copies and gets index 1.
  return lowerCopies / copies;
}

// Gives the place in `melds` itself, unlike indexAmongHeld. A meld is known by its first card
// alone, and the test for an empty one has to come before cards[0].
template <class Filter>
int indexOfMeld(int card, const Melds& melds, Filter accepts) {
  const auto found = std::ranges::find_if(
      melds, [&](const CardsType& meld) { return accepts(meld) && !meld.cards.empty() && meld.cards[0] == card; });
  return found == melds.end() ? -1 : static_cast<int>(found - melds.begin());
}

// Reads cards[0] untested, so `accepts` must turn down a meld without cards.
template <class Filter>
CardIds firstCardsOf(const Melds& melds, Filter accepts) {
  CardIds cards;
  for (const CardsType& meld : melds) {
    if (accepts(meld)) cards.push_back(meld.cards[0]);
  }
  return cards;
}

// A column in which wild cards stand beside a card is typed as a kan or ti too, but cannot be laid down as one.
bool isTrueKan(const CardsType& meld) { return isKan(meld.type) && isOfAKind(meld.cards, 3); }
bool isTrueTi(const CardsType& meld) { return isTi(meld.type) && isOfAKind(meld.cards, 4); }

}  // namespace

// `cards` matters for eating alone, and there it must hold the whole chi, since `card` is not
// passed on.
CardType checkTypeByOption(int card, Option option, PLAYTYPE playType, CardIds cards) {
  sortColumnCards(cards);
  switch (option) {
    case Option::kTi:
      return typeInSizeOf(card, kSmallTi);
    case Option::kPao:
      return typeInSizeOf(card, kSmallPao);
    case Option::kWei:
      return typeInSizeOf(card, kSmallWei);
    case Option::kChouWei:
      return typeInSizeOf(card, kSmallChouWei);
    case Option::kPeng:
      return playType == PLAYTYPE::kYueyang ? kCrookPeng : typeInSizeOf(card, kSmallPeng);
    case Option::kEat:
      return eatenType(cards, playType);
    case Option::kSleek:
      return kSleek;
    case Option::kCrook:
      return kCrook;
    default:
      return kNone;
  }
}

bool judgeIsCanMakeEat(int a, int b, int c, PLAYTYPE playType) {
  // The tests below need ascending order, and all three exchanges are required for it: 3-2-1
  // becomes 2-3-1, then 2-1-3, then 1-2-3.
  if (a > b) std::swap(a, b);
  if (b > c) std::swap(b, c);
  if (a > b) std::swap(a, b);
  // With the two sizes of one value at the ends, the middle card must equal one of them to make a
  // twist.
  if (c == otherSize(a)) return b == a || b == c;
  if (a == 0) return false;
  if (b == neighbour(a, 1) && c == neighbour(a, 2)) return c != 0;
  const auto isSet = [&](const ValueSet& set) {
    // The values are all put in the size of `a`, so a set of mixed sizes fails.
    return a == withValue(a, set[0]) && b == withValue(a, set[1]) && c == withValue(a, set[2]);
  };
  return isSet(k2710) || (playType == PLAYTYPE::kHengyangSix && isSet(k1510));
}

bool judgeIsCanEat(int card, Columns& choices, const Melds& hand, PLAYTYPE playType) {
  choices.clear();
  if (const auto tally = tallyOf(hand)) return canEat(card, choices, *tally, countKans(hand), playType);
  return canEat(card, choices, transformHandCardsToVector(hand), countKans(hand), playType);
}

bool judgeIsCanCompare(int card, const CardIds& used, Columns& groups, const Melds& hand, PLAYTYPE playType) {
  if (const auto tally = tallyOf(hand)) return findCompareGroups(card, without(*tally, used), playType, groups);
  return findCompareGroups(card, without(transformHandCardsToVector(hand), used), playType, groups);
}

bool judgeIsCanBump(int card, const Melds& hand) {
  if (getCardsCountByID(card, hand) != 2) return false;
  const int kans = countKans(hand);
  // The peng uses up two cards and must leave one to play. With one kan, five cards are too few; a
  // hand with a single column besides its kans is refused as well.
  return kans != std::ssize(hand) - 1 && countCards(hand) != 3 * kans + 2;
}

// The index counts pairs, or threes in the next function, in ascending order of card; it is no
// position in `hand`.
int judgeIsCanLean(int card, const Melds& hand) { return indexAmongHeld(card, 2, hand); }
int judgeIsCanTi(int card, const Melds& hand) { return indexAmongHeld(card, 3, hand); }

int judgeIsCanLiftFromHandCards(int card, const Melds& hand) { return indexOfMeld(card, hand, isTrueKan); }
int judgeIsCanRunFromHandCardsByRidge(int card, const Melds& hand) { return indexOfMeld(card, hand, isTrueKan); }

int judgeIsCanLiftFromEnterCards(int card, const Melds& laid) {
  return indexOfMeld(card, laid, [](const CardsType& meld) { return isAnyWei(meld.type) || meld.type == kCrook; });
}

int judgeIsCanRunFromEnterCardsByLean(int card, const Melds& laid) {
  return indexOfMeld(card, laid, [](const CardsType& meld) { return isAnyWei(meld.type); });
}

int judgeIsCanRunFromEnterCardsByBump(int card, const Melds& laid) {
  return indexOfMeld(card, laid, [](const CardsType& meld) { return isPeng(meld.type); });
}

CardIds judgeIsCanFindLiftFromHandCards(const Melds& hand) { return firstCardsOf(hand, isTrueTi); }

CardIds judgeIsCanFindRidgeFromHandCards(const Melds& hand) {
  return firstCardsOf(hand, [](const CardsType& meld) { return isTrueKan(meld) || isTrueTi(meld); });
}

bool judgeIsCanMakeEatCrook(int a, int b, int c) {
  // A twist repeats a card, so asking for three different ones leaves the runs and 2-7-10.
  return a != b && a != c && b != c && judgeIsCanMakeEat(a, b, c, PLAYTYPE::kYueyang);
}

bool judgeCanCrook(int card, const CardIds& hand) { return getCardsCount(card, hand) >= 2; }

bool judgeCanBumpCrook(int card, const CardIds& hand, const CardIds& gray) {
  // Copies of `card` itself do not count as something left to play.
  return judgeCanCrook(card, hand) &&
         std::ranges::any_of(hand, [&](int other) { return other != card && !yzCardIdInVec(other, gray); });
}

bool judgeCanEatCrook(int card, Columns& choices, const CardIds& hand, const CardIds& gray, const Columns& excluded) {
  CardIds cards = hand;
  // findPairs drops repeats by comparing neighbours, so the list has to be sorted first.
  sortColumnCards(cards);
  choices = findPairs(cards, [&](int a, int b) {
    if (!judgeIsCanMakeEatCrook(card, a, b)) return false;
    const CardIds pair{a, b};
    CardIds playable = cards;
    // All copies go, not one of each: with 2-3-3 in hand and a 1 to eat, the spare 3 is not
    // playable either, so the pair 2-3 is refused.
    for (const CardIds& barred : {gray, getSentenceByHalf(card, pair), pair}) removeAllCopies(playable, barred);
    return !playable.empty() && !judgeIsSameVector(pair, excluded);
  });
  return !choices.empty();
}

CardIds judgeCanSleek(CardIds hand, const Melds& laid) {
  sortColumnCards(hand);
  Columns fours;
  extractAll(fours, hand, checkCanBeLift);
  CardIds cards;
  for (const CardIds& four : fours) cards.push_back(four[0]);
  for (const CardsType& meld : laid) {
    if (meld.type != kCrook || meld.cards.empty()) continue;
    // Adds the card once for each copy in hand, so it can appear several times, or not at all if
    // none is held.
    cards.insert(cards.end(), getCardsCount(meld.cards[0], hand), meld.cards[0]);
  }
  return cards;
}

}  // namespace quorvel::CardsUtil
