/*
 * Turns hu-xi into tun, adds up what patterns contribute in hu-xi, and counts the tun earned by
 * turned-up cards. getTotalStoreCount builds on getStoreCount, and yzGetTunNum uses countedCards
 * to learn which cards a turned one points to and countHeld to count them in the melds.
 */
#include "rules/scoring.h"

#include <algorithm>

namespace quorvel::CardsUtil {
namespace {

void append(CardIds& cards, const CardIds& more) { cards.insert(cards.end(), more.begin(), more.end()); }

CardIds countedCards(KKFanXingType mode, int turned) {
  if (mode == KKFanXingType::kSame) return {turned};
  if (mode == KKFanXingType::kAboveAndBelow) return {cardAbove(turned), cardBelow(turned)};
  return {cardAbove(turned)};
}

// A turned-up wild card stands for the card of which the winner holds most.
int countHeld(int card, const Melds& hand, const Melds& laid, const Melds& fixed, bool countWild) {
  CardIds held;
  for (const CardsType& meld : hand) append(held, meld.cards);
  // Taken before the substitutes and the other melds are appended, so it covers only the wild
  // cards in the hand.
  const int wildsInHand = getCardsCount(kWildCard, held);
  for (const CardsType& meld : hand) append(held, meld.wildSubstitutes);
  for (const CardsType& meld : laid) append(held, meld.cards);
  for (const CardsType& meld : fixed) append(held, meld.cards);
  if (card == kWildCard) {
    int most = 0;
    for (int kind : kCardKinds) most = std::max(most, getCardsCount(kind, held));
    return most + (countWild ? getCardsCount(kWildCard, held) : 0);
  }
  for (const CardsType& meld : fixed) append(held, meld.wildSubstitutes);
  return getCardsCount(card, held) + (countWild ? wildsInHand : 0);
}

}  // namespace

// Integer division drops the remainder: by the default formula 15 to 17 give 1 tun and 18 gives 2.
// Each formula puts the least winning hu-xi at 1. A win with 0 hu-xi, which the formula would make
// negative, is set to 3 in two rule sets, and kHengyangTen gives 3 for exactly 10 as well.
int getStoreCount(int huXi, PLAYTYPE playType) {
  using enum PLAYTYPE;
  switch (playType) {
    case kChenzhou:
      return huXi == 0 ? 3 : (huXi - 6) / 3;
    case kHengyangTen:
      return huXi == 0 || huXi == 10 ? 3 : (huXi - 6) / 3;
    case kShaoyang:
    case kQuorvel:
      return (huXi - 5) / 5;
    case kQidong:
    case kHengyangSix:
      return (huXi - 3) / 3;
    case kXiangxiang:
      return 1;
    default:
      return (huXi - 12) / 3;
  }
}

// Three cases: nothing added, one tun for every win in kYongzhou, and elsewhere one tun for a
// self-drawn win only. In kChangde 18 hu-xi are 2 tun, or 3 when self-drawn.
int getTotalStoreCount(int huXi, bool selfDraw, PLAYTYPE playType) {
  using enum PLAYTYPE;
  const int tun = getStoreCount(huXi, playType);
  switch (playType) {
    case kChangsha:
    case kChenzhou:
    case kHengyangTen:
    case kQuorvel:
    case kQidong:
    case kHengyangSix:
      return tun;
    case kYongzhou:
      return tun + 1;
    default:
      return selfDraw ? tun + 1 : tun;
  }
}

// The outer % 5 keeps multiples as they are: 15 adds (5 - 0) % 5 = 0, while 16 adds 4 and gives
// 20.
int getAccrualCrook(int huXi) { return huXi + (5 - huXi % 5) % 5; }

int getAccrualByWinType(const std::vector<KKREASONWINTYPE>& patterns) {
  int total = 0;
  for (const KKREASONWINTYPE& pattern : patterns) total += pattern.kind == kPatternHuXi ? pattern.value : 0;
  return total;
}

bool hasGreatCrookPattern(const std::vector<KKREASONWINTYPE>& patterns, bool countSingleCardWin) {
  // Ids from the kYueyang list; they must change together with it.
  constexpr int kFirstGreat = 121, kLastGreat = 134, kSingleCardWin = 140;
  return std::ranges::any_of(patterns, [&](const KKREASONWINTYPE& pattern) {
    return (pattern.id >= kFirstGreat && pattern.id <= kLastGreat) ||
           (countSingleCardWin && pattern.id == kSingleCardWin);
  });
}

int getGreatCrookHuXi(const Melds& hand, const Melds& laid) {
  return getSpecifiedAccrualByCards(hand, CardType::kCrookKan) + getSpecifiedAccrualByCards(laid, CardType::kCrook) +
         getSpecifiedAccrualByCards(laid, CardType::kSleek);
}

// Hits are appended and never cleared, so a second call with the same `turned` lists them again.
// With kAboveAndBelow each turned card adds two hits.
int yzGetTunNum(__KKFANXINGDATA__& turned, const Melds& hand, const Melds& laid, const Melds& fixed, bool countWild) {
  if (turned.mode == KKFanXingType::kNone) return 0;
  int tun = 0;
  for (int turnedCard : turned.turnedCards) {
    // A 0 ends the list of turned cards; entries after it are not read.
    if (turnedCard == 0) break;
    for (int card : countedCards(turned.mode, turnedCard)) {
      turned.hits.push_back({card, countHeld(card, hand, laid, fixed, countWild)});
      tun += turned.hits.back().count;
    }
  }
  return tun;
}

}  // namespace quorvel::CardsUtil
