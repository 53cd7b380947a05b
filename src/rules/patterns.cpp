/*
 * Answers yes/no and counting questions about a winning grouping, given as the groups still in the
 * hand and the groups laid on the table. Most tests pass a small predicate to countMelds,
 * countOfTypes or forEachMeld, which go through the hand first and then the laid groups, so a test
 * states only what it accepts. Nothing is stored between calls and no melds are changed. The tests
 * on how the win came about take the melds as they stood before the winning card instead. Results
 * are plain facts or counts; no score is worked out here.
 */
#include "rules/patterns.h"

#include <algorithm>
#include <bitset>
#include <initializer_list>

#include "rules/extraction.h"

namespace quorvel::CardsUtil {
namespace {

using enum CardType;

// A fixed number, not getDoorByPlayType: judgeIsPairWin and judgeIsMaoWin hold only for groupings
// of exactly this many groups, whatever the rule set.
constexpr int kFullHand = 7;

template <class Filter>
int countMelds(const Melds& melds, Filter accepts) {
  return static_cast<int>(std::ranges::count_if(melds, accepts));
}

template <class Filter>
int countMelds(const Melds& hand, const Melds& laid, Filter accepts) {
  return countMelds(hand, accepts) + countMelds(laid, accepts);
}

int countOfTypes(const Melds& melds, std::initializer_list<CardType> types) {
  return countMelds(melds, [&](const CardsType& meld) { return std::ranges::find(types, meld.type) != types.end(); });
}

template <class Visitor>
void forEachMeld(const Melds& hand, const Melds& laid, Visitor visit) {
  for (const CardsType& meld : hand) visit(meld);
  for (const CardsType& meld : laid) visit(meld);
}

// The wild card itself is neither red nor of any writing, so only its substitute counts.
int countWords(const CardsType& meld, bool (*accepts)(int)) {
  // A group with one red card and a wild standing for another red gives 1 + 1 = 2.
  return static_cast<int>(std::ranges::count_if(meld.cards, accepts) +
                          std::ranges::count_if(meld.wildSubstitutes, accepts));
}

int countWords(const Melds& melds, bool (*accepts)(int)) {
  int count = 0;
  for (const CardsType& meld : melds) count += countWords(meld, accepts);
  return count;
}

bool isFour(const CardsType& meld) { return isTi(meld.type) || isPao(meld.type); }

// The first card of each accepted meld, ascending.
CardIds firstCards(const Melds& hand, const Melds& laid, bool (*accepts)(const CardsType&)) {
  CardIds cards;
  // Empty groups are passed over, since cards[0] must exist. One card per group is enough because
  // the callers accept only groups of equal cards.
  forEachMeld(hand, laid, [&](const CardsType& meld) {
    if (accepts(meld) && !meld.cards.empty()) cards.push_back(meld.cards[0]);
  });
  // judgeJieJieGao compares neighbouring entries and relies on this order.
  sortColumnCards(cards);
  return cards;
}

// Only small kinds are looked up, each together with its big counterpart, so a value present in
// both sizes counts once, not twice.
int countValuesInBothSizes(const CardIds& cards) {
  return static_cast<int>(std::ranges::count_if(kCardKinds, [&](int card) {
    return isSmall(card) && yzCardIdInVec(card, cards) && yzCardIdInVec(otherSize(card), cards);
  }));
}

bool isStartWin(KKResultType type) { return type == KKResultType::kHeavenly || type == KKResultType::kEarthly; }

// How many of the four copies of a card the player came by without anybody's help.
int ownCopies(int card, const Melds& hand, const Melds& laid) {
  int copies = getCardsCountByID(card, hand);
  copies -= countMelds(hand, [&](const CardsType& meld) { return !meld.selfMade && meld.takeCard == card; });
  for (const CardsType& meld : laid) {
    if (getCardsCountByID(card, meld) != 3) continue;
    if (meld.type == kCrook) copies += 3;
    if (meld.type == kCrookPeng) copies += 2;
  }
  return copies;
}

}  // namespace

int getRedWordCountFromCards(const Melds& melds) { return countWords(melds, isRed); }
int getBigWordCountFromCards(const Melds& melds) { return countWords(melds, isBig); }

int getSmallWordCountFromCards(const Melds& melds) {
  return countWords(melds, [](int card) { return card >= 101 && card <= 110; });
}

// Every group of equal cards adds one, and the sum must be exactly seven, so a single sentence
// leaves it short. One laid four, five threes and a pair give 1 + 5 + 1 = 7.
bool judgeIsPairWin(const Melds& hand, const Melds& laid) {
  const int fours = countMelds(laid, isFour);
  const int laidThrees = countMelds(laid, [](const CardsType& m) { return isPeng(m.type) || isAnyWei(m.type); });
  const int handThrees = countMelds(hand, [](const CardsType& m) { return isPeng(m.type) || isKan(m.type); });
  // Without a laid four a pair adds nothing, and the seven must then be made of threes alone.
  const int pairs = fours > 0 ? countOfTypes(hand, {kJiang, kPair}) : 0;
  return fours + laidThrees + handThrees + pairs == kFullHand;
}

// Reads the table as it was before the winning card. Heavenly and earthly wins are turned away
// first, so such a win never counts as this one too. A lone ti passes only with tiAtDeal set; a
// second laid group of any type fails.
bool judgeIsHearWin(const Melds& preLaid, bool tiAtDeal, KKResultType resultType) {
  if (isStartWin(resultType)) return false;
  return preLaid.empty() || (preLaid.size() == 1 && tiAtDeal && isTi(preLaid[0].type));
}

// With nothing laid, all_of holds for the empty list, so the answer then depends on the result
// type alone.
bool judgeIsHearWinCrook(const Melds& preLaid, KKResultType resultType) {
  return !isStartWin(resultType) && std::ranges::all_of(preLaid, [](const CardsType& meld) {
    return meld.type == kSleek && meld.sourceTag == kSleekFromHandTag;
  });
}

bool isEarthlyHearWin(const Melds& preLaid, bool tiAtDeal, KKResultType resultType, PLAYTYPE playType) {
  constexpr std::array kRuleSets{PLAYTYPE::kChenzhou, PLAYTYPE::kHengyangTen, PLAYTYPE::kQuorvel,
                                 PLAYTYPE::kXiangxiang};
  return std::ranges::find(kRuleSets, playType) != kRuleSets.end() && judgeIsHearWin(preLaid, tiAtDeal, resultType);
}

// Counts cards rather than groups, since a single group may hold several cards.
bool judgeIsPlayMonkey(const Melds& preHand) { return transformHandCardsToVector(preHand).size() == 1; }

int judgeSanAnKe(const Melds& hand, const Melds& laid) {
  return countMelds(hand, laid, [](const CardsType& m) { return isKan(m.type) || isWei(m.type) || isTi(m.type); });
}

// One group worth 0 is enough to fail, whatever the others are worth.
bool judgeXLHangHangXi(const Melds& hand, const Melds& laid) {
  return countMelds(hand, laid, [](const CardsType& meld) { return getAccrualByCardType(meld) == 0; }) == 0;
}

bool judgeSuHu(const Melds& hand, const Melds& laid) {
  return getCardsCountByID(kWildCard, hand) + getCardsCountByID(kWildCard, laid) == 0;
}

// Hand doors plus laid doors, and hand groups plus laid doors, must both be seven. With three laid
// doors the hand needs exactly four groups that make four doors, so a leftover group that is no
// door fails.
bool judgeIsMaoWin(const Melds& hand, const Melds& laid) {
  const int laidDoors = getDoorsCountByEnterCards(laid);
  return getAccrualByHandCards(hand) + getAccrualByEnterCards(laid) == 0 &&
         getDoorsCountByHandCards(hand) + laidDoors == kFullHand && std::ssize(hand) + laidDoors == kFullHand;
}

// redCount must be the red cards of these same melds. A red three and a red four hold 7 cards:
// with redCount 7 the test passes, while one more red card in a sentence makes it 8 and fails.
bool judgeShuangPiao(const Melds& hand, const Melds& laid, int redCount) {
  int melds = 0;
  int cards = 0;
  forEachMeld(hand, laid, [&](const CardsType& meld) {
    if (meld.cards.empty() || !isRed(meld.cards[0]) || !(judgeThreeCardSame(meld) || isFour(meld))) return;
    ++melds;
    cards += static_cast<int>(meld.cards.size());
  });
  return melds == 2 && cards == redCount;
}

bool judgeHongYunDangTou(const Melds& hand, const Melds& laid) {
  return countMelds(hand, laid, [](const CardsType& meld) { return countWords(meld, isRed) == 0; }) == 0;
}

bool judgeYiBanGao(const Melds& hand, const Melds& laid) {
  Columns sentences;
  bool repeated = false;
  forEachMeld(hand, laid, [&](const CardsType& meld) {
    if (!judgeThreeCardSentence(meld)) return;
    // Wild cards are replaced by what they stand for before comparing.
    CardIds cards = meld.resolvedCards();
    // Compared before the sentence joins the list, or each would match itself.
    repeated = repeated || judgeIsSameVector(cards, sentences);
    sentences.push_back(std::move(cards));
  });
  return repeated;
}

// Only fours are collected, so a four in one size and a three in the other add nothing.
int judgeIsHappyEnding(const Melds& hand, const Melds& laid) {
  return countValuesInBothSizes(firstCards(hand, laid, isFour));
}

int judgeSmallHappyEnding(const Melds& hand, const Melds& laid) {
  return countValuesInBothSizes(firstCards(hand, laid, judgeThreeCardSame));
}

bool judgeJieJieGao(const Melds& hand, const Melds& laid) {
  const CardIds cards = firstCards(hand, laid, judgeThreeCardSame);
  // Written as i + 2 < size because size() is unsigned: size() - 2 would wrap round for fewer than
  // two cards.
  for (std::size_t i = 0; i + 2 < cards.size(); ++i) {
    if (cards[i + 1] == neighbour(cards[i], 1) && cards[i + 2] == neighbour(cards[i], 2)) return true;
  }
  return false;
}

// The count is bounded before the cards are compared, so no red card, or just one, gives 0. Three
// equal reds give 3; with a different red added the count is 4 but they are not of a kind, so the
// result is 0.
int judgeBiHu(const Melds& hand, const Melds& laid) {
  CardIds reds;
  forEachMeld(hand, laid, [&](const CardsType& m) { std::ranges::copy_if(m.cards, std::back_inserter(reds), isRed); });
  const int count = static_cast<int>(reds.size());
  return count >= 2 && count <= 4 && isOfAKind(reds, count) ? count : 0;
}

bool judgeJinYuManTang(const Melds& hand, const Melds& laid) {
  std::bitset<10> values;
  forEachMeld(hand, laid, [&](const CardsType& meld) {
    for (int card : meld.resolvedCards()) {
      // Value 1 goes to bit 0 and value 10 to bit 9. A value of 0 becomes -1 and wraps to a huge
      // index, which the check below drops; bitset::set would throw on it.
      const auto index = static_cast<std::size_t>(getCardValueById(card) - 1);
      if (index < values.size()) values.set(index);
    }
  });
  return values.all();
}

// One group of an unequal type, or a single card left in the hand, rules it out; beyond that one
// kCrookPair is allowed in hand and table together.
bool judgePairXi(const Melds& hand, const Melds& laid) {
  const auto unequal = {kCrook2710, kCrookSentence, kHalfSentence, kRedHalf};
  if (countOfTypes(hand, unequal) + countOfTypes(laid, unequal) + countOfTypes(hand, {kSingle}) > 0) return false;
  return countOfTypes(hand, {kCrookPair}) + countOfTypes(laid, {kCrookPair}) <= 1;
}

// Looser than judgePairXi: a kCrook2710 is allowed, and the one group of two may also be a
// kRedHalf. Where judgePairXi holds this returns false, so a win never shows both.
bool judgeHangHangXi(const Melds& hand, const Melds& laid) {
  const auto plain = {kCrookSentence, kHalfSentence};
  const auto twos = {kCrookPair, kRedHalf};
  if (countOfTypes(hand, plain) + countOfTypes(laid, plain) + countOfTypes(hand, {kSingle}) > 0) return false;
  return countOfTypes(hand, twos) + countOfTypes(laid, twos) <= 1 && !judgePairXi(hand, laid);
}

// Sleeks are counted as liu and then left out of the copies. Each other card with all four copies
// present goes by ownCopies: 4 is inner, 2 or 3 outer, 0 or 1 loose. A laid kCrook of three plus a
// self-made fourth in the hand gives 3 + 1 = 4, so inner; had the fourth been taken from outside,
// 3, so outer.
HaoCounts judgeHao(const Melds& hand, const Melds& laid) {
  HaoCounts counts{.liu = countOfTypes(laid, {kSleek})};
  for (int card : kCardKinds) {
    int copies = getCardsCountByID(card, hand);
    for (const CardsType& meld : laid) copies += meld.type == kSleek ? 0 : getCardsCountByID(card, meld);
    if (copies < 4) continue;
    const int own = ownCopies(card, hand, laid);
    counts.inner += own == 4;
    counts.outer += own == 2 || own == 3;
    counts.loose += own == 0 || own == 1;
  }
  return counts;
}

}  // namespace quorvel::CardsUtil
