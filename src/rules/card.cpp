/*
 * Compares, counts and trims plain lists of card ids, and writes them as a fingerprint or as
 * words. Everything works on the ids alone and keeps no state. Functions that need sorted cards
 * take their list by value and sort the copy, so the caller's order survives; those that remove
 * cards change the caller's list. Equality of lists rests on counting copies, so order does not
 * matter but repeats do.
 */
#include "rules/card.h"

#include <algorithm>

namespace quorvel::CardsUtil {
namespace {

char markOf(int card) {
  if (card == kWildCard) return '0';
  // Value 1 is the first letter: 101 gives a, 201 gives A and 210 gives J.
  return static_cast<char>((isBig(card) ? 'A' : 'a') + getCardValueById(card) - 1);
}

const char* wordOf(int card) {
  static constexpr std::array kSmallWords{"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  static constexpr std::array kBigWords{"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖", "拾"};
  if (card == kWildCard) return "王霸";
  const auto value = static_cast<std::size_t>(getCardValueById(card));
  // The value is the index, with zero filling the first place, so ids whose value is above ten
  // must be caught here. The wild card, value 11, is dealt with before.
  if (value >= kSmallWords.size()) return "?";
  return isBig(card) ? kBigWords[value] : kSmallWords[value];
}

// The card of each disjoint pair, ascending.
CardIds pairedCards(CardIds cards) {
  sortColumnCards(cards);
  CardIds paired;
  for (std::size_t i = 0; i + 1 < cards.size(); ++i) {
    // A match steps over both cards, so none is used twice: three 105 give one entry, four give
    // two. Equal cards must be adjacent, hence the sort.
    if (cards[i] == cards[i + 1]) paired.push_back(cards[i++]);
  }
  return paired;
}

}  // namespace

std::string getMark(CardIds cards) {
  // Sorting makes the mark independent of the order held: 201, 311, 101 gives aA0.
  sortColumnCards(cards);
  std::string mark;
  for (int card : cards) mark += markOf(card);
  return mark;
}

bool checkMark(const CardIds& cards, std::string_view mark) { return getMark(cards) == mark; }

std::string logCards(const CardIds& cards) {
  std::string text;
  for (int card : cards) {
    if (!text.empty()) text += ',';
    text += wordOf(card);
  }
  return text;
}

void sortColumnCards(CardIds& cards) { std::sort(cards.begin(), cards.end()); }

int getCardsCount(int card, const CardIds& cards) {
  return static_cast<int>(std::count(cards.begin(), cards.end(), card));
}

bool yzCardIdInVec(int card, const CardIds& cards) {
  return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// With equal lengths, one inclusion is enough. 101, 101, 102 against 101, 102, 102 fails because
// 101 occurs twice in the first and once in the second.
bool yzJudageVec(const CardIds& a, const CardIds& b) { return a.size() == b.size() && yzJudaeVec1InVec2(a, b); }

bool judgeIsSameVector(const CardIds& a, const CardIds& b) { return !a.empty() && yzJudageVec(a, b); }

bool judgeIsSameVector(const CardIds& cards, const Columns& lists) {
  return std::ranges::any_of(lists, [&](const CardIds& list) { return judgeIsSameVector(cards, list); });
}

bool yzJudaeVec1InVec2(const CardIds& part, const CardIds& whole) {
  return std::ranges::all_of(part, [&](int card) { return getCardsCount(card, whole) >= getCardsCount(card, part); });
}

bool judgeIsIncludeVector(const CardIds& a, const CardIds& b) {
  if (a.empty() || a.size() < b.size()) return false;
  // Repeats are not counted: 101, 102, 103 includes 101, 101.
  return std::ranges::all_of(b, [&](int card) { return yzCardIdInVec(card, a); });
}

bool yzDeletOneCardId(int card, CardIds& cards) {
  const auto found = std::find(cards.begin(), cards.end(), card);
  if (found == cards.end()) return false;
  cards.erase(found);
  return true;
}

void delCard(CardIds& cards, const CardIds& unwanted) {
  // An entry with no copy left is passed over, so the list may shrink by less than asked.
  for (int card : unwanted) yzDeletOneCardId(card, cards);
}

void removeAllCopies(CardIds& cards, const CardIds& unwanted) {
  // One entry is enough to clear a card: 105 removes all three 105, where delCard would remove
  // one.
  for (int card : unwanted) std::erase(cards, card);
}

int findAllPair(CardIds cards) { return static_cast<int>(pairedCards(std::move(cards)).size()); }

void findAllPairInHands(Columns& pairs, CardIds cards) {
  for (int card : pairedCards(std::move(cards))) {
    CardIds pair{card, card};
    // Four 105 come back as two entries but are listed once, and a pair that the caller's list
    // already has is not added again.
    if (!judgeIsSameVector(pair, pairs)) pairs.push_back(std::move(pair));
  }
}

}  // namespace quorvel::CardsUtil
