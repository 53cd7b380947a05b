// Holds the win searches and the waiting list against a splitter that tries every subset and shares no code with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>

#include "rules/hand_layout.h"
#include "rules/scoring.h"
#include "rules/ting.h"
#include "rules/win.h"

namespace quorvel {
namespace {

using enum PLAYTYPE;

constexpr int kNoGroup = -1000;

class BruteForce {
 public:
  explicit BruteForce(PLAYTYPE playType) : playType_(playType) {}

  // The most hu-xi of any split of the hand and another player's card, or a negative number.
  int bestHuXi(CardIds hand, int card) {
    std::ranges::sort(hand);
    card_ = card;
    values_.clear();
    const bool isCrook = playType_ == kYueyang;
    const auto copies = [&](int id) { return static_cast<int>(std::ranges::count(hand, id)); };
    makesPeng_ = playType_ != kYongzhou && copies(card) == 2;
    int kanHuXi = 0;
    for (int id : kCardKinds) {
      if (isCrook || copies(id) != 3) continue;
      std::erase(hand, id);
      kanHuXi += id > 200 ? 6 : 3;
    }
    hand.insert(std::ranges::upper_bound(hand, card), card);
    if (isCrook) return split(hand, 1, 0);

    const int best = std::max(split(hand, 0, 0), split(hand, 1, 1));
    if (kanHuXi == 0 || hand.back() != kWildCard) return kanHuXi + best;
    hand.pop_back();  // The wild card raises a kan to a ti, which is 6 more.
    return kanHuXi + std::max(best, 6 + split(hand, 1, 0));
  }

 private:
  int split(const CardIds& cards, int twos, int fours) {
    if (cards.empty()) return twos == 0 && fours == 0 ? 0 : kNoGroup;
    // Wild cards sort last, and a group starts with a card of its own: wild cards alone make only the last pair.
    if (cards.front() == kWildCard) return cards.size() == 2 && twos == 1 && fours == 0 ? 0 : kNoGroup;
    int best = kNoGroup;
    const auto tryGroup = [&](std::initializer_list<std::size_t> places) {
      CardIds group;
      for (std::size_t place : places) group.push_back(cards[place]);
      const int value = valueOf(group);
      if (value < 0) return;
      CardIds rest = cards;
      for (int id : group) rest.erase(std::ranges::find(rest, id));
      best = std::max(best, value + split(rest, twos - (group.size() == 2), fours - (group.size() == 4)));
    };
    const std::size_t size = cards.size();
    for (std::size_t i = 1; i < size; ++i) {
      if (i > 1 && cards[i] == cards[i - 1]) continue;
      if (twos > 0) tryGroup({0, i});
      for (std::size_t j = i + 1; j < size; ++j) {
        if (j == i + 1 || cards[j] != cards[j - 1]) tryGroup({0, i, j});
      }
    }
    // Four cards are two of a card and two wild cards.
    if (fours > 0 && size >= 4 && cards[1] == cards[0] && cards[size - 2] == kWildCard)
      tryGroup({0, 1, size - 2, size - 1});
    return best;
  }

  int valueOf(CardIds group) {
    std::ranges::sort(group);
    if (const auto known = values_.find(group); known != values_.end()) return known->second;
    int value = kNoGroup;
    if (group.back() != kWildCard) {
      value = playType_ == kYueyang ? crookValueOf(group) : plainValueOf(group);
    } else {
      CardIds reading = group;
      for (int id : kCardKinds) {
        reading.back() = id;
        value = std::max(value, valueOf(reading));
      }
    }
    return values_[group] = value;
  }

  int plainValueOf(const CardIds& group) const {
    const int unit = group[0] > 200 ? 6 : 3;
    if (group.front() == group.back()) {
      if (group.size() != 3) return group.size() == 2 ? 0 : unit + 6;
      return group[0] == card_ && makesPeng_ ? unit / 2 : unit;
    }
    if (group.size() != 3) return kNoGroup;
    const int base = group[0] / 100 * 100;
    const std::array values{group[0] - base, group[1] - base, group[2] - base};
    if (values == std::array{1, 2, 3} || values == std::array{2, 7, 10}) return unit;
    if (values == std::array{1, 5, 10} && playType_ == kHengyangSix) return unit;
    const bool isTwist = group[0] % 100 == group[1] % 100 && group[0] % 100 == group[2] % 100;
    return isTwist || (values[1] == values[0] + 1 && values[2] == values[0] + 2) ? 0 : kNoGroup;
  }

  int crookValueOf(const CardIds& group) const {
    const int span = group.back() - group.front();
    const bool allRed = span < 10 && std::ranges::all_of(group, CardsUtil::isRed);
    if (group.size() == 2) return span == 0 ? 2 : span <= 2 ? 1 : allRed ? 2 : kNoGroup;
    if (span == 0) return group[0] == card_ && makesPeng_ ? 1 : 3;
    if (group[0] == group[1] || group[1] == group[2]) return kNoGroup;
    return allRed ? 1 : span == 2 ? 0 : kNoGroup;
  }

  PLAYTYPE playType_;
  int card_ = 0;
  bool makesPeng_ = false;
  std::map<CardIds, int> values_;
};

// A complete hand made of random groups, in a third of the cases with one card changed. It holds no card four times,
// but for the wild cards: in Yongzhou `wilds` of them, or else one or two.
CardIds nearlyCompleteHand(PLAYTYPE playType, std::minstd_rand& random, std::optional<int> wilds = std::nullopt) {
  const std::size_t size = CardsUtil::getDealtCardCount(playType) + 1;
  for (CardIds cards;; cards.clear()) {
    while (cards.size() < size) {
      const int x = kCardKinds[random() % kCardKinds.size()];
      const int base = x / 100 * 100;
      const int run = std::min(x, base + 8);
      const Columns groups{{run, run + 1, run + 2},
                           {x, x, x},
                           {base + 2, base + 7, base + 10},
                           {x, x, CardsUtil::otherSize(x)},
                           {base + 1, base + 5, base + 10}};
      const CardIds& group = groups[random() % (playType == kYueyang ? 3 : playType == kHengyangSix ? 5 : 4)];
      cards.insert(cards.end(), group.begin(), group.end());
    }
    cards.resize(size);
    std::ranges::shuffle(cards, random);
    if (random() % 3 == 0) cards[0] = kCardKinds[random() % kCardKinds.size()];
    if (playType == kYongzhou) std::fill_n(cards.begin() + 1, wilds ? *wilds : 1 + random() % 2, kWildCard);
    if (std::ranges::all_of(cards, [&](int id) { return id == kWildCard || std::ranges::count(cards, id) < 4; })) {
      return cards;
    }
  }
}

// Checks the win check of one hand and card against the splitter; true if it won.
bool winsAsTheSplitterSays(PLAYTYPE playType, BruteForce& bruteForce, CardIds cards, int card) {
  const Melds hand = CardsUtil::establishHandCards(CardsUtil::sortHandCards(cards, playType), 0, playType, false);
  const WinResult win = playType == kYueyang ? CardsUtil::check_hu(cards, {}, card, EnterType::kPlain, false)
                                             : CardsUtil::tingCanhu(card, hand, {}, EnterType::kPlain, playType, false);
  const int best = bruteForce.bestHuXi(cards, card);
  SCOPED_TRACE(CardsUtil::logCards(cards) + " + " + CardsUtil::logCards({card}));
  EXPECT_EQ(win.won, best >= (playType == kYueyang ? 8 : CardsUtil::getAccrualByPlayType(playType)));
  if (!win) return false;
  EXPECT_EQ(CardsUtil::getAccrualByHandCards(win.hand), best);
  cards.push_back(card);
  EXPECT_TRUE(CardsUtil::yzJudageVec(CardsUtil::transformHandCardsToVector(win.hand), cards));
  return true;
}

TEST(WinSearch, FindsTheBestOfAllSplits) {
  for (auto [playType, hands] : {std::pair{kChangde, 300}, {kHengyangSix, 300}, {kYueyang, 150}, {kYongzhou, 60}}) {
    std::minstd_rand random(1);
    BruteForce bruteForce(playType);
    int wins = 0;
    for (int i = 0; i < hands; ++i) {
      CardIds cards = nearlyCompleteHand(playType, random);
      const int card = cards.back();
      cards.pop_back();
      wins += winsAsTheSplitterSays(playType, bruteForce, cards, card);
      if (HasFailure()) return;
    }
    EXPECT_GT(wins, hands / 10);
    EXPECT_LT(wins, hands);
  }
}

TEST(WinSearch, FindsTheBestOfAllSplitsWithAnyNumberOfWildCards) {
  BruteForce bruteForce(kYongzhou);
  for (int wilds = 0; wilds <= 4; ++wilds) {
    SCOPED_TRACE(wilds);
    std::minstd_rand random(static_cast<unsigned>(7 + wilds));
    constexpr int kHands = 30;
    int wins = 0;
    for (int i = 0; i < kHands; ++i) {
      CardIds cards = nearlyCompleteHand(kYongzhou, random, wilds);
      // The last card is the one that is checked.
      const int card = cards.back();
      cards.pop_back();
      wins += winsAsTheSplitterSays(kYongzhou, bruteForce, cards, card);
      if (HasFailure()) return;
    }
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, kHands);
  }
}

// Each card that the hand holds at most once joins it plainly when drawn: it is waited on if and only if the hand
// with it splits into a win, and its multiple is that of the best split's hu-xi.
TEST(WaitingList, HoldsTheCardsWithWhichTheSplitterWins) {
  BruteForce bruteForce(kYongzhou);
  const CardIds candidates(kCardKinds.begin(), kCardKinds.end());
  for (int wilds = 0; wilds <= 4; ++wilds) {
    SCOPED_TRACE(wilds);
    std::minstd_rand random(static_cast<unsigned>(11 + wilds));
    constexpr int kHands = 8;
    int waited = 0;
    for (int i = 0; i < kHands; ++i) {
      CardIds cards = nearlyCompleteHand(kYongzhou, random, wilds);
      cards.pop_back();
      const Melds hand = CardsUtil::establishHandCards(CardsUtil::sortHandCards(cards, kYongzhou), 0, kYongzhou, false);
      CardIds nearWins;
      const TingMap waiting = TingUtil::getAllTingCards(candidates, hand, {}, {}, nearWins, kYongzhou, {}, true, false);
      SCOPED_TRACE(CardsUtil::logCards(cards));
      for (int card : kCardKinds) {
        if (std::ranges::count(cards, card) >= 2) continue;
        SCOPED_TRACE(card);
        const int best = bruteForce.bestHuXi(cards, card);
        const auto found = waiting.find(card);
        ASSERT_EQ(found != waiting.end(), best >= CardsUtil::getAccrualByPlayType(kYongzhou));
        if (found == waiting.end()) continue;
        ++waited;
        EXPECT_EQ(found->second.multiple, CardsUtil::getTotalStoreCount(best, false, kYongzhou));
      }
    }
    EXPECT_GT(waited, 0);
  }
}

}  // namespace
}  // namespace quorvel
