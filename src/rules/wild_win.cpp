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

// What the melds of one list bring; hu-xi is counted meld by meld, the same in the hand as on the table.
FixedPart partOf(const Melds& melds) {
  FixedPart part{.melds = static_cast<int>(melds.size()), .huXi = getAccrualByHandCards(melds)};
  for (const CardsType& meld : melds) {
    part.whole = part.whole && meld.cards.size() >= 2;
    part.fours += meld.cards.size() == 4;
    part.pairs += meld.cards.size() == 2;
  }
  return part;
}

[[gnu::always_inline]] inline FixedPart operator+(const FixedPart& one, const FixedPart& other) {
  return {.melds = one.melds + other.melds,
          .huXi = one.huXi + other.huXi,
          .fours = one.fours + other.fours,
          .pairs = one.pairs + other.pairs,
          .whole = one.whole && other.whole};
}

[[gnu::always_inline]] inline FixedPart fixedPartOf(const Melds& fixed, const Melds& laid) {
  return partOf(fixed) + partOf(laid);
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

// What the count search reads of a group of the wild search, on the player's own draw where the hu-xi alone makes the
// ratio: every reading of the table makes a group, and the first of a group is one of its richest, so the first
// reading of each group is the one that `WildSearch::weighFirstRichest` chooses, whatever the others count.
struct CountGroup {
  const Reading* reading = nullptr;  // the first
  // How a group with wild cards tells the win with a card, a bit by the card's slot: two wild cards take the card in
  // it, or one wild card pairs it.
  std::uint32_t takesCard = 0;
  std::uint32_t pairsCard = 0;
  int huXi = 0;                     // as the player's own draw reads it
  CardType type = CardType::kNone;  // likewise
  int red = 0;                      // of the cards that its wild cards stand for
  bool wild = false;
  int pairedCard = 0;  // as `GroupReadings::pairedCard`
};

// As `makeReadingsTable`.
[[gnu::noinline]] std::array<CountGroup, kSplitGroupIds> makeCountGroups() {
  std::array<CountGroup, kSplitGroupIds> table{};
  for (const split_detail::Candidates& candidates : split_detail::tableOf(SplitRules::kWild)) {
    for (int i = 0; i < candidates.count; ++i) {
      const SplitGroup& group = candidates.groups[i];
      const GroupReadings& readings = readingsTable()[static_cast<std::size_t>(group.id)];
      CountGroup& entry = table.at(group.id);
      const Reading& reading = readings.readings.front();
      entry.reading = &reading;
      entry.wild = readings.wild;
      entry.pairedCard = readings.pairedCard;
      entry.type = reading.typed ? reading.type : CardType::kNone;
      entry.huXi = reading.typed ? reading.huXi : huXiOfType(CardType::kNone);
      entry.red = reading.red;
      if (!readings.wild) continue;
      assert(readings.allTyped && reading.huXi == readings.richestTyped);
      const auto wilds = std::ranges::count(group.cards, kWildCard);
      for (int card : std::span(group.cards.data(), static_cast<std::size_t>(group.size))) {
        if (card == kWildCard) continue;
        const std::uint32_t bit = std::uint32_t{1} << CardCounts::slotOf(card);
        if (group.size == 3 && wilds == 2) entry.takesCard |= bit;
        if (group.size == 2) entry.pairsCard |= bit;
      }
    }
  }
  return table;
}

[[gnu::always_inline]] inline const std::array<CountGroup, kSplitGroupIds>& countGroups() {
  static const std::array<CountGroup, kSplitGroupIds> table = makeCountGroups();
  return table;
}

// What the count search adds up of a group, in two words: the hu-xi and, from `kRedShift` on, the red cards of
// `CountGroup`, whose sums over a split fit their fields; and how its wild cards tell the win with each card, in two
// bits by the card's slot, from bit `2 * slot` on: whether they take it (`takesCard`), and whether they pair it
// (`pairsCard`).
struct CountSum {
  static constexpr std::uint32_t kHuXiMask = 0xFFFF;
  static constexpr int kRedShift = 16;
  std::uint32_t counts = 0;
  std::uint64_t marks = 0;

  // How the wild cards of a split whose marks are `marks` tell the win with the card of the slot: two that take it in
  // a group tell it before one that pairs it.
  static KKWangbaHuType wildWinOf(std::uint64_t marks, std::size_t slot) {
    static constexpr std::array<KKWangbaHuType, 4> kByMarks = {KKWangbaHuType::kNone, KKWangbaHuType::kTwoWildsTakeCard,
                                                               KKWangbaHuType::kWildPairsCard,
                                                               KKWangbaHuType::kTwoWildsTakeCard};
    return kByMarks[marks >> (2 * slot) & 3];
  }
};
static_assert(2 * kCardKinds.size() <= 64);

[[gnu::noinline]] std::array<CountSum, kSplitGroupIds> makeCountSums() {
  std::array<CountSum, kSplitGroupIds> sums{};
  for (std::size_t id = 0; id < sums.size(); ++id) {
    const CountGroup& group = countGroups()[id];
    // A split has at most 16 groups.
    assert(group.huXi >= 0 && group.huXi * 16 <= static_cast<int>(CountSum::kHuXiMask));
    assert(group.red >= 0 && group.red * 16 < (1 << (32 - CountSum::kRedShift)));
    std::uint64_t marks = 0;
    for (std::uint32_t takes = group.takesCard; takes != 0; takes &= takes - 1)
      marks |= std::uint64_t{1} << (2 * std::countr_zero(takes));
    for (std::uint32_t pairs = group.pairsCard; pairs != 0; pairs &= pairs - 1)
      marks |= std::uint64_t{2} << (2 * std::countr_zero(pairs));
    sums[id] = {.counts = static_cast<std::uint32_t>(group.huXi) | static_cast<std::uint32_t>(group.red)
                                                                       << CountSum::kRedShift,
                .marks = marks};
  }
  return sums;
}

[[gnu::always_inline]] inline const std::array<CountSum, kSplitGroupIds>& countSums() {
  static const std::array<CountSum, kSplitGroupIds> table = makeCountSums();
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

// The ratio of a hu-xi and the least hu-xi that reaches it, looked up together by the count search.
struct RatioOfHuXi {
  int ratio = 0;
  int least = 0;
};

// As `makeReadingsTable`.
[[gnu::noinline]] std::array<RatioOfHuXi, kTabledHuXi> makeRatiosOfHuXiWithLeast() {
  std::array<RatioOfHuXi, kTabledHuXi> table{};
  // The ratio grows with the hu-xi, and so does the least, which is counted up as `makeLeastHuXiOfRatio` counts it.
  int least = kLeastHuXi;
  for (int huXi = 0; huXi < kTabledHuXi; ++huXi) {
    const int ratio = ratioOfHuXi(huXi);
    while (ratioOfHuXi(least) < ratio) ++least;
    assert(least == leastHuXiOfRatio(ratio));
    table[static_cast<std::size_t>(huXi)] = {.ratio = ratio, .least = least};
  }
  return table;
}

// By hu-xi, for those of the hands that are played.
[[gnu::always_inline]] inline const std::array<RatioOfHuXi, kTabledHuXi>& ratiosOfHuXiWithLeast() {
  static const std::array<RatioOfHuXi, kTabledHuXi> table = makeRatiosOfHuXiWithLeast();
  return table;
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
[[gnu::noinline]] std::span<const int, kSplitGroupIds> refusingOwnDrawnWeights(PLAYTYPE playType, const CardIds& known,
                                                                               OwnDrawnStorage& storage) {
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
[[gnu::always_inline]] inline std::span<const int, kSplitGroupIds> ownDrawnWeights(PLAYTYPE playType,
                                                                                   const CardIds& known,
                                                                                   OwnDrawnStorage& storage) {
  if (playType == PLAYTYPE::kYongzhou) return mostOwnDrawnHuXi();
  return refusingOwnDrawnWeights(playType, known, storage);
}

// Whether `ownDrawnWeights` gives the rule set the one table that it keeps for as long as the program runs.
bool fixedOwnDrawnWeights(PLAYTYPE playType) { return playType == PLAYTYPE::kYongzhou; }

// Each place of the cards left is weighed once by the count search, which pays from one wild card on, since its places
// are kept for the searches of the hand's other entries and of the hands after it; without wild cards, a search that
// gives up on the places that cannot reach the best so far is left to do it.
constexpr int kWildsForCounts = 1;

bool isFixed(const CardsType& meld) { return isKan(meld.type) || isTi(meld.type); }

// A kan raised to a ti by a wild card.
void raise(CardsType& kan) {
  const int card = kan.cards[0];
  kan.cards.push_back(kWildCard);
  kan.wildSubstitutes.push_back(card);
  kan.type = typeInSizeOf(card, CardType::kSmallTi);
}

// The fixed melds with the kan at `index` raised to a ti by a wild card.
Melds raiseKan(Melds fixed, std::size_t index) {
  raise(fixed[index]);
  return fixed;
}

// As `raiseKan`, written over `into`, whose storage they keep.
void raiseKanInto(const Melds& fixed, std::size_t index, Melds& into) {
  into = fixed;
  raise(into[index]);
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
    inSplitOrder = false;
  }

  // The grouping, in the order of its melds.
  const Grouping& arranged() {
    if (inSplitOrder) arrange();
    return grouping;
  }

  // Of the cards that the wild cards stand for, in the groups and the fixed melds.
  int substitutedRed() const { return groupsRed + fixedRed(); }
  // Of those in the fixed melds.
  int fixedRed() const {
    int red = 0;
    for (const CardsType& meld : *grouping.fixed)
      red += static_cast<int>(std::ranges::count_if(meld.wildSubstitutes, isRed));
    return red;
  }

  // Its groups are those of a split of the count search as it found them, their readings and types not yet chosen:
  // `arranged` chooses them.
  bool inSplitOrder = false;
  Grouping grouping;
  // What it counts, unless the count search kept it: the reading of its win tells that.
  int huXi = 0;       // with the fixed and the laid melds
  int groupsRed = 0;  // of the cards that the groups' wild cards stand for

 private:
  void arrange();
};

// Whether the split has a winning shape beside the fixed and the laid melds of `part`, as `WildSearch::weighSplit`
// asks.
[[maybe_unused]] bool hasCountShape(std::span<const SplitGroup* const> split, const FixedPart& part) {
  std::uint32_t shapes = 0;
  for (const SplitGroup* group : split) shapes += readingsTable()[group->id].shape;
  const auto fours = part.fours + static_cast<int>(shapes & 0xFF);
  const auto pairs = part.pairs + static_cast<int>((shapes >> 8) & 0xFF);
  return part.whole && (shapes >> 16) == 0 && std::ssize(split) + part.melds == kDoors && pairs == (fours > 0 ? 1 : 0);
}

// What the count search keeps of each card's best split so far, beside the card's kept grouping and answer: its ratio
// and the stage of the attempt at which it was found, for the cards of `kept`; and which cards it weighed a split for.
// It makes no searches: a search made later for a card takes them over.
struct CountBests {
  std::uint32_t weighed = 0;
  std::uint32_t kept = 0;
  struct Best {
    int ratio;
    int stage;
  };
  std::array<Best, kCardKinds.size()> bests;  // each written before it is read
};

// Where the kept grouping stands in the order of the splits, as a search keys it at the stage.
[[gnu::noinline]] SplitKey keyOf(const Grouping& grouping, int stage) {
  SplitKey key{stage};
  // By insertion, as `sortById`.
  for (std::size_t i = 0; i < grouping.count; ++i) {
    const int id = grouping.groups[i]->id;
    std::size_t at = i + 1;
    for (; at > 1 && key[at - 1] > id; --at) key[at] = key[at - 1];
    key[at] = id;
  }
  return key;
}

// Whether the rule set refuses a pair of a split of the count search, as `WildSearch::pairsAllowed` tells: only
// Yongzhou allows a wild card to pair any card.
[[gnu::noinline]] bool refusesCountPair(std::span<const SplitGroup* const> split, PLAYTYPE playType,
                                        const CardIds& known) {
  if (playType == PLAYTYPE::kYongzhou) return false;
  const auto& table = countGroups();
  for (const SplitGroup* group : split) {
    const int paired = table[static_cast<std::size_t>(group->id)].pairedCard;
    if (paired != 0 && !(playType == PLAYTYPE::kBloodFlow && yzCardIdInVec(paired, known))) return true;
  }
  return false;
}

// What a kept split counts: its hu-xi with the fixed and the laid melds, and the red cards that its groups' wild
// cards stand for.
struct CountedSplit {
  int huXi = 0;
  int red = 0;
};

// On the player's own draw, where the hu-xi alone makes the ratio, the first split of the count search for the card
// of `slot` that reaches a ratio better than the card's best: kept into `kept` and `win` as an attempt by the plain
// entry keeps it (see `WildSearch::weighSplit` and `WildSearch::weighFirstRichest`), its hand left unbuilt. The split
// is one of the winning shape beside `part`, of the fixed and the laid melds, whose groups count at most what makes
// the ratio with them, one that the rule set allows (see `refusesCountPair`); the groups come in no order, and are
// kept so, for `KeptGrouping::arranged` to order and read if the hand is built. What it counts is handed back for the
// reading of the win, and not written into `kept`. `sums` is `countSums()`.
[[gnu::always_inline]] inline CountedSplit keepCountSplit(std::span<const SplitGroup* const> split, const Melds& fixed,
                                                          const FixedPart& part, std::size_t slot,
                                                          const std::array<CountSum, kSplitGroupIds>& sums,
                                                          KeptGrouping& kept, WinResult& win) {
  assert(hasCountShape(split, part));
  Grouping& grouping = kept.grouping;
  const std::size_t size = split.size();
  std::uint32_t counts = 0;
  std::uint64_t marks = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const SplitGroup* group = split[i];
    const CountSum& sum = sums[static_cast<std::size_t>(group->id)];
    counts += sum.counts;
    marks |= sum.marks;
    grouping.groups[i] = group;
  }
  const CountedSplit counted{.huXi = part.huXi + static_cast<int>(counts & CountSum::kHuXiMask),
                             .red = static_cast<int>(counts >> CountSum::kRedShift)};
  grouping.count = size;
  grouping.fixed = &fixed;
  kept.inSplitOrder = true;
  win.won = true;
  win.wildWin = CountSum::wildWinOf(marks, slot);
  return counted;
}

// The grouping is the groups without wild cards in the order of their ids, from its first place on, then those with
// them from the highest id to the lowest, up to its last place, each in its first reading, as an attempt by the plain
// entry keeps the split. A split has a handful of groups, which are sorted by insertion.
void KeptGrouping::arrange() {
  const auto& table = countGroups();
  const std::size_t size = grouping.count;
  std::array<const SplitGroup*, 16> split;  // each written before it is read
  std::copy_n(grouping.groups.begin(), size, split.begin());
  std::size_t count = 0;
  std::size_t firstWild = size;
  for (const SplitGroup* group : std::span(split.data(), size)) {
    const int id = group->id;
    const CountGroup& facts = table[static_cast<std::size_t>(id)];
    std::size_t at = 0;
    if (facts.wild) {
      at = --firstWild;
      for (; at + 1 < size && grouping.groups[at + 1]->id > id; ++at) {
        grouping.groups[at] = grouping.groups[at + 1];
        grouping.readings[at] = grouping.readings[at + 1];
        grouping.types[at] = grouping.types[at + 1];
        grouping.huXi[at] = grouping.huXi[at + 1];
      }
    } else {
      at = count++;
      for (; at > 0 && grouping.groups[at - 1]->id > id; --at) {
        grouping.groups[at] = grouping.groups[at - 1];
        grouping.readings[at] = grouping.readings[at - 1];
        grouping.types[at] = grouping.types[at - 1];
        grouping.huXi[at] = grouping.huXi[at - 1];
      }
    }
    grouping.groups[at] = group;
    grouping.readings[at] = facts.reading;
    grouping.types[at] = facts.type;
    grouping.huXi[at] = facts.huXi;
  }
  assert(count == firstWild);
  inSplitOrder = false;
}

// The first splits of the count search of the plain entry, on the player's own draw, at the stage of the kans as the
// hand holds them, in the order in which the search took their groups: for each card, the first split of the hand's
// loose cards with the card that reaches the ratio of the heaviest.
struct FirstSplits {
  bool searched = false;   // whether the stage was searched; nothing below is known otherwise
  std::uint32_t kept = 0;  // the slots of the cards whose split was looked for, of `counts` groups, 0 if none
  int partHuXi = 0;        // of the fixed and the laid melds
  SplitShape shape;        // that the splits have
  WildCompletions::HoleSplits groups;  // by slot, each written as its bit of `kept` is set
  WildCompletions::HoleCounts counts;  // likewise
  // The stages with a kan raised by a wild card, in the order of the hand's kans: the card of the kan and, if the stage
  // was searched, what the fixed and the laid melds count there, the shape of its splits and the most that a split of
  // the cards with each card weighs.
  struct Raised {
    int kan = 0;
    bool searched = false;
    int partHuXi = 0;
    SplitShape shape;
    WildCompletions::HoleWeights heaviest;  // written as it is searched
  };
  static constexpr std::size_t kRaisedKept = 4;
  std::array<Raised, kRaisedKept> raised;
  std::size_t raisedCount = 0;
};

// The kan of each kind of card among the groups of the wild search, by slot: its id.
[[gnu::noinline]] std::array<int, kCardKinds.size()> makeKanGroups() {
  std::array<int, kCardKinds.size()> kans{};
  for (const split_detail::Candidates& candidates : split_detail::tableOf(SplitRules::kWild)) {
    for (int i = 0; i < candidates.count; ++i) {
      const SplitGroup& group = candidates.groups[i];
      for (std::size_t slot = 0; slot < kans.size(); ++slot) {
        if (group.units == 3 * CardCounts::unitOf(static_cast<int>(slot))) kans[slot] = group.id;
      }
    }
  }
  return kans;
}
[[gnu::always_inline]] inline const std::array<int, kCardKinds.size()>& kanGroups() {
  static const std::array<int, kCardKinds.size()> kans = makeKanGroups();
  return kans;
}

}  // namespace

// What the attempts of the other entries on one hand share, made as the first of them asks for each part.
struct EntrySetUp {
  // As an attempt by an entry that leaves the hand as it is reads it.
  bool split = false;
  Melds fixed;  // its kans and tis, as it holds them
  CardCounts loose;
  FixedPart fixedPart;  // of `fixed`
  // As a wei or peng of a pair of which the hand holds two lays it out anew: the pair laid, the rest of the kinds of
  // three or more as kans and tis, the pair's kind not among them.
  bool relaidMade = false;
  bool relaidTaken = false;  // false for a hand that the layout does not take (strays, or a kind past four copies)
  CardCounts held;           // all its cards
  Melds relaid;              // its tis and then its kans, each lowest first
  CardCounts relaidLoose;    // the rest, the pair among them
  FixedPart relaidPart;      // of `relaid`
  // Of the hand's laid melds, once the plain entry's splits are read for a pair laid.
  bool laidPartMade = false;
  FixedPart laidPart;
  // Those of the plain entry's search of the hand, if it has searched it.
  const FirstSplits* plainFirst = nullptr;
  // The grouping of the last attempt's answer, left unbuilt, and the fixed melds that it was kept beside where the
  // attempt's own do not outlive it.
  KeptGrouping kept;
  Melds keptFixed;
};

namespace {

// One attempt to win with a card, by one entry.
class WildSearch {
 public:
  // The answer is kept in `into`, if given, written over what it held; see `finishInPlace`.
  // `setUp`, if given, is the hand's that every attempt is made on, and must outlive the attempt.
  WildSearch(int card, PLAYTYPE playType, bool selfDrawn, const __KKFANXINGDATA__& turned, const KKRULECONFIGE& config,
             WinResult* into = nullptr, EntrySetUp* setUp = nullptr)
      : card_(card), playType_(playType), selfDrawn_(selfDrawn), turned_(turned), config_(config), setUp_(setUp) {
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
    if (!useTing && setUp_ != nullptr && !movesHandCards(entry)) {
      attemptHandKept(hand, entry);
      return;
    }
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

  // As `attempt` for an entry that leaves the hand as it is, on the set-up.
  void attemptHandKept(const Melds& hand, EnterType entry) {
    EntrySetUp& setUp = splitSetUp(hand);
    Melds placed;
    placeEntry(card_, entry, placed, *placedLaid_, false);
    const bool joinsHand = !makesMeld(entry) && !(entry == EnterType::kWildDrawn && card_ == kWildCard);
    CardCounts loose = setUp.loose;
    if (joinsHand) loose.add(card_);
    weighLoose(loose, setUp.fixed);
  }

  // The set-up's fixed and loose cards of the hand, made if they are not yet.
  EntrySetUp& splitSetUp(const Melds& hand) {
    EntrySetUp& setUp = *setUp_;
    if (!setUp.split) makeSplitSetUp(hand);
    return setUp;
  }
  [[gnu::noinline]] void makeSplitSetUp(const Melds& hand) {
    EntrySetUp& setUp = *setUp_;
    setUp.split = true;
    // Written over the melds of the hand before, whose lists keep their storage.
    std::size_t fixed = 0;
    for (const CardsType& meld : hand) {
      if (!isFixed(meld)) continue;
      if (fixed == setUp.fixed.size()) setUp.fixed.emplace_back();
      copyMeld(setUp.fixed[fixed++], meld);
    }
    if (setUp.fixed.size() != fixed)
      setUp.fixed.erase(setUp.fixed.begin() + static_cast<std::ptrdiff_t>(fixed), setUp.fixed.end());
    setUp.loose = {};
    for (const CardsType& meld : hand) {
      if (isFixed(meld)) continue;
      for (int card : meld.cards) setUp.loose.add(card);
    }
    setUp.fixedPart = partOf(setUp.fixed);
  }

  // The set-up's layout of the hand with a pair laid, made if it is not yet.
  const EntrySetUp& relaidSetUp(const Melds& hand) {
    if (!setUp_->relaidMade) makeRelaidSetUp(hand);
    return *setUp_;
  }
  [[gnu::noinline]] void makeRelaidSetUp(const Melds& hand) {
    EntrySetUp& setUp = *setUp_;
    setUp.relaidMade = true;
    setUp.held = CardCounts(hand);
    const std::uint64_t word = setUp.held.word();
    setUp.relaidTaken = setUp.held.strays() == 0 && ((word >> 2) & (word | (word >> 1)) & CardCounts::kLowBits) == 0;
    if (!setUp.relaidTaken) return;
    CardCounts loose = setUp.held;
    const std::uint64_t kinds = ~CardCounts::unitOf(CardCounts::kWildSlot);
    const std::uint64_t fours = loose.fourOrMore() & kinds;
    // As `addKinds` would make them, over the melds of the hand before.
    std::size_t relaid = 0;
    const auto addOver = [&](std::uint64_t units, int copies, CardType small) {
      for (; units != 0; units &= units - 1) {
        const int card = kCardKinds[static_cast<std::size_t>(std::countr_zero(units) / CardCounts::kBits)];
        if (relaid == setUp.relaid.size()) setUp.relaid.emplace_back();
        CardsType& meld = setUp.relaid[relaid++];
        meld.type = typeInSizeOf(card, small);
        meld.cards.assign(static_cast<std::size_t>(copies), card);
        meld.takeCard = 0;
        meld.selfMade = false;
        meld.sourceTag = -1;
        meld.huXi = 0;
        meld.wildSubstitutes.clear();
      }
    };
    addOver(fours, 4, CardType::kSmallTi);
    addOver(loose.threesOrMore() & ~fours, 3, CardType::kSmallKan);
    if (setUp.relaid.size() != relaid)
      setUp.relaid.erase(setUp.relaid.begin() + static_cast<std::ptrdiff_t>(relaid), setUp.relaid.end());
    loose.removeThreesAndFours();
    setUp.relaidLoose = loose;
    setUp.relaidPart = partOf(setUp.relaid);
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
    const CardType small = entry == EnterType::kWei ? CardType::kSmallWei : CardType::kSmallPeng;
    // With two of the card, the layout of the rest is the same for every such card: the kinds of three or more
    // copies are the hand's own.
    if (setUp_ != nullptr && relaidSetUp(hand).held.of(card_) == 2) {
      const EntrySetUp& setUp = *setUp_;
      if (!setUp.relaidTaken) return false;
      placedLaid_->emplace_back(CardIds(3, card_), typeInSizeOf(card_, small));
      CardCounts loose = setUp.relaidLoose;
      loose.take(2 * CardCounts::unitOf(CardCounts::slotOf(card_)), 2);
      // The plain entry's splits are of the hand's own loose cards.
      weighLoose(loose, setUp.relaid, selfDrawn_ && setUp.plainFirst != nullptr ? &splitSetUp(hand) : nullptr);
      return true;
    }
    CardCounts loose(hand);
    // Past four copies of a kind, or with ids that are no cards, the layout takes other groups.
    const std::uint64_t word = loose.word();
    if (loose.strays() > 0 || ((word >> 2) & (word | (word >> 1)) & CardCounts::kLowBits) != 0) return false;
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

  // As `weighSplits` for a pair of the card laid, where the count search would weigh the loose cards: where the plain
  // entry's search kept the first split of the hand's loose cards with the card, at the stage of the kans as the hand
  // holds them, and that split holds the card's three as a kan. Every split of the loose cards less the pair is one of
  // those with the card less that three, in the same order, and weighs as much beside the pair laid, with the same
  // shape, as the split with the three does beside the fixed melds, if the laid three counts what the kan does. The
  // heaviest of the loose cards reaches no more than that of the cards with the card, and the first split of these
  // that reaches its ratio is one of the loose cards and the three: it is the first of the loose cards to reach it.
  // False where the search has no such split, with nothing done.
  [[gnu::noinline]] bool weighPlainFirstLessKan(const CardCounts& loose, const EntrySetUp& setUp) {
    const FirstSplits* first = setUp.plainFirst;
    if (first == nullptr || !first->searched || !byHuXiAlone_ || !selfDrawn_ || !fixedOwnDrawnWeights(playType_) ||
        loose.inSlot(CardCounts::kWildSlot) < kWildsForCounts) {
      return false;
    }
    const int slot = CardCounts::slotOf(card_);
    if (slot >= std::ssize(kCardKinds) || (first->kept >> slot & 1) == 0) return false;
    // The layout of the rest is the hand's own.
    if (setUp.relaidLoose.word() != setUp.loose.word() || setUp.relaid.size() != setUp.fixed.size()) return false;
    const std::ptrdiff_t groupsWanted = kDoors - std::ssize(setUp.relaid) - std::ssize(laid());
    if (!fitsGroups(loose.size(), groupsWanted)) return false;
    // The laid melds are the hand's and the three of the pair.
    if (!setUp.laidPartMade) layLaidPart();
    const FixedPart part =
        setUp.relaidPart + setUp.laidPart + FixedPart{.melds = 1, .huXi = getAccrualByCardType(laid().back())};
    assert(part.huXi == partBeside(setUp.relaid).huXi && part.melds == partBeside(setUp.relaid).melds);
    const SplitShape shape = shapeOf(part, loose.size(), groupsWanted);
    if (shape.twos != first->shape.twos || shape.foursLessTwos != first->shape.foursLessTwos) return false;
    const auto at = static_cast<std::size_t>(slot);
    const std::array<const SplitGroup*, 16>& withCard = first->groups[at];
    const std::size_t count = first->counts[at];
    if (std::cmp_not_equal(count, groupsWanted + 1)) return false;
    const std::uint64_t three = 3 * CardCounts::unitOf(slot);
    const auto kan = std::find_if(withCard.begin(), withCard.begin() + static_cast<std::ptrdiff_t>(count),
                                  [&](const SplitGroup* group) { return group->units == three; });
    if (kan == withCard.begin() + static_cast<std::ptrdiff_t>(count)) return false;
    if (part.huXi != first->partHuXi + mostOwnDrawnHuXi()[(*kan)->id]) return false;
    std::array<const SplitGroup*, 16> groups;  // each written before it is read
    const auto end = std::copy(withCard.begin(), kan, groups.begin());
    std::copy(kan + 1, withCard.begin() + static_cast<std::ptrdiff_t>(count), end);
    const auto split = std::span(groups.data(), count - 1);
    weighCountSplit(split, setUp.relaid.size(), part, [&]() -> const Melds& { return setUp.relaid; });
    return true;
  }

  // The part of the laid melds but the last, the three of the pair, which the set-up keeps for the hand.
  [[gnu::noinline]] void layLaidPart() {
    FixedPart& part = setUp_->laidPart;
    part = partOf(laid());
    --part.melds;
    part.huXi -= getAccrualByCardType(laid().back());
    setUp_->laidPartMade = true;
  }

  // For a pair of the card laid, as `weighPlainFirstLessKan`: whether the loose cards of its layout less the pair,
  // beside the fixed melds with the kan of `kan` raised, of `part`, can make no split better than the best so far. Each
  // such split, with the card's three, is one of the hand's loose cards less a wild card with the card beside the
  // hand's fixed melds with that kan raised, of the same shape, and counts no less there if the laid three counts no
  // more than the three as a kan: the plain entry's search of that stage knows the most that those count.
  [[gnu::noinline]] bool raisedCannotDoBetter(const EntrySetUp& setUp, int kan, const FixedPart& part, int cards,
                                              std::ptrdiff_t groups) const {
    const FirstSplits* first = setUp.plainFirst;
    if (first == nullptr || !byHuXiAlone_ || !selfDrawn_ || !fixedOwnDrawnWeights(playType_)) return false;
    const int slot = CardCounts::slotOf(card_);
    if (slot >= std::ssize(kCardKinds)) return false;
    if (setUp.relaidLoose.word() != setUp.loose.word() || setUp.relaid.size() != setUp.fixed.size()) return false;
    const auto raised =
        std::find_if(first->raised.begin(), first->raised.begin() + static_cast<std::ptrdiff_t>(first->raisedCount),
                     [&](const FirstSplits::Raised& stage) { return stage.kan == kan; });
    if (raised == first->raised.begin() + static_cast<std::ptrdiff_t>(first->raisedCount) || !raised->searched)
      return false;
    const SplitShape shape = shapeOf(part, cards, groups);
    if (shape.twos != raised->shape.twos || shape.foursLessTwos != raised->shape.foursLessTwos) return false;
    if (part.huXi > raised->partHuXi + mostOwnDrawnHuXi()[kanGroups()[static_cast<std::size_t>(slot)]]) return false;
    const int most = raised->heaviest[static_cast<std::size_t>(slot)];
    if (most == WildCompletions::kNone || raised->partHuXi + most < kLeastHuXi) return true;
    return !isBetter(ratioOfHuXi(raised->partHuXi + most));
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
    if (setUp_ != nullptr) {
      // The kan is a fixed meld: the loose cards are the hand's.
      for (auto meld = hand.begin(); meld != hand.end(); ++meld) {
        if (meld != kan && isFixed(*meld)) fixed.push_back(*meld);
      }
      weighLoose(splitSetUp(hand).loose, fixed);
      return true;
    }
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

  // The splits of the loose cards beside the fixed melds, and with each kan raised by a wild card. With `lessKan`, the
  // loose cards are those of its layout less a pair of the card, laid (see `weighPlainFirstLessKan`).
  void weighLoose(const CardCounts& loose, const Melds& fixed, const EntrySetUp* lessKan = nullptr) {
    if (refusesWild(loose)) return;
    if (lessKan == nullptr || !weighPlainFirstLessKan(loose, *lessKan)) weighSplits(loose, fixed);
    if (loose.of(kWildCard) > 0) weighKansRaisedByWild(loose, fixed, lessKan);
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
  static void buildKept(KeptGrouping& kept, Melds& melds) { build(kept.arranged(), melds); }
  // An attempt on the set-up, whose answer's hand is left unbuilt in the set-up's kept grouping: see `keptUnbuilt`.
  void keepUnbuiltInSetUp() { unbuilt_ = &setUp_->kept; }
  // Whether the answer won and its hand was left unbuilt.
  bool keptUnbuilt() const { return best_->won && keptUnbuilt_; }

  // `part` is that of the fixed and the laid melds.
  void weighSplitAt(std::span<const SplitGroup* const> split, const Melds& fixed, const FixedPart& part,
                    const SplitKey& key) {
    key_ = &key;
    weighSplitIfRich(split, fixed, part);
    key_ = &kNoKey;
  }
  // Takes over the best split so far, of the ratio and the key, kept without a search into the answer and the kept
  // grouping that `beginPlain` was given, with how the card was won.
  void adoptKept(int ratio, const SplitKey& key, KKWangbaHuType wildWin) {
    bestRatio_ = ratio;
    bestKey_ = key;
    best_->won = true;
    best_->wildWin = wildWin;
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
  // With `lessKan`, as `weighLoose`: a kan raised is not weighed where the plain entry's search tells that it cannot
  // do better (see `raisedCannotDoBetter`).
  void weighKansRaisedByWild(CardCounts loose, const Melds& fixed, const EntrySetUp* lessKan = nullptr) {
    loose.remove(kWildCard, 1);
    const std::ptrdiff_t groupsWanted = kDoors - std::ssize(fixed) - std::ssize(laid());
    if (!fitsGroups(loose.size(), groupsWanted)) return;
    std::optional<FixedPart> unraised;
    for (std::size_t i = 0; i < fixed.size(); ++i) {
      if (!raisable(fixed[i])) continue;
      if (fixed[i].cards.size() != 3) {
        weighSplits(loose, raiseKan(fixed, i));
        continue;
      }
      if (!unraised) unraised = partBeside(fixed);
      FixedPart part = *unraised;
      part.huXi += huXiOfType(typeInSizeOf(fixed[i].cards[0], CardType::kSmallTi)) - huXiOfType(fixed[i].type);
      ++part.fours;
      if (lessKan != nullptr && raisedCannotDoBetter(*lessKan, fixed[i].cards[0], part, loose.size(), groupsWanted))
        continue;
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
    weighSplitsBeside(loose, fixed.size(), partBeside(fixed), [&]() -> const Melds& { return fixed; });
  }

  // The part of the fixed and the laid melds, that of fixed melds of the set-up as it has it.
  [[gnu::always_inline]] FixedPart partBeside(const Melds& fixed) const {
    if (setUp_ != nullptr) {
      if (&fixed == &setUp_->fixed) return setUp_->fixedPart + partOf(laid());
      if (&fixed == &setUp_->relaid) return setUp_->relaidPart + partOf(laid());
    }
    return fixedPartOf(fixed, laid());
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
    std::array<const SplitGroup*, 16> groups;  // `first` writes as many as it counts
    const std::size_t count = splits.first(-1, leastHuXiOfRatio(ratio) - part.huXi, groups);
    const auto split = std::span(groups.data(), count);
    if (card_ != kWildCard) {
      weighCountSplit(split, fixedCount, part, fixedMelds);
    } else if (mayWeigh(split, fixedCount, part)) {
      weighSplit(split, fixedMelds(), part);
    }
  }

  // As `weighSplit` of a split that the count search found, on the player's own draw where the hu-xi alone makes the
  // ratio, for a card that is no wild card: each group's first reading is one of its richest, which `weighSplit`
  // chooses, so the split counts what the groups' sums add up to (see `CountGroup` and `CountSum`). The split has the
  // shape that wins beside the fixed and the laid melds of `part`, if it has as many groups as they leave. A grouping
  // that is kept unbuilt is written where it is kept.
  template <class FixedMelds>
  void weighCountSplit(std::span<const SplitGroup* const> split, std::size_t fixedCount, const FixedPart& part,
                       FixedMelds&& fixedMelds) {
    if (split.size() + fixedCount + laid().size() != kDoors) return;
    assert(hasCountShape(split, part));
    const auto& sums = countSums();
    std::uint32_t counts = 0;
    std::uint64_t marks = 0;
    for (const SplitGroup* group : split) {
      const CountSum& sum = sums[static_cast<std::size_t>(group->id)];
      counts += sum.counts;
      marks |= sum.marks;
    }
    const int huXi = part.huXi + static_cast<int>(counts & CountSum::kHuXiMask);
    if (huXi < kLeastHuXi || (playType_ != PLAYTYPE::kYongzhou && refusesCountPair(split, playType_, *known_))) return;
    const int ratio = ratioOfHuXi(huXi);
    if (!isBetter(ratio)) return;
    const int slot = CardCounts::slotOf(card_);
    wildWin_ = slot == CardCounts::kStraySlot ? KKWangbaHuType::kNone
                                              : CountSum::wildWinOf(marks, static_cast<std::size_t>(slot));
    // The groups without wild cards in the order of the split, then those with them from last to first.
    const auto arrange = [&](Grouping& grouping) {
      const auto& table = countGroups();
      const std::size_t size = split.size();
      std::size_t plain = 0;
      std::size_t wild = size;
      for (const SplitGroup* group : split) {
        const CountGroup& facts = table[static_cast<std::size_t>(group->id)];
        const std::size_t at = facts.wild ? --wild : plain++;
        grouping.groups[at] = group;
        grouping.readings[at] = facts.reading;
        grouping.types[at] = facts.type;
        grouping.huXi[at] = facts.huXi;
      }
      grouping.count = size;
      grouping.fixed = &fixedMelds();
    };
    if (unbuilt_ == nullptr) {
      Grouping grouping;
      arrange(grouping);
      keep(build(grouping, best_->hand), ratio);
      return;
    }
    KeptGrouping& kept = *unbuilt_;
    arrange(kept.grouping);
    kept.huXi = huXi;
    kept.groupsRed = static_cast<int>(counts >> CountSum::kRedShift);
    kept.inSplitOrder = false;
    keptUnbuiltAs(ratio);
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
  [[gnu::always_inline]] void keepGrouping(const Grouping& grouping, int ratio, int huXi) {
    if (unbuilt_ == nullptr) {
      keep(build(grouping, best_->hand), ratio);
      return;
    }
    unbuilt_->take(grouping, huXi);
    keptUnbuiltAs(ratio);
  }
  // The grouping left in `unbuilt_` is the answer's, of the ratio.
  [[gnu::always_inline]] void keptUnbuiltAs(int ratio) {
    // The fixed melds of a kan laid or raised are the attempt's own, which are gone by the time the hand is built.
    const Melds* fixed = unbuilt_->grouping.fixed;
    if (setUp_ != nullptr && unbuilt_ == &setUp_->kept && fixed != &setUp_->fixed && fixed != &setUp_->relaid)
      keepFixedInSetUp();
    keep(best_->hand, ratio);
    keptUnbuilt_ = true;
  }
  [[gnu::noinline]] void keepFixedInSetUp() {
    copyMelds(setUp_->keptFixed, *unbuilt_->grouping.fixed);
    unbuilt_->grouping.fixed = &setUp_->keptFixed;
  }

  [[gnu::always_inline]] void keep(const Melds& grouping, int ratio) {
    bestRatio_ = ratio;
    bestKey_ = *key_;
    best_->won = true;
    if (&grouping != &best_->hand) best_->hand = grouping;
    keptUnbuilt_ = false;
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
  EntrySetUp* setUp_;
  const SplitKey* key_ = &kNoKey;    // of the split being weighed
  KeptGrouping* unbuilt_ = nullptr;  // where the kept grouping is left unbuilt, if anywhere
  bool keptUnbuilt_ = false;         // whether the answer's hand is that grouping, unbuilt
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
  // The slots of the searches made.
  std::uint32_t made() const { return made_; }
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
  std::vector<Melds> raised;  // the fixed melds with each kan raised by a wild card, from the first on
  FirstSplits first;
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
  answers.first.searched = false;
  answers.first.kept = 0;
  answers.first.raisedCount = 0;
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

  answers.laidHuXi = getAccrualByEnterCards(laid);
  CardSearches searches;
  CountBests countBests;
  // The slots whose reading the count search wrote as it kept their split, and which no search has taken over.
  std::uint32_t countRead = 0;
  // What the laid melds bring, as the count search works it out for its stages.
  std::optional<FixedPart> laidPart;
  OwnDrawnStorage ownDrawn;  // see `ownDrawnWeights`
  // The splits of one card come in no order, so each says where it stands among them.
  const auto weighAll = [&](const CardCounts& cards, std::span<const Melds> fixings, int firstStage) {
    // Kans raised or not, the stages have as many melds; the card joins the cards.
    if (!fitsGroups(cards.size() + 1, kDoors - std::ssize(fixings.front()) - std::ssize(laid))) return;
    const std::ptrdiff_t groupsWanted = kDoors - std::ssize(fixings.front()) - std::ssize(laid);
    // The kinds of cards, where another copy fits: all but those whose field is full.
    std::uint32_t holes = (std::uint32_t{1} << kCardKinds.size()) - 1;
    const std::uint64_t word = cards.word();
    for (std::uint64_t full = word & (word >> 1) & (word >> 2) & CardCounts::kLowBits; full != 0; full &= full - 1) {
      holes &= ~(std::uint32_t{1} << (std::countr_zero(full) / CardCounts::kBits));
    }
    if (selfDrawn && cards.inSlot(CardCounts::kWildSlot) >= kWildsForCounts) {
      // On the player's own draw a split's best reading counts the most of each group, so the most that each card wins
      // with is found on the counts alone, and of the splits that reach its ratio only the first in the order of the
      // search, the one that the attempt keeps, is weighed, stage by stage: a later one only where it does better.
      // Out of line, so that the other searches do not set up its large frame.
      if (!laidPart) laidPart = partOf(laid);
      const auto weighStage = [&](std::size_t stage) __attribute__((noinline)) {
        const FixedPart part = partOf(fixings[stage]) + *laidPart;
        const SplitShape shape = shapeOf(part, cards.size() + 1, groupsWanted);
        if (shape.twos == 0) return;
        const WildCompletions completions(cards, holes, ownDrawnWeights(playType, known, ownDrawn), shape,
                                          fixedOwnDrawnWeights(playType));
        const auto heaviest = completions.heaviest();
        const int keyStage = firstStage + static_cast<int>(stage);
        const int partHuXi = part.huXi;
        // What is kept of the cards' bests so far, read and written here and left in `countBests` at the end.
        std::uint32_t keptBefore = countBests.kept;
        std::uint32_t wanted = 0;
        WildCompletions::HoleWeights least{};
        std::array<int, kCardKinds.size()> ratios;  // each written before it is read
        // The cards whose most reaches the least hu-xi; none for the cards without a split.
        std::uint32_t winning = 0;
        const int leastOfGroups = kLeastHuXi - partHuXi;
#pragma GCC unroll 24
        for (std::size_t at = 0; at < kCardKinds.size(); ++at) {
          winning |= std::uint32_t{heaviest[at] >= leastOfGroups} << at;
        }
        const auto& byHuXi = ratiosOfHuXiWithLeast();
        for (; winning != 0; winning &= winning - 1) {
          const auto at = static_cast<std::size_t>(std::countr_zero(winning));
          const int most = partHuXi + heaviest[at];
          const RatioOfHuXi of = most < kTabledHuXi
                                     ? byHuXi[static_cast<std::size_t>(most)]
                                     : RatioOfHuXi{ratioOfHuXi(most), leastHuXiOfRatio(ratioOfHuXi(most))};
          const int ratio = of.ratio;
          // A card that has won at an earlier stage takes only a split that does better; of equal ratios the first
          // split weighed is kept, and the stages come in order.
          if ((keptBefore >> at & 1) != 0 &&
              (ratio != countBests.bests[at].ratio ? ratio < countBests.bests[at].ratio
                                                   : countBests.bests[at].stage < keyStage)) {
            continue;
          }
          ratios[at] = ratio;
          least[at] = of.least - partHuXi;
          wanted |= std::uint32_t{1} << at;
        }
        // The splits of the hand's own stage are kept for the other entries' attempts.
        FirstSplits& first = answers.first;
        const bool keepsFirst = keyStage == 0;
        WildCompletions::HoleSplits othersSplits;  // each written before it is read
        WildCompletions::HoleCounts othersCounts;
        WildCompletions::HoleSplits& splits = keepsFirst ? first.groups : othersSplits;
        WildCompletions::HoleCounts& counts = keepsFirst ? first.counts : othersCounts;
        // It clears the counts first.
        completions.firstOfHoles(wanted, least, splits, counts);
        if (keepsFirst) {
          first.searched = true;
          first.partHuXi = partHuXi;
          first.shape = shape;
          first.kept = wanted;
        } else if (const auto raised = static_cast<std::size_t>(keyStage - 1); raised < first.raisedCount) {
          FirstSplits::Raised& kept = first.raised[raised];
          kept.searched = true;
          kept.partHuXi = partHuXi;
          kept.shape = shape;
          kept.heaviest = heaviest;
        }
        if (wanted == 0) return;
        const Melds& stageFixed = fixings[stage];
        // Of the cards that the wild cards of the fixed melds stand for, as `KeptGrouping::substitutedRed` counts them.
        int fixedRed = 0;
        for (const CardsType& meld : stageFixed)
          fixedRed += static_cast<int>(std::ranges::count_if(meld.wildSubstitutes, isRed));
        const int laidHuXi = answers.laidHuXi;
        const auto groups = static_cast<std::size_t>(groupsWanted);
        const auto& sums = countSums();
        KeptGrouping* const keptAt = answers.kept.data();
        WinResult* const winAt = wins.data();
        WildWins::PlainReading* const readingAt = answers.readings.data();
        CountBests::Best* const bestAt = countBests.bests.data();
        const bool anyPair = playType == PLAYTYPE::kYongzhou;
        std::uint32_t weighed = 0;
        std::uint32_t read = 0;
        for (; wanted != 0; wanted &= wanted - 1) {
          const auto at = static_cast<std::size_t>(std::countr_zero(wanted));
          // None of another size.
          if (counts[at] != groups) continue;
          weighed |= std::uint32_t{1} << at;
          const int ratio = ratios[at];
          const auto split = std::span(splits[at].data(), groups);
          if (ratio == 0 || (!anyPair && refusesCountPair(split, playType, known))) continue;
          const CountedSplit counted = keepCountSplit(split, stageFixed, part, at, sums, keptAt[at], winAt[at]);
          // Each group counts its most, so the split reaches the ratio's least.
          assert(ratioOfHuXi(counted.huXi) == ratio);
          read |= std::uint32_t{1} << at;
          bestAt[at] = {.ratio = ratio, .stage = keyStage};
          readingAt[at] = {.huXi = counted.huXi - laidHuXi, .substitutedRed = counted.red + fixedRed};
        }
        countBests.weighed |= weighed;
        countBests.kept = keptBefore | read;
        countRead |= read;
      };
      for (std::size_t stage = 0; stage < fixings.size(); ++stage) weighStage(stage);
      return;
    }
    // The searches below may keep other groupings than the count search's, and what those that they take over count
    // is written as the others are.
    // Most were kept beside the same fixed melds.
    const Melds* redOf = nullptr;
    int fixedRed = 0;
    for (std::uint32_t each = countRead; each != 0; each &= each - 1) {
      const auto slot = static_cast<std::size_t>(std::countr_zero(each));
      KeptGrouping& kept = answers.kept[slot];
      if (kept.grouping.fixed != redOf) {
        redOf = kept.grouping.fixed;
        fixedRed = kept.fixedRed();
      }
      kept.huXi = answers.readings[slot].huXi + answers.laidHuXi;
      kept.groupsRed = answers.readings[slot].substitutedRed - fixedRed;
    }
    countRead = 0;
    std::vector<FixedPart> parts;
    for (const Melds& melds : fixings) parts.push_back(fixedPartOf(melds, laid));
    const int mostFixedHuXi = std::ranges::max(parts, {}, &FixedPart::huXi).huXi;
    std::array<const SplitGroup*, 16> ordered{};
    // A split that no stage would weigh (see `weighSplitIfRich`) is neither sorted nor given a search; those that
    // cannot reach the least hu-xi are not even visited (see `leastOfHole` below).
    // Every split weighed has as many groups, so the key past them stays as it was made.
    SplitKey key{};
    const auto makeSearch = [&](std::size_t at) -> WildSearch& {
      WildSearch& search = searches.make(at, kCardKinds[at], playType, selfDrawn, turned, config, &wins[at]);
      search.beginPlain(known, laid, answers.kept[at]);
      return search;
    };
    // The card's search, or none for a split of another size.
    const auto weighSplit = [&](int hole, std::span<const SplitGroup* const> split) -> const WildSearch* {
      if (std::ssize(split) != groupsWanted) return nullptr;
      const auto at = static_cast<std::size_t>(hole);
      WildSearch* search = searches.find(at);
      if (search == nullptr) search = &makeSearch(at);
      const auto sorted = sortById(split, ordered, key);
      for (std::size_t stage = 0; stage < fixings.size(); ++stage) {
        key[0] = firstStage + static_cast<int>(stage);
        search->weighSplitAt(sorted, fixings[stage], parts[stage], key);
      }
      return search;
    };
    // The cards that the count search weighed are given their searches, which take over what it kept.
    const auto takeOverCounts = [&]() __attribute__((noinline)) {
      for (std::uint32_t weighed = countBests.weighed; weighed != 0; weighed &= weighed - 1) {
        const auto at = static_cast<std::size_t>(std::countr_zero(weighed));
        if (searches.find(at) != nullptr) continue;
        const KKWangbaHuType wildWin = wins[at].wildWin;
        WildSearch& search = makeSearch(at);
        if ((countBests.kept >> at & 1) != 0) {
          const CountBests::Best& best = countBests.bests[at];
          search.adoptKept(best.ratio, keyOf(answers.kept[at].arranged(), best.stage), wildWin);
        }
      }
    };
    if (countBests.weighed != 0) takeOverCounts();
    // Once a card has won, only the splits that can do as well are visited for it.
    std::array<int, CardCounts::kWildSlot + 1> leastOfHole{};
    for (std::size_t hole = 0; hole < kCardKinds.size(); ++hole) {
      if (const WildSearch* search = searches.find(hole)) leastOfHole[hole] = search->leastHuXiToKeep() - mostFixedHuXi;
    }
    const SplitWeights weights{mostHuXi(), kLeastHuXi - mostFixedHuXi, leastOfHole.data()};
    forEachCompletion(cards, SplitRules::kWild, holes, weights,
                      [&](int hole, std::span<const SplitGroup* const> split) {
                        if (const WildSearch* search = weighSplit(hole, split))
                          leastOfHole[hole] = search->leastHuXiToKeep() - mostFixedHuXi;
                      });
  };
  weighAll(loose, std::span(&fixed, 1), 0);
  if (loose.of(kWildCard) > 0) {
    CardCounts lessOne = loose;
    lessOne.remove(kWildCard, 1);
    // Written over the fixed melds raised for the hands before, whose storage they keep.
    std::vector<Melds>& raised = answers.raised;
    std::size_t count = 0;
    for (std::size_t i = 0; i < fixed.size(); ++i) {
      if (!raisable(fixed[i])) continue;
      if (count == raised.size()) raised.emplace_back();
      if (count < FirstSplits::kRaisedKept) {
        answers.first.raised[count] = {.kan = fixed[i].cards[0]};
        answers.first.raisedCount = count + 1;
      }
      raiseKanInto(fixed, i, raised[count++]);
    }
    if (count != 0) weighAll(lessOne, std::span(raised.data(), count), 1);
  }
  // A card wins by the split that the count search kept, or by its search.
  answers.unbuilt = countBests.kept;
  for (std::uint32_t made = searches.made(); made != 0; made &= made - 1) {
    const auto slot = static_cast<std::size_t>(std::countr_zero(made));
    answers.unbuilt |= std::uint32_t{wins[slot].won} << slot;
  }
  for (std::size_t slot = 0; slot < wins.size(); ++slot) assert(wins[slot].won == ((answers.unbuilt >> slot & 1) != 0));
  // What the scoring of each win reads, once: most are scored.
  for (std::uint32_t won = answers.unbuilt & ~countRead; won != 0; won &= won - 1) {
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

// And of the other entries' set-ups.
std::vector<std::unique_ptr<EntrySetUp>>& spareSetUps() {
  thread_local std::vector<std::unique_ptr<EntrySetUp>> spare;
  return spare;
}

// One of them, made empty.
[[gnu::noinline]] std::unique_ptr<EntrySetUp> spareSetUp() {
  auto& spare = spareSetUps();
  if (spare.empty()) return std::make_unique<EntrySetUp>();
  std::unique_ptr<EntrySetUp> setUp = std::move(spare.back());
  spare.pop_back();
  setUp->split = false;
  setUp->relaidMade = false;
  setUp->laidPartMade = false;
  return setUp;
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
  if (setUp_) spareSetUps().push_back(std::move(setUp_));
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
  if (plainFound_) {
    buildPlainWin(*plain_, static_cast<std::size_t>(CardCounts::slotOf(card)));
  } else {
    otherHand();
  }
  return found;
}

WildWins::OtherReading WildWins::otherReading() const {
  const KeptGrouping& kept = setUp_->kept;
  return {.huXi = kept.huXi, .substitutedRed = kept.substitutedRed()};
}

const Melds& WildWins::otherHand() {
  if (otherUnbuilt_) {
    otherUnbuilt_ = false;
    WildSearch::buildKept(setUp_->kept, other_.hand);
  }
  return other_.hand;
}

const WinResult& WildWins::findUnbuilt(int card, EnterType entry) {
  const int slot = CardCounts::slotOf(card);
  plainFound_ = false;
  otherUnbuilt_ = false;
  if (slot >= std::ssize(kCardKinds)) return other_ = yzJudgeIsCanWin(card, hand_, laid_, entry, playType_, selfDrawn_);
  if (entry == EnterType::kPlain) return plain(slot);
  const __KKFANXINGDATA__ turned;
  const KKRULECONFIGE config;
  if (!setUp_) setUp_ = spareSetUp();
  // A wei or peng of a pair on the player's own draw reads the plain search's splits, which the waiting list asks for
  // every card there.
  if (!plain_ && selfDrawn_ && (entry == EnterType::kWei || entry == EnterType::kPeng)) {
    plain(slot);
    plainFound_ = false;
  }
  setUp_->plainFirst = plain_ ? &plain_->first : nullptr;
  WildSearch search(card, playType_, selfDrawn_, turned, config, &other_, setUp_.get());
  search.keepUnbuiltInSetUp();
  // The answer's laid melds are where the search placed them; its winning cards are left to `of`.
  search.attempt(hand_, laid_, entry, false);
  otherUnbuilt_ = search.keptUnbuilt();
  if (!other_ && isDeclinableEntry(entry)) return plain(slot);
  return other_;
}

}  // namespace quorvel::CardsUtil
