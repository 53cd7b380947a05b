// The win check for hands with wild cards: every split, with every reading of its wild cards, is scored.
#include <algorithm>
#include <optional>

#include "rules/card_entry.h"
#include "rules/scoring.h"
#include "rules/split_search.h"
#include "rules/wild_substitutes.h"
#include "rules/win.h"

namespace quorvel::CardsUtil {
namespace {

constexpr int kDoors = 7;
constexpr int kLeastHuXi = 15;

KKWangbaHuType yzCheckWinWB(int card, const Melds& melds) {
  using enum KKWangbaHuType;
  KKWangbaHuType kind = kNone;
  for (const CardsType& meld : melds) {
    const int wilds = meld.getWBCount();
    if (wilds == 0 || !yzCardIdInVec(card, meld.cards)) continue;
    if (meld.cards.size() == 3 && wilds == 2 && card != kWildCard) return kTwoWildsTakeCard;
    if (meld.cards.size() != 2) continue;
    kind = card != kWildCard ? kWildPairsCard : wilds == 2 ? kWildPairsWild : kNone;
  }
  return kind;
}

// The last meld with the card and a wild card, or else the first with the card.
CardIds getHuVec(const Melds& hand, const Melds& laid, int card) {
  const CardsType* shown = nullptr;
  for (const Melds* melds : {&hand, &laid}) {
    for (const CardsType& meld : *melds) {
      if (yzCardIdInVec(card, meld.cards) && (!shown || meld.getWBCount() > 0)) shown = &meld;
    }
  }
  return shown ? shown->cards : CardIds{};
}

// Seven groups, with one pair if any of them has four cards and otherwise none.
bool hasWinningShape(const Melds& hand, const Melds& laid) {
  int fours = 0;
  int pairs = 0;
  for (const Melds* melds : {&hand, &laid}) {
    for (const CardsType& meld : *melds) {
      if (meld.cards.size() < 2) return false;
      fours += meld.cards.size() == 4;
      pairs += meld.cards.size() == 2;
    }
  }
  return hand.size() + laid.size() == kDoors && pairs == (fours > 0 ? 1 : 0);
}

bool holdsWild(const SplitGroup& group) {
  return std::find(group.cards.begin(), group.cards.begin() + group.size, kWildCard) !=
         group.cards.begin() + group.size;
}

CardIds cardsOf(const SplitGroup& group) { return CardIds(group.cards.begin(), group.cards.begin() + group.size); }

// The most hu-xi that each group of the wild search can count, whatever its wild cards stand for and whoever took
// the card: the peng or pao of a card that another player gave counts less than the kan or ti of the player's own.
const std::array<int, kSplitGroupIds>& mostHuXi() {
  static const std::array<int, kSplitGroupIds> most = [] {
    std::array<int, kSplitGroupIds> table{};
    for (const split_detail::Candidates& candidates : split_detail::tableOf(SplitRules::kWild)) {
      for (int i = 0; i < candidates.count; ++i) {
        const SplitGroup& group = candidates.groups[i];
        CardsType meld(cardsOf(group));
        int& best = table.at(group.id);
        if (!holdsWild(group)) {
          meld.initCardType(0, true);
          best = meld.huXi;
          continue;
        }
        // Any rule set reads a wild card in at most the ways that Yongzhou does.
        for (CardIds& substitutes : getWBVec(meld.cards, {}, PLAYTYPE::kYongzhou)) {
          meld.wildSubstitutes = std::move(substitutes);
          meld.initCardType(0, true);
          best = std::max(best, meld.huXi);
        }
      }
    }
    return table;
  }();
  return most;
}

Melds takeFixedMelds(Melds& hand) {
  const auto isFixed = [](const CardsType& meld) { return isKan(meld.type) || isTi(meld.type); };
  Melds fixed;
  std::ranges::copy_if(hand, std::back_inserter(fixed), isFixed);
  std::erase_if(hand, isFixed);
  return fixed;
}

// The fixed melds with the kan at `index` raised to a ti by a wild card.
Melds raiseKan(Melds fixed, std::size_t index) {
  const int card = fixed[index].cards[0];
  fixed[index].cards.push_back(kWildCard);
  fixed[index].wildSubstitutes.push_back(card);
  fixed[index].type = typeInSizeOf(card, CardType::kSmallTi);
  return fixed;
}

bool raisable(const CardsType& meld) { return isKan(meld.type) && !meld.cards.empty(); }

// Where a split stands in the order in which an attempt weighs them: first the splits of the loose cards, then those
// with each kan raised by a wild card in turn; within each, the order of `forEachSplit`, which is that of the groups'
// ids, sorted.
using SplitKey = std::array<int, 17>;

// One attempt to win with a card, by one entry.
class WildSearch {
 public:
  WildSearch(int card, PLAYTYPE playType, bool selfDrawn, const __KKFANXINGDATA__& turned, const KKRULECONFIGE& config)
      : card_(card), playType_(playType), selfDrawn_(selfDrawn), turned_(turned), config_(config) {}

  WinResult yzJudgeCanWin(Melds hand, const Melds& laid, EnterType entry, bool useTing) {
    known_ = transformHandCardsToVector(hand);
    for (const CardsType& meld : laid) known_.insert(known_.end(), meld.cards.begin(), meld.cards.end());
    laid_ = laid;
    placeEntry(card_, entry, hand, laid_, useTing);
    const Melds fixed = takeFixedMelds(hand);
    const bool joinsHand = !makesMeld(entry) && !(entry == EnterType::kWildDrawn && card_ == kWildCard);
    CardCounts loose(hand);
    if (joinsHand) loose.add(card_);
    if (loose.of(kWildCard) > 0 && playType_ == PLAYTYPE::kYongzhou && !selfDrawn_) return {};

    if (useTing) {
      weighColumns(hand, fixed, joinsHand);
    } else {
      weighSplits(loose, fixed);
    }
    if (loose.of(kWildCard) > 0) weighKansRaisedByWild(loose, fixed);
    return finish();
  }

  // An attempt by the plain entry whose splits are weighed one by one, in any order, by `weighSplitAt`.
  void beginPlain(const CardIds& known, const Melds& laid) {
    known_ = known;
    laid_ = laid;
  }

  // `fixedHuXi` is that of the fixed and the laid melds.
  void weighSplitAt(std::span<const SplitGroup* const> split, const Melds& fixed, int fixedHuXi, const SplitKey& key) {
    key_ = key;
    weighSplitIfRich(split, fixed, fixedHuXi);
  }

  WinResult finish() {
    if (!best_) return {};
    best_.winCards = getHuVec(best_.hand, laid_, card_);
    best_.laid = std::move(laid_);
    return std::move(best_);
  }

 private:
  static bool makesMeld(EnterType entry) { return entry >= EnterType::kTiFromHand && entry <= EnterType::kTiInHand; }

  void weighColumns(const Melds& hand, const Melds& fixed, bool joinsHand) {
    auto groupings =
        joinsHand ? tingMakeCardType(card_, hand, playType_, true, selfDrawn_) : std::vector<Melds>(1, hand);
    for (Melds& grouping : groupings) {
      wildWin_ = yzCheckWinWB(card_, grouping);
      grouping.insert(grouping.end(), fixed.begin(), fixed.end());
      if (hasWinningShape(grouping, laid_)) weigh(grouping, fixed.size());
    }
  }

  void weighKansRaisedByWild(CardCounts loose, const Melds& fixed) {
    loose.remove(kWildCard, 1);
    for (std::size_t i = 0; i < fixed.size(); ++i) {
      if (raisable(fixed[i])) weighSplits(loose, raiseKan(fixed, i));
    }
  }

  // A split that cannot reach the least hu-xi, however its wild cards are read, is not weighed.
  void weighSplits(const CardCounts& loose, const Melds& fixed) {
    const int fixedHuXi = getAccrualByHandCards(fixed) + getAccrualByEnterCards(laid_);
    forEachSplit(loose, SplitRules::kWild, [&](std::span<const SplitGroup* const> split) {
      weighSplitIfRich(split, fixed, fixedHuXi);
      return false;
    });
  }

  void weighSplitIfRich(std::span<const SplitGroup* const> split, const Melds& fixed, int fixedHuXi) {
    if (split.size() + fixed.size() + laid_.size() != kDoors) return;
    const auto& most = mostHuXi();
    int huXi = fixedHuXi;
    for (const SplitGroup* group : split) huXi += most[group->id];
    if (huXi >= kLeastHuXi) weighSplit(split, fixed);
  }

  // The grouping is the groups without wild cards, those with them from last to first, and the fixed melds.
  void weighSplit(std::span<const SplitGroup* const> split, const Melds& fixed) {
    Melds grouping;
    grouping.reserve(split.size() + fixed.size());
    for (const SplitGroup* group : split) {
      if (!holdsWild(*group)) grouping.emplace_back(cardsOf(*group)).initCardType(card_, selfDrawn_);
    }
    const std::size_t firstWild = grouping.size();
    for (auto group = split.rbegin(); group != split.rend(); ++group) {
      if (holdsWild(**group)) grouping.emplace_back(cardsOf(**group));
    }
    wildWin_ = yzCheckWinWB(card_, grouping);
    grouping.insert(grouping.end(), fixed.begin(), fixed.end());
    if (hasWinningShape(grouping, laid_)) weighReadings(grouping, firstWild, split.size());
  }

  // Tries every reading of the wild groups from `index` up to `end`, the first varying slowest.
  void weighReadings(Melds& grouping, std::size_t index, std::size_t end) {
    if (index == end) return weigh(grouping, grouping.size() - end);
    for (CardIds& substitutes : getWBVec(grouping[index].cards, known_, playType_)) {
      grouping[index].wildSubstitutes = std::move(substitutes);
      grouping[index].initCardType(card_, selfDrawn_);
      weighReadings(grouping, index + 1, end);
    }
  }

  void weigh(const Melds& grouping, std::size_t fixedCount) {
    const int ratio = getRatio(grouping, fixedCount);
    // Of equal ratios the first split weighed is kept, or the first in the order of the search if they come out of it.
    if (ratio == 0 || ratio < bestRatio_ || (ratio == bestRatio_ && !(key_ < bestKey_))) return;
    bestRatio_ = ratio;
    bestKey_ = key_;
    best_.won = true;
    best_.hand = grouping;
    best_.wildWin = wildWin_;
  }

  // Tun times multiplier; the last `fixedCount` melds of the grouping are the fixed ones.
  int getRatio(const Melds& grouping, std::size_t fixedCount) const {
    const int huXi = getAccrualByHandCards(grouping) + getAccrualByEnterCards(laid_);
    if (huXi < kLeastHuXi) return 0;
    const Melds none;
    const WinSituation win{.hand = grouping, .laid = laid_, .preHand = none, .preLaid = none, .wildWin = wildWin_};
    const int tun = getStoreCount(huXi, PLAYTYPE::kYongzhou) + turnedTun(grouping, fixedCount);
    return scoreProduct(tun, getScoring(win, config_).multiplier);
  }

  int turnedTun(const Melds& grouping, std::size_t fixedCount) const {
    if (turned_.turnedCards.empty()) return 0;
    __KKFANXINGDATA__ turned = turned_;
    const auto firstFixed = grouping.end() - static_cast<std::ptrdiff_t>(fixedCount);
    return yzGetTunNum(turned, Melds(grouping.begin(), firstFixed), laid_, Melds(firstFixed, grouping.end()), false);
  }

  int card_;
  PLAYTYPE playType_;
  bool selfDrawn_;
  const __KKFANXINGDATA__& turned_;
  const KKRULECONFIGE& config_;
  CardIds known_;
  Melds laid_;
  KKWangbaHuType wildWin_ = KKWangbaHuType::kNone;  // of the split being weighed
  SplitKey key_{};                                  // of the split being weighed
  int bestRatio_ = 0;
  SplitKey bestKey_{};
  WinResult best_;
};

}  // namespace

std::array<WinResult, kCardKinds.size()> yzJudgePlainWins(const Melds& hand, const Melds& laid, PLAYTYPE playType,
                                                          bool selfDrawn) {
  std::array<WinResult, kCardKinds.size()> wins;
  CardIds known = transformHandCardsToVector(hand);
  for (const CardsType& meld : laid) known.insert(known.end(), meld.cards.begin(), meld.cards.end());
  Melds held = hand;
  const Melds fixed = takeFixedMelds(held);
  const CardCounts loose(held);
  const __KKFANXINGDATA__ turned;
  const KKRULECONFIGE config;
  // As each attempt would refuse it; the card is no wild card, so the loose cards hold one only if the hand does.
  if (loose.of(kWildCard) > 0 && playType == PLAYTYPE::kYongzhou && !selfDrawn) return wins;

  std::array<std::optional<WildSearch>, kCardKinds.size()> searches;
  // The splits of one card come in no order, so each says where it stands among them.
  const auto weighAll = [&](const CardCounts& cards, const std::vector<Melds>& fixings, int firstStage) {
    std::vector<int> fixedHuXi;
    for (const Melds& melds : fixings) fixedHuXi.push_back(getAccrualByHandCards(melds) + getAccrualByEnterCards(laid));
    std::array<const SplitGroup*, 16> ordered{};
    // The kinds of cards, where another copy fits.
    std::uint32_t holes = 0;
    for (int slot = 0; slot < std::ssize(kCardKinds); ++slot) {
      if (cards.inSlot(slot) < CardCounts::kMostCopies) holes |= std::uint32_t{1} << slot;
    }
    forEachCompletion(cards, SplitRules::kWild, holes, [&](int hole, std::span<const SplitGroup* const> split) {
      std::optional<WildSearch>& search = searches[hole];
      if (!search) search.emplace(kCardKinds[hole], playType, selfDrawn, turned, config).beginPlain(known, laid);
      std::copy(split.begin(), split.end(), ordered.begin());
      const auto sorted = std::span(ordered.data(), split.size());
      std::ranges::sort(sorted, {}, &SplitGroup::id);
      SplitKey key{};
      for (std::size_t i = 0; i < sorted.size(); ++i) key[i + 1] = sorted[i]->id;
      for (std::size_t stage = 0; stage < fixings.size(); ++stage) {
        key[0] = firstStage + static_cast<int>(stage);
        search->weighSplitAt(sorted, fixings[stage], fixedHuXi[stage], key);
      }
    });
  };
  weighAll(loose, {fixed}, 0);
  if (loose.of(kWildCard) > 0) {
    CardCounts lessOne = loose;
    lessOne.remove(kWildCard, 1);
    std::vector<Melds> raised;
    for (std::size_t i = 0; i < fixed.size(); ++i) {
      if (raisable(fixed[i])) raised.push_back(raiseKan(fixed, i));
    }
    if (!raised.empty()) weighAll(lessOne, raised, 1);
  }
  for (std::size_t slot = 0; slot < wins.size(); ++slot) {
    if (searches[slot]) wins[slot] = searches[slot]->finish();
  }
  return wins;
}

WinResult yzJudgeIsCanWin(int card, const Melds& hand, const Melds& laid, EnterType entry, PLAYTYPE playType,
                          bool selfDrawn, const __KKFANXINGDATA__& turned, const KKRULECONFIGE& config, bool useTing) {
  const auto attempt = [&](EnterType way) {
    return WildSearch(card, playType, selfDrawn, turned, config).yzJudgeCanWin(hand, laid, way, useTing);
  };
  WinResult result = attempt(entry);
  if (!result && isDeclinableEntry(entry)) result = attempt(EnterType::kPlain);
  return result;
}

}  // namespace quorvel::CardsUtil
