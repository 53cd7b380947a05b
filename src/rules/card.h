#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// A card is its id: 101..110 in small writing, 201..210 in big writing, and the wild card.
using CardIds = std::vector<int>;
// A hand as it is laid out: short lists of cards, side by side.
using Columns = std::vector<CardIds>;

inline constexpr int kWildCard = 311;

inline constexpr int kSmallSize = 1;
inline constexpr int kBigSize = 2;
inline constexpr int kWildSize = 3;

inline constexpr int kBlackColor = 1;
inline constexpr int kRedColor = 2;

// The twenty ordinary cards, ascending.
inline constexpr std::array<int, 20> kCardKinds{101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
                                                201, 202, 203, 204, 205, 206, 207, 208, 209, 210};

// Four copies of every ordinary card, ascending. A referee that plays with wild cards adds them itself.
inline constexpr std::array<int, 80> CardDeck = [] {
  std::array<int, 80> deck{};
  for (std::size_t i = 0; i < deck.size(); ++i) deck[i] = kCardKinds[i / 4];
  return deck;
}();

namespace CardsUtil {

// An id that is no card counts as small.
constexpr int getCardSizeById(int card) {
  if (card == kWildCard) return kWildSize;
  return card >= 201 && card <= 210 ? kBigSize : kSmallSize;
}
constexpr int getCardValueById(int card) { return card % 100; }
constexpr bool isRed(int card) {
  const int value = getCardValueById(card);
  return value == 2 || value == 7 || value == 10;
}
constexpr int getCardColorById(int card) { return isRed(card) ? kRedColor : kBlackColor; }
constexpr bool isSmall(int card) { return getCardSizeById(card) == kSmallSize; }
constexpr bool isBig(int card) { return getCardSizeById(card) == kBigSize; }
// The card of the given value in the writing of `card`.
constexpr int withValue(int card, int value) { return (isBig(card) ? 200 : 100) + value; }
// The same value in the other writing.
constexpr int otherSize(int card) { return (isSmall(card) ? 200 : 100) + getCardValueById(card); }
// The neighbours in a writing, ten wrapping round to one. The wild card is its own neighbour.
constexpr int cardAbove(int card) {
  if (card == kWildCard) return card;
  return getCardValueById(card) == 10 ? card - 9 : card + 1;
}
constexpr int cardBelow(int card) {
  if (card == kWildCard) return card;
  return getCardValueById(card) == 1 ? card + 9 : card - 1;
}

// The fingerprint by which client and server compare a hand: a letter for each card, ascending.
std::string getMark(CardIds cards);
bool checkMark(const CardIds& cards, std::string_view mark);
// The cards in words, for the log: "一,壹,王霸".
std::string logCards(const CardIds& cards);

void sortColumnCards(CardIds& cards);
int getCardsCount(int card, const CardIds& cards);
bool yzCardIdInVec(int card, const CardIds& cards);
// The same cards, equally often, in any order.
bool yzJudageVec(const CardIds& a, const CardIds& b);
// As yzJudageVec, but an empty list equals nothing.
bool judgeIsSameVector(const CardIds& a, const CardIds& b);
bool judgeIsSameVector(const CardIds& cards, const Columns& lists);
// `whole` holds every card of `part` at least as often.
bool yzJudaeVec1InVec2(const CardIds& part, const CardIds& whole);
// `a` is not empty, no shorter than `b`, and names every card of `b`, however often.
bool judgeIsIncludeVector(const CardIds& a, const CardIds& b);
// Removes the first copy; false if there is none.
bool yzDeletOneCardId(int card, CardIds& cards);
// Removes one copy for each entry of `unwanted`.
void delCard(CardIds& cards, const CardIds& unwanted);
// Removes every copy of each entry of `unwanted`.
void removeAllCopies(CardIds& cards, const CardIds& unwanted);
// The number of disjoint pairs: three of a kind hold one, four hold two.
int findAllPair(CardIds cards);
// Appends each pair that `pairs` does not list yet.
void findAllPairInHands(Columns& pairs, CardIds cards);

}  // namespace CardsUtil
}  // namespace quorvel
