/*
 * Scores, counts, sorts and edits melds. The table kTypes gives each type its name, its points and
 * the places where it counts as a group; infoOf reads it, and the score and door functions add up
 * or count what infoOf returns. These go by the type alone, so a meld must be typed before it is
 * scored, and typed again after deletOneCard has changed it.
 */
#include "rules/meld.h"

#include <algorithm>

namespace quorvel {
namespace {

// Where a meld counts as one group of a winning hand.
enum Door : unsigned { kNowhere = 0, kInHand = 1, kLaid = 2, kBoth = kInHand | kLaid };

// `huXi` is for the whole meld, not for each card. infoOf takes the numeric value of a CardType as
// the index, so the entries of kTypes must stand in the order of that enum.
struct TypeInfo {
  const char* name;
  int huXi;
  Door door;
};

// clang-format off
constexpr std::array<TypeInfo, 34> kTypes{{
    {"小字碰", 1, kBoth}, {"小字坎", 3, kInHand}, {"小字偎", 3, kLaid}, {"小字臭偎", 3, kLaid},
    {"小字跑", 6, kLaid}, {"小字提", 9, kBoth},
    {"小字一二三", 3, kBoth}, {"小字二七十", 3, kBoth}, {"小字一句话", 0, kBoth},

    {"大字碰", 3, kBoth}, {"大字坎", 6, kInHand}, {"大字偎", 6, kLaid}, {"大字臭偎", 6, kLaid},
    {"大字跑", 9, kLaid}, {"大字提", 12, kBoth},
    {"大字壹贰叁", 6, kBoth}, {"大字贰柒拾", 6, kBoth}, {"大字一句话", 0, kBoth},

    {"吃牌", 0, kNowhere}, {"绞牌", 0, kBoth}, {"将牌", 0, kInHand}, {"对子", 0, kNowhere}, {"单牌", 0, kNowhere},

    {"溜牌", 5, kBoth}, {"歪牌", 4, kLaid}, {"坎牌", 3, kInHand}, {"碰牌", 1, kLaid},
    {"贰柒拾", 1, kBoth}, {"一句话", 0, kBoth},
    {"半句话", 1, kInHand}, {"对子", 2, kNowhere}, {"红半句", 2, kNowhere},

    {"小字一五十", 3, kBoth}, {"大字壹伍拾", 6, kBoth},
}};
// clang-format on

const TypeInfo& infoOf(CardType type) {
  static constexpr TypeInfo kUntyped{"", 0, kNowhere};
  const auto index = static_cast<std::size_t>(type);
  // A value outside the table gets an empty name, no points and no door, so callers need no check
  // of their own.
  return index < kTypes.size() ? kTypes[index] : kUntyped;
}

template <class Filter>
int sumHuXi(const Melds& melds, Filter counts) {
  int total = 0;
  for (const CardsType& meld : melds) {
    if (counts(meld.type)) total += infoOf(meld.type).huXi;
  }
  return total;
}

int countDoors(const Melds& melds, Door where) {
  // Doors are bits, so a type marked kBoth counts in either place: 3 & 1 and 3 & 2 are both
  // nonzero.
  return static_cast<int>(
      std::ranges::count_if(melds, [&](const CardsType& meld) { return (infoOf(meld.type).door & where) != 0; }));
}

bool isFourOfAKind(const CardsType& meld) {
  // The type is not enough, since wild cards can give a column the same type; the cards must match
  // too.
  return (CardsUtil::isTi(meld.type) || CardsUtil::isPao(meld.type)) && CardsUtil::isOfAKind(meld.cards, 4);
}

int displayRank(const CardsType& meld) {
  using enum CardType;
  switch (meld.type) {
    case kSmallTi:
    case kBigTi:
    case kSmallKan:
    case kBigKan:
      return 0;
    case kSmall123:
    case kBig123:
    case kSmall2710:
    case kBig2710:
    case kSmall1510:
    case kBig1510:
      return 1;
    case kTwist:
      return 2;
    case kSmallSentence:
    case kBigSentence:
      return 3;
    case kPair:
      return 4;
    default:
      return 5;
  }
}

}  // namespace

const char* CardTypeName(CardType type) { return infoOf(type).name; }

int CardsType::getWBCount() const { return CardsUtil::getCardsCount(kWildCard, cards); }

CardIds CardsType::resolvedCards() const {
  CardIds resolved = cards;
  auto substitute = wildSubstitutes.begin();
  // Substitutes are used up in order, one for each wild card, and wild cards beyond them stay as
  // they are. With one substitute 6, wild-5-wild becomes 6-5-wild. The meld itself is not changed.
  for (int& card : resolved) {
    if (card == kWildCard && substitute != wildSubstitutes.end()) card = *substitute++;
  }
  return resolved;
}

namespace CardsUtil {

int getAccrualByCardType(const CardsType& meld) { return infoOf(meld.type).huXi; }

int getAccrualByHandCards(const Melds& hand) {
  return sumHuXi(hand, [](CardType) { return true; });
}

int getAccrualByEnterCards(const Melds& laid) { return getAccrualByHandCards(laid); }

int getActiveAccrual(const Melds& melds) {
  using enum CardType;
  // These three types still count in getAccrualByHandCards, so the two sums differ for a hand that
  // has them with points.
  return sumHuXi(melds, [](CardType type) { return type != kHalfSentence && type != kCrookPair && type != kRedHalf; });
}

int getSpecifiedAccrualByCards(const Melds& melds, CardType type) {
  return sumHuXi(melds, [&](CardType other) { return other == type; });
}

int getDoorsCountByHandCards(const Melds& hand) { return countDoors(hand, kInHand); }
int getDoorsCountByEnterCards(const Melds& laid) { return countDoors(laid, kLaid); }

int getCardsCountByID(int card, const CardsType& meld) {
  int count = 0;
  for (int held : meld.cards) count += held == card;
  return count;
}

int getCardsCountByID(int card, const Melds& melds) {
  int count = 0;
  for (const CardsType& meld : melds) count += getCardsCountByID(card, meld);
  return count;
}

CardIds transformHandCardsToVector(const Melds& melds) {
  CardIds cards;
  // Three cards a meld is just an estimate; with longer melds the list grows.
  cards.reserve(melds.size() * 3 + 1);
  for (const CardsType& meld : melds) cards.insert(cards.end(), meld.cards.begin(), meld.cards.end());
  // The searches in legality that take this list skip repeats by comparing neighbours, which needs
  // sorted cards.
  sortColumnCards(cards);
  return cards;
}

void deletOneCard(Melds& melds, int card) {
  // Only the first meld with the card loses a copy; if none has it, nothing changes.
  const auto meld = std::ranges::find_if(melds, [&](const CardsType& m) { return yzCardIdInVec(card, m.cards); });
  if (meld == melds.end()) return;
  yzDeletOneCardId(card, meld->cards);
  // The old type no longer describes the cards that remain.
  meld->type = CardType::kNone;
  // An emptied meld is removed, so that it is not counted as a column.
  if (meld->cards.empty()) melds.erase(meld);
}

bool judgeThreeCardSame(const CardsType& meld) { return isPeng(meld.type) || isKan(meld.type) || isAnyWei(meld.type); }

bool judgeThreeCardSentence(const CardsType& meld) {
  using enum CardType;
  // Relies on the order of the enum: a type inserted between these bounds would count as a
  // sentence too.
  return (meld.type >= kSmall123 && meld.type <= kSmallSentence) || (meld.type >= kBig123 && meld.type <= kBigSentence);
}

bool judgeIsHaveLiftOrRunInEnterCards(const Melds& a, const Melds& b) {
  return std::ranges::any_of(a, isFourOfAKind) || std::ranges::any_of(b, isFourOfAKind);
}

Melds sortCardsType(Melds melds) {
  // Many types share a rank, and the stable sort keeps such melds in the order in which they came.
  std::ranges::stable_sort(melds, {}, displayRank);
  return melds;
}

}  // namespace CardsUtil
}  // namespace quorvel
