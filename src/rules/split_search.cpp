#include "rules/split_search.h"

#include <initializer_list>
#include <span>

#include "rules/extraction.h"

namespace quorvel {
namespace {

using namespace CardsUtil;

constexpr int W = kWildCard;

struct Group {
  std::array<int, 4> cards{};
  std::uint64_t units = 0;  // the sum of its cards' slot units
  int size = 0;
};

// The groups that can start with one card when no lower card is left, in the order in which they are tried.
struct Candidates {
  // A group that runs past the end of a writing holds a 0 and is left out.
  constexpr void add(std::initializer_list<int> cards) {
    Group group;
    for (int card : cards) {
      if (card == 0) return;
      group.cards[group.size++] = card;
      group.units += CardCounts::unitOf(CardCounts::slotOf(card));
    }
    groups[count++] = group;
  }

  std::array<Group, 16> groups{};
  int count = 0;
};

constexpr int bigTwin(int x) { return isSmall(x) ? otherSize(x) : 0; }
// The card of a value, if it lies above x in a set that holds x.
constexpr int above(int x, const ValueSet& set, int value) {
  return isInSet(x, set) && getCardValueById(x) < value ? withValue(x, value) : 0;
}

constexpr Candidates getHandMenzi(int x, SplitRules rules) {
  Candidates list;
  list.add({x, x, x});
  if (rules != SplitRules::kCrook) {
    list.add({x, x, bigTwin(x)});
    list.add({x, bigTwin(x), bigTwin(x)});
  }
  list.add({x, x});
  list.add({x, neighbour(x, 1), neighbour(x, 2)});
  list.add({x, above(x, k2710, 7), above(x, k2710, 10)});
  if (rules == SplitRules::kWith1510) list.add({x, above(x, k1510, 5), above(x, k1510, 10)});
  if (rules == SplitRules::kCrook) {
    for (int y : {neighbour(x, 1), neighbour(x, 2), above(x, k2710, 7), above(x, k2710, 10)}) list.add({x, y});
  }
  return list;
}

constexpr Candidates yzGetMenziOrBanmenzi(int x) {
  Candidates list;
  list.add({x, x, bigTwin(x)});
  list.add({x, bigTwin(x), bigTwin(x)});
  list.add({x, W, W});
  list.add({x, x, W});
  list.add({x, x, x});
  list.add({x, W});
  list.add({x, x});
  list.add({x, x, W, W});
  list.add({x, bigTwin(x), W});
  const int next = neighbour(x, 1);
  const int afterNext = neighbour(x, 2);
  if (getCardValueById(x) <= 2) {
    list.add({x, next, afterNext});
    list.add({x, next, W});
    list.add({x, afterNext, W});
  } else {
    list.add({x, W, next});
    list.add({x, next, afterNext});
    list.add({x, W, afterNext});
  }
  list.add({x, above(x, k2710, 7), above(x, k2710, 10)});
  list.add({x, above(x, k2710, 7), W});
  list.add({x, above(x, k2710, 10), W});
  return list;
}

// By the slot of the lowest card.
using CandidateTable = std::array<Candidates, CardCounts::kStraySlot + 1>;

constexpr CandidateTable makeTable(SplitRules rules) {
  CandidateTable table;
  for (int card : kCardKinds) {
    table[CardCounts::slotOf(card)] =
        rules == SplitRules::kWild ? yzGetMenziOrBanmenzi(card) : getHandMenzi(card, rules);
  }
  table[CardCounts::kWildSlot].add({W, W});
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

struct Rules {
  CandidateTable table;
  Takers takers;
};

constexpr Rules makeRules(SplitRules rules) {
  const CandidateTable table = makeTable(rules);
  return {table, takersOf(table)};
}

constexpr std::array kRules{makeRules(SplitRules::kOrdinary), makeRules(SplitRules::kWith1510),
                            makeRules(SplitRules::kCrook), makeRules(SplitRules::kWild)};

// True if every card of the hand is in some group that the hand holds whole: a card that no group can take leaves no
// split. Most hands that do not win end here. Two copies always make a pair, so only single cards are looked at.
bool everyCardHasAGroup(const CardCounts& cards, const Takers& takers) {
  const std::uint64_t word = cards.word();
  for (std::uint64_t singles = word & ~(word >> 1) & ~(word >> 2) & CardCounts::kLowBits; singles != 0;
       singles &= singles - 1) {
    const int slot = std::countr_zero(singles) / CardCounts::kBits;
    const auto& groups = takers.groups[slot];
    bool taken = false;
    for (int i = 0; i < takers.count[slot] && !taken; ++i) taken = CardCounts::holds(word, groups[i]);
    if (!taken) return false;
  }
  return true;
}

// `Visitor` gets the groups of each split and returns true to end the search.
template <class Visitor>
class Search {
 public:
  Search(const CardCounts& cards, SplitRules rules, Visitor visit)
      : cards_(cards), rules_(kRules[static_cast<int>(rules)]), visit_(visit) {}

  bool run() {
    if (cards_.size() > kMaxCards || cards_.strays() > 0) return false;
    return everyCardHasAGroup(cards_, rules_.takers) && search(0, 0, true);
  }

 private:
  static constexpr int kMaxCards = 30;

  // Groups that start with the same card are taken in the order of the table, so no split comes up twice.
  bool search(int slot, int firstCandidate, bool twoAllowed) {
    if (cards_.size() == 0) return visit_(std::span(chosen_.data(), depth_));
    const int lowest = cards_.firstHeldFrom(slot);
    if (lowest != slot) firstCandidate = 0;
    const Candidates& candidates = rules_.table[lowest];
    for (int i = firstCandidate; i < candidates.count; ++i) {
      const Group& group = candidates.groups[i];
      if ((group.size == 2 && !twoAllowed) || !cards_.take(group.units, group.size)) continue;
      chosen_[depth_++] = &group;
      if (search(lowest, i, twoAllowed && group.size != 2)) return true;
      --depth_;
      cards_.putBack(group.units, group.size);
    }
    return false;
  }

  CardCounts cards_;
  const Rules& rules_;
  Visitor visit_;
  std::array<const Group*, kMaxCards / 2> chosen_{};
  std::size_t depth_ = 0;
};

// A group with one card missing, listed by the slot of its lowest card that is there.
struct ShortGroup {
  std::uint64_t units = 0;  // of the cards that are there
  int size = 0;
  int hole = 0;      // the slot of the missing card
  bool two = false;  // the whole group has two cards
};

struct ShortGroups {
  std::array<std::array<ShortGroup, 96>, CardCounts::kWildSlot + 1> groups{};
  std::array<int, CardCounts::kWildSlot + 1> count{};
};

ShortGroups shortGroupsOf(const CandidateTable& table) {
  ShortGroups list;
  for (const Candidates& candidates : table) {
    for (int i = 0; i < candidates.count; ++i) {
      const Group& group = candidates.groups[i];
      for (int missing = 0; missing < group.size; ++missing) {
        const int hole = CardCounts::slotOf(group.cards[missing]);
        ShortGroup shorter{group.units - CardCounts::unitOf(hole), group.size - 1, hole, group.size == 2};
        int lowest = CardCounts::kStraySlot;
        for (int j = 0; j < group.size; ++j) {
          if (j != missing) lowest = std::min(lowest, CardCounts::slotOf(group.cards[j]));
        }
        auto& row = list.groups[lowest];
        int& count = list.count[lowest];
        const bool known = std::any_of(row.begin(), row.begin() + count, [&](const ShortGroup& other) {
          return other.units == shorter.units && other.hole == hole && other.two == shorter.two;
        });
        if (!known) row.at(count++) = shorter;
      }
    }
  }
  return list;
}

// The splits in which one group lacks a card: each split of the cards with one card more has its group of that card
// here as the short group. The short group is taken first among the groups of its lowest card, and a hole that has
// been found once is not looked for again.
class HoleSearch {
 public:
  HoleSearch(const CardCounts& cards, const Rules& rules, const ShortGroups& shortGroups)
      : cards_(cards), rules_(rules), shortGroups_(shortGroups) {}

  std::uint32_t run() {
    search(-1, 0, true, -1);
    return found_;
  }

 private:
  // Returns true once the hole of the short group taken is found, since nothing more can be learnt below it.
  bool search(int slot, int firstCandidate, bool twoAllowed, int hole) {
    if (cards_.size() == 0) {
      if (hole < 0) return false;
      found_ |= std::uint32_t{1} << hole;
      return true;
    }
    const int lowest = cards_.firstHeldFrom(std::max(slot, 0));
    if (lowest > CardCounts::kWildSlot) return false;
    if (lowest != slot) {
      firstCandidate = 0;
      if (hole < 0) {
        const auto& row = shortGroups_.groups[lowest];
        for (int i = 0; i < shortGroups_.count[lowest]; ++i) {
          const ShortGroup& group = row[i];
          if ((found_ >> group.hole & 1) != 0 || (group.two && !twoAllowed) || !cards_.take(group.units, group.size)) {
            continue;
          }
          search(lowest, 0, twoAllowed && !group.two, group.hole);
          cards_.putBack(group.units, group.size);
        }
      }
    }
    const Candidates& candidates = rules_.table[lowest];
    for (int i = firstCandidate; i < candidates.count; ++i) {
      const Group& group = candidates.groups[i];
      if ((group.size == 2 && !twoAllowed) || !cards_.take(group.units, group.size)) continue;
      const bool done = search(lowest, i, twoAllowed && group.size != 2, hole);
      cards_.putBack(group.units, group.size);
      if (done) return true;
    }
    return false;
  }

  CardCounts cards_;
  const Rules& rules_;
  const ShortGroups& shortGroups_;
  std::uint32_t found_ = 0;
};

}  // namespace

void forEachSplit(CardCounts cards, SplitRules rules, const std::function<void(const Columns&)>& visit) {
  Columns split;
  Search(cards, rules, [&](std::span<const Group*> groups) {
    split.resize(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
      split[i].assign(groups[i]->cards.begin(), groups[i]->cards.begin() + groups[i]->size);
    }
    visit(split);
    return false;
  }).run();
}

bool canSplit(CardCounts cards, SplitRules rules) {
  return Search(cards, rules, [](std::span<const Group*>) { return true; }).run();
}

std::uint32_t completingSlots(CardCounts cards, SplitRules rules) {
  static const std::array kShortGroups{shortGroupsOf(kRules[0].table), shortGroupsOf(kRules[1].table),
                                       shortGroupsOf(kRules[2].table), shortGroupsOf(kRules[3].table)};
  // The bigger hand must fit the search.
  if (cards.size() >= 30 || cards.strays() > 0) return 0;
  const int index = static_cast<int>(rules);
  return HoleSearch(cards, kRules[index], kShortGroups[index]).run();
}

}  // namespace quorvel
