#include "rules/split_search.h"

#include <cassert>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

#include "rules/extraction.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel {
namespace {

using namespace CardsUtil;

constexpr int W = kWildCard;

using split_detail::Candidates;
using split_detail::CandidateTable;
using Group = SplitGroup;

// A group that runs past the end of a writing holds a 0 and is left out.
constexpr void add(Candidates& list, int slot, std::initializer_list<int> cards) {
  Group group;
  for (int card : cards) {
    if (card == 0) return;
    group.cards[group.size++] = card;
    group.units += CardCounts::unitOf(CardCounts::slotOf(card));
  }
  group.id = slot * static_cast<int>(list.groups.size()) + list.count;
  list.groups[list.count++] = group;
}

constexpr int bigTwin(int x) { return isSmall(x) ? otherSize(x) : 0; }
// The card of a value, if it lies above x in a set that holds x.
constexpr int above(int x, const ValueSet& set, int value) {
  return isInSet(x, set) && getCardValueById(x) < value ? withValue(x, value) : 0;
}

constexpr Candidates getHandMenzi(int x, SplitRules rules) {
  Candidates list;
  const int slot = CardCounts::slotOf(x);
  add(list, slot, {x, x, x});
  if (rules != SplitRules::kCrook) {
    add(list, slot, {x, x, bigTwin(x)});
    add(list, slot, {x, bigTwin(x), bigTwin(x)});
  }
  add(list, slot, {x, x});
  add(list, slot, {x, neighbour(x, 1), neighbour(x, 2)});
  add(list, slot, {x, above(x, k2710, 7), above(x, k2710, 10)});
  if (rules == SplitRules::kWith1510) add(list, slot, {x, above(x, k1510, 5), above(x, k1510, 10)});
  if (rules == SplitRules::kCrook) {
    for (int y : {neighbour(x, 1), neighbour(x, 2), above(x, k2710, 7), above(x, k2710, 10)}) add(list, slot, {x, y});
  }
  return list;
}

constexpr Candidates yzGetMenziOrBanmenzi(int x) {
  Candidates list;
  const int slot = CardCounts::slotOf(x);
  add(list, slot, {x, x, bigTwin(x)});
  add(list, slot, {x, bigTwin(x), bigTwin(x)});
  add(list, slot, {x, W, W});
  add(list, slot, {x, x, W});
  add(list, slot, {x, x, x});
  add(list, slot, {x, W});
  add(list, slot, {x, x});
  add(list, slot, {x, x, W, W});
  add(list, slot, {x, bigTwin(x), W});
  const int next = neighbour(x, 1);
  const int afterNext = neighbour(x, 2);
  if (getCardValueById(x) <= 2) {
    add(list, slot, {x, next, afterNext});
    add(list, slot, {x, next, W});
    add(list, slot, {x, afterNext, W});
  } else {
    add(list, slot, {x, W, next});
    add(list, slot, {x, next, afterNext});
    add(list, slot, {x, W, afterNext});
  }
  add(list, slot, {x, above(x, k2710, 7), above(x, k2710, 10)});
  add(list, slot, {x, above(x, k2710, 7), W});
  add(list, slot, {x, above(x, k2710, 10), W});
  return list;
}

constexpr CandidateTable makeTable(SplitRules rules) {
  CandidateTable table;
  for (int card : kCardKinds) {
    table[CardCounts::slotOf(card)] =
        rules == SplitRules::kWild ? yzGetMenziOrBanmenzi(card) : getHandMenzi(card, rules);
  }
  add(table[CardCounts::kWildSlot], CardCounts::kWildSlot, {W, W});
  return table;
}

// For each slot, the groups that hold one card of it, whichever card they start with: the groups that could take a
// single card. Those that need two of it are left out, since a single card cannot fill them.
struct Takers {
  std::array<std::array<std::uint64_t, 256>, CardCounts::kWildSlot + 1> groups{};
  std::array<int, CardCounts::kWildSlot + 1> count{};
};

constexpr Takers takersOf(const CandidateTable& table) {
  Takers takers;
  for (const Candidates& candidates : table) {
    for (int i = 0; i < candidates.count; ++i) {
      const Group& group = candidates.groups[i];
      for (int slot = 0; slot <= CardCounts::kWildSlot; ++slot) {
        if (((group.units >> (CardCounts::kBits * slot)) & CardCounts::kField) == 1) {
          takers.groups[slot][takers.count[slot]++] = group.units;
        }
      }
    }
  }
  return takers;
}

// What each of a list of groups takes, so that those whose cards are all there are found from the counts of the few
// kinds that they take, a bit each, rather than one by one.
template <class Bits>
class Needs {
 public:
  constexpr void add(int group, std::uint64_t units, bool two) {
    const Bits bit = Bits{1} << group;
    all_ |= bit;
    if (two) twos_ |= bit;
    for (int shift = 0; shift < 64 && units >> shift != 0; shift += CardCounts::kBits) {
      const auto copies = static_cast<int>((units >> shift) & CardCounts::kField);
      if (copies == 0) continue;
      int kind = 0;
      while (kind < count_ && kinds_[kind].shift != shift) ++kind;
      if (kind == count_) kinds_.at(count_++).shift = shift;
      for (int there = 0; there < copies; ++there) kinds_[kind].enoughOf[there] &= ~bit;
    }
  }

  // A bit for each group whose cards are all there, of two cards only if a pair may come.
  [[gnu::always_inline]] Bits held(std::uint64_t word, bool twoAllowed) const {
    Bits held = twoAllowed ? all_ : all_ & ~twos_;
    // Straight through the kinds there are, which this asks of more than anything else in the search.
    const auto drop = [&](int kind) {
      held &= kinds_[kind].enoughOf[(word >> kinds_[kind].shift) & CardCounts::kField];
    };
    static_assert(kMostKinds == 10);
    switch (count_) {
      case 10:
        drop(9);
        [[fallthrough]];
      case 9:
        drop(8);
        [[fallthrough]];
      case 8:
        drop(7);
        [[fallthrough]];
      case 7:
        drop(6);
        [[fallthrough]];
      case 6:
        drop(5);
        [[fallthrough]];
      case 5:
        drop(4);
        [[fallthrough]];
      case 4:
        drop(3);
        [[fallthrough]];
      case 3:
        drop(2);
        [[fallthrough]];
      case 2:
        drop(1);
        [[fallthrough]];
      case 1:
        drop(0);
        [[fallthrough]];
      default:
        break;
    }
    return held;
  }

 private:
  struct Kind {
    int shift = 0;  // of the kind's field
    // By the copies there: the groups that take no more, so that each kind is one look-up and one and.
    std::array<Bits, CardCounts::kMostCopies + 1> enoughOf = [] {
      std::array<Bits, CardCounts::kMostCopies + 1> all{};
      all.fill(~Bits{});
      return all;
    }();
  };
  static constexpr int kMostKinds = 10;
  std::array<Kind, kMostKinds> kinds_{};
  int count_ = 0;
  Bits all_ = 0;
  Bits twos_ = 0;  // of two cards
};
using NeedTable = std::array<Needs<std::uint32_t>, CardCounts::kStraySlot + 1>;

constexpr NeedTable needsOf(const CandidateTable& table) {
  NeedTable needs;
  for (std::size_t slot = 0; slot < table.size(); ++slot) {
    for (int i = 0; i < table[slot].count; ++i) {
      needs[slot].add(i, table[slot].groups[i].units, table[slot].groups[i].size == 2);
    }
  }
  return needs;
}

struct Rules {
  SplitRules rules;
  CandidateTable table;
  Takers takers;
  NeedTable needs;
};

constexpr Rules makeRules(SplitRules rules) {
  const CandidateTable table = makeTable(rules);
  return {rules, table, takersOf(table), needsOf(table)};
}

constexpr std::array kRules{makeRules(SplitRules::kOrdinary), makeRules(SplitRules::kWith1510),
                            makeRules(SplitRules::kCrook), makeRules(SplitRules::kWild)};

// Whether the wild table takes every card there is: a wild card pairs any other card, and two of them make a group
// with any, so that only a wild card alone is left.
bool wildsTakeEveryCard(std::uint64_t word) {
  const auto wilds = static_cast<int>((word >> (CardCounts::kBits * CardCounts::kWildSlot)) & CardCounts::kField);
  return wilds >= 2 ||
         (wilds == 1 && (word & ~(CardCounts::kField << (CardCounts::kBits * CardCounts::kWildSlot))) != 0);
}

// The single cards that no group the cards of the word hold whole can take, a unit for each, up to `enough` of them.
// Two copies always make a pair, so only single cards are looked at.
std::uint64_t loneCardsByTable(std::uint64_t word, const Rules& rules, int enough) {
  if (rules.rules == SplitRules::kWild && wildsTakeEveryCard(word)) return 0;
  const Takers& takers = rules.takers;
  std::uint64_t lone = 0;
  for (std::uint64_t singles = word & ~(word >> 1) & ~(word >> 2) & CardCounts::kLowBits; singles != 0;
       singles &= singles - 1) {
    const int slot = std::countr_zero(singles) / CardCounts::kBits;
    const auto& groups = takers.groups[slot];
    bool taken = false;
    for (int i = 0; i < takers.count[slot] && !taken; ++i) taken = CardCounts::holds(word, groups[i]);
    if (taken) continue;
    lone |= CardCounts::unitOf(slot);
    if (--enough == 0) break;
  }
  return lone;
}

template <class Accepts>
constexpr std::uint64_t kindsWhere(Accepts accepts) {
  std::uint64_t units = 0;
  for (int card : kCardKinds) {
    if (accepts(card)) units |= CardCounts::unitOf(CardCounts::slotOf(card));
  }
  return units;
}
constexpr std::uint64_t valuesIn(int least, int most) {
  return kindsWhere([=](int card) { return getCardValueById(card) >= least && getCardValueById(card) <= most; });
}
constexpr std::uint64_t valueOf(int value) { return valuesIn(value, value); }
// The units of the cards that stand `steps` kinds above (or below) each card: one field for each kind.
constexpr std::uint64_t kindsUp(std::uint64_t units, int steps) { return units >> (CardCounts::kBits * steps); }
constexpr std::uint64_t kindsDown(std::uint64_t units, int steps) { return units << (CardCounts::kBits * steps); }

// The cards of values a, b and c (ascending) that the other two of their writing's set are there for. The distances
// between them stay within a writing.
template <int a, int b, int c>
std::uint64_t takenBySet(std::uint64_t held) {
  static constexpr std::uint64_t kA = valueOf(a);
  static constexpr std::uint64_t kB = valueOf(b);
  static constexpr std::uint64_t kC = valueOf(c);
  return (kindsUp(held, b - a) & kindsUp(held, c - a) & kA) | (kindsDown(held, b - a) & kindsUp(held, c - b) & kB) |
         (kindsDown(held, c - a) & kindsDown(held, c - b) & kC);
}

// As the table's takers of the ordinary groups (with 1-5-10 if asked), for all single cards at once: a single card is
// taken by a run or a set of three values of its writing whose other cards are there, or by a twist with two of its
// value in the other writing. The wild card's only group is a pair.
[[gnu::always_inline]] inline std::uint64_t loneOrdinaryCards(std::uint64_t word, bool with1510) {
  static constexpr std::uint64_t kAbove1 = valuesIn(1, 9);
  static constexpr std::uint64_t kAbove2 = valuesIn(1, 8);
  static constexpr std::uint64_t kBelow1 = valuesIn(2, 10);
  static constexpr std::uint64_t kBelow2 = valuesIn(3, 10);
  static constexpr std::uint64_t kSmall = kindsWhere(isSmall);
  static constexpr std::uint64_t kBig = kindsWhere(isBig);
  constexpr int kWritingKinds = 10;
  const std::uint64_t held = (word | (word >> 1) | (word >> 2)) & CardCounts::kLowBits;
  const std::uint64_t twoOrMore = ((word >> 1) | (word >> 2)) & CardCounts::kLowBits;
  const std::uint64_t below1 = kindsDown(held, 1) & kBelow1;
  const std::uint64_t above1 = kindsUp(held, 1) & kAbove1;
  std::uint64_t taken =
      (kindsDown(held, 2) & kBelow2 & below1) | (below1 & above1) | (above1 & kindsUp(held, 2) & kAbove2);
  taken |= (kindsUp(twoOrMore, kWritingKinds) & kSmall) | (kindsDown(twoOrMore, kWritingKinds) & kBig);
  taken |= takenBySet<2, 7, 10>(held);
  if (with1510) taken |= takenBySet<1, 5, 10>(held);
  return held & ~twoOrMore & ~taken;
}

// The single cards that no group that the cards hold whole takes: all of them, or at least the lowest `enough`. Built
// into the quick refusal of most hands, as the test of the ordinary groups is.
[[gnu::always_inline]] inline std::uint64_t loneCards(const CardCounts& cards, const Rules& rules, int enough) {
  if (rules.rules == SplitRules::kOrdinary || rules.rules == SplitRules::kWith1510) {
    return loneOrdinaryCards(cards.word(), rules.rules == SplitRules::kWith1510);
  }
  return loneCardsByTable(cards.word(), rules, enough);
}

// A group with one card missing, listed by the slot of its lowest card that is there.
struct ShortGroup {
  std::uint64_t units = 0;  // of the cards that are there
  int size = 0;
  int hole = 0;      // the slot of the missing card
  bool two = false;  // the whole group has two cards
  const Group* whole = nullptr;
};

struct ShortGroups {
  std::array<std::array<ShortGroup, 64>, CardCounts::kWildSlot + 1> groups{};
  std::array<int, CardCounts::kWildSlot + 1> count{};
  std::array<Needs<std::uint64_t>, CardCounts::kWildSlot + 1> needs{};
};

constexpr ShortGroups shortGroupsOf(const CandidateTable& table) {
  ShortGroups list;
  for (const Candidates& candidates : table) {
    for (int i = 0; i < candidates.count; ++i) {
      const Group& group = candidates.groups[i];
      for (int missing = 0; missing < group.size; ++missing) {
        const int hole = CardCounts::slotOf(group.cards[missing]);
        ShortGroup shorter{group.units - CardCounts::unitOf(hole), group.size - 1, hole, group.size == 2, &group};
        int lowest = CardCounts::kStraySlot;
        for (int j = 0; j < group.size; ++j) {
          if (j != missing) lowest = std::min(lowest, CardCounts::slotOf(group.cards[j]));
        }
        auto& row = list.groups[lowest];
        int& count = list.count[lowest];
        const bool known = std::any_of(row.begin(), row.begin() + count, [&](const ShortGroup& other) {
          return other.units == shorter.units && other.hole == hole && other.two == shorter.two;
        });
        if (known) continue;
        list.needs[lowest].add(count, shorter.units, shorter.two);
        row.at(count++) = shorter;
      }
    }
  }
  return list;
}

// Places of a search, by the cards left and a few bits more, with the weight of the heaviest split found below each,
// or none: a table that forgets what does not fit. Its storage is the thread's, kept from one search to the next,
// whose entries are told apart by the search that wrote them, so that a new search clears nothing.
class SearchedPlaces {
 public:
  static constexpr int kNone = std::numeric_limits<int>::min();

  SearchedPlaces() : entries_(storage()) {
    if (++entries_.last == 0) {
      entries_.rows.fill({});
      entries_.last = 1;
    }
    search_ = entries_.last;
  }
  SearchedPlaces(const SearchedPlaces&) = delete;
  SearchedPlaces& operator=(const SearchedPlaces&) = delete;

  // The weight below the place, if it has been searched.
  std::optional<int> find(std::uint64_t word, std::uint64_t place) const {
    const Entry& entry = entries_.rows[indexOf(word, place)];
    if (entry.search != search_ || entry.word != word || entry.place != place) return std::nullopt;
    return entry.heaviest;
  }
  void add(std::uint64_t word, std::uint64_t place, int heaviest) {
    entries_.rows[indexOf(word, place)] = {word, place, heaviest, search_};
  }

 private:
  struct Entry {
    std::uint64_t word;
    std::uint64_t place;
    int heaviest;          // of the groups taken below the place, kNone if no split was found
    std::uint32_t search;  // the search that wrote it; 0 in an unused entry
  };
  static constexpr int kIndexBits = 12;
  struct Entries {
    std::array<Entry, std::size_t{1} << kIndexBits> rows{};
    std::uint32_t last = 0;  // the search that began last
  };
  static Entries& storage() {
    thread_local Entries entries;
    return entries;
  }
  static std::size_t indexOf(std::uint64_t word, std::uint64_t place) {
    return static_cast<std::size_t>(((word ^ (place << 57)) * 0x9E3779B97F4A7C15ull) >> (64 - kIndexBits));
  }
  Entries& entries_;
  std::uint32_t search_;
};

// The splits in which one group lacks a card: each split of the cards with one card more has its group of that card
// here as the short group. The short group is taken first among the groups of its lowest card. Without a visitor, a
// hole that has been found once is not looked for again; with one, every such split is handed to it.
class HoleSearch {
 public:
  // Only the holes of `wanted` are looked for.
  HoleSearch(const CardCounts& cards, const Rules& rules, const ShortGroups& shortGroups, std::uint32_t wanted,
             const SplitWeights& weights = {kNoWeights}, split_detail::CompletionVisit visit = nullptr,
             void* context = nullptr)
      : cards_(cards),
        rules_(rules),
        shortGroups_(shortGroups),
        wanted_(wanted),
        weights_(weights),
        visit_(visit),
        context_(context) {}

  // A card that no whole group takes must be in the short group, which holds three cards at most.
  std::uint32_t run() {
    lone_ = loneCards(cards_, rules_, kMostLone + 1);
    if (std::popcount(lone_) > kMostLone) return found_;
    // Wild cards fill so many gaps that the same cards are left by many ways of grouping those taken; the other
    // rules leave too few such places to pay for remembering them. Splits are weighed only where places are
    // remembered, which a visitor asks for.
    if (rules_.rules == SplitRules::kWild || visit_ != nullptr) {
      searched_.emplace();
      search<true>(-1, 0, true, -1);
    } else {
      search<false>(-1, 0, true, -1);
    }
    return found_;
  }

 private:
  // Returns true once the hole of the short group taken is found, since nothing more can be learnt below it.
  template <bool kRemember>
  bool search(int slot, int firstCandidate, bool twoAllowed, int hole) {
    if (cards_.size() == 0) {
      if (hole < 0) return false;
      if constexpr (kRemember) {
        heaviest_ = std::max(heaviest_, weight_);
        if (weight_ < leastFor(hole)) return false;
      }
      found_ |= std::uint32_t{1} << hole;
      if (visit_ == nullptr) return true;
      visit_(context_, hole, std::span<const Group* const>(chosen_.data(), depth_));
      return false;
    }
    const int lowest = cards_.firstHeldFrom(std::max(slot, 0));
    if (lowest > CardCounts::kWildSlot) return false;
    if constexpr (kRemember) {
      if (!countFits(twoAllowed, hole)) return false;
    }
    // What is searched below depends on the cards left and on these alone; a place found empty stays empty, since
    // the holes found meanwhile only narrow the search, and one whose splits weigh too little stays so.
    [[maybe_unused]] std::uint64_t place = 0;
    [[maybe_unused]] int heaviestBefore = 0;
    if constexpr (kRemember) {
      place =
          static_cast<std::uint64_t>(lowest == slot ? firstCandidate + 1 : 0) << 2 | (twoAllowed ? 2 : 0) | (hole >= 0);
      if (const std::optional<int> below = searched_->find(cards_.word(), place)) {
        if (*below == SearchedPlaces::kNone) return false;
        heaviest_ = std::max(heaviest_, weight_ + *below);
        if (weight_ + *below < leastFor(hole)) return false;
      }
      heaviestBefore = std::exchange(heaviest_, SearchedPlaces::kNone);
    }
    if (lowest != slot) {
      firstCandidate = 0;
      if (hole < 0) {
        const auto& row = shortGroups_.groups[lowest];
        for (std::uint64_t held = shortGroups_.needs[lowest].held(cards_.word(), twoAllowed); held != 0;
             held &= held - 1) {
          const ShortGroup& group = row[std::countr_zero(held)];
          if ((wanted_ >> group.hole & 1) == 0 || (visit_ == nullptr && (found_ >> group.hole & 1) != 0) ||
              !CardCounts::holds(group.units, lone_) || !cards_.take(group.units, group.size)) {
            continue;
          }
          chosen_[depth_++] = group.whole;
          if constexpr (kRemember) weight_ += weights_.of[group.whole->id];
          search<kRemember>(lowest, 0, twoAllowed && !group.two, group.hole);
          if constexpr (kRemember) weight_ -= weights_.of[group.whole->id];
          --depth_;
          cards_.putBack(group.units, group.size);
        }
      }
    }
    const Candidates& candidates = rules_.table[lowest];
    const std::uint32_t fromFirst = ~std::uint32_t{0} << firstCandidate;
    for (std::uint32_t held = rules_.needs[lowest].held(cards_.word(), twoAllowed) & fromFirst; held != 0;
         held &= held - 1) {
      const int i = std::countr_zero(held);
      const Group& group = candidates.groups[i];
      if (!cards_.take(group.units, group.size)) continue;
      chosen_[depth_++] = &group;
      if constexpr (kRemember) weight_ += weights_.of[group.id];
      const bool done = search<kRemember>(lowest, i, twoAllowed && group.size != 2, hole);
      if constexpr (kRemember) weight_ -= weights_.of[group.id];
      --depth_;
      cards_.putBack(group.units, group.size);
      if (done) return true;
    }
    if constexpr (kRemember) {
      searched_->add(cards_.word(), place,
                     heaviest_ == SearchedPlaces::kNone ? SearchedPlaces::kNone : heaviest_ - weight_);
      heaviest_ = std::max(heaviest_, heaviestBefore);
    }
    return false;
  }

  // The least that a split of the hole must weigh; before the short group is taken, that of any hole.
  int leastFor(int hole) const {
    if (hole < 0 || weights_.leastOfHole == nullptr) return weights_.least;
    return std::max(weights_.least, weights_.leastOfHole[hole]);
  }

  // Whether the cards left, with the missing card if the short group is still to come, can make whole groups.
  bool countFits(bool twoAllowed, int hole) const {
    const bool holeToCome = hole < 0;
    const int wilds = cards_.inSlot(CardCounts::kWildSlot) + (holeToCome && (wanted_ >> CardCounts::kWildSlot & 1));
    return split_detail::wildCountFits(cards_.size() + holeToCome, wilds, twoAllowed);
  }

  static constexpr int kMostLone = 3;
  static constexpr std::array<int, kSplitGroupIds> kNoWeights{};

  CardCounts cards_;
  const Rules& rules_;
  const ShortGroups& shortGroups_;
  std::uint32_t wanted_;
  SplitWeights weights_;
  split_detail::CompletionVisit visit_;
  void* context_;
  std::uint64_t lone_ = 0;  // a unit for each card that no whole group takes
  std::uint32_t found_ = 0;
  int weight_ = 0;                        // of the groups taken, where places are remembered
  int heaviest_ = SearchedPlaces::kNone;  // of the splits found below the place being searched
  std::optional<SearchedPlaces> searched_;
  std::array<const Group*, 16> chosen_;  // each written before it is read
  std::size_t depth_ = 0;
};

// Made as the program is built, like the tables they come from, so that no search pays for making them.
constexpr std::array kShortGroups{shortGroupsOf(kRules[0].table), shortGroupsOf(kRules[1].table),
                                  shortGroupsOf(kRules[2].table), shortGroupsOf(kRules[3].table)};

const ShortGroups& shortGroupsFor(SplitRules rules) { return kShortGroups[static_cast<int>(rules)]; }

// The short groups of the wild table with those that leave the same cards, groups of two and of four side by side in
// each row: many groups with a wild card leave the same one or two cards when one card is missing, whichever it is.
constexpr ShortGroups kWildShortGroupsByRest = [] {
  ShortGroups list = kShortGroups[static_cast<int>(SplitRules::kWild)];
  const auto key = [](const ShortGroup& group) { return std::tuple(group.units, group.two, group.whole->size == 4); };
  for (std::size_t slot = 0; slot < list.groups.size(); ++slot) {
    auto& row = list.groups[slot];
    const int count = list.count[slot];
    // In order of the key, those with the same one as they came.
    for (int i = 1; i < count; ++i) {
      const ShortGroup moved = row[static_cast<std::size_t>(i)];
      int at = i;
      for (; at > 0 && key(moved) < key(row[static_cast<std::size_t>(at - 1)]); --at) {
        row[static_cast<std::size_t>(at)] = row[static_cast<std::size_t>(at - 1)];
      }
      row[static_cast<std::size_t>(at)] = moved;
    }
    list.needs[slot] = {};
    for (int i = 0; i < count; ++i) {
      list.needs[slot].add(i, row[static_cast<std::size_t>(i)].units, row[static_cast<std::size_t>(i)].two);
    }
  }
  return list;
}();
const ShortGroups& wildShortGroupsByRest() { return kWildShortGroupsByRest; }

// Every group of four holds two wild cards, and a split's groups of four outnumber its groups of two by its shape's
// difference, with at most one group of two: below a place, the fours still to come want so many wild cards. A group
// whose place below keeps fewer is refused before that place is looked up, by its size and the wild cards it holds.
namespace wilds_for_fours {

constexpr int kTwo = 0;
constexpr int kThree = 1;
constexpr int kFour = 2;
constexpr int sizeOf(int cards) { return cards == 2 ? kTwo : cards == 4 ? kFour : kThree; }
constexpr int wildsIn(std::uint64_t units) {
  return static_cast<int>((units >> (CardCounts::kBits * CardCounts::kWildSlot)) & CardCounts::kField);
}

// The fewest wild cards that the fours still to come want, with `twos` and `fours` groups of two and four taken;
// more than any cards hold if no split of the shape can follow.
constexpr int kNever = 2 * CardCounts::kMostCopies + 2;
constexpr int wildsWanted(int foursLessTwos, unsigned shapeTwos, int twos, int fours) {
  for (int more = 0; more <= 1; ++more) {
    const int allTwos = twos + more;
    if (allTwos > 1) break;
    if ((shapeTwos >> allTwos & 1) == 0) continue;
    const int foursToCome = foursLessTwos + allTwos - fours;
    if (foursToCome >= 0) return 2 * foursToCome;
  }
  return kNever;
}

// By the shape's key (as `splitShape_` gives it, shifted down), the groups of two taken, the fours taken (at most
// three: each holds two of at most seven wild cards) and the wild cards there: for each size of group, two bits, one
// more than the most wild cards that a group of that size may hold, 0 if none may be taken.
constexpr int kPlaceBits = 6;
// The groups of two and of four taken lie as they lie in the low bits of a place's shape (see `shapeOf`).
constexpr std::size_t placeOf(int twos, int fours, int wilds) {
  return static_cast<std::size_t>((twos | fours << 1) << 3 | wilds);
}
inline constexpr auto kAllowed = [] {
  std::array<std::uint8_t, std::size_t{64} << kPlaceBits> allowed{};
  for (unsigned key = 0; key < 64; ++key) {
    const unsigned shapeTwos = key & 3;
    const int foursLessTwos = static_cast<int>(key >> 2) - (key >> 5 != 0 ? 16 : 0);
    for (int twos = 0; twos <= 1; ++twos) {
      for (int fours = 0; fours <= 3; ++fours) {
        for (int wilds = 0; wilds <= CardCounts::kMostCopies; ++wilds) {
          unsigned code = 0;
          for (const int size : {kTwo, kThree, kFour}) {
            const int wanted = wildsWanted(foursLessTwos, shapeTwos, twos + (size == kTwo), fours + (size == kFour));
            const int most = wanted == kNever ? -1 : wilds - wanted;
            code |= static_cast<unsigned>(std::clamp(most + 1, 0, 3)) << (2 * size);
          }
          allowed[std::size_t{key} << kPlaceBits | placeOf(twos, fours, wilds)] = static_cast<std::uint8_t>(code);
        }
      }
    }
  }
  return allowed;
}();
// For a shape whose difference the key does not hold: every group may be taken.
inline constexpr std::array<std::uint8_t, std::size_t{1} << kPlaceBits> kAllAllowed = [] {
  std::array<std::uint8_t, std::size_t{1} << kPlaceBits> all{};
  all.fill(0x3F);
  return all;
}();

// By slot, size and one more than the most wild cards: the groups of the row (bits by their place in it) of that
// size with no more wild cards.
template <class Bits>
using BySize = std::array<std::array<std::array<Bits, 4>, 3>, CardCounts::kWildSlot + 1>;
template <class Bits>
constexpr void addGroup(BySize<Bits>& table, std::size_t slot, int at, int size, int wilds) {
  for (int most = wilds + 1; most <= 3; ++most) {
    table[slot][static_cast<std::size_t>(size)][static_cast<std::size_t>(most)] |= Bits{1} << at;
  }
}
// The rows of the wild table and of its classes of short groups.
inline constexpr auto kGroups = [] {
  BySize<std::uint32_t> table{};
  const CandidateTable& groups = kRules[static_cast<int>(SplitRules::kWild)].table;
  for (std::size_t slot = 0; slot < table.size(); ++slot) {
    for (int i = 0; i < groups[slot].count; ++i) {
      const Group& group = groups[slot].groups[static_cast<std::size_t>(i)];
      addGroup(table, slot, i, sizeOf(group.size), wildsIn(group.units));
    }
  }
  return table;
}();

template <class Bits>
constexpr Bits allowedOf(const BySize<Bits>& table, int slot, unsigned code) {
  const auto& row = table[static_cast<std::size_t>(slot)];
  return row[kTwo][code & 3] | row[kThree][code >> 2 & 3] | row[kFour][code >> 4];
}
// The same by slot and code, looked up at once.
template <class Bits>
using ByCode = std::array<std::array<Bits, 64>, CardCounts::kWildSlot + 1>;
template <class Bits>
constexpr ByCode<Bits> byCodeOf(const BySize<Bits>& table) {
  ByCode<Bits> byCode{};
  for (std::size_t slot = 0; slot < byCode.size(); ++slot) {
    for (unsigned code = 0; code < 64; ++code) byCode[slot][code] = allowedOf(table, static_cast<int>(slot), code);
  }
  return byCode;
}
inline constexpr ByCode<std::uint32_t> kGroupsByCode = byCodeOf(kGroups);

}  // namespace wilds_for_fours

// The groups of two and of four taken, beside the key of the split's shape.
constexpr unsigned shapeOf(int twos, int fours, unsigned splitShape) {
  return static_cast<unsigned>(twos) | static_cast<unsigned>(fours) << 1 | splitShape;
}
// What a group of the size adds to a place's shape.
constexpr unsigned shapeStepOf(int size) { return size == 2 ? shapeOf(1, 0, 0) : size == 4 ? shapeOf(0, 1, 0) : 0; }

// The short groups of the wild table that leave the same cards, of one size: what their cards leave is weighed once,
// and each hole takes the heaviest of its groups among them.
struct RestClass {
  std::uint64_t units = 0;  // of the cards there
  bool two = false;         // the whole groups have two cards
  bool four = false;        // or four
  unsigned shapeStep = 0;   // what the whole groups add to a place's shape
  std::uint32_t holes = 0;  // a bit for the hole of each group
  int first = 0;            // its groups in the row of `wildShortGroupsByRest`, from `first` to before `end`
  int end = 0;
};
// The bits of the groups of a row of the wild table, below, and of the classes of short groups of the same row, from
// `kClassesAt`, so that a place with a hole finds both from the counts of their kinds at once.
constexpr int kClassesAt = 16;

struct RestClasses {
  std::array<std::array<RestClass, 64>, CardCounts::kWildSlot + 1> rows{};
  std::array<int, CardCounts::kWildSlot + 1> count{};
  wilds_for_fours::BySize<std::uint64_t> bySize{};
  wilds_for_fours::ByCode<std::uint64_t> byCode{};
  std::array<Needs<std::uint32_t>, CardCounts::kWildSlot + 1> withGroups{};  // the row's groups and classes
  std::array<std::array<std::uint8_t, kClassesAt>, CardCounts::kWildSlot + 1> groupSteps{};  // of `shapeStepOf`
};

constexpr RestClasses kWildRestClasses = [] {
  RestClasses classes;
  const ShortGroups& groups = kWildShortGroupsByRest;
  for (std::size_t slot = 0; slot < classes.rows.size(); ++slot) {
    int count = 0;
    for (int i = 0; i < groups.count[slot]; ++i) {
      const ShortGroup& group = groups.groups[slot][static_cast<std::size_t>(i)];
      const bool four = group.whole->size == 4;
      RestClass* last = count > 0 ? &classes.rows[slot][static_cast<std::size_t>(count - 1)] : nullptr;
      if (last == nullptr || last->units != group.units || last->two != group.two || last->four != four) {
        last = &classes.rows[slot].at(static_cast<std::size_t>(count++));
        *last = {.units = group.units,
                 .two = group.two,
                 .four = four,
                 .shapeStep = shapeStepOf(group.two ? 2
                                          : four    ? 4
                                                    : 3),
                 .first = i};
        wilds_for_fours::addGroup(classes.bySize, slot, count - 1,
                                  group.two ? wilds_for_fours::kTwo
                                  : four    ? wilds_for_fours::kFour
                                            : wilds_for_fours::kThree,
                                  wilds_for_fours::wildsIn(group.units));
      }
      last->holes |= std::uint32_t{1} << group.hole;
      last->end = i + 1;
    }
    classes.count[slot] = count;
  }
  classes.byCode = wilds_for_fours::byCodeOf(classes.bySize);
  const CandidateTable& table = kRules[static_cast<int>(SplitRules::kWild)].table;
  for (std::size_t slot = 0; slot < classes.rows.size(); ++slot) {
    if (table[slot].count > kClassesAt || classes.count[slot] > 32 - kClassesAt) {
      throw std::logic_error("a row has more groups or classes than their bits");
    }
    for (int i = 0; i < table[slot].count; ++i) {
      const Group& group = table[slot].groups[static_cast<std::size_t>(i)];
      classes.withGroups[slot].add(i, group.units, group.size == 2);
      classes.groupSteps[slot][static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(shapeStepOf(group.size));
    }
    for (int i = 0; i < classes.count[slot]; ++i) {
      const RestClass& restClass = classes.rows[slot][static_cast<std::size_t>(i)];
      classes.withGroups[slot].add(kClassesAt + i, restClass.units, restClass.two);
    }
  }
  return classes;
}();
const RestClasses& wildRestClasses() { return kWildRestClasses; }

// The weights found below the places of the wild completions, by the cards left, the groups of two and of four
// taken, the shape that the splits must have, and, for the places where the hole's card is still to come, by hole and
// by the holes looked at: tables that forget what does not fit. What a place weighs follows from those and the groups'
// weights alone, so the entries serve every search that weighs the groups alike, one search of a hand after another.
// Their storage is the thread's, kept from one search to the next; the entries are told apart by the weights of the
// search that wrote them, so that a search with other weights clears nothing.
//
// A place without a hole also keeps where a walk from it goes: the groups of its lowest card, in the order in which
// they are tried, at which the heaviest split found so far grows, each with what the heaviest split through it
// weighs. The first group that leaves a split of some weight is the first of these that weighs as much.
struct WeightEntry {
  static constexpr int kMostSteps = 3;
  static constexpr std::uint8_t kStepsUnknown = 0xFF;  // more steps than are kept, or a weight that does not fit
  std::uint64_t word = 0;
  std::uint32_t search = 0;  // 0 in an unused entry
  unsigned shape = 0;
  int weight = 0;
  std::uint8_t steps = 0;
  std::array<std::uint8_t, kMostSteps> stepGroups{};  // their places in the row of the lowest card
  std::array<std::int16_t, kMostSteps> stepWeights{};
};
// The search, the shape and the holes looked at are one tag, so that an entry fills one line of the cache.
struct HoleWeightEntry {
  std::uint64_t word = 0;
  std::uint64_t tag = 0;  // 0 in an unused entry
  WildCompletions::KeptHoleWeights weights{};
  std::array<std::uint64_t, 2> unused{};
};
static_assert(sizeof(HoleWeightEntry) == 64);

using KeptWord = WildCompletions::KeptHoleWeights::Word;
// A kept weight of none, and what a kept weight adds to the weight. A split of the wild search holds at most ten
// groups: one of two at most, and thirty cards. So a kept weight stays within a byte, and a weight of none and one
// group's stays below the bias, where it is none again once the place is kept.
constexpr std::uint8_t kNoneKept = 0;
constexpr int kKeptBias = WildCompletions::kMostWeight + 1;
static_assert(kKeptBias + 10 * WildCompletions::kMostWeight <= std::numeric_limits<std::uint8_t>::max());

int weightOfKept(std::uint8_t kept) { return kept == kNoneKept ? WildCompletions::kNone : kept - kKeptBias; }
void keepLane(WildCompletions::KeptHoleWeights& weights, std::size_t hole, std::uint8_t kept) {
  if (hole < sizeof(KeptWord)) {
    weights.low[hole] = kept;
  } else {
    weights.high[hole - sizeof(KeptWord)] = kept;
  }
}
KeptWord heavierOf(KeptWord one, KeptWord other) { return one > other ? one : other; }

using KeptLeast = std::array<std::int16_t, WildCompletions::KeptHoleWeights::kLanes>;

// The least that each hole's split must weigh with the kept weights' bias, in 16 bits: the lanes past the holes are
// never reached.
KeptLeast keptLeastOf(const WildCompletions::HoleWeights& least) {
  KeptLeast kept;
  kept.fill(std::numeric_limits<std::int16_t>::max());
#if defined(__SSE2__)
  const __m128i bias = _mm_set1_epi32(kKeptBias);
  for (std::size_t at = 0; at < least.size(); at += 8) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(least.data() + at));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(least.data() + at + 4));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(kept.data() + at),
                     _mm_packs_epi32(_mm_add_epi32(low, bias), _mm_add_epi32(high, bias)));
  }
#else
  for (std::size_t lane = 0; lane < least.size(); ++lane) {
    kept[lane] =
        static_cast<std::int16_t>(std::clamp(least[lane] + kKeptBias, int{std::numeric_limits<std::int16_t>::min()},
                                             int{std::numeric_limits<std::int16_t>::max()}));
  }
#endif
  return kept;
}

// A bit for each hole whose kept weight is not none and, with `weight`, reaches that hole's least, as `keptLeastOf`
// gives them; `weight` lies within the groups of a split.
[[gnu::always_inline]] inline std::uint32_t lanesReaching(const WildCompletions::KeptHoleWeights& kept,
                                                          const KeptLeast& least, int weight) {
#if defined(__SSE2__)
  static_assert(WildCompletions::KeptHoleWeights::kLanes == 32 && std::tuple_size_v<KeptLeast> == 32);
  const __m128i by = _mm_set1_epi16(static_cast<std::int16_t>(weight));
  const auto need = [&](std::size_t at) {
    return _mm_subs_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(least.data() + at)), by);
  };
  // What a lane must keep, in a byte: at least one, since none is 0, and at most the byte's most, which no kept weight
  // reaches.
  const __m128i one = _mm_set1_epi8(1);
  const auto reaching = [&](KeptWord weights, std::size_t at) {
    const __m128i needed = _mm_max_epu8(_mm_packus_epi16(need(at), need(at + 8)), one);
    const auto lanes = reinterpret_cast<__m128i>(weights);
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(lanes, needed), lanes)));
  };
  return reaching(kept.low, 0) | reaching(kept.high, 16) << 16;
#else
  std::uint32_t reaching = 0;
  for (std::size_t lane = 0; lane < WildCompletions::kHoles; ++lane) {
    if (kept[lane] != kNoneKept && kept[lane] + weight >= least[lane]) reaching |= std::uint32_t{1} << lane;
  }
  return reaching;
#endif
}

// The lowest slot that holds a card; the stray slot if none does.
int lowestHeld(std::uint64_t word) {
  const std::uint64_t held = (word | (word >> 1) | (word >> 2)) & CardCounts::kLowBits;
  return held == 0 ? CardCounts::kStraySlot : std::countr_zero(held) / CardCounts::kBits;
}

const Rules& wildRules() { return kRules[static_cast<int>(SplitRules::kWild)]; }

// A bit for each slot of which the group of the wild table with the id holds a card.
constexpr auto kSlotsOfGroups = [] {
  std::array<std::uint32_t, kSplitGroupIds> slots{};
  for (const Candidates& candidates : kRules[static_cast<int>(SplitRules::kWild)].table) {
    for (int i = 0; i < candidates.count; ++i) {
      const Group& group = candidates.groups[static_cast<std::size_t>(i)];
      for (int card = 0; card < group.size; ++card) {
        slots[static_cast<std::size_t>(group.id)] |= std::uint32_t{1} << CardCounts::slotOf(group.cards[card]);
      }
    }
  }
  return slots;
}();

// By the slot of the lowest card, the groups of the wild table's row that hold one card of that slot, in the row's
// order: what each takes besides that card and what it adds to a place's shape, with a bit each for those of two and
// of four cards.
struct RowTry {
  std::uint64_t others = 0;
  const Group* group = nullptr;
  int id = 0;
  unsigned shapeStep = 0;
  int wilds = 0;  // of the others, if they are wild cards alone (one or two); 0 if not
};
struct RowTries {
  std::array<RowTry, 32> tries{};
  std::uint32_t all = 0;
  std::uint32_t twos = 0;
  std::uint32_t fours = 0;
};
constexpr auto kRowTries = [] {
  std::array<RowTries, CardCounts::kWildSlot + 1> rows{};
  const CandidateTable& table = kRules[static_cast<int>(SplitRules::kWild)].table;
  constexpr std::uint64_t kWild = CardCounts::unitOf(CardCounts::kWildSlot);
  for (std::size_t slot = 0; slot < rows.size(); ++slot) {
    RowTries& row = rows[slot];
    int count = 0;
    for (int at = 0; at < table[slot].count; ++at) {
      const Group& group = table[slot].groups[static_cast<std::size_t>(at)];
      if ((group.units >> (CardCounts::kBits * slot) & CardCounts::kField) != 1) continue;
      const std::uint64_t others = group.units - CardCounts::unitOf(static_cast<int>(slot));
      const std::uint32_t bit = std::uint32_t{1} << count;
      row.tries.at(static_cast<std::size_t>(count++)) = {.others = others,
                                                         .group = &group,
                                                         .id = group.id,
                                                         .shapeStep = shapeStepOf(group.size),
                                                         .wilds = others == kWild       ? 1
                                                                  : others == 2 * kWild ? 2
                                                                                        : 0};
      row.all |= bit;
      if (group.size == 2) row.twos |= bit;
      if (group.size == 4) row.fours |= bit;
    }
  }
  return rows;
}();

// By seven bits of slots, the units of those slots.
constexpr auto kUnitsOfSevenSlots = [] {
  std::array<std::uint64_t, 128> units{};
  for (std::size_t bits = 0; bits < units.size(); ++bits) {
    for (int slot = 0; slot < 7; ++slot) {
      if ((bits >> slot & 1) != 0) units[bits] += CardCounts::unitOf(slot);
    }
  }
  return units;
}();
// The sum of the units of the slots of the bits, up to the wild card's.
std::uint64_t unitsOfSlots(std::uint32_t slots) {
  static_assert(CardCounts::kWildSlot < 21);
  constexpr int kSevenSlots = 7 * CardCounts::kBits;
  return kUnitsOfSevenSlots[slots & 127] + (kUnitsOfSevenSlots[slots >> 7 & 127] << kSevenSlots) +
         (kUnitsOfSevenSlots[slots >> 14 & 127] << (2 * kSevenSlots));
}

}  // namespace

namespace split_detail {

struct CompletionTables {
  // A search of a hand with wild cards meets many places, and those of a hand are met again in the hands after it:
  // 1 MiB of places without a hole and 1 MiB of those with one, taken only as they are used.
  static constexpr int kWholeBits = 15;
  static constexpr int kWithHoleBits = 14;
  std::array<WeightEntry, std::size_t{1} << kWholeBits> whole{};
  std::array<HoleWeightEntry, std::size_t{1} << kWithHoleBits> withHole{};
  std::uint32_t last = 0;  // the weights that the entries of `last` were found with
  std::array<int, kSplitGroupIds> weights{};
  const int* fixedSource = nullptr;  // a fixed table that holds `weights`, if one was given them
  // By the slot and the place of each class of `wildRestClasses`, the most that its groups of each hole weigh, by the
  // weights of the search `restWeightsOf`.
  std::array<std::array<WildCompletions::KeptHoleWeights, 64>, CardCounts::kWildSlot + 1> restWeights{};
  std::uint32_t restWeightsOf = 0;
  // By the same weights: each group's in every lane, by its id, and by the slot of the lowest card, the groups of the
  // wild table's row that are refused.
  std::array<KeptWord, kSplitGroupIds> groupLanes{};
  std::array<std::uint32_t, CardCounts::kWildSlot + 1> refusedInRow{};
  const RestClasses* restClasses = nullptr;  // `wildRestClasses`, looked up once
  // For the holes `openHoles`: by slot, the classes of `wildRestClasses` that lack the card of one of them, and a
  // lane that is not none for each of them. All zeros (no holes) are right as they are.
  std::uint32_t openHoles = 0;
  std::array<std::uint64_t, CardCounts::kWildSlot + 1> classesOfHoles{};
  WildCompletions::KeptHoleWeights openLanes{};

  void openFor(std::uint32_t holes) {
    openHoles = holes;
    const RestClasses& classes = wildRestClasses();
    for (std::size_t slot = 0; slot < classes.rows.size(); ++slot) {
      std::uint64_t ofHoles = 0;
      for (int i = 0; i < classes.count[slot]; ++i) {
        if ((classes.rows[slot][static_cast<std::size_t>(i)].holes & holes) != 0) ofHoles |= std::uint64_t{1} << i;
      }
      classesOfHoles[slot] = ofHoles;
    }
    for (std::size_t lane = 0; lane < WildCompletions::KeptHoleWeights::kLanes; ++lane) {
      keepLane(openLanes, lane, lane < WildCompletions::kHoles && (holes >> lane & 1) != 0 ? 0xFF : 0);
    }
  }

  void weighRestClasses(std::span<const int, kSplitGroupIds> groupWeights, std::uint32_t search) {
    restWeightsOf = search;
    for (std::size_t id = 0; id < groupLanes.size(); ++id) {
      const auto weight = static_cast<std::uint8_t>(std::max(groupWeights[id], 0));
      groupLanes[id] = KeptWord{} + weight;
    }
    const CandidateTable& table = wildRules().table;
    for (std::size_t slot = 0; slot < refusedInRow.size(); ++slot) {
      refusedInRow[slot] = 0;
      for (int at = 0; at < table[slot].count; ++at) {
        const int weight = groupWeights[static_cast<std::size_t>(table[slot].groups[static_cast<std::size_t>(at)].id)];
        if (weight <= WildCompletions::kRefused) refusedInRow[slot] |= std::uint32_t{1} << at;
      }
    }
    const RestClasses& classes = wildRestClasses();
    const ShortGroups& groups = wildShortGroupsByRest();
    for (std::size_t slot = 0; slot < classes.rows.size(); ++slot) {
      for (std::size_t i = 0; i < static_cast<std::size_t>(classes.count[slot]); ++i) {
        const RestClass& restClass = classes.rows[slot][i];
        WildCompletions::KeptHoleWeights& most = restWeights[slot][i];
        most = WildCompletions::KeptHoleWeights{};
        for (int at = restClass.first; at < restClass.end; ++at) {
          const ShortGroup& group = groups.groups[slot][static_cast<std::size_t>(at)];
          const int weight = groupWeights[static_cast<std::size_t>(group.whole->id)];
          const auto hole = static_cast<std::size_t>(group.hole);
          if (weight > WildCompletions::kRefused && weight + kKeptBias > most[hole]) {
            keepLane(most, hole, static_cast<std::uint8_t>(weight + kKeptBias));
          }
        }
      }
    }
  }

  // The shape, a few bits, is laid over the counts of kinds in the middle of the word; the entries tell apart the
  // places that meet.
  static std::size_t indexOf(std::uint64_t word, unsigned shape, int bits) {
    return static_cast<std::size_t>(((word ^ (std::uint64_t{shape} << 40)) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
  }
};

// Made on a thread's first search, so that the threads that never search hold none. An empty table is all zeros, which
// the allocator gives a block this large without writing them: its pages are taken only as the entries are used.
static_assert(std::is_aggregate_v<CompletionTables> && std::is_trivially_destructible_v<CompletionTables>);
struct FreeTables {
  void operator()(CompletionTables* tables) const { std::free(tables); }
};
CompletionTables& completionTables() {
  thread_local std::unique_ptr<CompletionTables, FreeTables> tables;
  if (!tables) {
    tables.reset(static_cast<CompletionTables*>(std::calloc(1, sizeof(CompletionTables))));
    if (!tables) throw std::bad_alloc();
    tables->restClasses = &wildRestClasses();
  }
  return *tables;
}

}  // namespace split_detail

using split_detail::CompletionTables;

WildCompletions::WildCompletions(const CardCounts& cards, std::uint32_t holes,
                                 std::span<const int, kSplitGroupIds> weights, SplitShape shape, bool fixedWeights)
    : cards_(cards),
      holes_(holes),
      weights_(weights),
      shape_(shape),
      // Four bits for the difference, which lies within a few groups of nothing.
      splitShape_(shape.twos << 4 | (static_cast<unsigned>(shape.foursLessTwos) & 0xF) << 6),
      allowed_(shape.foursLessTwos >= -8 && shape.foursLessTwos <= 7
                   ? &wilds_for_fours::kAllowed[std::size_t{(shape.twos & 3) |
                                                            (static_cast<unsigned>(shape.foursLessTwos) & 0xF) << 2}
                                                << wilds_for_fours::kPlaceBits]
                   : wilds_for_fours::kAllAllowed.data()),
      wildHole_(static_cast<int>(holes >> CardCounts::kWildSlot & 1)),
      tables_(&split_detail::completionTables()) {
  const bool known = fixedWeights && tables_->last != 0 && weights.data() == tables_->fixedSource;
  if (!known && (tables_->last == 0 || !std::ranges::equal(weights, tables_->weights))) {
    if (++tables_->last == 0) {
      tables_->whole.fill({});
      tables_->withHole.fill({});
      tables_->last = 1;
    }
    // The places keep their weights in a byte.
    const auto fits = [](int weight) { return weight <= kRefused || (weight >= 0 && weight <= kMostWeight); };
    if (!std::ranges::all_of(weights, fits)) throw std::invalid_argument("a group weighs more than the search keeps");
    std::ranges::copy(weights, tables_->weights.begin());
    tables_->weighRestClasses(weights, tables_->last);
    tables_->fixedSource = nullptr;
  }
  if (fixedWeights) tables_->fixedSource = weights.data();
  search_ = tables_->last;
  // The shape's key takes ten bits above the search's; the holes past the wild card's change no weight.
  holeTag_ = search_ | std::uint64_t{holes & ((std::uint32_t{1} << kHoles) - 1)} << 42;
  // The groups taken with which the cards may run out.
  for (int twos = 0; twos <= 1; ++twos) {
    const int fours = shape.foursLessTwos + twos;
    if (fours >= 0 && fours <= 7 && (shape.twos >> twos & 1) != 0) ends_ |= 1u << shapeOf(twos, fours, 0);
  }
}

[[gnu::always_inline]] inline unsigned WildCompletions::allowedAt(int twos, int fours, int wilds) const {
  return allowed_[wilds_for_fours::placeOf(twos, fours, wilds)];
}
[[gnu::always_inline]] inline unsigned WildCompletions::allowedIn(unsigned shape, int wilds) const {
  return allowed_[(shape & kTakenBits) << 3 | static_cast<unsigned>(wilds)];
}

// The most that a split of the cards of `word` weighs, `twos` and `fours` groups of two and four having been taken.
// Most places are found where they are kept, which is looked up where it is asked.
[[gnu::always_inline]] inline int WildCompletions::weightOf(std::uint64_t word, int twos, int fours) const {
  return weightAt(word, shapeOf(twos, fours, splitShape_));
}

// As `weightOf`, for the place's shape as `shapeOf` gives it.
[[gnu::always_inline]] inline int WildCompletions::weightAt(std::uint64_t word, unsigned shape) const {
  if (word == 0) return (ends_ >> (shape & kTakenBits) & 1) != 0 ? 0 : kNone;
  const std::size_t index = CompletionTables::indexOf(word, shape, CompletionTables::kWholeBits);
  const WeightEntry& entry = tables_->whole[index];
  if (entry.search == search_ && entry.word == word && entry.shape == shape) return entry.weight;
  return weighPlaceAt(word, shape, index);
}

int WildCompletions::weighPlace(std::uint64_t word, int, int, unsigned shape) const {
  return weighPlaceAt(word, shape, CompletionTables::indexOf(word, shape, CompletionTables::kWholeBits));
}

// As `weightAt`, for a place that is not kept, whose entry is at `index`.
int WildCompletions::weighPlaceAt(std::uint64_t word, unsigned shape, std::size_t index) const {
  // Without wild cards the wild table's groups are the ordinary ones, whose test finds a card that none of them
  // takes at once; most such places have one, and no split.
  if (wilds_for_fours::wildsIn(word) == 0 && loneOrdinaryCards(word, false) != 0) {
    tables_->whole[index] = {.word = word, .search = search_, .shape = shape, .weight = kNone};
    return kNone;
  }
  return weighGroupsAt(word, shape, index);
}

// As `weighPlaceAt`, by the groups of the lowest card.
int WildCompletions::weighGroupsAt(std::uint64_t word, unsigned shape, std::size_t index) const {
  const int lowest = lowestHeld(word);
  WeightEntry weighed{.word = word, .search = search_, .shape = shape, .weight = kNone};
  if (lowest <= CardCounts::kWildSlot) {
    const Rules& rules = wildRules();
    // The groups allowed leave wild cards for the fours to come. Since a split ends with at most one group of two,
    // none of them takes a four more than one past the shape's difference.
    const std::uint32_t allowed =
        wilds_for_fours::kGroupsByCode[lowest][allowedIn(shape, wilds_for_fours::wildsIn(word))];
    for (std::uint32_t held = rules.needs[lowest].held(word, (shape & 1) == 0) & allowed; held != 0; held &= held - 1) {
      const int at = std::countr_zero(held);
      const Group& group = rules.table[lowest].groups[at];
      const int below = weightAt(word - group.units, shape + shapeStepOf(group.size));
      if (below == kNone || weights_[group.id] + below <= weighed.weight) continue;
      weighed.weight = weights_[group.id] + below;
      if (weighed.steps == WeightEntry::kStepsUnknown) continue;
      if (weighed.steps == WeightEntry::kMostSteps || weighed.weight < std::numeric_limits<std::int16_t>::min() ||
          weighed.weight > std::numeric_limits<std::int16_t>::max()) {
        weighed.steps = WeightEntry::kStepsUnknown;
        continue;
      }
      weighed.stepGroups[weighed.steps] = static_cast<std::uint8_t>(at);
      weighed.stepWeights[weighed.steps++] = static_cast<std::int16_t>(weighed.weight);
    }
  }
  // The searches below may have written over the entry.
  tables_->whole[index] = weighed;
  return weighed.weight;
}

[[gnu::always_inline]] inline int WildCompletions::stepAt(std::uint64_t word, int twos, int fours, unsigned shape,
                                                          std::size_t index, int need) const {
  const WeightEntry* entry = &tables_->whole[index];
  if (entry->search != search_ || entry->word != word || entry->shape != shape) {
    weighPlace(word, twos, fours, shape);
    entry = &tables_->whole[index];
  }
  if (entry->steps == WeightEntry::kStepsUnknown) return kStepUnknown;
  for (int step = 0; step < entry->steps; ++step) {
    if (entry->stepWeights[static_cast<std::size_t>(step)] >= need)
      return entry->stepGroups[static_cast<std::size_t>(step)];
  }
  return kNoStep;
}

// As `weightOf` for the cards of `word` with the card of each hole: in `into`, or, for a place that is kept, where it
// is kept, until the next place is weighed.
[[gnu::always_inline]] inline const WildCompletions::KeptHoleWeights& WildCompletions::heaviestWithHole(
    std::uint64_t word, int twos, int fours, KeptHoleWeights& into) const {
  return heaviestWithHoleAt(word, shapeOf(twos, fours, splitShape_), into);
}

// As `heaviestWithHole`, for the place's shape as `shapeOf` gives it.
[[gnu::always_inline]] inline const WildCompletions::KeptHoleWeights& WildCompletions::heaviestWithHoleAt(
    std::uint64_t word, unsigned shape, KeptHoleWeights& into) const {
  if (word == 0) {
    into = KeptHoleWeights{};
    return into;
  }
  const std::size_t index = CompletionTables::indexOf(word, shape, CompletionTables::kWithHoleBits);
  const std::uint64_t tag = holeTag_ | std::uint64_t{shape} << 32;
  if (const HoleWeightEntry& entry = tables_->withHole[index]; entry.tag == tag && entry.word == word) {
    return entry.weights;
  }
  return weighPlaceWithHole(word, shape, tag, index, into);
}

// As `heaviestWithHole`, for a place that is not kept.
const WildCompletions::KeptHoleWeights& WildCompletions::weighPlaceWithHole(std::uint64_t word, unsigned shape,
                                                                            std::uint64_t tag, std::size_t index,
                                                                            KeptHoleWeights& into) const {
  const int lowest = lowestHeld(word);
  if (lowest <= CardCounts::kWildSlot) {
    const Rules& rules = wildRules();
    KeptWord low{};
    KeptWord high{};
    KeptHoleWeights below;
    const int wilds = wilds_for_fours::wildsIn(word);
    const bool twoAllowed = (shape & 1) == 0;
    const RestClasses& classes = *tables_->restClasses;
    const std::uint32_t both = classes.withGroups[static_cast<std::size_t>(lowest)].held(word, twoAllowed);
    const std::uint32_t allowed =
        wilds_for_fours::kGroupsByCode[lowest][allowedIn(shape, std::min(wilds + wildHole_, 7))];
    // A refused group leaves no split that counts.
    const std::uint32_t unrefused = ~tables_->refusedInRow[static_cast<std::size_t>(lowest)];
    const std::array<std::uint8_t, kClassesAt>& steps = classes.groupSteps[static_cast<std::size_t>(lowest)];
    for (std::uint32_t held = both & allowed & unrefused; held != 0; held &= held - 1) {
      const auto place = static_cast<std::size_t>(std::countr_zero(held));
      const Group& group = rules.table[lowest].groups[place];
      const KeptHoleWeights& weighed = heaviestWithHoleAt(word - group.units, shape + steps[place], below);
      // Every hole at once: one without a split stays below the bias, whatever is added to it, until the sums are
      // kept.
      const KeptWord added = tables_->groupLanes[static_cast<std::size_t>(group.id)];
      low = heavierOf(low, weighed.low + added);
      high = heavierOf(high, weighed.high + added);
    }
    // The group of the hole's card, short of it, holds the lowest card. What the groups that leave the same cards
    // leave is weighed once, for all their holes; those of the other holes are left out once the place is weighed.
    const std::uint64_t allowedClasses =
        classes.byCode[lowest][allowedIn(shape, wilds)] & tables_->classesOfHoles[static_cast<std::size_t>(lowest)];
    for (std::uint64_t held = both >> kClassesAt & allowedClasses; held != 0; held &= held - 1) {
      const auto at = static_cast<std::size_t>(std::countr_zero(held));
      const RestClass& restClass = classes.rows[lowest][at];
      const int rest = weightAt(word - restClass.units, shape + restClass.shapeStep);
      // None, or only splits that hold a refused group.
      if (rest < 0) continue;
      const auto left = static_cast<std::uint8_t>(rest);
      const KeptHoleWeights& weights = tables_->restWeights[static_cast<std::size_t>(lowest)][at];
      low = heavierOf(low, weights.low != kNoneKept ? weights.low + left : KeptWord{});
      high = heavierOf(high, weights.high != kNoneKept ? weights.high + left : KeptWord{});
    }
    // The searches below may have written over the entry.
    HoleWeightEntry& kept = tables_->withHole[index];
    kept.word = word;
    kept.tag = tag;
    // The lanes of the slots that are no holes are closed: their classes' groups are left out above, but another
    // class may weigh there.
    const KeptHoleWeights& open = tables_->openLanes;
    const auto keep = [](KeptWord weights, KeptWord open) {
      return weights >= static_cast<std::uint8_t>(kKeptBias) ? weights & open : KeptWord{};
    };
    kept.weights.low = keep(low, open.low);
    kept.weights.high = keep(high, open.high);
    return kept.weights;
  }
  into = KeptHoleWeights{};
  tables_->withHole[index] = {word, tag, into};
  return into;
}

// As `heaviestWithHole` for one hole; `scratch` takes those of all holes where they are not kept.
[[gnu::always_inline]] inline int WildCompletions::weightWithHole(std::uint64_t word, int twos, int fours, int hole,
                                                                  KeptHoleWeights& scratch) const {
  return weightOfKept(heaviestWithHole(word, twos, fours, scratch)[static_cast<std::size_t>(hole)]);
}

void WildCompletions::weighRestClassesIfOthers() const {
  // A search with other weights, made since this one, weighs the classes of short groups anew.
  if (tables_->restWeightsOf != search_) tables_->weighRestClasses(weights_, search_);
  if (tables_->openHoles != (holes_ & ((std::uint32_t{1} << kHoles) - 1))) {
    tables_->openFor(holes_ & ((std::uint32_t{1} << kHoles) - 1));
  }
}

WildCompletions::HoleWeights WildCompletions::heaviest() const {
  HoleWeights most;
  if (cards_.size() >= 30 || cards_.strays() > 0) {
    most.fill(kNone);
    return most;
  }
  weighRestClassesIfOthers();
  KeptHoleWeights scratch;
  const KeptHoleWeights& kept = heaviestWithHole(cards_.word(), 0, 0, scratch);
  // Word by word, each lane read where it lies, so that the compiler widens them in a few steps.
  for (std::size_t hole = 0; hole < sizeof(KeptWord); ++hole) most[hole] = weightOfKept(kept.low[hole]);
  for (std::size_t hole = sizeof(KeptWord); hole < most.size(); ++hole) {
    most[hole] = weightOfKept(kept.high[hole - sizeof(KeptWord)]);
  }
  return most;
}

int WildCompletions::heaviestAlone() const {
  if (cards_.size() > 30 || cards_.strays() > 0) return kNone;
  return weightOf(cards_.word(), 0, 0);
}

std::size_t WildCompletions::first(int hole, int least, std::array<const SplitGroup*, 16>& groups) const {
  const bool withHole = hole >= 0;
  if (cards_.size() + withHole > 30 || cards_.strays() > 0 || (withHole && (holes_ >> hole & 1) == 0)) return 0;
  if (!withHole) return followSteps({.word = cards_.word()}, least, groups);
  weighRestClassesIfOthers();
  return walkFrom({.word = cards_.word() + CardCounts::unitOf(hole)}, hole, least, groups);
}

namespace split_detail {

// The places that the walks of one `firstOfHoles` passed after their hole's card was taken, each with the groups that
// the walk took from it on. What a walk takes from such a place follows from the cards left, the groups of two and of
// four taken and what the groups from there on must weigh, whichever hole it is of: a later walk that comes to the
// place takes the same groups. A table that forgets what does not fit; the groups lie in the walks' own splits, which
// stay as they are until `firstOfHoles` returns.
struct WalkTails {
  struct Entry {
    std::uint64_t word = 0;
    int need = 0;
    std::uint32_t walks = 0;  // the `firstOfHoles` that wrote it; 0 in an unused entry
    unsigned shape = 0;
    const SplitGroup* const* groups = nullptr;
    std::size_t length = 0;
  };
  // A place that a walk passed, before its groups from there on are known.
  struct Passed {
    std::size_t index;
    std::uint64_t word;
    int need;
    unsigned shape;
    std::size_t count;  // of the groups taken before it
  };
  static constexpr int kBits = 8;
  std::array<Entry, std::size_t{1} << kBits> entries{};
  std::uint32_t walks = 0;  // the `firstOfHoles` under way

  // From the place's index in the table without a hole, which the walk finds anyway, and what it still needs.
  static std::size_t indexOf(std::size_t wholeIndex, int need) {
    return (wholeIndex ^ static_cast<std::size_t>(static_cast<unsigned>(need) * 0x9Du)) &
           ((std::size_t{1} << kBits) - 1);
  }
  const Entry* find(const Passed& place) const {
    const Entry& entry = entries[place.index];
    if (entry.walks != walks || entry.word != place.word || entry.need != place.need || entry.shape != place.shape) {
      return nullptr;
    }
    return &entry;
  }
  // The places of a walk that ended with `count` groups in `groups`.
  void add(std::span<const Passed> passed, const std::array<const SplitGroup*, 16>& groups, std::size_t count) {
    for (const Passed& place : passed) {
      entries[place.index] = {place.word,         place.need, walks, place.shape, groups.data() + place.count,
                              count - place.count};
    }
  }
  // For the walks of another `firstOfHoles`.
  void begin() {
    if (++walks == 0) {
      entries.fill({});
      walks = 1;
    }
  }
};

// The fewest wild cards with which the walks of `firstOfHoles` share their ends.
constexpr int kWildsForTails = 2;

WalkTails& walkTails() {
  thread_local WalkTails tails;
  return tails;
}

}  // namespace split_detail

template <bool kShare>
std::size_t WildCompletions::walkFrom(Walk walk, int hole, int least, std::array<const SplitGroup*, 16>& groups,
                                      split_detail::WalkTails* tails) const {
  const std::uint64_t unit = CardCounts::unitOf(hole);
  const int copies = cards_.inSlot(hole);
  auto [word, twos, fours, weight, count] = walk;
  KeptHoleWeights belowWithHole;
  // The groups are taken as `forEachWildSplit` takes them, each the first of the lowest card that leaves a split
  // heavy enough: the cards left hold the hole's card as long as they hold more copies of it than the cards did.
  // Once it is taken, the places tell which group comes next.
  while (static_cast<int>((word >> (CardCounts::kBits * hole)) & CardCounts::kField) > copies) {
    const int lowest = lowestHeld(word);
    const Rules& rules = wildRules();
    const Group* taken = nullptr;
    for (std::uint32_t held = rules.needs[lowest].held(word, twos == 0); held != 0 && taken == nullptr;
         held &= held - 1) {
      const Group& group = rules.table[lowest].groups[std::countr_zero(held)];
      const int moreFours = fours + (group.size == 4);
      if (moreFours > shape_.foursLessTwos + 1) continue;
      const std::uint64_t rest = word - group.units;
      const int moreTwos = twos + (group.size == 2);
      const bool holeToCome = static_cast<int>((rest >> (CardCounts::kBits * hole)) & CardCounts::kField) > copies;
      const int below = holeToCome ? weightWithHole(rest - unit, moreTwos, moreFours, hole, belowWithHole)
                                   : weightOf(rest, moreTwos, moreFours);
      if (below == kNone || weight + weights_[group.id] + below < least) continue;
      taken = &group;
      word = rest;
      twos = moreTwos;
      fours = moreFours;
      weight += weights_[group.id];
    }
    if (taken == nullptr || count == groups.size()) return 0;
    groups[count++] = taken;
  }
  return followSteps<kShare>({word, twos, fours, weight, count}, least, groups, tails);
}

template <bool kShare>
std::size_t WildCompletions::followSteps(Walk walk, int least, std::array<const SplitGroup*, 16>& groups,
                                         split_detail::WalkTails* tails) const {
  auto [word, twos, fours, weight, count] = walk;
  [[maybe_unused]] std::array<split_detail::WalkTails::Passed, 16> passed;  // each written before it is read
  [[maybe_unused]] std::size_t passedCount = 0;
  const Rules& rules = wildRules();
  while (word != 0) {
    const unsigned shape = shapeOf(twos, fours, splitShape_);
    const std::size_t index = CompletionTables::indexOf(word, shape, CompletionTables::kWholeBits);
    const int need = least - weight;
    if constexpr (kShare) {
      if (count < groups.size()) {
        const split_detail::WalkTails::Passed place{split_detail::WalkTails::indexOf(index, need), word, need, shape,
                                                    count};
        if (const split_detail::WalkTails::Entry* met = tails->find(place)) {
          // As the walk that passed it went on, as far as there is room.
          if (count + met->length > groups.size()) return 0;
          std::copy_n(met->groups, met->length, groups.begin() + static_cast<std::ptrdiff_t>(count));
          count += met->length;
          tails->add(std::span(passed.data(), passedCount), groups, count);
          return count;
        }
        passed[passedCount++] = place;
      }
    }
    const int step = stepAt(word, twos, fours, shape, index, need);
    if (step == kNoStep || count == groups.size()) return 0;
    const int lowest = lowestHeld(word);
    const Group* taken = nullptr;
    if (step != kStepUnknown) {
      taken = &rules.table[lowest].groups[step];
    } else {
      // A place that keeps no steps: its groups are tried in turn.
      for (std::uint32_t held = rules.needs[lowest].held(word, twos == 0); held != 0; held &= held - 1) {
        const Group& group = rules.table[lowest].groups[std::countr_zero(held)];
        const int moreFours = fours + (group.size == 4);
        if (moreFours > shape_.foursLessTwos + 1) continue;
        const int below = weightOf(word - group.units, twos + (group.size == 2), moreFours);
        if (below == kNone || weights_[group.id] + below < need) continue;
        taken = &group;
        break;
      }
      if (taken == nullptr) return 0;
    }
    word -= taken->units;
    twos += taken->size == 2;
    fours += taken->size == 4;
    weight += weights_[taken->id];
    groups[count++] = taken;
  }
  if constexpr (kShare) tails->add(std::span(passed.data(), passedCount), groups, count);
  return count;
}

void WildCompletions::firstOfHoles(std::uint32_t wanted, const HoleWeights& least, HoleSplits& splits,
                                   HoleCounts& counts) const {
  counts.fill(0);
  if (cards_.size() + 1 > 30 || cards_.strays() > 0) return;
  weighRestClassesIfOthers();
  // With few wild cards the walks seldom meet, and are not worth remembering.
  split_detail::WalkTails* tails = nullptr;
  if (cards_.inSlot(CardCounts::kWildSlot) >= split_detail::kWildsForTails) {
    tails = &split_detail::walkTails();
    tails->begin();
  }
  walkTogether({.word = cards_.word()}, wanted & holes_ & ((std::uint32_t{1} << kHoles) - 1), least, keptLeastOf(least),
               splits, counts, tails);
}

// The walks of the holes whose card is still to come, all of which have taken the same groups: `walk` holds the cards
// left without the hole's. Each takes the first group that leaves it a split heavy enough, as `walkFrom` would; those
// that take the same group without their own card go on together.
void WildCompletions::walkTogether(Walk walk, std::uint32_t holes, const HoleWeights& least, const KeptLeast& keptLeast,
                                   HoleSplits& splits, HoleCounts& counts, split_detail::WalkTails* tails) const {
  const auto each = [](std::uint32_t bits, auto&& act) {
    for (; bits != 0; bits &= bits - 1) act(std::countr_zero(bits));
  };
  const auto withCard = [&](int hole) {
    Walk alone = walk;
    alone.word += CardCounts::unitOf(hole);
    return alone;
  };
  const int lowest = lowestHeld(walk.word);
  const Rules& rules = wildRules();
  const auto follow = [&](const Walk& from, int hole) {
    // Many walks end with their hole's group.
    if (from.word == 0) return from.count;
    return tails != nullptr ? followSteps<true>(from, least[hole], splits[hole], tails)
                            : followSteps(from, least[hole], splits[hole]);
  };
  // A hole below the lowest card starts the next group, which only it takes, and its card is the only one of its kind:
  // each group of its card takes it. The groups of it with wild cards alone leave the same cards for each such hole.
  const std::uint32_t below = holes & ((std::uint32_t{1} << lowest) - 1);
  if (below != 0) {
    constexpr int kUnweighed = std::numeric_limits<int>::min();
    std::array<int, 3> leftByWilds{kUnweighed, kUnweighed, kUnweighed};  // by the wild cards of such a group
    const unsigned shape = shapeOf(walk.twos, walk.fours, splitShape_);
    const bool fourAllowed = walk.fours < shape_.foursLessTwos + 1;
    // Most such holes take a group that leaves the same cards as another's, and need as much of them: the later ones
    // go on as the first did.
    struct Followed {
      std::uint64_t others;
      int need;
      int hole;
    };
    std::array<Followed, 4> followed;  // each written before it is read
    std::size_t followedCount = 0;
    each(below, [&](int hole) {
      assert(cards_.inSlot(hole) == 0);
      counts[hole] = 0;
      // Of the groups of the row that hold one of its card, the first are mostly there: they are tried in turn. Its
      // card is not among the cards, so a group is there if its other cards are.
      const RowTries& row = kRowTries[static_cast<std::size_t>(hole)];
      std::uint32_t tried = row.all;
      if (walk.twos != 0) tried &= ~row.twos;
      if (!fourAllowed) tried &= ~row.fours;
      for (; tried != 0; tried &= tried - 1) {
        const RowTry& next = row.tries[static_cast<std::size_t>(std::countr_zero(tried))];
        if (!CardCounts::holds(walk.word, next.others)) continue;
        int left = 0;
        if (next.wilds != 0) {
          int& kept = leftByWilds[static_cast<std::size_t>(next.wilds)];
          if (kept == kUnweighed) kept = weightAt(walk.word - next.others, shape + next.shapeStep);
          left = kept;
        } else {
          left = weightAt(walk.word - next.others, shape + next.shapeStep);
        }
        const int weight = walk.weight + weights_[next.id];
        if (left == kNone || weight + left < least[hole]) continue;
        if (walk.count == 16) break;
        splits[hole][walk.count] = next.group;
        const int need = least[hole] - weight;
        const auto firstFollowed = followed.begin() + static_cast<std::ptrdiff_t>(followedCount);
        if (const auto same =
                std::find_if(followed.begin(), firstFollowed,
                             [&](const Followed& other) { return other.others == next.others && other.need == need; });
            same != firstFollowed) {
          const auto& from = splits[static_cast<std::size_t>(same->hole)];
          counts[hole] = counts[same->hole];
          if (counts[hole] > walk.count + 1) {
            std::copy(from.begin() + static_cast<std::ptrdiff_t>(walk.count + 1),
                      from.begin() + static_cast<std::ptrdiff_t>(counts[hole]),
                      splits[hole].begin() + static_cast<std::ptrdiff_t>(walk.count + 1));
          }
          break;
        }
        const Group& group = *next.group;
        counts[hole] = follow({walk.word - next.others, walk.twos + (group.size == 2), walk.fours + (group.size == 4),
                               weight, walk.count + 1},
                              hole);
        if (followedCount < followed.size() && walk.word != next.others)
          followed[followedCount++] = {next.others, need, hole};
        break;
      }
    });
  }
  std::uint32_t open = holes & ~below;
  if (open == 0) return;
  // A hole alone walks alone. (Tested by hand: `std::has_single_bit` counts the bits, by a library call where the
  // build names no instruction for it.)
  if ((open & (open - 1)) == 0) {
    const int hole = std::countr_zero(open);
    counts[hole] = tails != nullptr ? walkFrom<true>(withCard(hole), hole, least[hole], splits[hole], tails)
                                    : walkFrom(withCard(hole), hole, least[hole], splits[hole]);
    return;
  }
  const std::uint64_t allCards = walk.word + unitsOfSlots(open);
  const bool twoAllowed = walk.twos == 0;
  KeptHoleWeights scratch;
  // The wild cards of all the holes' cards bound those of each one's cards.
  const std::uint32_t allowed = wilds_for_fours::allowedOf(
      wilds_for_fours::kGroups, lowest, allowedAt(walk.twos, walk.fours, wilds_for_fours::wildsIn(allCards)));
  for (std::uint32_t held = rules.needs[lowest].held(allCards, twoAllowed) & allowed; held != 0 && open != 0;
       held &= held - 1) {
    const int index = std::countr_zero(held);
    const Group& group = rules.table[lowest].groups[index];
    Walk next{.word = walk.word - group.units,
              .twos = walk.twos + (group.size == 2),
              .fours = walk.fours + (group.size == 4),
              .weight = walk.weight + weights_[group.id],
              .count = walk.count + 1};
    const std::uint32_t ownCard = open & kSlotsOfGroups[static_cast<std::size_t>(group.id)];
    // Where the cards without the holes' hold the group, what is left weighs the same for the holes whose card it
    // leaves, and for those whose card it takes too: their cards left are the same with their card to come.
    std::uint32_t ownWeighed = 0;
    std::uint32_t ownTaking = 0;
    if (const std::uint32_t others = open & ~ownCard; others != 0 && CardCounts::holds(walk.word, group.units)) {
      const KeptHoleWeights& weighed = heaviestWithHole(next.word, next.twos, next.fours, scratch);
      std::uint32_t taking = open & lanesReaching(weighed, keptLeast, next.weight);
      ownWeighed = ownCard;
      ownTaking = taking & ownCard;
      taking &= others;
      open &= ~taking;
      if (walk.count == 16) taking = 0;
      each(taking, [&](int hole) { splits[hole][walk.count] = &group; });
      if (taking != 0) walkTogether(next, taking, least, keptLeast, splits, counts, tails);
    }
    // The holes whose card the group takes, each with its own cards left.
    each(ownCard, [&](int hole) {
      const std::uint64_t cards = withCard(hole).word;
      if ((ownWeighed >> hole & 1) != 0) {
        if ((ownTaking >> hole & 1) == 0) return;
      } else {
        if (!CardCounts::holds(cards, group.units)) return;
        const int weighed = weightOf(cards - group.units, next.twos, next.fours);
        if (weighed == kNone || next.weight + weighed < least[hole]) return;
      }
      open &= ~(std::uint32_t{1} << hole);
      if (walk.count == 16) return;
      splits[hole][walk.count] = &group;
      Walk alone = next;
      alone.word = cards - group.units;
      counts[hole] = follow(alone, hole);
    });
  }
}

namespace split_detail {

const CandidateTable& tableOf(SplitRules rules) { return kRules[static_cast<int>(rules)].table; }

bool everyCardHasAGroup(const CardCounts& cards, SplitRules rules) {
  // A card that no group can take leaves no split. Most hands that do not win end here.
  return loneCards(cards, kRules[static_cast<int>(rules)], 1) == 0;
}

std::uint32_t heldGroups(const CardCounts& cards, SplitRules rules, int slot, bool twoAllowed) {
  return kRules[static_cast<int>(rules)].needs[slot].held(cards.word(), twoAllowed);
}

void forEachCompletion(const CardCounts& cards, SplitRules rules, std::uint32_t holes, const SplitWeights& weights,
                       CompletionVisit visit, void* context) {
  if (cards.size() >= 30 || cards.strays() > 0) return;
  HoleSearch(cards, kRules[static_cast<int>(rules)], shortGroupsFor(rules), holes, weights, visit, context).run();
}

}  // namespace split_detail

namespace {

constexpr auto kAnySplit = [](std::span<const Group* const>) { return true; };
using AnySplitSearch = split_detail::Search<const decltype(kAnySplit)>;

// Out of the quick refusal's way, so that a refused hand pays nothing to set up the search.
[[gnu::noinline]] bool searchAnySplit(const CardCounts& cards, SplitRules rules) {
  return AnySplitSearch(cards, rules, kAnySplit).runTested();
}

}  // namespace

bool canSplit(CardCounts cards, SplitRules rules) {
  // Most hands that are asked about have a card that no group takes, and are refused before a search is set up.
  if (!AnySplitSearch::fits(cards) || loneCards(cards, kRules[static_cast<int>(rules)], 1) != 0) return false;
  return searchAnySplit(cards, rules);
}

std::uint32_t completingSlots(CardCounts cards, SplitRules rules) {
  // The bigger hand must fit the search.
  if (cards.size() >= 30 || cards.strays() > 0) return 0;
  return HoleSearch(cards, kRules[static_cast<int>(rules)], shortGroupsFor(rules), ~std::uint32_t{0}).run();
}

}  // namespace quorvel
