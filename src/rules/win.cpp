#include "rules/win.h"

#include <algorithm>
#include <bit>
#include <mutex>
#include <utility>

#include "rules/card_entry.h"
#include "rules/hand_layout.h"
#include "rules/legality.h"
#include "rules/patterns.h"
#include "rules/split_search.h"

namespace quorvel::CardsUtil {
namespace {

constexpr int kNearWinMargin = 3;

// Calls `visit(card, copies, type)` with each group of three or four of a kind that the hand holds, the fours first,
// each in the order of the cards.
template <class Visitor>
void forEachFixedGroup(const CardCounts& cards, Visitor visit) {
  for (int copies : {4, 3}) {
    for (std::uint64_t slots = cards.threesOrMore(); slots != 0; slots &= slots - 1) {
      const int card = kCardKinds[std::countr_zero(slots) / CardCounts::kBits];
      if (std::min(cards.of(card), 4) != copies) continue;
      visit(card, copies, typeInSizeOf(card, copies == 4 ? CardType::kSmallTi : CardType::kSmallKan));
    }
  }
}

Melds fixedGroups(const CardCounts& cards) {
  Melds fixed;
  forEachFixedGroup(cards,
                    [&](int card, int copies, CardType type) { fixed.emplace_back(CardIds(copies, card), type); });
  return fixed;
}

int fixedGroupCount(const CardCounts& cards) { return std::popcount(cards.threesOrMore()); }

// A fixed group is a ti.
bool holdsFixedTi(const CardCounts& cards) { return (cards.threesOrMore() & cards.fourOrMore()) != 0; }

// The cards as they would be shown. Nothing if an id among them is no card.
Columns displayColumns(const CardCounts& cards) {
  if (cards.inSlot(CardCounts::kStraySlot) > 0) return {};
  CardIds ids(cards.of(kWildCard), kWildCard);
  for (int card : kCardKinds) ids.insert(ids.end(), cards.of(card), card);
  return sortHandCardsByOrder(std::move(ids), PLAYTYPE::kChangde);
}

// The own types of the search's groups under one rule set, by group id, worked out when the rule set is first weighed.
// Nothing for a value that names no rule set.
const std::array<CardType, kSplitGroupIds>* ownTypesOfGroups(PLAYTYPE playType) {
  struct Types {
    std::once_flag once;
    std::array<CardType, kSplitGroupIds> byId{};
  };
  static std::array<Types, kPlayTypeCount> all;
  const auto index = static_cast<std::size_t>(playType);
  if (index >= all.size()) return nullptr;
  Types& types = all[index];
  std::call_once(types.once, [&] {
    for (const split_detail::Candidates& candidates : split_detail::tableOf(splitRulesOf(playType))) {
      for (const SplitGroup& group : std::span(candidates.groups).first(candidates.count)) {
        const CardIds column(group.cards.begin(), group.cards.begin() + group.size);
        types.byId[group.id] = ownTypeOfColumn(column, playType);
      }
    }
  });
  return &types.byId;
}

// Weighs the groupings of one hand and keeps the one with most hu-xi, the first of equals, in `result`.
class BestGrouping {
 public:
  // Whoever holds a ti or a pao needs a pair as one of the groups. `laid` may be the result's own laid melds.
  BestGrouping(WinResult& result, const Melds& laid, PLAYTYPE playType, bool needsPair, bool allowsMaoWin)
      : laid_(laid),
        minimum_(getAccrualByPlayType(playType)),
        missingDoors_(getDoorByPlayType(playType) - getDoorsCountByEnterCards(laid)),
        laidHuXi_(getAccrualByEnterCards(laid)),
        needsPair_(needsPair),
        allowsMaoWin_(allowsMaoWin && !needsPair),
        result_(result) {
    result_.refuse();
  }

  // Keeps the grouping, copied or moved, if it wins with more hu-xi than the best so far.
  template <class Grouping>
  void weigh(Grouping&& grouping) {
    const int total = winningTotal(grouping);
    if (total <= bestTotal_) return;
    bestTotal_ = total;
    result_.won = true;
    result_.hand = std::forward<Grouping>(grouping);
  }

  // Every split of the loose cards with the fixed groups, then the empty grouping of a hand that is all laid down.
  // The fixed groups are the threes and fours of a kind of `held`.
  void weighAll(const CardCounts& loose, const CardCounts& held, int card, PLAYTYPE playType, bool selfDrawn) {
    const int fixedCount = fixedGroupCount(held);
    bool anySplit = false;
    workspace_ = nullptr;
    const auto* ownTypes = ownTypesOfGroups(playType);
    forEachSplit(loose, splitRulesOf(playType), [&](std::span<const SplitGroup* const> groups) {
      anySplit = true;
      // A grouping of the wrong number of groups is no win, nor a near one.
      if (std::ssize(groups) + fixedCount != missingDoors_) return false;
      // The split's groups come first, the fixed ones after them, in melds whose storage the thread keeps from one
      // weighing to the next: only a grouping that is kept is copied.
      Melds& grouping = workspace(groups.size(), held);
      for (std::size_t i = 0; i < groups.size(); ++i) {
        const SplitGroup& group = *groups[i];
        const std::span column = std::span(group.cards).first(group.size);
        const CardType ownType =
            ownTypes ? (*ownTypes)[group.id] : ownTypeOfColumn(CardIds(column.begin(), column.end()), playType);
        establishHandCard(grouping[i], column, ownType, card, playType, selfDrawn);
      }
      weigh(std::as_const(grouping));
      return false;
    });
    // The search knows no wild cards, but a column of the display can be completed by one: 一三 and a wild card.
    if (!anySplit && fixedCount > 0) {
      const Melds fixed = fixedGroups(held);
      Melds grouping = establishHandCards(displayColumns(loose), card, PLAYTYPE::kChangde, selfDrawn);
      grouping.insert(grouping.begin(), fixed.begin(), fixed.end());
      weigh(std::move(grouping));
    }
    weigh(Melds{});
  }

  // The laid melds join a grouping that wins.
  void finish() {
    if (result_.won && &result_.laid != &laid_) result_.laid = laid_;
  }

 private:
  // The hu-xi with which the grouping wins, or 0 if it does not; a grouping short of the minimum by a little makes a
  // near win.
  int winningTotal(const Melds& grouping) {
    if (!isComplete(grouping)) return 0;
    const int total = laidHuXi_ + getAccrualByHandCards(grouping);
    if (total >= minimum_) return total;
    result_.nearWin = result_.nearWin || total >= minimum_ - kNearWinMargin;
    return allowsMaoWin_ && judgeIsMaoWin(grouping, laid_) ? kMaoWinHuXi : 0;
  }

  // The melds of a split of `groups` groups and the fixed ones, those set once for all splits of this weighing.
  Melds& workspace(std::size_t groups, const CardCounts& held) {
    if (workspace_ != nullptr) return *workspace_;
    thread_local Melds melds;
    workspace_ = &melds;
    melds.resize(groups + static_cast<std::size_t>(fixedGroupCount(held)));
    auto next = melds.begin() + static_cast<std::ptrdiff_t>(groups);
    forEachFixedGroup(held, [&](int card, int copies, CardType type) {
      CardsType& meld = *next++;
      meld.cards.assign(copies, card);
      meld = CardsType(std::move(meld.cards), type);  // the rest as a new meld's, the storage kept
    });
    return melds;
  }

  bool isComplete(const Melds& grouping) const {
    if (std::ssize(grouping) != missingDoors_) return false;
    if (getDoorsCountByHandCards(grouping) + (needsPair_ ? 1 : 0) != missingDoors_) return false;
    return !needsPair_ || std::ranges::any_of(grouping, [](const CardsType& m) { return m.type == CardType::kPair; });
  }

  const Melds& laid_;
  int minimum_;
  int missingDoors_;
  int laidHuXi_;
  bool needsPair_;
  bool allowsMaoWin_;
  int bestTotal_ = 0;
  Melds* workspace_ = nullptr;  // set by the first split of a weighing
  WinResult& result_;
};

// The quick refusal: without a split or a wild card there is no win, nor a near one, unless all groups are laid down.
// Most checks end here, so it and the plain card's check are built into their callers.
[[gnu::always_inline]] inline bool mayComplete(const CardCounts& loose, const Melds& laid, int newlyLaid,
                                               PLAYTYPE playType) {
  if (std::ssize(laid) + newlyLaid >= getDoorByPlayType(playType)) return true;
  return loose.of(kWildCard) > 0 || canSplit(loose, splitRulesOf(playType));
}

// The meld that the card completed, into `cards`.
void setHuCardType(CardIds& cards, int card, const Melds& melds) {
  const auto found = std::find_if(melds.rbegin(), melds.rend(), [&](const CardsType& meld) {
    return !isKan(meld.type) && yzCardIdInVec(card, meld.cards);
  });
  if (found == melds.rend()) {
    cards.clear();
  } else {
    cards.assign(found->cards.begin(), found->cards.end());
  }
}

void canHu(WinResult& result, const Melds& hand, const Melds& laid, PLAYTYPE playType, bool preGrouped = false) {
  BestGrouping best(result, laid, playType, judgeIsHaveLiftOrRunInEnterCards(hand, laid), false);
  if (preGrouped) {
    best.weigh(hand);
  } else {
    const CardCounts held(hand);
    best.weighAll(withoutFixedGroups(held), held, 0, playType, false);
  }
  best.finish();
}

// The best grouping of a hand of these counts beside the result's laid melds.
void winByCounts(WinResult& result, const CardCounts& held, PLAYTYPE playType, bool needsPair) {
  BestGrouping best(result, result.laid, playType, needsPair, false);
  best.weighAll(withoutFixedGroups(held), held, 0, playType, false);
  best.finish();
}

// The laid melds once the card has arrived by an entry that takes nothing from the hand, or only its pair of the card,
// into `newLaid`. Placed beside an empty hand, the meld is laid as it would be beside any.
void layAfter(Melds& newLaid, int card, EnterType entry, const Melds& laid) {
  newLaid.reserve(laid.size() + 1);
  newLaid.assign(laid.begin(), laid.end());
  Melds noHand;
  placeEntry(card, entry, noHand, newLaid, true);
}

// A wei or peng of the card, with `rest` the counts of the hand without the pair of it. The meld of the pair leaves the
// rest of the hand to be grouped anew, which the search does from its counts alone; the hand's melds are asked only
// where the rest holds four of a kind, which would call for a pair.
void winByPair(WinResult& result, int card, const Melds& hand, const Melds& laid, EnterType entry, PLAYTYPE playType,
               const CardCounts& rest) {
  if (rest.strays() > 0 || rest.fourOrMore() != 0) {
    Melds newHand = hand;
    Melds newLaid = laid;
    placeEntry(card, entry, newHand, newLaid, false);
    return canHu(result, newHand, newLaid, playType);
  }
  layAfter(result.laid, card, entry, laid);
  // A wei of a card that is laid as three already lays nothing, and the pair stays in the hand.
  if (result.laid.size() == laid.size()) return canHu(result, hand, laid, playType);
  const bool needsPair = judgeIsHaveLiftOrRunInEnterCards({}, result.laid);
  winByCounts(result, rest, playType, needsPair);
}

void winByMeld(WinResult& result, int card, const Melds& hand, const Melds& laid, EnterType entry, PLAYTYPE playType,
               bool useTing) {
  const bool fromPair = entry == EnterType::kWei || entry == EnterType::kPeng;
  if (!useTing) {
    CardCounts cards(hand);
    if (fromPair) cards.remove(card, 2);
    if (!mayComplete(withoutFixedGroups(cards), laid, 1, playType)) return result.refuse();
    if (fromPair) {
      winByPair(result, card, hand, laid, entry, playType, cards);
      if (result) result.winCards.assign(3, card);
      return;
    }
    // A ti or pao of a laid three leaves the hand as it is.
    if (entry == EnterType::kTiFromWei || entry == EnterType::kPaoFromLaid) {
      layAfter(result.laid, card, entry, laid);
      const bool needsPair = judgeIsHaveLiftOrRunInEnterCards(hand, result.laid);
      winByCounts(result, cards, playType, needsPair);
      if (result) result.winCards.assign(4, card);
      return;
    }
  }
  Melds newHand = hand;
  Melds newLaid = laid;
  placeEntry(card, entry, newHand, newLaid, useTing);
  canHu(result, newHand, newLaid, playType, useTing);
  if (result) result.winCards.assign(fromPair || entry == EnterType::kTiInHand ? 3 : 4, card);
}

bool allowsMaoWin(PLAYTYPE playType) { return playType == PLAYTYPE::kChenzhou || playType == PLAYTYPE::kHengyangTen; }

void winByColumn(WinResult& result, int card, const Melds& hand, const Melds& laid, PLAYTYPE playType, bool selfDrawn) {
  BestGrouping best(result, laid, playType, judgeIsHaveLiftOrRunInEnterCards(hand, laid), allowsMaoWin(playType));
  for (Melds& grouping : tingMakeCardType(card, hand, playType, false, selfDrawn)) best.weigh(std::move(grouping));
  best.finish();
}

[[gnu::always_inline]] inline void winBySearch(WinResult& result, int card, const Melds& hand, const Melds& laid,
                                               PLAYTYPE playType, bool selfDrawn) {
  const CardCounts held(hand);
  CardCounts loose = withoutFixedGroups(held);
  loose.add(card);
  if (!mayComplete(loose, laid, 0, playType)) return result.refuse();
  const bool needsPair = holdsFixedTi(held) || judgeIsHaveLiftOrRunInEnterCards({}, laid);
  BestGrouping best(result, laid, playType, needsPair, allowsMaoWin(playType));
  best.weighAll(loose, held, card, playType, selfDrawn);
  best.finish();
}

// The ways in which a card can reach a hand, the plain one first.
std::vector<EnterType> entriesOf(int card, const Melds& hand, const Melds& laid) {
  using enum EnterType;
  const bool hasKan = judgeIsCanLiftFromHandCards(card, hand) != -1;
  std::vector<EnterType> entries{kPlain};
  if (hasKan) entries.push_back(kPaoFromHand);
  if (raisesLaidThree(card, laid)) entries.push_back(kPaoFromLaid);
  if (hasKan) entries.push_back(kTiFromHand);
  if (judgeIsCanLiftFromEnterCards(card, laid) != -1) entries.push_back(kTiFromWei);
  if (judgeIsCanLean(card, hand) != -1) entries.insert(entries.end(), {kPeng, kWei});
  return entries;
}

// The card joins the hand.
[[gnu::always_inline]] inline void winByPlainCard(WinResult& result, int card, const Melds& hand, const Melds& laid,
                                                  PLAYTYPE playType, bool selfDrawn, bool useTing, bool nearWin) {
  if (useTing) {
    winByColumn(result, card, hand, laid, playType, selfDrawn);
  } else {
    winBySearch(result, card, hand, laid, playType, selfDrawn);
  }
  result.nearWin = result.nearWin || nearWin;
  if (result) setHuCardType(result.winCards, card, result.hand);
}

// A pao or peng that does not win is tried as a plain card.
void winByMeldOrPlain(WinResult& result, int card, const Melds& hand, const Melds& laid, EnterType entry,
                      PLAYTYPE playType, bool selfDrawn, bool useTing) {
  winByMeld(result, card, hand, laid, entry, playType, useTing);
  if (result) return;
  winByPlainCard(result, card, hand, laid, playType, selfDrawn, useTing, result.nearWin);
}

}  // namespace

WinResult canHu(const Melds& hand, const Melds& laid, PLAYTYPE playType, bool preGrouped) {
  WinResult result;
  canHu(result, hand, laid, playType, preGrouped);
  result.emptyUnlessWon();
  return result;
}

void judgeIsCanWin(WinResult& result, int card, const Melds& hand, const Melds& laid, EnterType entry,
                   PLAYTYPE playType, bool selfDrawn, bool useTing) {
  // Most cards that are asked about arrive plainly.
  if (entry == EnterType::kPlain) return winByPlainCard(result, card, hand, laid, playType, selfDrawn, useTing, false);
  if (isOwnDrawEntry(entry) || entry == EnterType::kTiInHand) {
    return winByMeld(result, card, hand, laid, entry, playType, useTing);
  }
  if (isDeclinableEntry(entry)) return winByMeldOrPlain(result, card, hand, laid, entry, playType, selfDrawn, useTing);
  result.refuse();
}

WinResult judgeIsCanWin(int card, const Melds& hand, const Melds& laid, EnterType entry, PLAYTYPE playType,
                        bool selfDrawn, bool useTing) {
  WinResult result;
  // Only a win writes the lists of a plain card's check; most checks are of one, and most do not win.
  if (entry == EnterType::kPlain) {
    winByPlainCard(result, card, hand, laid, playType, selfDrawn, useTing, false);
    return result;
  }
  judgeIsCanWin(result, card, hand, laid, entry, playType, selfDrawn, useTing);
  result.emptyUnlessWon();
  return result;
}

WinResult tingCanhu(int card, const Melds& hand, const Melds& laid, EnterType entry, PLAYTYPE playType, bool useTing) {
  if (playType != PLAYTYPE::kYongzhou) return judgeIsCanWin(card, hand, laid, entry, playType, false, useTing);
  return yzJudgeIsCanWin(card, hand, laid, entry, playType, mustBeOwnDraw(card, hand, entry, playType));
}

WinResult judgeIsHuByOrder(const CardIds& candidates, const Melds& hand, const Melds& laid, PLAYTYPE playType,
                           EnterType& entry, bool checkDoor) {
  if (playType == PLAYTYPE::kYueyang) return {};
  for (int card : candidates) {
    for (EnterType way : entriesOf(card, hand, laid)) {
      WinResult result = tingCanhu(card, hand, laid, way, playType, checkDoor);
      if (!result) continue;
      entry = way;
      return !checkDoor || judgeIsDoor(card, hand, way) ? result : WinResult{};
    }
  }
  return {};
}

bool judgeIsDoor(int card, const Melds& hand, EnterType entry) {
  if (entry != EnterType::kWei && entry != EnterType::kPeng) return true;
  return std::ranges::any_of(hand, [&](const CardsType& m) { return isPairColumn(m, card); });
}

bool judgeIsNecessarySkyWin(const Melds& hand) {
  return judgeIsCanFindLiftFromHandCards(hand).size() >= 3 || judgeIsCanFindRidgeFromHandCards(hand).size() >= 5;
}

bool judge7Ridge5Lift(const Melds& hand, CardIds cards) {
  removeAllCopies(cards, judgeIsCanFindRidgeFromHandCards(hand));
  std::erase(cards, kWildCard);
  return hand.size() >= 5 && cards.empty();
}

}  // namespace quorvel::CardsUtil
