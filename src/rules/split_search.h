#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>

#include "rules/meld.h"

namespace quorvel {

namespace counts_detail {

constexpr int slotOf(int card) {
  if (card >= 101 && card <= 110) return card - 101;
  if (card >= 201 && card <= 210) return card - 191;
  return card == kWildCard ? 20 : 21;
}
// Ids below this are looked up in the table of units; the others are counted card by card.
inline constexpr int kTableIds = 512;
static_assert(kWildCard < kTableIds);
// The unit of each id below kTableIds; nothing for the ids that are no cards.
inline constexpr auto kUnits = [] {
  std::array<std::uint64_t, kTableIds> units{};
  for (std::size_t i = 0; i < units.size(); ++i) {
    const int slot = slotOf(static_cast<int>(i));
    if (slot <= 20) units[i] = std::uint64_t{1} << (3 * slot);
  }
  return units;
}();
// Adds the units of the cards to `word`, and their bits to `ids`: an id with a bit above the table's range is left
// out of the sum and shows in `ids`.
inline void addUnits(const CardIds& cards, std::uint64_t& word, unsigned& ids) {
  for (int card : cards) {
    const auto id = static_cast<unsigned>(card);
    ids |= id;
    word += kUnits[id & (kTableIds - 1)];
  }
}
// Every other field of the width.
constexpr std::uint64_t everyOther(int bits) {
  std::uint64_t mask = 0;
  for (int at = 0; at < 64; at += 2 * bits) mask |= ((std::uint64_t{1} << bits) - 1) << at;
  return mask;
}
// The sum of the three-bit fields of a word. Fields are added in pairs into six bits, those in pairs into twelve,
// and those below the top one by a multiplication, whose field at bit 48 gathers them; the sum stays far below 4096.
constexpr int fieldSum(std::uint64_t word) {
  constexpr std::uint64_t kEvenThrees = everyOther(3);
  constexpr std::uint64_t kEvenSixes = everyOther(6);
  constexpr std::uint64_t kGather = 0x0001001001001001ull;
  const std::uint64_t pairs = (word & kEvenThrees) + ((word >> 3) & kEvenThrees);
  const std::uint64_t quads = (pairs & kEvenSixes) + ((pairs >> 6) & kEvenSixes);
  return static_cast<int>(((quads * kGather) >> 48 & 0xFFF) + (quads >> 60));
}

}  // namespace counts_detail

// How many copies of each card a hand holds, three bits a kind in one word, so that taking a group of cards is one
// subtraction. Searching on counts needs no allocation, and most hands are refused here before any list is built.
class CardCounts {
 public:
  CardCounts() = default;
  explicit CardCounts(const CardIds& cards) {
    std::uint64_t word = 0;
    unsigned ids = 0;
    counts_detail::addUnits(cards, word, ids);
    if (settle(word, ids, static_cast<int>(cards.size()))) return;
    for (int card : cards) add(card);
  }
  explicit CardCounts(const Melds& melds) {
    std::uint64_t word = 0;
    unsigned ids = 0;
    int size = 0;
    for (const CardsType& meld : melds) {
      size += static_cast<int>(meld.cards.size());
      counts_detail::addUnits(meld.cards, word, ids);
    }
    if (settle(word, ids, size)) return;
    for (const CardsType& meld : melds) {
      for (int card : meld.cards) add(card);
    }
  }

  // Ids that are no cards share one slot and belong to no group.
  static constexpr int kWildSlot = 20;
  static constexpr int kStraySlot = 21;
  static_assert(counts_detail::slotOf(kWildCard) == kWildSlot && counts_detail::slotOf(0) == kStraySlot);
  static constexpr int slotOf(int card) { return counts_detail::slotOf(card); }

  static constexpr int kBits = 3;
  static constexpr std::uint64_t kField = (1 << kBits) - 1;
  static constexpr int kMostCopies = static_cast<int>(kField);
  // The lowest bit of each field.
  static constexpr std::uint64_t kLowBits = [] {
    std::uint64_t bits = 0;
    for (int slot = 0; slot <= kWildSlot; ++slot) bits |= std::uint64_t{1} << (kBits * slot);
    return bits;
  }();
  static constexpr std::uint64_t unitOf(int slot) { return std::uint64_t{1} << (kBits * slot); }

  int size() const { return size_; }
  int inSlot(int slot) const {
    return slot == kStraySlot ? strays_ : static_cast<int>((word_ >> (kBits * slot)) & kField);
  }
  int of(int card) const { return inSlot(slotOf(card)); }

  void addToSlot(int slot, int copies) {
    size_ += copies;
    // More copies than a field holds make no sense in any hand; they can join no group.
    const int now = inSlot(slot) + copies;
    if (slot == kStraySlot || now > kMostCopies) {
      strays_ += slot == kStraySlot ? copies : now;
      if (slot != kStraySlot) word_ &= ~(kField << (kBits * slot));
      return;
    }
    word_ = (word_ & ~(kField << (kBits * slot))) | (static_cast<std::uint64_t>(now) << (kBits * slot));
  }
  void add(int card, int copies) { addToSlot(slotOf(card), copies); }
  void add(int card) {
    const int slot = slotOf(card);
    if (slot != kStraySlot && ((word_ >> (kBits * slot)) & kField) < kField) {
      word_ += unitOf(slot);
      ++size_;
    } else {
      addToSlot(slot, 1);
    }
  }
  // As many of them as there are.
  void remove(int card, int copies) { add(card, -std::min(copies, of(card))); }

  // The counts of the cards, without the strays.
  std::uint64_t word() const { return word_; }
  int strays() const { return strays_; }
  // Whether the cards of a group, given as the sum of their slots' units, are all there.
  static bool holds(std::uint64_t word, std::uint64_t group) {
    // A field that runs short borrows from the bit above it.
    return ((word ^ group ^ (word - group)) & (kLowBits << kBits)) == 0;
  }
  bool holds(std::uint64_t group) const { return holds(word_, group); }
  // Takes the cards of a group if they are all there.
  bool take(std::uint64_t group, int cards) {
    if (!holds(group)) return false;
    word_ -= group;
    size_ -= cards;
    return true;
  }
  void putBack(std::uint64_t group, int cards) {
    word_ += group;
    size_ += cards;
  }
  // The lowest bit of the field of each kind of card (not the wild slot) that holds three copies or more.
  std::uint64_t threesOrMore() const { return ((word_ >> 2) | ((word_ >> 1) & word_)) & kLowBits & ~unitOf(kWildSlot); }
  // Takes out each kind's three or four of a kind, four of the kinds that hold more.
  void removeThreesAndFours() {
    const std::uint64_t threes = threesOrMore();
    if (threes == 0) return;
    const std::uint64_t fours = threes & (word_ >> 2);
    const std::uint64_t onlyThree = threes & ~fours;
    // A field of three is emptied; one of four or more loses its top bit, which is four.
    const std::uint64_t taken = (onlyThree * kField) | (fours << 2);
    word_ &= ~taken;
    size_ -= counts_detail::fieldSum(taken & ~(onlyThree << 2));
  }
  // The lowest bit of the field of each slot that holds four copies or more.
  std::uint64_t fourOrMore() const { return (word_ >> 2) & kLowBits; }
  // The lowest slot from `slot` on that holds a card; past the wild slot if none does.
  int firstHeldFrom(int slot) const {
    const std::uint64_t held = (word_ | (word_ >> 1) | (word_ >> 2)) & kLowBits & (~std::uint64_t{0} << (kBits * slot));
    return held == 0 ? kStraySlot : std::countr_zero(held) / kBits;
  }

 private:
  // Takes the sum of the cards' units as their counts if it is exact. An id that is no card adds nothing, and a field
  // that runs over carries into the next and loses seven: either leaves the fields' sum short of the cards. An id
  // outside the table shows in the bits of `ids`.
  bool settle(std::uint64_t word, unsigned ids, int size) {
    if (ids >= static_cast<unsigned>(counts_detail::kTableIds) || counts_detail::fieldSum(word) != size) return false;
    word_ = word;
    size_ = size;
    return true;
  }

  std::uint64_t word_ = 0;
  int strays_ = 0;
  int size_ = 0;
};

// Which groups a hand may be split into. Each kind also allows one group of two cards.
enum class SplitRules {
  kOrdinary,  // three of a kind, twists, runs and 2-7-10; a pair
  kWith1510,
  kCrook,  // no twists; the two may be part of a sentence
  kWild,   // wild cards fill any gap
};

// A group that a split may hold, as the search's table gives it.
struct SplitGroup {
  std::array<int, 4> cards{};
  std::uint64_t units = 0;  // the sum of its cards' slot units
  int size = 0;
  int id = 0;  // its place among the groups of its rules, below kSplitGroupIds
};

inline constexpr int kSplitGroupIds = (CardCounts::kStraySlot + 1) * 16;

// What each group weighs, by its id, and the least that the groups of a split must weigh together: `least`, and for
// the splits that complete a hole, as much as `leastOfHole` gives for its slot if that is more. The visitor may raise
// the latter as it learns what is worth visiting.
struct SplitWeights {
  std::span<const int, kSplitGroupIds> of;
  int least = 0;
  const int* leastOfHole = nullptr;  // by slot, up to the wild slot
};

namespace split_detail {

// The groups that can start with one card when no lower card is left, in the order in which they are tried.
struct Candidates {
  std::array<SplitGroup, 16> groups{};
  int count = 0;
};
// By the slot of the lowest card.
using CandidateTable = std::array<Candidates, CardCounts::kStraySlot + 1>;

const CandidateTable& tableOf(SplitRules rules);
using CompletionVisit = void (*)(void* context, int hole, std::span<const SplitGroup* const> groups);
void forEachCompletion(const CardCounts& cards, SplitRules rules, std::uint32_t holes, const SplitWeights& weights,
                       CompletionVisit visit, void* context);
// A necessary test: every single card is in some group that the cards hold whole.
bool everyCardHasAGroup(const CardCounts& cards, SplitRules rules);
// A bit for each group of the table's slot whose cards are all there, of two cards only if a pair may come.
std::uint32_t heldGroups(const CardCounts& cards, SplitRules rules, int slot, bool twoAllowed);

// Whether so many cards, with so many wild cards among them, can make groups of three, at most one of two if a pair
// may come, and fours of the wild table, each of which holds two wild cards: the count must match such groups modulo
// three.
inline constexpr auto kCountsModThree = [] {
  // By the fours there can be (up to two) and whether a pair may come.
  std::array<std::array<unsigned, 2>, 3> table{};
  for (int fours = 0; fours <= 2; ++fours) {
    for (int pairs = 0; pairs <= 1; ++pairs) {
      for (int fewerFours = 0; fewerFours <= fours; ++fewerFours) {
        for (int fewerPairs = 0; fewerPairs <= pairs; ++fewerPairs) {
          table[fours][pairs] |= 1u << ((4 * fewerFours + 2 * fewerPairs) % 3);
        }
      }
    }
  }
  return table;
}();
// The same for the counts of cards below 64, a bit each, by the wild cards up to those of a field and the hole's.
inline constexpr auto kCountsThatFit = [] {
  std::array<std::array<std::uint64_t, 2>, CardCounts::kMostCopies + 2> table{};
  for (std::size_t wilds = 0; wilds < table.size(); ++wilds) {
    for (int pairs = 0; pairs <= 1; ++pairs) {
      const unsigned fits = kCountsModThree[std::min(static_cast<int>(wilds) / 2, 2)][pairs];
      for (int cards = 0; cards < 64; ++cards) table[wilds][pairs] |= std::uint64_t{(fits >> (cards % 3)) & 1} << cards;
    }
  }
  return table;
}();
inline bool wildCountFits(int cards, int wilds, bool pairAllowed) {
  if (static_cast<unsigned>(cards) >= 64 || static_cast<unsigned>(wilds) >= kCountsThatFit.size()) {
    return (kCountsModThree[std::min(wilds / 2, 2)][pairAllowed] >> (cards % 3) & 1) != 0;
  }
  return (kCountsThatFit[static_cast<std::size_t>(wilds)][pairAllowed] >> cards & 1) != 0;
}

// `Visitor` gets the groups of each split and returns true to end the search. With `kWild`, the wild table's
// groups are searched and a count of cards that no such groups can make is cut short.
template <class Visitor, bool kWild = false>
class Search {
 public:
  Search(const CardCounts& cards, SplitRules rules, Visitor& visit)
      : cards_(cards), rules_(rules), table_(tableOf(rules)), visit_(visit) {}

  static constexpr int kMaxCards = 30;
  static bool fits(const CardCounts& cards) { return cards.size() <= kMaxCards && cards.strays() == 0; }

  bool run() { return fits(cards_) && everyCardHasAGroup(cards_, rules_) && search(0, 0, true); }
  // As `run`, for cards that fit the search and whose every card has a group.
  bool runTested() { return search(0, 0, true); }

 private:
  // Groups that start with the same card are taken in the order of the table, so no split comes up twice.
  bool search(int slot, int firstCandidate, bool twoAllowed) {
    if (cards_.size() == 0) return visit_(std::span<const SplitGroup* const>(chosen_.data(), depth_));
    if constexpr (kWild) {
      if (!wildCountFits(cards_.size(), cards_.inSlot(CardCounts::kWildSlot), twoAllowed)) return false;
    }
    const int lowest = cards_.firstHeldFrom(slot);
    if (lowest != slot) firstCandidate = 0;
    const Candidates& candidates = table_[lowest];
    // The wild table has many groups for each card, most of which the cards left cannot fill: those that they can
    // are found at once.
    if constexpr (kWild) {
      for (std::uint32_t held = heldGroups(cards_, rules_, lowest, twoAllowed) & (~std::uint32_t{0} << firstCandidate);
           held != 0; held &= held - 1) {
        const int i = std::countr_zero(held);
        const SplitGroup& group = candidates.groups[i];
        if (!cards_.take(group.units, group.size)) continue;
        chosen_[depth_++] = &group;
        if (search(lowest, i, twoAllowed && group.size != 2)) return true;
        --depth_;
        cards_.putBack(group.units, group.size);
      }
      return false;
    }
    for (int i = firstCandidate; i < candidates.count; ++i) {
      const SplitGroup& group = candidates.groups[i];
      if ((group.size == 2 && !twoAllowed) || !cards_.take(group.units, group.size)) continue;
      chosen_[depth_++] = &group;
      if (search(lowest, i, twoAllowed && group.size != 2)) return true;
      --depth_;
      cards_.putBack(group.units, group.size);
    }
    return false;
  }

  CardCounts cards_;
  SplitRules rules_;
  const CandidateTable& table_;
  Visitor& visit_;
  std::array<const SplitGroup*, kMaxCards / 2> chosen_;  // each written before it is read
  std::size_t depth_ = 0;
};

}  // namespace split_detail

// Calls `visit` with the groups (a span of pointers to `SplitGroup`) of every way to split all the cards; a visitor
// that returns true ends the search. The order is depth first, the lowest card starting the next group, and it
// decides which of two equal wins a player is shown. True if the visitor ended it.
template <class Visitor>
bool forEachSplit(const CardCounts& cards, SplitRules rules, Visitor&& visit) {
  return split_detail::Search<std::remove_reference_t<Visitor>>(cards, rules, visit).run();
}
// Calls `visit(hole, groups)` with every split of the cards and one more card of slot `hole`, for all the slots of the
// bits of `holes` in one search, the group of the added card among the groups. The splits of one hole come in no
// particular order, a split may come more than once, and the groups of one are not in the order of `forEachSplit`.
// Only the splits whose groups weigh as much as `weights` asks of their hole are visited.
template <class Visitor>
void forEachCompletion(const CardCounts& cards, SplitRules rules, std::uint32_t holes, const SplitWeights& weights,
                       Visitor&& visit) {
  using Plain = std::remove_reference_t<Visitor>;
  split_detail::forEachCompletion(
      cards, rules, holes, weights,
      [](void* context, int hole, std::span<const SplitGroup* const> groups) {
        (*static_cast<Plain*>(context))(hole, groups);
      },
      const_cast<void*>(static_cast<const void*>(&visit)));
}
// As `forEachSplit` with the wild rules, in the same order.
template <class Visitor>
bool forEachWildSplit(const CardCounts& cards, Visitor&& visit) {
  return split_detail::Search<std::remove_reference_t<Visitor>, true>(cards, SplitRules::kWild, visit).run();
}
// The shape that a split of the wild search must have: so many more groups of four than of two, and a bit for each
// count of groups of two (none or one) that it may hold.
struct SplitShape {
  int foursLessTwos = 0;
  unsigned twos = 0b11;
};

namespace split_detail {
struct CompletionTables;
struct WalkTails;
}  // namespace split_detail

// The heaviest splits of some cards with one more card of a hole, by the wild rules, each split weighing what its
// groups weigh: found on the counts of the cards left, each of which is weighed once, whichever way it was reached.
class WildCompletions {
 public:
  static constexpr int kNone = std::numeric_limits<int>::min() / 4;
  // By slot up to the wild card's, and a few more that fill whole blocks of the machine's wide words.
  using HoleWeights = std::array<int, 24>;
  // As the places keep them, a byte a hole in two of the machine's wide words, so that each group's weight is added to
  // all holes' in two steps: 0 for none, else the weight and one more than kMostWeight. A group must weigh from 0 to
  // kMostWeight; one that weighs kRefused or less leaves no split that counts, and the splits that hold it are none.
  struct KeptHoleWeights {
    using Word = std::uint8_t __attribute__((vector_size(16)));
    static constexpr std::size_t kLanes = 2 * sizeof(Word);
    Word low;
    Word high;
    std::uint8_t operator[](std::size_t hole) const {
      return hole < sizeof(Word) ? low[hole] : high[hole - sizeof(Word)];
    }
  };
  static constexpr int kMostWeight = 23;
  static constexpr int kRefused = -(1 << 14);

  // Only the holes of `holes`, kinds of cards of which the cards hold fewer than a field's most, are looked at.
  // `fixedWeights` if the weights lie in a table that stays as it is for as long as the program runs, which a later
  // search then need not compare with those that the places were kept with. Weights that the places cannot keep (see
  // KeptHoleWeights) are refused with std::invalid_argument.
  WildCompletions(const CardCounts& cards, std::uint32_t holes, std::span<const int, kSplitGroupIds> weights,
                  SplitShape shape, bool fixedWeights = false);

  // The most that a split of the cards with the card of each hole weighs; kNone where there is none.
  HoleWeights heaviest() const;
  // The most that a split of the cards alone weighs; kNone if there is none.
  int heaviestAlone() const;
  // The first split in the order of `forEachWildSplit` of the cards with the card of the hole, or alone for a hole
  // below 0, that weighs at least `least`, into `groups`: how many groups it has, 0 if there is none.
  std::size_t first(int hole, int least, std::array<const SplitGroup*, 16>& groups) const;
  // As `first` for each hole of `wanted`, with the least of each by slot, into `splits`, with the number of groups of
  // each in `counts`. The holes walk together as long as they take the same groups and their card is still to come.
  static constexpr int kHoles = CardCounts::kWildSlot + 1;
  using HoleSplits = std::array<std::array<const SplitGroup*, 16>, kHoles>;
  using HoleCounts = std::array<std::size_t, kHoles>;
  void firstOfHoles(std::uint32_t wanted, const HoleWeights& least, HoleSplits& splits, HoleCounts& counts) const;

 private:
  // Where a walk of `first` stands: the cards left, with the hole's if it is still to come, what their groups taken
  // hold and weigh, and how many there are.
  struct Walk {
    std::uint64_t word = 0;
    int twos = 0;
    int fours = 0;
    int weight = 0;
    std::size_t count = 0;
  };
  // With `kShare`, `tails` holds the ends of the walks finished before, which a walk takes over where it meets one.
  template <bool kShare = false>
  std::size_t walkFrom(Walk walk, int hole, int least, std::array<const SplitGroup*, 16>& groups,
                       split_detail::WalkTails* tails = nullptr) const;
  // As `walkFrom` once the hole's card is taken, or for the cards alone.
  template <bool kShare = false>
  std::size_t followSteps(Walk walk, int least, std::array<const SplitGroup*, 16>& groups,
                          split_detail::WalkTails* tails = nullptr) const;
  // `keptLeast` holds `least` as it is compared with the weights that the places keep.
  using KeptLeast = std::array<std::int16_t, KeptHoleWeights::kLanes>;
  void walkTogether(Walk walk, std::uint32_t holes, const HoleWeights& least, const KeptLeast& keptLeast,
                    HoleSplits& splits, HoleCounts& counts, split_detail::WalkTails* tails) const;

  // Before the places with a hole are weighed: the classes of short groups are weighed once for each table of weights.
  void weighRestClassesIfOthers() const;
  int weightOf(std::uint64_t word, int twos, int fours) const;
  int weighPlace(std::uint64_t word, int twos, int fours, unsigned shape) const;
  // The same by a place's shape, whose low bits hold the groups of two and of four taken.
  static constexpr unsigned kTakenBits = 0xF;
  int weightAt(std::uint64_t word, unsigned shape) const;
  int weighPlaceAt(std::uint64_t word, unsigned shape, std::size_t index) const;
  int weighGroupsAt(std::uint64_t word, unsigned shape, std::size_t index) const;
  const KeptHoleWeights& heaviestWithHoleAt(std::uint64_t word, unsigned shape, KeptHoleWeights& into) const;
  static constexpr int kNoStep = -1;
  static constexpr int kStepUnknown = -2;
  // The place in the row of the lowest card of the first group that the cards of `word` leave a split of at least
  // `need` with, `twos` and `fours` groups of two and four having been taken (`shape` as the tables key them, at
  // `index` in the table without a hole): kNoStep if there is none, kStepUnknown if the place does not keep its steps.
  int stepAt(std::uint64_t word, int twos, int fours, unsigned shape, std::size_t index, int need) const;
  const KeptHoleWeights& heaviestWithHole(std::uint64_t word, int twos, int fours, KeptHoleWeights& into) const;
  const KeptHoleWeights& weighPlaceWithHole(std::uint64_t word, unsigned shape, std::uint64_t tag, std::size_t index,
                                            KeptHoleWeights& into) const;
  int weightWithHole(std::uint64_t word, int twos, int fours, int hole, KeptHoleWeights& scratch) const;
  // Which groups a place may take, as codes by their size: those that leave enough wild cards for the fours to come.
  unsigned allowedAt(int twos, int fours, int wilds) const;
  unsigned allowedIn(unsigned shape, int wilds) const;

  CardCounts cards_;
  std::uint32_t holes_;
  std::span<const int, kSplitGroupIds> weights_;
  SplitShape shape_;
  unsigned splitShape_;                     // the shape, as the tables key it
  const std::uint8_t* allowed_;             // the codes of `allowedAt` for the shape
  int wildHole_;                            // 1 if a hole's card is a wild card
  split_detail::CompletionTables* tables_;  // the thread's
  std::uint32_t search_;
  std::uint64_t holeTag_;  // the search and the holes, as the places with a hole are kept by them
  unsigned ends_ = 0;      // a bit for each shape's groups taken (see `kTakenBits`) with which a split may end
};

bool canSplit(CardCounts cards, SplitRules rules);
// The slots whose card would complete the cards: bit `slot` is set if `cards` with one more card of that slot can be
// split, as `canSplit` would answer. One search finds them all, by splits that leave one group short of a card.
std::uint32_t completingSlots(CardCounts cards, SplitRules rules);

}  // namespace quorvel
