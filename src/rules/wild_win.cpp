// The win check for hands with wild cards: every split, with every reading of its wild cards, is scored.
#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <limits>
#include <new>
#include <optional>
#include <span>
#include <utility>

#include "rules/card_entry.h"
#include "rules/scoring.h"
#include "rules/split_search.h"
#include "rules/wild_substitutes.h"
#include "rules/win.h"

namespace quorvel::CardsUtil {
namespace {

constexpr int kDoors = 7;
constexpr int kLeastHuXi = 15;

// Whether so many cards can make so many groups of two to four cards, at most one of them of two, as a split of the
// wild search has them.
bool fitsGroups(int cards, int groups) {
  if (groups <= 0) return groups == 0 && cards == 0;
  return cards >= 3 * groups - 1 && cards <= 4 * groups;
}

// One meld's part in `yzCheckWinWB`, the melds taken in order; true if it settles the kind.
bool checkWinWB(int card, std::span<const int> cards, KKWangbaHuType& kind) {
  using enum KKWangbaHuType;
  const auto wilds = std::ranges::count(cards, kWildCard);
  if (wilds == 0 || std::ranges::find(cards, card) == cards.end()) return false;
  if (cards.size() == 3 && wilds == 2 && card != kWildCard) {
    kind = kTwoWildsTakeCard;
    return true;
  }
  if (cards.size() == 2) kind = card != kWildCard ? kWildPairsCard : wilds == 2 ? kWildPairsWild : kNone;
  return false;
}

KKWangbaHuType yzCheckWinWB(int card, const Melds& melds) {
  KKWangbaHuType kind = KKWangbaHuType::kNone;
  for (const CardsType& meld : melds) {
    if (checkWinWB(card, meld.cards, kind)) break;
  }
  return kind;
}

// The last meld with the card and a wild card, or else the first with the card, into `cards`.
void setHuVec(CardIds& cards, const Melds& hand, const Melds& laid, int card) {
  const CardsType* shown = nullptr;
  for (const Melds* melds : {&hand, &laid}) {
    for (const CardsType& meld : *melds) {
      const auto holds = [&](int wanted) { return std::ranges::find(meld.cards, wanted) != meld.cards.end(); };
      if (holds(card) && (!shown || holds(kWildCard))) shown = &meld;
    }
  }
  if (shown) {
    cards.assign(shown->cards.begin(), shown->cards.end());
  } else {
    cards.clear();
  }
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

// What the fixed and the laid melds of an attempt bring to each of its splits.
struct FixedPart {
  int melds = 0;
  int huXi = 0;
  int fours = 0;
  int pairs = 0;
  bool whole = true;  // no meld of fewer than two cards
};

FixedPart fixedPartOf(const Melds& fixed, const Melds& laid) {
  FixedPart part{.melds = static_cast<int>(fixed.size() + laid.size()),
                 .huXi = getAccrualByHandCards(fixed) + getAccrualByEnterCards(laid)};
  for (const Melds* melds : {&fixed, &laid}) {
    for (const CardsType& meld : *melds) {
      part.whole = part.whole && meld.cards.size() >= 2;
      part.fours += meld.cards.size() == 4;
      part.pairs += meld.cards.size() == 2;
    }
  }
  return part;
}

// The shape that a split of so many cards into so many groups must have to win beside the fixed and the laid melds.
SplitShape shapeOf(const FixedPart& fixed, int cards, std::ptrdiff_t groups) {
  SplitShape shape{.foursLessTwos = cards - 3 * static_cast<int>(groups), .twos = 0};
  for (int twos = 0; twos <= 1; ++twos) {
    const int fours = shape.foursLessTwos + twos;
    if (fixed.whole && fours >= 0 && fixed.pairs + twos == (fixed.fours + fours > 0 ? 1 : 0)) shape.twos |= 1u << twos;
  }
  return shape;
}

// How one reading of a group's wild cards types it (a group without wild cards has one reading, as it stands), as
// `CardsType::initCardType` would.
struct Reading {
  CardIds substitutes;
  bool typed = false;  // whether the reading makes a group; if not, the meld keeps the type it had
  CardType type = CardType::kNone;
  int huXi = 0;
  int first = 0;                     // the lowest card, as read
  CardType taken = CardType::kNone;  // the type if another player gave the first card
  int takenHuXi = 0;
  int red = 0;  // of the cards that the wild cards stand for
};

struct GroupReadings {
  // The group's part in a split's shape, as sums of these: 1 for a group of four cards, 1 << 8 for one of two and
  // 1 << 16 for one of fewer.
  static constexpr std::uint32_t kFour = 1;
  static constexpr std::uint32_t kTwo = 1 << 8;
  static constexpr std::uint32_t kBroken = 1 << 16;
  std::uint32_t shape = 0;
  bool wild = false;
  bool allTyped = true;  // every reading makes a group
  int pairedCard = 0;    // with one wild card as its pair, which only Yongzhou allows for any card
  int richestTyped = 0;  // the most hu-xi of a reading that makes a group, on the player's own draw
  std::vector<Reading> readings;
};

int huXiOfType(CardType type) {
  CardsType meld;
  meld.type = type;
  return getAccrualByCardType(meld);
}

Reading readingOf(const CardIds& cards, CardIds substitutes) {
  CardsType meld(cards);
  meld.wildSubstitutes = std::move(substitutes);
  // No type that the judge gives is a single, so a single left in place means it gave none.
  meld.type = CardType::kSingle;
  meld.initCardType(0, true);
  Reading reading{.substitutes = std::move(meld.wildSubstitutes)};
  reading.red = static_cast<int>(std::ranges::count_if(reading.substitutes, isRed));
  reading.typed = meld.type != CardType::kSingle;
  if (!reading.typed) return reading;
  CardIds resolved = meld.resolvedCards();
  sortColumnCards(resolved);
  reading.type = meld.type;
  reading.huXi = huXiOfType(meld.type);
  reading.first = resolved[0];
  reading.taken = isTi(meld.type)    ? typeInSizeOf(reading.first, CardType::kSmallPao)
                  : isKan(meld.type) ? typeInSizeOf(reading.first, CardType::kSmallPeng)
                                     : meld.type;
  reading.takenHuXi = huXiOfType(reading.taken);
  return reading;
}

// Made once, out of the way of the look-ups, which are many.
[[gnu::noinline]] std::array<GroupReadings, kSplitGroupIds> makeReadingsTable() {
  std::array<GroupReadings, kSplitGroupIds> groups{};
  for (const split_detail::Candidates& candidates : split_detail::tableOf(SplitRules::kWild)) {
    for (int i = 0; i < candidates.count; ++i) {
      const SplitGroup& group = candidates.groups[i];
      const CardIds cards(group.cards.begin(), group.cards.begin() + group.size);
      GroupReadings& entry = groups.at(group.id);
      entry.shape = group.size == 4   ? GroupReadings::kFour
                    : group.size == 2 ? GroupReadings::kTwo
                    : group.size < 2  ? GroupReadings::kBroken
                                      : 0;
      entry.wild = std::ranges::count(cards, kWildCard) > 0;
      if (!entry.wild) {
        entry.readings.push_back(readingOf(cards, {}));
        continue;
      }
      if (cards.size() == 2 && std::ranges::count(cards, kWildCard) == 1) {
        entry.pairedCard = cards[0] == kWildCard ? cards[1] : cards[0];
      }
      // Yongzhou reads every group in the most ways; the other rule sets only refuse some pairs.
      entry.richestTyped = std::numeric_limits<int>::min();
      for (CardIds& substitutes : getWBVec(cards, {}, PLAYTYPE::kYongzhou)) {
        entry.readings.push_back(readingOf(cards, std::move(substitutes)));
        const Reading& reading = entry.readings.back();
        entry.allTyped = entry.allTyped && reading.typed;
        if (reading.typed) entry.richestTyped = std::max(entry.richestTyped, reading.huXi);
      }
    }
  }
  return groups;
}

// The readings of every group of the wild search, by `SplitGroup::id`, in the order in which they are tried.
[[gnu::always_inline]] inline const std::array<GroupReadings, kSplitGroupIds>& readingsTable() {
  static const std::array<GroupReadings, kSplitGroupIds> table = makeReadingsTable();
  return table;
}

// As `makeReadingsTable`.
[[gnu::noinline]] std::array<int, kSplitGroupIds> makeMostHuXi() {
  std::array<int, kSplitGroupIds> table{};
  const int untyped = huXiOfType(CardType::kNone);
  for (std::size_t id = 0; id < table.size(); ++id) {
    table[id] = untyped;
    for (const Reading& reading : readingsTable()[id].readings) {
      if (reading.typed) table[id] = std::max(table[id], reading.huXi);
    }
  }
  return table;
}

// The most hu-xi that each group of the wild search can count, whatever its wild cards stand for and whoever took
// the card: the peng or pao of a card that another player gave counts less than the kan or ti of the player's own.
[[gnu::always_inline]] inline const std::array<int, kSplitGroupIds>& mostHuXi() {
  static const std::array<int, kSplitGroupIds> most = makeMostHuXi();
  return most;
}

// As `makeReadingsTable`.
[[gnu::noinline]] std::array<int, kSplitGroupIds> makeMostOwnDrawnHuXi() {
  std::array<int, kSplitGroupIds> table{};
  for (std::size_t id = 0; id < table.size(); ++id) {
    CardType type = CardType::kNone;
    table[id] = std::numeric_limits<int>::min();
    const std::vector<Reading>& readings = readingsTable()[id].readings;
    for (const Reading& reading : readings) {
      if (reading.typed) type = reading.type;
      table[id] = std::max(table[id], reading.typed ? reading.huXi : huXiOfType(type));
    }
    // The ids that no group has.
    if (readings.empty()) table[id] = huXiOfType(CardType::kNone);
  }
  return table;
}

// The most hu-xi that each group of the wild search counts on the player's own draw, as its readings are tried one
// after another: a reading that makes no group keeps the type of the one before.
[[gnu::always_inline]] inline const std::array<int, kSplitGroupIds>& mostOwnDrawnHuXi() {
  static const std::array<int, kSplitGroupIds> most = makeMostOwnDrawnHuXi();
  return most;
}

// The ratio, which grows with the hu-xi, when the hu-xi alone makes it.
int countRatioOfHuXi(int huXi) { return scoreProduct(getStoreCount(huXi, PLAYTYPE::kYongzhou), 1); }

constexpr int kTabledHuXi = 256;

[[gnu::noinline]] std::array<int, kTabledHuXi> makeRatiosOfHuXi() {
  std::array<int, kTabledHuXi> ratios{};
  for (int huXi = 0; huXi < kTabledHuXi; ++huXi) ratios[static_cast<std::size_t>(huXi)] = countRatioOfHuXi(huXi);
  return ratios;
}

// Looked up for the hu-xi of the hands that are played, counted for the others.
[[gnu::always_inline]] inline int ratioOfHuXi(int huXi) {
  static const std::array<int, kTabledHuXi> kRatios = makeRatiosOfHuXi();
  if (huXi >= 0 && huXi < kTabledHuXi) return kRatios[static_cast<std::size_t>(huXi)];
  return countRatioOfHuXi(huXi);
}

// The least hu-xi that reaches the ratio, from the least that wins, counted up.
[[gnu::noinline]] int countLeastHuXiOfRatio(int ratio) {
  int huXi = kLeastHuXi;
  while (ratioOfHuXi(huXi) < ratio) ++huXi;
  return huXi;
}

// As `makeReadingsTable`.
[[gnu::noinline]] std::array<int, 64> makeLeastHuXiOfRatio() {
  std::array<int, 64> least{};
  int huXi = kLeastHuXi;
  for (std::size_t of = 0; of < least.size(); ++of) {
    while (ratioOfHuXi(huXi) < static_cast<int>(of)) ++huXi;
    least[of] = huXi;
  }
  return least;
}

// The least hu-xi that reaches the ratio, from the least that wins.
[[gnu::always_inline]] inline int leastHuXiOfRatio(int ratio) {
  // Looked up for the ratios of the hands that are played, counted up for the others.
  static const std::array<int, 64> kLeast = makeLeastHuXiOfRatio();
  if (ratio >= 0 && ratio < std::ssize(kLeast)) return kLeast[static_cast<std::size_t>(ratio)];
  return countLeastHuXiOfRatio(ratio);
}

// Where `ownDrawnWeights` writes the weights that differ from the table, once they are asked for. Unlike an optional,
// it leaves its storage as it is until then: the searches that need none are many.
struct OwnDrawnStorage {
  bool made = false;
  std::array<int, kSplitGroupIds> weights;  // written before it is read
};

// On the player's own draw, what each group counts at most, a pair of a wild card that the rule set does not allow
// with the cards that the player held weighing too little to win, as `WildSearch::pairsAllowed` tells. Where they
// differ from the table, `storage` holds them.
std::span<const int, kSplitGroupIds> ownDrawnWeights(PLAYTYPE playType, const CardIds& known,
                                                     OwnDrawnStorage& storage) {
  if (playType == PLAYTYPE::kYongzhou) return mostOwnDrawnHuXi();
  if (!storage.made) {
    constexpr int kRefused = -(1 << 20);
    storage.weights = mostOwnDrawnHuXi();
    storage.made = true;
    for (std::size_t id = 0; id < storage.weights.size(); ++id) {
      const int paired = readingsTable()[id].pairedCard;
      if (paired != 0 && !(playType == PLAYTYPE::kBloodFlow && yzCardIdInVec(paired, known))) {
        storage.weights[id] = kRefused;
      }
    }
  }
  return storage.weights;
}

// Whether `ownDrawnWeights` gives the rule set the one table that it keeps for as long as the program runs.
bool fixedOwnDrawnWeights(PLAYTYPE playType) { return playType == PLAYTYPE::kYongzhou; }

// Each place of the cards left is weighed once by the count search, which pays from one wild card on, since its places
// are kept for the searches of the hand's other entries and of the hands after it; without wild cards, a search that
// gives up on the places that cannot reach the best so far is left to do it.
constexpr int kWildsForCounts = 1;

bool isFixed(const CardsType& meld) { return isKan(meld.type) || isTi(meld.type); }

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

// The groups of a split into `ordered`, sorted by their ids, which follow the stage in `key`. A split has a handful of
// groups, which are sorted by insertion.
std::span<const SplitGroup* const> sortById(std::span<const SplitGroup* const> split,
                                            std::array<const SplitGroup*, 16>& ordered, SplitKey& key) {
  for (std::size_t i = 0; i < split.size(); ++i) {
    std::size_t at = i;
    for (; at > 0 && key[at] > split[i]->id; --at) {
      key[at + 1] = key[at];
      ordered[at] = ordered[at - 1];
    }
    key[at + 1] = split[i]->id;
    ordered[at] = split[i];
  }
  return std::span(ordered.data(), split.size());
}

const CardIds kNoCards;
// The key of every split of a search that is not told where its splits stand.
constexpr SplitKey kNoKey{};

// The groups of a split in the order of its melds, with the reading and the type of each as far as they are chosen.
// The groups are those of the wild search's table and the readings those of `readingsTable`, which last as long as
// the program; the fixed melds are the caller's.
struct Grouping {
  std::array<const SplitGroup*, 16> groups;
  std::array<const Reading*, 16> readings;
  std::array<CardType, 16> types;
  std::array<int, 16> huXi;      // of each type
  std::array<int, 17> mostFrom;  // the most hu-xi that the groups from each on can count, however they are read
  std::size_t count = 0;
  const Melds* fixed = nullptr;
};

// The grouping that a search keeps, as chosen, for its caller to build into melds only if they are read, with what
// it counts: most answers are scored on their hu-xi and red cards alone.
struct KeptGrouping {
  void take(const Grouping& from, int counted) {
    // Only its groups: past them the lists hold nothing that is read, and most groupings are a handful of groups.
    const std::size_t count = from.count;
    int red = 0;
    for (std::size_t i = 0; i < count; ++i) {
      grouping.groups[i] = from.groups[i];
      grouping.readings[i] = from.readings[i];
      grouping.types[i] = from.types[i];
      grouping.huXi[i] = from.huXi[i];
      red += from.readings[i]->red;
    }
    grouping.count = count;
    grouping.fixed = from.fixed;
    huXi = counted;
    groupsRed = red;
  }

  // Of the cards that the wild cards stand for, in the groups and the fixed melds.
  int substitutedRed() const {
    int red = groupsRed;
    for (const CardsType& meld : *grouping.fixed)
      red += static_cast<int>(std::ranges::count_if(meld.wildSubstitutes, isRed));
    return red;
  }

  Grouping grouping;
  int huXi = 0;       // with the fixed and the laid melds
  int groupsRed = 0;  // of the cards that the groups' wild cards stand for
};

// One attempt to win with a card, by one entry.
class WildSearch {
 public:
  // The answer is kept in `into`, if given, written over what it held; see `finishInPlace`.
  WildSearch(int card, PLAYTYPE playType, bool selfDrawn, const __KKFANXINGDATA__& turned, const KKRULECONFIGE& config,
             WinResult* into = nullptr)
      : card_(card), playType_(playType), selfDrawn_(selfDrawn), turned_(turned), config_(config) {
    best_ = into != nullptr ? into : &own().best;
    best_->refuse();
    // The answer's laid melds are written over as the card's entry places it, so as to keep their storage.
    placedLaid_ = &best_->laid;
    laid_ = placedLaid_;
  }
  WildSearch(const WildSearch&) = delete;
  WildSearch& operator=(const WildSearch&) = delete;

  WinResult yzJudgeCanWin(const Melds& hand, const Melds& laid, EnterType entry, bool useTing) {
    attempt(hand, laid, entry, useTing);
    return finish();
  }

  // The search of yzJudgeCanWin, to be finished by the caller.
  void attempt(const Melds& hand, const Melds& laid, EnterType entry, bool useTing) {
    // Only blood flow asks which cards the player held.
    if (playType_ == PLAYTYPE::kBloodFlow) {
      CardIds& known = own().known;
      known = transformHandCardsToVector(hand);
      for (const CardsType& meld : laid) known.insert(known.end(), meld.cards.begin(), meld.cards.end());
      known_ = &known;
    }
    copyMelds(*placedLaid_, laid);
    if (!useTing && (attemptPairLaid(hand, entry) || attemptKanLaid(hand, entry))) return;
    // The hand is copied only for an entry that moves some of its cards; the others read it where it stands.
    Melds placed;
    const Melds* held = &hand;
    if (movesHandCards(entry)) {
      placed = hand;
      held = &placed;
    }
    placeEntry(card_, entry, placed, *placedLaid_, useTing);
    Melds fixed;
    std::ranges::copy_if(*held, std::back_inserter(fixed), isFixed);
    const bool joinsHand = !makesMeld(entry) && !(entry == EnterType::kWildDrawn && card_ == kWildCard);
    CardCounts loose;
    for (const CardsType& meld : *held) {
      if (isFixed(meld)) continue;
      for (int card : meld.cards) loose.add(card);
    }
    if (joinsHand) loose.add(card_);
    if (refusesWild(loose)) return;

    if (useTing) {
      Melds rest;
      std::ranges::remove_copy_if(*held, std::back_inserter(rest), isFixed);
      weighColumns(rest, fixed, joinsHand);
    } else {
      weighSplits(loose, fixed);
    }
    if (loose.of(kWildCard) > 0) weighKansRaisedByWild(loose, fixed);
  }

  // A wei or a peng of a pair that the hand holds, on its counts. `placeEntry` lays the pair and lays out the rest of
  // the hand anew, the tis first and then the kans, each lowest first, and no other column of it is fixed: the wild
  // cards only pair among themselves. False for an entry or a hand that it does not take, with nothing done.
  bool attemptPairLaid(const Melds& hand, EnterType entry) {
    // A wei that is on the table already is not made again, and the hand stays as it was.
    const auto weiLaid = [&] {
      return std::ranges::any_of(*placedLaid_, [&](const CardsType& meld) { return isCopiesOf(meld, card_, 3); });
    };
    if (entry != EnterType::kPeng && (entry != EnterType::kWei || weiLaid())) return false;
    CardCounts loose(hand);
    // Past four copies of a kind, or with ids that are no cards, the layout takes other groups.
    const std::uint64_t word = loose.word();
    if (loose.strays() > 0 || ((word >> 2) & (word | (word >> 1)) & CardCounts::kLowBits) != 0) return false;
    const CardType small = entry == EnterType::kWei ? CardType::kSmallWei : CardType::kSmallPeng;
    placedLaid_->emplace_back(CardIds(3, card_), typeInSizeOf(card_, small));
    loose.remove(card_, 2);
    const std::uint64_t kinds = ~CardCounts::unitOf(CardCounts::kWildSlot);
    const std::uint64_t fours = loose.fourOrMore() & kinds;
    Melds fixed;
    addKinds(fixed, fours, 4, CardType::kSmallTi);
    addKinds(fixed, loose.threesOrMore() & ~fours, 3, CardType::kSmallKan);
    loose.removeThreesAndFours();
    weighLoose(loose, fixed);
    return true;
  }

  // A ti or a pao of a kan that the hand holds, which `placeEntry` takes out of the hand onto the table, the rest of
  // the hand staying as it was: read where it stands. False for an entry that it does not take, with nothing done.
  bool attemptKanLaid(const Melds& hand, EnterType entry) {
    if (entry != EnterType::kTiFromHand && entry != EnterType::kPaoFromHand) return false;
    const auto kan = std::ranges::find_if(hand, [&](const CardsType& meld) { return isCopiesOf(meld, card_, 3); });
    if (kan != hand.end()) {
      const CardType small = entry == EnterType::kTiFromHand ? CardType::kSmallTi : CardType::kSmallPao;
      placedLaid_->emplace_back(CardIds(4, card_), typeInSizeOf(card_, small));
    }
    Melds fixed;
    CardCounts loose;
    for (auto meld = hand.begin(); meld != hand.end(); ++meld) {
      if (meld == kan) continue;
      if (isFixed(*meld)) {
        fixed.push_back(*meld);
        continue;
      }
      for (int card : meld->cards) loose.add(card);
    }
    weighLoose(loose, fixed);
    return true;
  }

  // The splits of the loose cards beside the fixed melds, and with each kan raised by a wild card.
  void weighLoose(const CardCounts& loose, const Melds& fixed) {
    if (refusesWild(loose)) return;
    weighSplits(loose, fixed);
    if (loose.of(kWildCard) > 0) weighKansRaisedByWild(loose, fixed);
  }

  // A meld of so many copies for the kind of each field of `units`, lowest first.
  static void addKinds(Melds& melds, std::uint64_t units, int copies, CardType small) {
    for (; units != 0; units &= units - 1) {
      const int card = kCardKinds[static_cast<std::size_t>(std::countr_zero(units) / CardCounts::kBits)];
      melds.emplace_back(CardIds(static_cast<std::size_t>(copies), card), typeInSizeOf(card, small));
    }
  }

  // Yongzhou lets a hand with a wild card win only on the player's own draw.
  bool refusesWild(const CardCounts& loose) const {
    return loose.of(kWildCard) > 0 && playType_ == PLAYTYPE::kYongzhou && !selfDrawn_;
  }

  // An attempt by the plain entry whose splits are weighed one by one, in any order, by `weighSplitAt`. The cards
  // and melds are the caller's, and must outlive the attempt.
  // The grouping that it keeps is left in `kept`, its answer's hand unbuilt.
  void beginPlain(const CardIds& known, const Melds& laid, KeptGrouping& kept) {
    known_ = &known;
    laid_ = &laid;
    unbuilt_ = &kept;
  }
  // The hand of a grouping that was kept unbuilt, written over `melds`.
  static void buildKept(const KeptGrouping& kept, Melds& melds) { build(kept.grouping, melds); }

  // `part` is that of the fixed and the laid melds.
  void weighSplitAt(std::span<const SplitGroup* const> split, const Melds& fixed, const FixedPart& part,
                    const SplitKey& key) {
    key_ = &key;
    weighSplitIfRich(split, fixed, part);
    key_ = &kNoKey;
  }
  // As `weighSplitAt`, for the first split of the count search that reaches the least hu-xi of a ratio that `mayKeep`
  // allowed at its stage: one that may be weighed.
  void weighKeepableAt(std::span<const SplitGroup* const> split, const Melds& fixed, const FixedPart& part,
                       const SplitKey& key) {
    key_ = &key;
    assert(mayWeigh(split, fixed.size(), part));
    weighSplit(split, fixed, part);
    key_ = &kNoKey;
  }

  // Whether a split of the ratio, at the stage that its key begins with, could replace the best one, whatever its
  // groups.
  bool mayKeep(int ratio, int stage) const {
    if (ratio != bestRatio_) return ratio > bestRatio_;
    return ratio != 0 && bestKey_[0] >= stage;
  }

  // The least hu-xi of a split that can still replace the best one: none while there is none.
  int leastHuXiToKeep() const {
    if (!byHuXiAlone_ || bestRatio_ == 0) return kLeastHuXi;
    // The ratio grows with the hu-xi, and so does this.
    if (bestRatio_ != keptRatio_) {
      keptRatio_ = bestRatio_;
      leastToKeep_ = leastHuXiOfRatio(bestRatio_);
    }
    return leastToKeep_;
  }

  WinResult finish() {
    if (!*best_) return {};
    finishInPlace();
    return std::move(*best_);
  }

  // The answer, completed where it is kept. Its lists are those of a win only if it won.
  void finishInPlace() {
    if (!*best_) return;
    setHuVec(best_->winCards, best_->hand, laid(), card_);
    if (laid_ != &best_->laid) best_->laid = *laid_;
  }

 private:
  const Melds& laid() const { return *laid_; }

  // The entries for which `placeEntry` takes cards out of the hand or moves them within it.
  static bool movesHandCards(EnterType entry) {
    using enum EnterType;
    return entry == kTiFromHand || entry == kTiInHand || entry == kPaoFromHand || entry == kWei || entry == kPeng;
  }

  static bool makesMeld(EnterType entry) { return entry >= EnterType::kTiFromHand && entry <= EnterType::kTiInHand; }

  void weighColumns(const Melds& hand, const Melds& fixed, bool joinsHand) {
    auto groupings =
        joinsHand ? tingMakeCardType(card_, hand, playType_, true, selfDrawn_) : std::vector<Melds>(1, hand);
    for (Melds& grouping : groupings) {
      wildWin_ = yzCheckWinWB(card_, grouping);
      grouping.insert(grouping.end(), fixed.begin(), fixed.end());
      if (hasWinningShape(grouping, laid())) weigh(grouping, fixed.size());
    }
  }

  // A kan of three raised to a ti changes only what the fixed melds count, so the fixed melds with it raised are made
  // only for a split that is weighed.
  void weighKansRaisedByWild(CardCounts loose, const Melds& fixed) {
    loose.remove(kWildCard, 1);
    if (!fitsGroups(loose.size(), kDoors - std::ssize(fixed) - std::ssize(laid()))) return;
    std::optional<FixedPart> unraised;
    for (std::size_t i = 0; i < fixed.size(); ++i) {
      if (!raisable(fixed[i])) continue;
      if (fixed[i].cards.size() != 3) {
        weighSplits(loose, raiseKan(fixed, i));
        continue;
      }
      if (!unraised) unraised = fixedPartOf(fixed, laid());
      FixedPart part = *unraised;
      part.huXi += huXiOfType(typeInSizeOf(fixed[i].cards[0], CardType::kSmallTi)) - huXiOfType(fixed[i].type);
      ++part.fours;
      std::optional<Melds> raised;
      weighSplitsBeside(loose, fixed.size(), part, [&]() -> const Melds& {
        if (!raised) raised = raiseKan(fixed, i);
        return *raised;
      });
    }
  }

  // A split that cannot reach the least hu-xi, however its wild cards are read, is not weighed.
  [[gnu::always_inline]] void weighSplits(const CardCounts& loose, const Melds& fixed) {
    if (!fitsGroups(loose.size(), kDoors - std::ssize(fixed) - std::ssize(laid()))) return;
    weighSplitsBeside(loose, fixed.size(), fixedPartOf(fixed, laid()), [&]() -> const Melds& { return fixed; });
  }

  // `fixedMelds` gives the fixed melds, of which there are `fixedCount` and whose part is `part`, where a split is
  // weighed beside them.
  template <class FixedMelds>
  void weighSplitsBeside(const CardCounts& loose, std::size_t fixedCount, const FixedPart& part,
                         FixedMelds&& fixedMelds) {
    if (byHuXiAlone_ && selfDrawn_ && loose.inSlot(CardCounts::kWildSlot) >= kWildsForCounts) {
      weighFirstHeaviest(loose, fixedCount, part, fixedMelds);
      return;
    }
    forEachWildSplit(loose, [&](std::span<const SplitGroup* const> split) {
      if (mayWeigh(split, fixedCount, part)) weighSplit(split, fixedMelds(), part);
      return false;
    });
  }

  // On the player's own draw, where the hu-xi alone makes the ratio, a split's best reading counts the most of each
  // group, so the most that the cards make is found on their counts, and of the splits that reach its ratio only the
  // first in the order of the search, the one that the search keeps, is weighed, if it does better than the best.
  // `fixedMelds` gives the fixed melds, of which there are `fixedCount`, where a split is weighed beside them.
  template <class FixedMelds>
  void weighFirstHeaviest(const CardCounts& loose, std::size_t fixedCount, const FixedPart& part,
                          FixedMelds&& fixedMelds) {
    const std::ptrdiff_t groupsWanted = kDoors - static_cast<std::ptrdiff_t>(fixedCount) - std::ssize(laid());
    const SplitShape shape = shapeOf(part, loose.size(), groupsWanted);
    if (shape.twos == 0) return;
    OwnDrawnStorage weights;
    const WildCompletions splits(loose, 0, ownDrawnWeights(playType_, *known_, weights), shape,
                                 fixedOwnDrawnWeights(playType_));
    const int most = splits.heaviestAlone();
    if (most == WildCompletions::kNone || part.huXi + most < kLeastHuXi) return;
    const int ratio = ratioOfHuXi(part.huXi + most);
    if (!isBetter(ratio)) return;
    std::array<const SplitGroup*, 16> groups{};
    const std::size_t count = splits.first(-1, leastHuXiOfRatio(ratio) - part.huXi, groups);
    const auto split = std::span(groups.data(), count);
    if (mayWeigh(split, fixedCount, part)) weighSplit(split, fixedMelds(), part);
  }

  // Nor is one that cannot do better than the best so far, when the hu-xi alone makes the ratio.
  void weighSplitIfRich(std::span<const SplitGroup* const> split, const Melds& fixed, const FixedPart& part) {
    if (mayWeigh(split, fixed.size(), part)) weighSplit(split, fixed, part);
  }
  [[gnu::always_inline]] bool mayWeigh(std::span<const SplitGroup* const> split, std::size_t fixedCount,
                                       const FixedPart& part) const {
    if (split.size() + fixedCount + laid().size() != kDoors) return false;
    const auto& most = mostHuXi();
    int huXi = part.huXi;
    for (const SplitGroup* group : split) huXi += most[group->id];
    return huXi >= kLeastHuXi && (!byHuXiAlone_ || isBetter(ratioOfHuXi(huXi)));
  }

  // The grouping is the groups without wild cards, those with them from last to first, and the fixed melds. Its hu-xi
  // is read off the groups' readings, and only a reading that reaches the least is built into melds and scored.
  void weighSplit(std::span<const SplitGroup* const> split, const Melds& fixed, const FixedPart& part) {
    const auto& table = readingsTable();
    Grouping grouping;
    grouping.fixed = &fixed;
    // The groups with wild cards in the order of the split; those without are read as they come, each in its one
    // reading. A winning shape is seven groups, with one pair if any of them has four cards and otherwise none, the
    // fixed and the laid melds among them.
    std::array<const SplitGroup*, 16> wild;             // each written before it is read
    std::array<const GroupReadings*, 16> wildReadings;  // of each of them, likewise
    std::size_t wilds = 0;
    std::uint32_t shapes = 0;  // summed as `GroupReadings::shape`; a split has fewer than 256 groups
    int huXi = part.huXi;
    for (const SplitGroup* group : split) {
      const GroupReadings& readings = table[group->id];
      shapes += readings.shape;
      if (readings.wild) {
        wildReadings[wilds] = &readings;
        wild[wilds++] = group;
        continue;
      }
      const std::size_t i = grouping.count++;
      const Reading& reading = readings.readings.front();
      grouping.groups[i] = group;
      grouping.types[i] = typeOf(reading, CardType::kNone);
      grouping.readings[i] = &reading;
      grouping.huXi[i] = huXiOf(reading, grouping.types[i]);
      huXi += grouping.huXi[i];
    }
    const auto fours = part.fours + static_cast<int>(shapes & 0xFF);
    const auto pairs = part.pairs + static_cast<int>((shapes >> 8) & 0xFF);
    if (!part.whole || (shapes >> 16) != 0 || std::ssize(split) + part.melds != kDoors ||
        pairs != (fours > 0 ? 1 : 0)) {
      return;
    }
    const std::size_t firstWild = grouping.count;
    grouping.count += wilds;
    const auto groups = std::span(grouping.groups.data(), grouping.count);
    // The wild groups go in from last to first, so the split's first is the grouping's last, and one pass over them
    // from the grouping's last gathers what `weighFirstRichest` reads: whether every group can be read, and the most
    // that the groups from each on count as it reads them. It also tells how the card was won, as reading them from
    // the grouping's first would: by the first group in which two wild cards take it, or else by the last pair of it.
    std::array<int, 17> richestFrom;  // each written before it is read
    richestFrom[groups.size()] = 0;
    std::array<const GroupReadings*, 16> richestReadings;  // by place in the grouping, from `firstWild` on
    bool allTyped = true;
    bool readable = true;
    bool taken = false;
    bool paired = false;
    KKWangbaHuType pairedWin = KKWangbaHuType::kNone;
    const int cardSlot = CardCounts::slotOf(card_);
    const int cardShift = CardCounts::kBits * (cardSlot == CardCounts::kStraySlot ? 0 : cardSlot);
    const bool pairsChecked = playType_ != PLAYTYPE::kYongzhou;
    for (std::size_t j = 0; j < wilds; ++j) {
      const std::size_t i = grouping.count - 1 - j;
      const SplitGroup& wildGroup = *wild[j];
      groups[i] = &wildGroup;
      const GroupReadings& group = *wildReadings[j];
      richestReadings[i] = &group;
      if (pairsChecked && group.pairedCard != 0 && !pairsAllowed(group.pairedCard)) return;
      grouping.types[i] = CardType::kNone;
      const auto wildsIn =
          static_cast<int>((wildGroup.units >> (CardCounts::kBits * CardCounts::kWildSlot)) & CardCounts::kField);
      if (cardSlot != CardCounts::kStraySlot && ((wildGroup.units >> cardShift) & CardCounts::kField) != 0) {
        if (wildGroup.size == 3 && wildsIn == 2 && card_ != kWildCard) {
          taken = true;
        } else if (wildGroup.size == 2 && !paired) {
          paired = true;
          pairedWin = card_ != kWildCard ? KKWangbaHuType::kWildPairsCard
                      : wildsIn == 2     ? KKWangbaHuType::kWildPairsWild
                                         : KKWangbaHuType::kNone;
        }
      }
      allTyped = allTyped && group.allTyped;
      if (!byHuXiAlone_) continue;
      if (group.readings.empty()) {
        readable = false;
        richestFrom[i] = 0;
        continue;
      }
      // On the player's own draw each reading keeps its own type.
      int richest = group.richestTyped;
      if (!selfDrawn_) {
        richest = std::numeric_limits<int>::min();
        for (const Reading& reading : group.readings)
          richest = std::max(richest, huXiOf(reading, typeOf(reading, CardType::kNone)));
      }
      richestFrom[i] = richestFrom[i + 1] + richest;
    }
    // Only a group with a wild card can tell how the card was won. The fixed melds stay as the player keeps them and
    // tell nothing, unless they are all the hand holds.
    wildWin_ = split.empty() ? yzCheckWinWB(card_, fixed) : taken ? KKWangbaHuType::kTwoWildsTakeCard : pairedWin;
    if (byHuXiAlone_ && allTyped) {
      // A group that cannot be read leaves no grouping.
      if (readable) weighFirstRichest(grouping, firstWild, huXi, richestFrom, richestReadings);
    } else {
      const auto& most = mostHuXi();
      grouping.mostFrom[groups.size()] = 0;
      for (std::size_t i = groups.size(); i-- > firstWild;) {
        grouping.mostFrom[i] = grouping.mostFrom[i + 1] + most[groups[i]->id];
      }
      weighReadings(grouping, firstWild, huXi);
    }
  }

  // Where the hu-xi alone makes the ratio, the reading that `weighReadings` keeps: the first, the first group varying
  // slowest, that reaches the ratio of the richest, if that does better than the best so far. Every reading of the
  // table makes a group, so what one counts does not hang on those tried before it, and each group's reading is
  // chosen in turn, the first that leaves the ratio within reach of the groups after it. `richestFrom` holds the most
  // that the groups from each on count, as they are read here, and `readings` the readings of each, as the table has
  // them.
  void weighFirstRichest(Grouping& grouping, std::size_t firstWild, int huXi, const std::array<int, 17>& richestFrom,
                         const std::array<const GroupReadings*, 16>& readings) {
    const int most = huXi + richestFrom[firstWild];
    if (most < kLeastHuXi) return;
    const int ratio = ratioOfHuXi(most);
    if (!isBetter(ratio)) return;
    const int least = leastHuXiOfRatio(ratio);
    // As `typeOf` and `huXiOf` read a reading that makes a group: the taken type counts its own hu-xi, which is the
    // reading's where the type is the same.
    const bool mayBeTaken = !selfDrawn_;
    for (std::size_t i = firstWild; i < grouping.count; ++i) {
      const int wanted = least - huXi - richestFrom[i + 1];
      for (const Reading& reading : readings[i]->readings) {
        const bool taken = mayBeTaken && reading.first == card_;
        const int counted = taken ? reading.takenHuXi : reading.huXi;
        if (counted < wanted) continue;
        grouping.types[i] = taken ? reading.taken : reading.type;
        grouping.readings[i] = &reading;
        grouping.huXi[i] = counted;
        huXi += counted;
        break;
      }
    }
    keepGrouping(grouping, ratio, huXi);
  }

  // In blood flow a wild card may not pair a card that is new to the hand.
  bool pairsAllowed(int card) const {
    return playType_ == PLAYTYPE::kYongzhou || (playType_ == PLAYTYPE::kBloodFlow && yzCardIdInVec(card, *known_));
  }

  // The type a reading gives the group, which had `was`. Three or four of the card are a peng or a pao unless the
  // player drew it himself.
  CardType typeOf(const Reading& reading, CardType was) const {
    if (!reading.typed) return was;
    return reading.first == card_ && !selfDrawn_ ? reading.taken : reading.type;
  }
  int huXiOf(const Reading& reading, CardType type) const {
    if (reading.typed) return type == reading.type ? reading.huXi : reading.takenHuXi;
    return huXiOfType(type);
  }

  // Tries every reading of the wild groups from `index` on, the first varying slowest.
  void weighReadings(Grouping& grouping, std::size_t index, int huXi) {
    // Where the hu-xi alone makes the ratio, readings that cannot be kept however the rest are read are not tried.
    if (byHuXiAlone_ && !isBetter(ratioOfHuXi(huXi + grouping.mostFrom[index]))) return;
    if (index == grouping.count) {
      if (huXi < kLeastHuXi) return;
      // Without patterns to score or turned cards to count, the hu-xi alone makes the ratio, and only a grouping that
      // is kept is built.
      if (byHuXiAlone_) {
        const int ratio = ratioOfHuXi(huXi);
        if (isBetter(ratio)) keepGrouping(grouping, ratio, huXi);
        return;
      }
      weigh(build(grouping, own().scratch), grouping.fixed->size());
      return;
    }
    for (const Reading& reading : readingsTable()[grouping.groups[index]->id].readings) {
      // A reading that makes no group leaves the type of the one before.
      grouping.types[index] = typeOf(reading, grouping.types[index]);
      grouping.readings[index] = &reading;
      grouping.huXi[index] = huXiOf(reading, grouping.types[index]);
      weighReadings(grouping, index + 1, huXi + grouping.huXi[index]);
    }
  }

  // The melds of the grouping, written over those of `melds`. Most groups read no wild card and most melds that they
  // are written over had none, so an empty list of substitutes is left as it is.
  static const Melds& build(const Grouping& grouping, Melds& melds) {
    const std::size_t count = grouping.count;
    const CardsType* fixed = grouping.fixed->data();
    const std::size_t fixedCount = grouping.fixed->size();
    resizeMelds(melds, count + fixedCount);
    CardsType* out = melds.data();
    for (std::size_t i = 0; i < count; ++i) {
      const SplitGroup& group = *grouping.groups[i];
      CardsType& meld = out[i];
      meld.type = grouping.types[i];
      copyFew(meld.cards, group.cards.data(), static_cast<std::size_t>(group.size));
      meld.takeCard = 0;
      meld.selfMade = false;
      meld.sourceTag = -1;
      meld.huXi = grouping.huXi[i];
      const CardIds& substitutes = grouping.readings[i]->substitutes;
      if (!substitutes.empty() || !meld.wildSubstitutes.empty())
        copyFew(meld.wildSubstitutes, substitutes.data(), substitutes.size());
    }
    for (std::size_t i = 0; i < fixedCount; ++i) copyMeld(out[count + i], fixed[i]);
    return melds;
  }

  // A meld over another, whose lists keep their storage. Most melds have no substitutes, nor had those they are written
  // over.
  static void copyMeld(CardsType& to, const CardsType& from) {
    to.type = from.type;
    copyFew(to.cards, from.cards.data(), from.cards.size());
    to.takeCard = from.takeCard;
    to.selfMade = from.selfMade;
    to.sourceTag = from.sourceTag;
    to.huXi = from.huXi;
    if (!from.wildSubstitutes.empty() || !to.wildSubstitutes.empty())
      copyFew(to.wildSubstitutes, from.wildSubstitutes.data(), from.wildSubstitutes.size());
  }

  // A few cards over those of a list, one by one: the library's copy calls out for each handful.
  static void copyFew(CardIds& to, const int* from, std::size_t count) {
    if (to.size() != count) to.resize(count);
    int* out = to.data();
    switch (count) {
      case 4:
        out[3] = from[3];
        [[fallthrough]];
      case 3:
        out[2] = from[2];
        [[fallthrough]];
      case 2:
        out[1] = from[1];
        [[fallthrough]];
      case 1:
        out[0] = from[0];
        [[fallthrough]];
      case 0:
        break;
      default:
        std::copy_n(from, count, out);
    }
  }

  // The melds over those of `to`, whose storage they keep: mostly the same melds, as the last attempt placed them.
  static void copyMelds(Melds& to, const Melds& from) {
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) copyMeld(to[i], from[i]);
  }

  // Gives the melds so many entries. Those taken away are kept, with their lists' storage, for those that the next
  // grouping built adds: most are built over the melds of another hand.
  static void resizeMelds(Melds& melds, std::size_t size) {
    constexpr std::size_t kMostKept = 64;
    if (melds.size() == size) return;
    thread_local Melds spare;
    while (melds.size() > size) {
      if (spare.size() < kMostKept) spare.push_back(std::move(melds.back()));
      melds.pop_back();
    }
    melds.reserve(size);
    while (melds.size() < size) {
      if (spare.empty()) {
        melds.emplace_back();
        continue;
      }
      melds.push_back(std::move(spare.back()));
      spare.pop_back();
    }
  }

  void weigh(const Melds& grouping, std::size_t fixedCount) { keepIfBetter(grouping, getRatio(grouping, fixedCount)); }

  // Of equal ratios the first split weighed is kept, or the first in the order of the search if they come out of it.
  bool isBetter(int ratio) const {
    return ratio != 0 && (ratio > bestRatio_ || (ratio == bestRatio_ && *key_ < bestKey_));
  }

  void keepIfBetter(const Melds& grouping, int ratio) {
    if (isBetter(ratio)) keep(grouping, ratio);
  }

  // The hand of the answer is built now, or by the caller who was to keep it unbuilt.
  void keepGrouping(const Grouping& grouping, int ratio, int huXi) {
    if (unbuilt_ == nullptr) {
      keep(build(grouping, best_->hand), ratio);
      return;
    }
    unbuilt_->take(grouping, huXi);
    keep(best_->hand, ratio);
  }

  void keep(const Melds& grouping, int ratio) {
    bestRatio_ = ratio;
    bestKey_ = *key_;
    best_->won = true;
    if (&grouping != &best_->hand) best_->hand = grouping;
    best_->wildWin = wildWin_;
  }

  // Tun times multiplier; the last `fixedCount` melds of the grouping are the fixed ones.
  int getRatio(const Melds& grouping, std::size_t fixedCount) const {
    const int huXi = getAccrualByHandCards(grouping) + getAccrualByEnterCards(laid());
    if (huXi < kLeastHuXi) return 0;
    const Melds none;
    const WinSituation win{.hand = grouping, .laid = laid(), .preHand = none, .preLaid = none, .wildWin = wildWin_};
    const int tun = getStoreCount(huXi, PLAYTYPE::kYongzhou) + turnedTun(grouping, fixedCount);
    return scoreProduct(tun, getMultiplier(win, config_));
  }

  int turnedTun(const Melds& grouping, std::size_t fixedCount) const {
    if (turned_.turnedCards.empty()) return 0;
    __KKFANXINGDATA__ turned = turned_;
    const auto firstFixed = grouping.end() - static_cast<std::ptrdiff_t>(fixedCount);
    return yzGetTunNum(turned, Melds(grouping.begin(), firstFixed), laid(), Melds(firstFixed, grouping.end()), false);
  }

  int card_;
  PLAYTYPE playType_;
  bool selfDrawn_;
  const __KKFANXINGDATA__& turned_;
  const KKRULECONFIGE& config_;
  bool byHuXiAlone_ = config_.patterns.empty() && turned_.turnedCards.empty();
  // What an attempt keeps of its own, made only if it is needed: most searches write their answer where they are
  // told and need none of it.
  struct Own {
    CardIds known;
    Melds scratch;  // a grouping being scored
    WinResult best;
  };
  Own& own() {
    if (!own_) own_.emplace();
    return *own_;
  }
  std::optional<Own> own_;
  Melds* placedLaid_ = nullptr;                     // where an attempt places the card's entry
  const CardIds* known_ = &kNoCards;                // the cards that the player held before the winning one
  const Melds* laid_ = nullptr;                     // as they stand after the card
  KKWangbaHuType wildWin_ = KKWangbaHuType::kNone;  // of the split being weighed
  const SplitKey* key_ = &kNoKey;                   // of the split being weighed
  KeptGrouping* unbuilt_ = nullptr;                 // where the kept grouping is left unbuilt, if anywhere
  int bestRatio_ = 0;
  SplitKey bestKey_;           // written as the first split is kept, before it is read
  mutable int keptRatio_ = 0;  // the best ratio for which `leastToKeep_` is known
  mutable int leastToKeep_ = kLeastHuXi;
  WinResult* best_ = nullptr;
};

}  // namespace

namespace {

// The search of each kind of card, made as the card is first weighed. An array of optional searches clears all their
// storage when it is made, for each hand's plain wins; this leaves it as it is until a search is made in it.
class CardSearches {
 public:
  CardSearches() = default;
  CardSearches(const CardSearches&) = delete;
  CardSearches& operator=(const CardSearches&) = delete;
  ~CardSearches() {
    for (std::uint32_t made = made_; made != 0; made &= made - 1) {
      at(static_cast<std::size_t>(std::countr_zero(made)))->~WildSearch();
    }
  }

  // The card's search, if it has been made.
  WildSearch* find(std::size_t slot) { return (made_ >> slot & 1) != 0 ? at(slot) : nullptr; }
  template <class... Arguments>
  WildSearch& make(std::size_t slot, Arguments&&... arguments) {
    WildSearch* search = new (slots_[slot].bytes.data()) WildSearch(std::forward<Arguments>(arguments)...);
    made_ |= std::uint32_t{1} << slot;
    return *search;
  }

 private:
  WildSearch* at(std::size_t slot) { return std::launder(reinterpret_cast<WildSearch*>(slots_[slot].bytes.data())); }

  struct Slot {
    alignas(WildSearch) std::array<std::byte, sizeof(WildSearch)> bytes;
  };
  static_assert(kCardKinds.size() <= 32);
  std::array<Slot, kCardKinds.size()> slots_;  // each written before it is read
  std::uint32_t made_ = 0;
};

// A plain answer's winning cards and laid melds, which are the hand's.
void completePlainWin(WinResult& win, const Melds& laid, int card) {
  if (!win) return;
  setHuVec(win.winCards, win.hand, laid, card);
  win.laid = laid;
}

}  // namespace

// The plain answers of a hand, whose hands are built from the groupings kept only once they are asked for. The fixed
// melds are those that the groupings were kept beside.
struct PlainAnswers {
  PlainWins wins;
  std::array<KeptGrouping, kCardKinds.size()> kept;
  std::uint32_t unbuilt = 0;  // the slots of the wins whose hands are not built yet
  int laidHuXi = 0;
  std::array<WildWins::PlainReading, kCardKinds.size()> readings;  // of the wins
  Melds fixed;
  std::vector<Melds> raised;  // the fixed melds with each kan raised by a wild card
};

namespace {

// The hand of the slot's answer, built if it is not yet.
void buildPlainWin(PlainAnswers& answers, std::size_t slot) {
  if ((answers.unbuilt >> slot & 1) == 0) return;
  answers.unbuilt &= ~(std::uint32_t{1} << slot);
  WildSearch::buildKept(answers.kept[slot], answers.wins[slot].hand);
}

// As yzJudgePlainWins, written over the answers: a slot's lists are those of a win only if it won, its hand is left
// for `buildPlainWin` to build and the rest for `completePlainWin` to complete.
void judgePlainWins(PlainAnswers& answers, const Melds& hand, const Melds& laid, PLAYTYPE playType, bool selfDrawn) {
  PlainWins& wins = answers.wins;
  answers.unbuilt = 0;
  for (WinResult& win : wins) win.refuse();
  // Only blood flow asks which cards the player held.
  CardIds known;
  if (playType == PLAYTYPE::kBloodFlow) {
    known = transformHandCardsToVector(hand);
    for (const CardsType& meld : laid) known.insert(known.end(), meld.cards.begin(), meld.cards.end());
  }
  Melds& fixed = answers.fixed;
  fixed.clear();
  std::ranges::copy_if(hand, std::back_inserter(fixed), isFixed);
  CardCounts loose;
  for (const CardsType& meld : hand) {
    if (isFixed(meld)) continue;
    for (int card : meld.cards) loose.add(card);
  }
  const __KKFANXINGDATA__ turned;
  const KKRULECONFIGE config;
  // As each attempt would refuse it; the card is no wild card, so the loose cards hold one only if the hand does.
  if (loose.of(kWildCard) > 0 && playType == PLAYTYPE::kYongzhou && !selfDrawn) return;

  CardSearches searches;
  OwnDrawnStorage ownDrawn;  // see `ownDrawnWeights`
  // The splits of one card come in no order, so each says where it stands among them.
  const auto weighAll = [&](const CardCounts& cards, std::span<const Melds> fixings, int firstStage) {
    // Kans raised or not, the stages have as many melds; the card joins the cards.
    if (!fitsGroups(cards.size() + 1, kDoors - std::ssize(fixings.front()) - std::ssize(laid))) return;
    std::vector<FixedPart> parts;
    for (const Melds& melds : fixings) parts.push_back(fixedPartOf(melds, laid));
    const std::ptrdiff_t groupsWanted = kDoors - std::ssize(fixings.front()) - std::ssize(laid);
    const int mostFixedHuXi = std::ranges::max(parts, {}, &FixedPart::huXi).huXi;
    std::array<const SplitGroup*, 16> ordered{};
    // The kinds of cards, where another copy fits: all but those whose field is full.
    std::uint32_t holes = (std::uint32_t{1} << kCardKinds.size()) - 1;
    const std::uint64_t word = cards.word();
    for (std::uint64_t full = word & (word >> 1) & (word >> 2) & CardCounts::kLowBits; full != 0; full &= full - 1) {
      holes &= ~(std::uint32_t{1} << (std::countr_zero(full) / CardCounts::kBits));
    }
    // A split that no stage would weigh (see `weighSplitIfRich`) is neither sorted nor given a search; those that
    // cannot reach the least hu-xi are not even visited (see `leastOfHole` below).
    // The stages at which a split is weighed: all of them, or the one that the count search below is at.
    std::size_t firstStageWeighed = 0;
    std::size_t endOfStagesWeighed = fixings.size();
    // Every split weighed has as many groups, so the key past them stays as it was made.
    SplitKey key{};
    // The card's search, or none for a split of another size.
    const auto weighSplit = [&](int hole, std::span<const SplitGroup* const> split,
                                bool keepable) -> const WildSearch* {
      if (std::ssize(split) != groupsWanted) return nullptr;
      const auto at = static_cast<std::size_t>(hole);
      WildSearch* search = searches.find(at);
      if (search == nullptr) {
        search = &searches.make(at, kCardKinds[at], playType, selfDrawn, turned, config, &wins[at]);
        search->beginPlain(known, laid, answers.kept[at]);
      }
      const auto sorted = sortById(split, ordered, key);
      for (std::size_t stage = firstStageWeighed; stage < endOfStagesWeighed; ++stage) {
        key[0] = firstStage + static_cast<int>(stage);
        if (keepable) {
          search->weighKeepableAt(sorted, fixings[stage], parts[stage], key);
        } else {
          search->weighSplitAt(sorted, fixings[stage], parts[stage], key);
        }
      }
      return search;
    };
    if (selfDrawn && cards.inSlot(CardCounts::kWildSlot) >= kWildsForCounts) {
      // On the player's own draw a split's best reading counts the most of each group, so the most that each card wins
      // with is found on the counts alone, and of the splits that reach its ratio only the first in the order of the
      // search, the one that the attempt keeps, is weighed, stage by stage: a later one only where it does better.
      // Out of line, so that the other searches do not set up its large frame.
      const auto weighStage = [&](std::size_t stage) __attribute__((noinline)) {
        const FixedPart& part = parts[stage];
        const SplitShape shape = shapeOf(part, cards.size() + 1, groupsWanted);
        if (shape.twos == 0) return;
        const WildCompletions completions(cards, holes, ownDrawnWeights(playType, known, ownDrawn), shape,
                                          fixedOwnDrawnWeights(playType));
        const auto heaviest = completions.heaviest();
        std::uint32_t wanted = 0;
        WildCompletions::HoleWeights least{};
        for (int hole = 0; hole < std::ssize(kCardKinds); ++hole) {
          const auto at = static_cast<std::size_t>(hole);
          const int most = heaviest[at];
          if (most == WildCompletions::kNone || part.huXi + most < kLeastHuXi) continue;
          const int ratio = ratioOfHuXi(part.huXi + most);
          // A card that has won at an earlier stage takes only a split that does better.
          const WildSearch* search = searches.find(at);
          if (search != nullptr && !search->mayKeep(ratio, firstStage + static_cast<int>(stage))) continue;
          least[at] = leastHuXiOfRatio(ratio) - part.huXi;
          wanted |= std::uint32_t{1} << hole;
        }
        WildCompletions::HoleSplits splits;  // each written before it is read
        WildCompletions::HoleCounts counts{};
        completions.firstOfHoles(wanted, least, splits, counts);
        for (; wanted != 0; wanted &= wanted - 1) {
          const int hole = std::countr_zero(wanted);
          const auto at = static_cast<std::size_t>(hole);
          weighSplit(hole, std::span(splits[at].data(), counts[at]), true);
        }
      };
      for (std::size_t stage = 0; stage < fixings.size(); ++stage) {
        firstStageWeighed = stage;
        endOfStagesWeighed = stage + 1;
        weighStage(stage);
      }
      return;
    }
    // Once a card has won, only the splits that can do as well are visited for it.
    std::array<int, CardCounts::kWildSlot + 1> leastOfHole{};
    for (std::size_t hole = 0; hole < kCardKinds.size(); ++hole) {
      if (const WildSearch* search = searches.find(hole)) leastOfHole[hole] = search->leastHuXiToKeep() - mostFixedHuXi;
    }
    const SplitWeights weights{mostHuXi(), kLeastHuXi - mostFixedHuXi, leastOfHole.data()};
    forEachCompletion(cards, SplitRules::kWild, holes, weights,
                      [&](int hole, std::span<const SplitGroup* const> split) {
                        if (const WildSearch* search = weighSplit(hole, split, false))
                          leastOfHole[hole] = search->leastHuXiToKeep() - mostFixedHuXi;
                      });
  };
  weighAll(loose, std::span(&fixed, 1), 0);
  std::vector<Melds>& raised = answers.raised;
  raised.clear();
  if (loose.of(kWildCard) > 0) {
    CardCounts lessOne = loose;
    lessOne.remove(kWildCard, 1);
    for (std::size_t i = 0; i < fixed.size(); ++i) {
      if (raisable(fixed[i])) raised.push_back(raiseKan(fixed, i));
    }
    if (!raised.empty()) weighAll(lessOne, raised, 1);
  }
  answers.laidHuXi = getAccrualByEnterCards(laid);
  for (std::size_t slot = 0; slot < wins.size(); ++slot) answers.unbuilt |= std::uint32_t{wins[slot].won} << slot;
  // What the scoring of each win reads, once: most are scored.
  for (std::uint32_t won = answers.unbuilt; won != 0; won &= won - 1) {
    const auto slot = static_cast<std::size_t>(std::countr_zero(won));
    const KeptGrouping& kept = answers.kept[slot];
    answers.readings[slot] = {.huXi = kept.huXi - answers.laidHuXi, .substitutedRed = kept.substitutedRed()};
  }
}

// The storage of the plain answers that a thread keeps from one WildWins to the next, so that each writes its melds
// over those of the hand before.
std::vector<std::unique_ptr<PlainAnswers>>& sparePlainWins() {
  thread_local std::vector<std::unique_ptr<PlainAnswers>> spare;
  return spare;
}

// And of the answer that is not a plain one.
WinResult& spareOtherWin() {
  thread_local WinResult spare;
  return spare;
}

}  // namespace

PlainWins yzJudgePlainWins(const Melds& hand, const Melds& laid, PLAYTYPE playType, bool selfDrawn) {
  const auto answers = std::make_unique<PlainAnswers>();
  judgePlainWins(*answers, hand, laid, playType, selfDrawn);
  PlainWins& wins = answers->wins;
  for (std::size_t slot = 0; slot < wins.size(); ++slot) {
    buildPlainWin(*answers, slot);
    completePlainWin(wins[slot], laid, kCardKinds[slot]);
    wins[slot].emptyUnlessWon();
  }
  return std::move(wins);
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

WildWins::WildWins(const Melds& hand, const Melds& laid, PLAYTYPE playType, bool selfDrawn)
    : hand_(hand), laid_(laid), playType_(playType), selfDrawn_(selfDrawn), other_(std::move(spareOtherWin())) {}

WildWins::~WildWins() {
  if (plain_) sparePlainWins().push_back(std::move(plain_));
  spareOtherWin() = std::move(other_);
}

const WinResult& WildWins::plain(int slot) {
  plainFound_ = true;
  if (!plain_) {
    auto& spare = sparePlainWins();
    if (spare.empty()) {
      plain_ = std::make_unique<PlainAnswers>();
    } else {
      plain_ = std::move(spare.back());
      spare.pop_back();
    }
    judgePlainWins(*plain_, hand_, laid_, playType_, selfDrawn_);
    plainReadings_ = plain_->readings.data();
  }
  return plain_->wins[static_cast<std::size_t>(slot)];
}

const Melds& WildWins::plainHand(int card) {
  const auto slot = static_cast<std::size_t>(CardCounts::slotOf(card));
  buildPlainWin(*plain_, slot);
  return plain_->wins[slot].hand;
}

WinResult WildWins::of(int card, EnterType entry) {
  WinResult result = find(card, entry);
  if (plainFound_) {
    completePlainWin(result, laid_, card);
  } else if (result) {
    setHuVec(result.winCards, result.hand, result.laid, card);
  }
  result.emptyUnlessWon();
  return result;
}

const WinResult& WildWins::find(int card, EnterType entry) {
  const WinResult& found = findUnbuilt(card, entry);
  if (plainFound_) buildPlainWin(*plain_, static_cast<std::size_t>(CardCounts::slotOf(card)));
  return found;
}

const WinResult& WildWins::findUnbuilt(int card, EnterType entry) {
  const int slot = CardCounts::slotOf(card);
  plainFound_ = false;
  if (slot >= std::ssize(kCardKinds)) return other_ = yzJudgeIsCanWin(card, hand_, laid_, entry, playType_, selfDrawn_);
  if (entry == EnterType::kPlain) return plain(slot);
  const __KKFANXINGDATA__ turned;
  const KKRULECONFIGE config;
  WildSearch search(card, playType_, selfDrawn_, turned, config, &other_);
  // The answer's laid melds are where the search placed them; its winning cards are left to `of`.
  search.attempt(hand_, laid_, entry, false);
  if (!other_ && isDeclinableEntry(entry)) return plain(slot);
  return other_;
}

}  // namespace quorvel::CardsUtil
