#pragma once

#include <array>
#include <vector>

#include "rules/card.h"
#include "rules/play_type.h"

namespace quorvel {

// What a group of cards is, which fixes its hu-xi. The numbers are sent on the wire.
enum class CardType : int {
  kNone = -1,
  kSmallPeng = 0,
  kSmallKan = 1,
  kSmallWei = 2,
  kSmallChouWei = 3,
  kSmallPao = 4,
  kSmallTi = 5,
  kSmall123 = 6,
  kSmall2710 = 7,
  kSmallSentence = 8,
  kBigPeng = 9,
  kBigKan = 10,
  kBigWei = 11,
  kBigChouWei = 12,
  kBigPao = 13,
  kBigTi = 14,
  kBig123 = 15,
  kBig2710 = 16,
  kBigSentence = 17,
  kChi = 18,
  kTwist = 19,
  kJiang = 20,
  kPair = 21,
  kSingle = 22,
  // Crooked hu does not tell the two writings apart.
  kSleek = 23,
  kCrook = 24,
  kCrookKan = 25,
  kCrookPeng = 26,
  kCrook2710 = 27,
  kCrookSentence = 28,
  kHalfSentence = 29,
  kCrookPair = 30,
  kRedHalf = 31,
  // Only Hengyang six-hu counts 1-5-10.
  kSmall1510 = 32,
  kBig1510 = 33,
};
constexpr int format_as(CardType type) { return static_cast<int>(type); }

// The name of a meld type; empty for a number that is none.
const char* CardTypeName(CardType type);
inline constexpr std::array<const char*, 9> MeldWord{"吃", "跑", "提", "偎", "碰", "将", "坎", "搭", "顺"};

// One meld: a column of the hand or a group laid on the table.
struct CardsType {
  CardsType() = default;
  explicit CardsType(CardIds ids, CardType meldType = CardType::kNone, int taken = 0)
      : type(meldType), cards(std::move(ids)), takeCard(taken) {}

  // Types the meld, wild cards read as their substitutes, and sets its hu-xi. Three or four of `card` are a peng or
  // a pao unless the player drew it himself.
  void initCardType(int card, bool selfDrawn);
  // The best type that a group can take with its wild cards.
  static CardType getTypeByCards(const CardIds& ids);
  int getWBCount() const;
  // The cards with each wild card replaced by what it stands for.
  CardIds resolvedCards() const;

  bool operator==(const CardsType&) const = default;

  CardType type = CardType::kNone;
  CardIds cards;
  int takeCard = 0;       // the card of the option that made the meld
  bool selfMade = false;  // completed with the player's own cards
  int sourceTag = -1;     // 0 on the main meld of a chi; kSleekFromHandTag
  int huXi = 0;           // set by initCardType only
  CardIds wildSubstitutes;
};
using Melds = std::vector<CardsType>;

// The sourceTag of a sleek made of four cards of the hand.
inline constexpr int kSleekFromHandTag = 2;

namespace CardsUtil {

// Either writing.
constexpr bool isPeng(CardType type) { return type == CardType::kSmallPeng || type == CardType::kBigPeng; }
constexpr bool isKan(CardType type) { return type == CardType::kSmallKan || type == CardType::kBigKan; }
constexpr bool isWei(CardType type) { return type == CardType::kSmallWei || type == CardType::kBigWei; }
constexpr bool isChouWei(CardType type) { return type == CardType::kSmallChouWei || type == CardType::kBigChouWei; }
constexpr bool isAnyWei(CardType type) { return isWei(type) || isChouWei(type); }
constexpr bool isPao(CardType type) { return type == CardType::kSmallPao || type == CardType::kBigPao; }
constexpr bool isTi(CardType type) { return type == CardType::kSmallTi || type == CardType::kBigTi; }
// `small`, or its twin in big writing if the card is not small.
constexpr CardType typeInSizeOf(int card, CardType small) {
  if (isSmall(card)) return small;
  if (small == CardType::kSmall1510) return CardType::kBig1510;
  return static_cast<CardType>(static_cast<int>(small) + static_cast<int>(CardType::kBigPeng));
}

// Exactly `copies` cards, all the same.
bool isOfAKind(const CardIds& ids, int copies);
// The meld is exactly `copies` of `card`.
bool isCopiesOf(const CardsType& meld, int card, int copies);

bool judgeIsSmallRidge(const CardIds& ids);
bool judgeIsBigRidge(const CardIds& ids);
bool judgeIsSmallLift(const CardIds& ids);
bool judgeIsBigLift(const CardIds& ids);
bool judgeIsPair(const CardIds& ids);
bool judgeIsSingle(const CardIds& ids);
bool judgeIsTwist(const CardIds& ids);
bool judgeIsSmall123(const CardIds& ids);
bool judgeIsBig123(const CardIds& ids);
bool judgeIsSmall2710(const CardIds& ids);
bool judgeIsBig2710(const CardIds& ids);
bool judgeIsSmall1510(const CardIds& ids);
bool judgeIsBig1510(const CardIds& ids);
// A plain run must be given ascending; the special sets may come in any order.
bool judgeIsSmallSentence(const CardIds& ids, PLAYTYPE playType);
bool judgeIsBigSentence(const CardIds& ids, PLAYTYPE playType);
// 1 for two cards of a run, 2 for two of a 2-7-10, else 0.
int judgeIsHalfSentence(const CardIds& ids);

CardType judgeCardType(const CardIds& ids, PLAYTYPE playType);
// The type of a group of the hand in crooked hu.
CardType judgeCardTypeByHandCands(const CardIds& ids);
// The other card that would complete `half` into a run, if there is one, followed by `card`.
CardIds getSentenceByHalf(int card, const CardIds& half);

int getAccrualByCardType(const CardsType& meld);
int getAccrualByHandCards(const Melds& hand);
int getAccrualByEnterCards(const Melds& laid);
// The hu-xi already held: without the two-card groups of crooked hu.
int getActiveAccrual(const Melds& melds);
int getSpecifiedAccrualByCards(const Melds& melds, CardType type);
int getDoorsCountByHandCards(const Melds& hand);
int getDoorsCountByEnterCards(const Melds& laid);

int getCardsCountByID(int card, const CardsType& meld);
int getCardsCountByID(int card, const Melds& melds);
// All cards of the melds, ascending.
CardIds transformHandCardsToVector(const Melds& melds);
// Takes one copy out of the first meld that holds it. That meld loses its type, or goes if nothing is left of it.
void deletOneCard(Melds& melds, int card);

bool judgeThreeCardSame(const CardsType& meld);
bool judgeThreeCardSentence(const CardsType& meld);
bool judgeIsHaveLiftOrRunInEnterCards(const Melds& a, const Melds& b);
// In the order of a result: ti and kan, special sentences, twists, runs, the pair, the rest.
Melds sortCardsType(Melds melds);

}  // namespace CardsUtil
}  // namespace quorvel
