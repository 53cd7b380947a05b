// Recognising what kind of group a list of cards is.
#include <algorithm>

#include "rules/meld.h"

namespace quorvel {
namespace CardsUtil {
namespace {

using enum CardType;

// The three ids differ and the size is three, so finding each of them proves one copy of each, in
// whatever order they come.
bool isSet(const CardIds& ids, int a, int b, int c) {
  return ids.size() == 3 && yzCardIdInVec(a, ids) && yzCardIdInVec(b, ids) && yzCardIdInVec(c, ids);
}

bool isAscendingRun(const CardIds& ids) {
  // Order matters: 104, 105, 106 is a run, 106, 105, 104 is not. The 1LL and 2LL widen the sums,
  // so an extreme id cannot overflow.
  return ids.size() == 3 && ids[1] - 1LL == ids[0] && ids[2] - 2LL == ids[0] &&
         getCardSizeById(ids[0]) == getCardSizeById(ids[2]) && ids[1] != kWildCard;
}

CardType sentenceType(const CardIds& ids, PLAYTYPE playType) {
  if (ids.size() != 3) return kNone;
  const auto inSize = [&](CardType small) { return typeInSizeOf(ids[0], small); };
  // The special sets go first, because 101, 102, 103 is an ascending run too and would otherwise
  // end as kSmallSentence.
  if (judgeIsSmall123(ids) || judgeIsBig123(ids)) return inSize(kSmall123);
  if (judgeIsSmall2710(ids) || judgeIsBig2710(ids)) return inSize(kSmall2710);
  if (playType == PLAYTYPE::kHengyangSix && (judgeIsSmall1510(ids) || judgeIsBig1510(ids))) return inSize(kSmall1510);
  return isAscendingRun(ids) ? inSize(kSmallSentence) : kNone;
}

// isOfAKind fails on an empty list, so ids[0] is read only when there is one.
bool isOrdinaryKind(const CardIds& ids, int copies) { return isOfAKind(ids, copies) && ids[0] != kWildCard; }

// The groups with hu-xi that one wild card can complete; plain runs and twists are not among them.
CardType bestTypeWithOneWild(CardIds ids) {
  // The wild card's place moves to the back, where the loop overwrites it with one substitute
  // after another.
  yzDeletOneCardId(kWildCard, ids);
  ids.push_back(0);
  CardType best = kNone;
  for (int substitute : kCardKinds) {
    ids.back() = substitute;
    const CardType type = judgeCardType(ids, PLAYTYPE::kChangde);
    // The highest enum number wins. The hu-xi test has to come before that: 102, 102 with the
    // substitute 202 is a twist, whose number 19 would outrank kSmallKan, 1.
    if (getAccrualByCardType(CardsType({}, type)) > 0) best = std::max(best, type);
  }
  return best;
}

}  // namespace

bool isOfAKind(const CardIds& ids, int copies) {
  // Without `copies > 0` an empty list would pass for zero copies, and callers that go on to read
  // ids[0] would read past its end.
  return copies > 0 && std::ssize(ids) == copies && std::ranges::all_of(ids, [&](int id) { return id == ids[0]; });
}

bool isCopiesOf(const CardsType& meld, int card, int copies) {
  return isOfAKind(meld.cards, copies) && meld.cards[0] == card;
}

bool judgeIsSmallRidge(const CardIds& ids) { return isOfAKind(ids, 3) && isSmall(ids[0]); }
bool judgeIsBigRidge(const CardIds& ids) { return isOfAKind(ids, 3) && isBig(ids[0]); }
bool judgeIsSmallLift(const CardIds& ids) { return isOfAKind(ids, 4) && isSmall(ids[0]); }
bool judgeIsBigLift(const CardIds& ids) { return isOfAKind(ids, 4) && isBig(ids[0]); }
bool judgeIsPair(const CardIds& ids) { return isOfAKind(ids, 2); }
bool judgeIsSingle(const CardIds& ids) { return ids.size() == 1; }

bool judgeIsTwist(const CardIds& ids) {
  if (ids.size() != 3) return false;
  const int value = getCardValueById(ids[0]);
  if (getCardValueById(ids[1]) != value || getCardValueById(ids[2]) != value) return false;
  // What is left is the sum of the writings: 102, 102, 202 gives 406 - 6 = 400 and 102, 202, 202
  // gives 500. Three equal cards give 300 or 600 and are no twist.
  const long long hundreds = 0LL + ids[0] + ids[1] + ids[2] - 3 * value;
  return hundreds == 400 || hundreds == 500;
}

bool judgeIsSmall123(const CardIds& ids) { return isSet(ids, 101, 102, 103); }
bool judgeIsBig123(const CardIds& ids) { return isSet(ids, 201, 202, 203); }
bool judgeIsSmall2710(const CardIds& ids) { return isSet(ids, 102, 107, 110); }
bool judgeIsBig2710(const CardIds& ids) { return isSet(ids, 202, 207, 210); }
bool judgeIsSmall1510(const CardIds& ids) { return isSet(ids, 101, 105, 110); }
bool judgeIsBig1510(const CardIds& ids) { return isSet(ids, 201, 205, 210); }

bool judgeIsSmallSentence(const CardIds& ids, PLAYTYPE playType) {
  return sentenceType(ids, playType) != kNone && isSmall(ids[0]);
}

bool judgeIsBigSentence(const CardIds& ids, PLAYTYPE playType) {
  return sentenceType(ids, playType) != kNone && isBig(ids[0]);
}

int judgeIsHalfSentence(const CardIds& ids) {
  if (ids.size() != 2) return 0;
  const auto [low, high] = std::minmax(ids[0], ids[1]);
  if (low == high || getCardSizeById(low) != getCardSizeById(high)) return 0;
  // A gap of two counts as well: 101 and 103 wait for 102. Red cards this close, if any, are a
  // run's half before they are a red one.
  if (0LL + high - low <= 2) return 1;
  return isRed(low) && isRed(high) ? 2 : 0;
}

// Only a group of three can be more than one thing.
CardType judgeCardType(const CardIds& ids, PLAYTYPE playType) {
  switch (ids.size()) {
    case 1:
      return kSingle;
    case 2:
      return ids[0] == ids[1] ? kPair : kNone;
    case 3:
      // Three alike are a kan here, four a ti; initCardType turns them into peng or pao, since
      // only it knows who drew the card.
      if (isOrdinaryKind(ids, 3)) return typeInSizeOf(ids[0], kSmallKan);
      if (const CardType sentence = sentenceType(ids, playType); sentence != kNone) return sentence;
      return judgeIsTwist(ids) ? kTwist : kNone;
    case 4:
      return isOrdinaryKind(ids, 4) ? typeInSizeOf(ids[0], kSmallTi) : kNone;
    default:
      return kNone;
  }
}

CardType judgeCardTypeByHandCands(const CardIds& ids) {
  // Must precede sentenceType, which accepts 2-7-10 as well and would make it a kCrookSentence.
  if (judgeIsSmall2710(ids) || judgeIsBig2710(ids)) return kCrook2710;
  if (sentenceType(ids, PLAYTYPE::kYueyang) != kNone) return kCrookSentence;
  if (isOrdinaryKind(ids, 3)) return kCrookKan;
  if (isOrdinaryKind(ids, 4)) return kSleek;
  if (judgeIsPair(ids)) return kCrookPair;
  if (judgeIsSingle(ids)) return kSingle;
  constexpr std::array kByHalf{kNone, kHalfSentence, kRedHalf};
  // The result, 0 to 2, is the index; an empty or oversized group gets 0 and so kNone.
  return kByHalf[judgeIsHalfSentence(ids)];
}

CardIds getSentenceByHalf(int card, const CardIds& half) {
  if (half.size() != 2) return {card};
  const auto [low, high] = std::minmax(half[0], half[1]);
  // Only neighbours can be completed at either end; 101 and 103 take nothing but 102.
  if (high - 1LL != low) return {card};
  // With 103, 104 and card 105 the other end is 102. With 101, 102 and card 103 nothing lies
  // below, so the card comes back alone.
  if (high < card) return low > withValue(card, 1) ? CardIds{low - 1, card} : CardIds{card};
  return high < withValue(card, 10) ? CardIds{high + 1, card} : CardIds{card};
}

}  // namespace CardsUtil

void CardsType::initCardType(int card, bool selfDrawn) {
  using namespace CardsUtil;
  CardIds ids = resolvedCards();
  // judgeCardType sees a plain run only in ascending order. The sorting is done on the copy, so
  // `cards` keeps its own order.
  sortColumnCards(ids);
  const CardType found = judgeCardType(ids, PLAYTYPE::kYongzhou);
  // When nothing better than a single is found, the type set earlier stays and still decides the
  // hu-xi.
  if (found != CardType::kNone && found != CardType::kSingle) {
    // Comparing the first card is enough, as the flag is used only for groups of equal cards.
    const bool taken = ids[0] == card && !selfDrawn;
    type = found;
    if (taken && isTi(found)) type = typeInSizeOf(card, CardType::kSmallPao);
    if (taken && isKan(found)) type = typeInSizeOf(card, CardType::kSmallPeng);
  }
  // Comes last because the hu-xi follows the final type, after a ti may have become a pao or a kan
  // a peng.
  huXi = getAccrualByCardType(*this);
}

CardType CardsType::getTypeByCards(const CardIds& ids) {
  using namespace CardsUtil;
  const int wilds = getCardsCount(kWildCard, ids);
  if (wilds == 1) return bestTypeWithOneWild(ids);
  if (wilds != 2) return CardType::kNone;
  CardIds ordinary = ids;
  std::erase(ordinary, kWildCard);
  // Two wild cards copy what is left: 102 becomes a small kan, 102, 102 a small ti. Two different
  // cards give kNone.
  if (judgeIsSingle(ordinary)) return typeInSizeOf(ordinary[0], CardType::kSmallKan);
  return judgeIsPair(ordinary) ? typeInSizeOf(ordinary[0], CardType::kSmallTi) : CardType::kNone;
}

}  // namespace quorvel
