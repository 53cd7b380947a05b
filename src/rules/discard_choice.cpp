/*
 * Chooses a computer player's discard in two ways that share no state. One cuts the player's hand
 * into columns, ranks each by the use it still has and throws from the lowest rank, black cards
 * before red and low before high. The other tries ways of helping opponents in a fixed order and
 * returns the first card that fits one. Both answer -1 when they have no card to choose from, and
 * both fall back on the first card when nothing stands out.
 */
#include "rules/discard_choice.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "rules/extraction.h"
#include "rules/hand_layout.h"
#include "rules/legality.h"

namespace quorvel::AIUtils {
namespace {

using namespace CardsUtil;

// From the first to be thrown to the last.
enum class Worth { kSingle, kLoose, kDeadHalf, kHalf, kTwoSizes, kPair, kTwist, kSentence, kSpecialSentence, kKept };

bool checkValueEqualTwo(const CardIds& ids) { return ids.size() == 2 && ids[1] == otherSize(ids[0]); }

// The writings are not compared.
bool checkSequentialTwo(const CardIds& ids) {
  if (ids.size() != 2) return false;
  const int distance = std::abs(getCardValueById(ids[0]) - getCardValueById(ids[1]));
  // A gap of two lets 103 and 105 pass, and the last test lets in red cards further apart, such as
  // 102 and 110.
  return distance == 1 || distance == 2 || (ids[0] != ids[1] && isRed(ids[0]) && isRed(ids[1]));
}

// The first card of the set, in the writing of a, that is neither a nor b.
int thirdOf(const ValueSet& set, int a, int b) {
  for (int value : set) {
    if (const int card = withValue(a, value); card != a && card != b) return card;
  }
  return a;
}

// The player's own ti or pao holds every copy of the card that the two are waiting for.
bool isDeadHalf(int a, int b, const Melds& laid, PLAYTYPE playType) {
  const auto isGone = [&](int card) {
    return std::ranges::any_of(laid, [&](const CardsType& meld) {
      return (isTi(meld.type) || isPao(meld.type)) && !meld.cards.empty() && meld.cards[0] == card;
    });
  };
  if (isRed(a) && isRed(b) && isGone(thirdOf(k2710, a, b))) return true;
  if (playType == PLAYTYPE::kHengyangSix && isInSet(a, k1510) && isRed(b) && isGone(thirdOf(k1510, a, b))) return true;
  // Extraction returns its groups sorted, so a is the lower card: 103 and 105 make a run only with
  // 104.
  return b == neighbour(a, 2) && isGone(neighbour(a, 1));
}

// The ranks are compared by their order in the enum, so a new one must stand where its cards are
// to be thrown. A column that no case names is kept unless it is a special sentence.
Worth worthOf(const CardsType& column, const Melds& laid, PLAYTYPE playType) {
  const CardIds& cards = column.cards;
  switch (column.type) {
    case CardType::kSingle:
      return Worth::kSingle;
    case CardType::kNone:
      if (checkSequentialTwo(cards)) {
        return isDeadHalf(cards[0], cards[1], laid, playType) ? Worth::kDeadHalf : Worth::kHalf;
      }
      return checkValueEqualTwo(cards) ? Worth::kTwoSizes : Worth::kLoose;
    case CardType::kPair:
      return Worth::kPair;
    case CardType::kTwist:
      return Worth::kTwist;
    case CardType::kSmallSentence:
    case CardType::kBigSentence:
      return Worth::kSentence;
    default:
      return judgeThreeCardSentence(column) ? Worth::kSpecialSentence : Worth::kKept;
  }
}

// The smallest black card, or else the smallest red one.
int findMixCard(const CardIds& cards) {
  // False sorts before true, so 205 is chosen over 102 although its id is higher. The list must
  // not be empty, since the minimum of nothing is undefined.
  return std::ranges::min(cards, {}, [](int card) { return std::pair(isRed(card), card); });
}

bool isBlack(int card) { return !isRed(card); }
bool isBigBlack(int card) { return isBlack(card) && !isSmall(card); }
bool isSmallBlack(int card) { return isBlack(card) && isSmall(card); }

// The first card that `helps`, looking through one class of cards after the other.
template <class Filter>
std::optional<int> findByClass(const CardIds& cards, std::initializer_list<bool (*)(int)> classes, Filter helps) {
  // The class outranks the place in the hand: a later card of the first class beats an earlier one
  // of the second.
  for (auto inClass : classes) {
    const auto found = std::ranges::find_if(cards, [&](int card) { return inClass(card) && helps(card); });
    if (found != cards.end()) return *found;
  }
  return std::nullopt;
}

bool holdsAsWei(int card, const Melds& laid) {
  return std::ranges::any_of(laid, [&](const CardsType& meld) { return isWei(meld.type) && meld.takeCard == card; });
}

}  // namespace

int search(CardIds cards, const Melds& laid, PLAYTYPE playType) {
  std::erase(cards, kWildCard);
  if (cards.empty()) return -1;
  Worth least = Worth::kKept;
  CardIds candidates;
  // The columns are those of Changde whatever the play type, which only bears on the test for dead
  // halves.
  for (const CardsType& column : arrangeHand(cards, PLAYTYPE::kChangde)) {
    const Worth worth = worthOf(column, laid, playType);
    // Columns of equal rank pool their cards, and a lower rank empties the pool. Kept columns add
    // nothing, so a hand made only of them falls through to its first card that is not wild.
    if (worth > least || worth == Worth::kKept) continue;
    if (worth < least) candidates.clear();
    least = worth;
    // Of a twist only the odd card is thrown.
    std::ranges::copy_if(column.cards, std::back_inserter(candidates),
                         [&](int card) { return worth != Worth::kTwist || getCardsCountByID(card, column) == 1; });
  }
  return candidates.empty() ? cards[0] : findMixCard(candidates);
}

int search(PLAYTYPE playType, const CardIds& cards, const std::vector<CardIds>& weakHands,
           const std::vector<Melds>& weakLaid, const CardIds& next) {
  if (cards.empty()) return -1;
  for (int card : cards) {
    if (std::ranges::any_of(weakLaid, [&](const Melds& laid) { return holdsAsWei(card, laid); })) return card;
  }
  // The step removes what it finds, so it works on a copy. It sees three copies only where they
  // stand side by side, which needs `cards` sorted.
  CardIds own = cards;
  for (int card : cards) {
    if (!checkCanBeRidge(card, own).empty()) return card;
  }
  const auto makesPeng = [&](int card) {
    // Two in an opponent's hand and the thrown one make three.
    return std::ranges::any_of(weakHands, [&](const CardIds& hand) { return getCardsCount(card, hand) >= 2; });
  };
  if (const auto card = findByClass(cards, {isBigBlack, isSmallBlack, isRed}, makesPeng)) return *card;
  if (next.size() < 3) return cards[0];
  // Laid out once, since each card tried is tested against the same hand.
  const Melds nextHand = arrangeHand(next, playType);
  Columns ways;
  const auto makesChi = [&](int card) { return judgeIsCanEat(card, ways, nextHand, playType); };
  return findByClass(cards, {isRed, isBlack}, makesChi).value_or(cards[0]);
}

}  // namespace quorvel::AIUtils
