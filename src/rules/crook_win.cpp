// The win check of crooked hu: six groups and one of two cards, which may be a pair or part of a sentence.
#include <algorithm>

#include "rules/extraction.h"
#include "rules/hand_layout.h"
#include "rules/split_search.h"
#include "rules/win.h"

namespace quorvel::CardsUtil {
namespace {

constexpr int kDoors = 7;
constexpr int kLeastHuXi = 8;

// Each combination of `size` more of the first `count` sets, the last sets first.
void addCombinations(const Columns& sets, int count, int size, Columns& chosen, std::vector<Columns>& selections) {
  if (size == 0) return selections.push_back(chosen);
  for (int last = count - 1; last >= size - 1; --last) {
    chosen.push_back(sets[last]);
    addCombinations(sets, last, size - 1, chosen, selections);
    chosen.pop_back();
  }
}

// Every selection from the 2-7-10 sets of the sorted cards, smaller ones first, beginning with none.
std::vector<Columns> findAll2710(CardIds cards) {
  Columns sets;
  extractAll(sets, cards, checkCanBeSentence3ByOrder);
  const int count = static_cast<int>(sets.size());
  std::vector<Columns> selections;
  Columns chosen;
  for (int size = 0; size <= count; ++size) addCombinations(sets, count, size, chosen, selections);
  return selections;
}

// Each selection of `size` more runs that the cards can supply together, in ascending order.
void addRunSelections(const CardIds& cards, int lowest, int size, Columns& chosen, std::vector<Columns>& selections) {
  if (size == 0) return selections.push_back(chosen);
  for (int first : kCardKinds) {
    if (first < lowest || !yzCardIdInVec(first, cards)) continue;
    CardIds rest = cards;
    CardIds run = checkCanBeSentence2ByOrder(first, rest);
    if (run.empty()) continue;
    chosen.push_back(std::move(run));
    addRunSelections(rest, first, size - 1, chosen, selections);
    chosen.pop_back();
  }
}

std::vector<Columns> findRunSelections(const CardIds& cards) {
  std::vector<Columns> selections;
  Columns chosen;
  for (int size = 0; size <= kDoors; ++size) {
    const std::size_t before = selections.size();
    addRunSelections(cards, 0, size, chosen, selections);
    if (selections.size() == before) break;
  }
  return selections;
}

CardIds withoutGroups(CardIds cards, const Columns& groups) {
  for (const CardIds& group : groups) delCard(cards, group);
  return cards;
}

// The splits of the sorted cards into `groupCount` groups, exactly one of them of two cards.
std::vector<Columns> sortCardCrook(const CardIds& cards, int groupCount) {
  std::vector<Columns> splits;
  for (const Columns& sets : findAll2710(cards)) {
    for (const Columns& runs : findRunSelections(withoutGroups(cards, sets))) {
      Columns split = sets;
      split.insert(split.end(), runs.begin(), runs.end());
      CardIds rest = withoutGroups(cards, split);
      for (auto step : {checkCanBeRidge, checkCanBePair, checkCanBeSequentialTwoCrook, checkCanBeSingle}) {
        extractAll(split, rest, step);
      }
      const auto twos = std::ranges::count_if(split, [](const CardIds& group) { return group.size() == 2; });
      if (std::ssize(split) == groupCount && twos == 1) splits.push_back(std::move(split));
    }
  }
  return splits;
}

Melds typeSplit(Columns split, int card, bool cardMakesPeng, bool selfDrawn) {
  Melds melds = establishHandCards(std::move(split), 0, PLAYTYPE::kYueyang, false);
  bool cardIsForeign = !selfDrawn;
  for (CardsType& meld : melds) {
    if (cardMakesPeng && isCopiesOf(meld, card, 3)) meld.type = CardType::kCrookPeng;
    meld.selfMade = !(cardIsForeign && getCardsCountByID(card, meld) == 1);
    if (meld.selfMade) continue;
    meld.takeCard = card;
    cardIsForeign = false;
  }
  return melds;
}

CardIds getHuCardTypeCrook(int card, const Melds& melds) {
  const auto found =
      std::find_if(melds.rbegin(), melds.rend(), [&](const CardsType& m) { return yzCardIdInVec(card, m.cards); });
  return found == melds.rend() ? CardIds{} : found->cards;
}

// The quick refusal. A hand short of cards may fill its groups with singles, so only a full one can be refused.
bool mayComplete(const CardIds& hand, int groupCount) {
  const int fullSize = 3 * groupCount - 1;
  return std::ssize(hand) < fullSize ||
         (std::ssize(hand) == fullSize && canSplit(CardCounts(hand), SplitRules::kCrook));
}

}  // namespace

WinResult check_hu(CardIds hand, const Melds& laid, int card, EnterType entry, bool selfDrawn) {
  const bool crooks = entry == EnterType::kCrook;
  if (crooks) {
    delCard(hand, {card, card});
  } else if (card != 0) {
    hand.push_back(card);
  }
  const int groupCount = kDoors - getDoorsCountByEnterCards(laid) - (crooks ? 1 : 0);
  if (!mayComplete(hand, groupCount)) return {};
  sortColumnCards(hand);

  Melds newLaid = laid;
  if (crooks) newLaid.emplace_back(CardIds(3, card), CardType::kCrook);
  WinResult result;
  int bestTotal = kLeastHuXi - 1;
  for (Columns& split : sortCardCrook(hand, groupCount)) {
    Melds grouping = typeSplit(std::move(split), card, getCardsCount(card, hand) == 3, selfDrawn);
    const int total = getAccrualByEnterCards(newLaid) + getAccrualByHandCards(grouping);
    if (total <= bestTotal) {
      result.nearWin = true;
      continue;
    }
    bestTotal = total;
    result.won = true;
    result.hand = std::move(grouping);
  }
  if (!result) return result;
  result.laid = std::move(newLaid);
  result.winCards = crooks ? CardIds(3, card) : getHuCardTypeCrook(card, result.hand);
  return result;
}

}  // namespace quorvel::CardsUtil
