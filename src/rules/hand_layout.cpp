/*
 * Arranges a hand in columns and gives each column its type. A layout runs extraction steps in a
 * fixed order, each on what the earlier ones left, and puts the leftover cards three to a column.
 * Hands are counted into a tally and laid out with bit masks that say where a step can succeed; a
 * hand the tally refuses goes through the same steps on a sorted list. The display layouts are
 * then cut to nine columns before the types are worked out. The last functions ask what a laid-out
 * hand can still play or combine.
 */
#include "rules/hand_layout.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

#include "rules/extraction.h"

namespace quorvel::CardsUtil {
namespace {

constexpr std::size_t kMaxColumns = 9;
constexpr std::size_t kColumnHeight = 3;

// Exactly two of the three cards must be equal. The sorted 103, 203, 203 becomes 203, 203, 103,
// while 103, 103, 203 stays as it is.
void putEqualCardsFirst(CardIds& twist) {
  if (twist[0] == twist[2]) std::swap(twist[1], twist[2]);
  if (twist[0] != twist[1]) std::swap(twist[0], twist[2]);
}

// Columns are sorted by their first card, so after this a twist takes its place by the card it
// holds twice.
CardIds takeDisplayTwist(int card, CardIds& cards) {
  CardIds twist = checkCanBeTwistByOrder(card, cards);
  if (!twist.empty()) putEqualCardsFirst(twist);
  return twist;
}

// A group that a counted step takes, sorted, in place of a list.
struct TakenGroup {
  // Four is the largest group a step takes, a lift. Places from `size` on may hold old values.
  std::array<int, 4> cards{};
  int size = 0;

  CardIds toIds() const { return CardIds(cards.begin(), cards.begin() + size); }
};

// The steps of extraction.h on a tally. Each takes its group from the tally, puts it into `group` and says whether it
// found one.
namespace counted {

// Takes the sorted cards from the tally into the group.
bool takeGroup(std::initializer_list<int> cards, Tally& tally, TakenGroup& group) {
  // The same group object serves one try after another, so the size starts again from 0. Each card
  // must be held, since the tally does not check, and the result is always true so that callers
  // can return it directly.
  group.size = 0;
  for (int card : cards) {
    tally.take(card);
    group.cards[group.size++] = card;
  }
  std::sort(group.cards.begin(), group.cards.begin() + group.size);
  return true;
}

bool takeCopies(int card, int copies, Tally& tally, TakenGroup& group) {
  // Counts are enough here, whereas the list version needs the copies side by side.
  if (tally.of(card) < copies) return false;
  tally.take(card, copies);
  group.cards.fill(card);
  group.size = copies;
  return true;
}

// Nothing is taken unless both partners are there, so a failed try leaves the tally whole. The
// card itself is not checked: the mask that named its slot vouches for it.
bool takeWithBoth(int card, int a, int b, Tally& tally, TakenGroup& group) {
  return tally.holds(a) && tally.holds(b) && takeGroup({card, a, b}, tally, group);
}

bool takeWithFirstOf(int card, std::initializer_list<int> partners, Tally& tally, TakenGroup& group) {
  for (int partner : partners) {
    if (tally.holds(partner)) return takeGroup({card, partner}, tally, group);
  }
  return false;
}

bool takeSet(int card, const ValueSet& set, Tally& tally, TakenGroup& group) {
  if (!isInSet(card, set)) return false;
  const auto [a, b] = partnersIn(set, card);
  return takeWithBoth(card, a, b, tally, group);
}

bool takeHalfSet(int card, const ValueSet& set, Tally& tally, TakenGroup& group) {
  if (!isInSet(card, set)) return false;
  auto [first, second] = partnersIn(set, card);
  // As in the list version, the middle card asks for the highest first: 7 looks for 10 before 2.
  if (getCardValueById(card) == set[1]) std::swap(first, second);
  return takeWithFirstOf(card, {first, second}, tally, group);
}

bool lift(int card, Tally& tally, TakenGroup& group) { return card != kWildCard && takeCopies(card, 4, tally, group); }
bool ridge(int card, Tally& tally, TakenGroup& group) { return card != kWildCard && takeCopies(card, 3, tally, group); }
bool pair(int card, Tally& tally, TakenGroup& group) { return takeCopies(card, 2, tally, group); }

// The first set that is complete wins. A 2 that could go into 1-2-3 or 2-7-10 goes into 1-2-3.
bool sentence1ByOrder(int card, Tally& tally, TakenGroup& group, PLAYTYPE playType) {
  return takeSet(card, k123, tally, group) || takeSet(card, k2710, tally, group) ||
         (playType == PLAYTYPE::kHengyangSix && takeSet(card, k1510, tally, group));
}

bool sentence2ByOrder(int card, Tally& tally, TakenGroup& group) {
  // A neighbour beyond 10 is 0, of which the tally holds none, so a run cannot leave its writing.
  return takeWithBoth(card, neighbour(card, 1), neighbour(card, 2), tally, group);
}

bool sentence3ByOrder(int card, Tally& tally, TakenGroup& group) { return takeSet(card, k2710, tally, group); }

bool twistByOrder(int card, Tally& tally, TakenGroup& group) {
  const int other = otherSize(card);
  const int copies = tally.of(card);
  const int others = tally.of(other);
  // Two copies against two would break up two pairs, and two against none make no twist. One copy
  // against two or more passes this test and takes two of the other writing.
  if (copies >= 2 && others != 1) return false;
  if (others == 0) return false;
  if (copies >= 2) return takeGroup({card, card, other}, tally, group);
  return others >= 2 && takeGroup({card, other, other}, tally, group);
}

bool sequentialTwo(int card, Tally& tally, TakenGroup& group, PLAYTYPE playType) {
  if (takeWithFirstOf(card, {neighbour(card, 1)}, tally, group)) return true;
  // For a red card the search ends with 2-7-10, so 1-5-10 is only tried from the 1 or the 5.
  if (isRed(card)) return takeHalfSet(card, k2710, tally, group);
  return playType == PLAYTYPE::kHengyangSix && takeHalfSet(card, k1510, tally, group);
}

bool sequentialTwoCrook(int card, Tally& tally, TakenGroup& group) {
  return takeWithFirstOf(card, {neighbour(card, 1), neighbour(card, 2)}, tally, group) ||
         takeHalfSet(card, k2710, tally, group);
}

bool valueEqualTwo(int card, Tally& tally, TakenGroup& group) {
  return takeWithFirstOf(card, {otherSize(card)}, tally, group);
}

}  // namespace counted

// Where each step may find a group, as a mask of slots: every slot at which it would, and perhaps a few more. The
// steps are only tried there, so that a layout tries as many steps as it finds groups, give or take a few.
namespace where {

// Bits 0 to 9 are the small cards 1 to 10, bits 10 to 19 the big ones, and bit 20 the wild card.
constexpr std::uint32_t kSmallSlots = 0x3FF;
constexpr std::uint32_t kWild = Tally::bitOf(Tally::kSlots - 1);
// The slots of the values, in both writings.
constexpr std::uint32_t ofValues(std::initializer_list<int> values) {
  std::uint32_t bits = 0;
  for (int value : values) bits |= Tally::bitOf(value - 1) | Tally::bitOf(value + 9);
  return bits;
}
// The slots of small 10 and big 1 are next to each other, so shifted masks alone would read small
// 9, small 10 and big 1 as a run. Allowing starts only up to 8 prevents that.
constexpr std::uint32_t kRunStarts = ofValues({1, 2, 3, 4, 5, 6, 7, 8});
// Two neighbours may start at 9 at the latest. A 10 would pair with the first big card or, as the
// big 10, with the wild card.
constexpr std::uint32_t kPairStarts = kRunStarts | ofValues({9});

// Each card's slot moved to that of the same value in the other writing.
constexpr std::uint32_t otherWriting(std::uint32_t slots) {
  // The wild card has no other writing, and its bit is dropped by the second mask: bit 20 moves to
  // bit 10, outside the low ten.
  return (slots & kSmallSlots) << 10 | (slots >> 10 & kSmallSlots);
}

// The cards of the sets held whole, in each writing.
std::uint32_t wholeSets(std::uint32_t held, const ValueSet& set) {
  std::uint32_t sets = 0;
  for (const int writing : {0, 10}) {
    const std::uint32_t cards = (Tally::bitOf(set[0] - 1) | Tally::bitOf(set[1] - 1) | Tally::bitOf(set[2] - 1))
                                << writing;
    // All three slots are named, though trying the lowest is enough to take the set.
    if ((held & cards) == cards) sets |= cards;
  }
  return sets;
}

// The cards held of sets held two cards at least, in each writing.
std::uint32_t halfSets(std::uint32_t held, const ValueSet& set) {
  std::uint32_t sets = 0;
  for (const int writing : {0, 10}) {
    const std::uint32_t cards = (Tally::bitOf(set[0] - 1) | Tally::bitOf(set[1] - 1) | Tally::bitOf(set[2] - 1))
                                << writing;
    // Only held cards may be named. With 2 and 10 held, a slot for the missing 7 would make the
    // step take a card that is not there.
    if (std::popcount(held & cards) >= 2) sets |= held & cards;
  }
  return sets;
}

// These masks keep two rules for the steps they serve. Every slot where the step would succeed
// must be named, or a group is lost, and every slot named must be held, because several steps take
// their card unchecked. A slot too many costs just a failed try.
std::uint32_t lift(const Tally& tally) { return tally.withAtLeast(4) & ~kWild; }
std::uint32_t ridge(const Tally& tally) { return tally.withAtLeast(3) & ~kWild; }
std::uint32_t pair(const Tally& tally) { return tally.withAtLeast(2); }

std::uint32_t sentence1ByOrder(const Tally& tally, PLAYTYPE playType) {
  const std::uint32_t held = tally.held();
  return wholeSets(held, k123) | wholeSets(held, k2710) |
         (playType == PLAYTYPE::kHengyangSix ? wholeSets(held, k1510) : 0);
}

std::uint32_t sentence2ByOrder(const Tally& tally) {
  const std::uint32_t held = tally.held();
  // A bit survives if its slot and the next two are held. With 104, 105 and 106, slots 3, 4 and 5,
  // only bit 3 remains.
  return held & held >> 1 & held >> 2 & kRunStarts;
}

std::uint32_t sentence3ByOrder(const Tally& tally) { return wholeSets(tally.held(), k2710); }

// Where the twist by order takes a group: the other writing is held, and either once while the card is held twice or
// more, or twice or more while the card is held once.
std::uint32_t twistByOrder(const Tally& tally) {
  const std::uint32_t held = tally.held();
  const std::uint32_t twice = tally.withAtLeast(2);
  const std::uint32_t otherHeld = otherWriting(held);
  const std::uint32_t otherTwice = otherWriting(twice);
  // With 103 twice and 203 once, slots 2 and 12 both remain, one from each half of the test. With
  // two of each, neither does.
  return held & otherHeld & ((twice & ~otherTwice) | (~twice & otherTwice));
}

std::uint32_t valueEqualTwo(const Tally& tally) { return tally.held() & otherWriting(tally.held()); }

std::uint32_t sequentialTwo(const Tally& tally, PLAYTYPE playType) {
  const std::uint32_t held = tally.held();
  return (held & held >> 1 & kPairStarts) | halfSets(held, k2710) |
         (playType == PLAYTYPE::kHengyangSix ? halfSets(held, k1510) : 0);
}

std::uint32_t sequentialTwoCrook(const Tally& tally) {
  const std::uint32_t held = tally.held();
  // Unlike the mask above, this one also names a gap of two, such as 104 with 106, whose start may
  // be 8 at the latest.
  return (held & held >> 1 & kPairStarts) | (held & held >> 2 & kRunStarts) | halfSets(held, k2710);
}

}  // namespace where

// Cuts a hand into columns, one category after the other. The columns of a category are kept in the order found, or
// sorted by their first card.
class ColumnList {
 public:
  // Groups have two cards or more and leftovers go three to a column, so a display layout fits
  // into this reserve without growing.
  explicit ColumnList(std::size_t cards) { columns_.reserve(cards / 2 + 1); }

  // Ends a category, leaving its columns as they were found.
  void keepOrder() { categoryStart_ = std::ssize(columns_); }

  void sortByFirstCard() {
    // Only the columns added since the last category ended are moved; earlier categories keep
    // their place.
    const auto first = columns_.begin() + categoryStart_;
    const auto lower = [](const CardIds& a, const CardIds& b) { return a[0] < b[0]; };
    // Stable, and unlike std::stable_sort it needs no buffer for these few columns.
    for (auto next = first; next != columns_.end(); ++next) {
      // Each column is turned into its place among the sorted ones before it. With first cards
      // 101, 105 and then 103, the last two are rotated. The upper bound puts a column behind its
      // equals, which keeps them in the order found.
      std::rotate(std::upper_bound(first, next, *next, lower), next, next + 1);
    }
    keepOrder();
  }

 protected:
  Columns columns_;
  // An index rather than an iterator, since an iterator would not outlive a growth of the vector.
  std::ptrdiff_t categoryStart_ = 0;
};

// On a tally, which is what almost every hand is laid out on.
class CountedLayout : public ColumnList {
 public:
  // The tally is copied because the steps empty it.
  explicit CountedLayout(const Tally& tally) : ColumnList(tally.size()), tally_(tally) {}

  // As extractAll, which finds the group of the lowest card at which the step finds one, again and again, since
  // its scan starts over after each group. Only the slots that `at` names are tried.
  template <auto step, auto at, class... Arguments>
  CountedLayout& take(Arguments... arguments) {
    TakenGroup group;
    for (std::uint32_t slots = at(tally_, arguments...); slots != 0;) {
      if (step(Tally::cardOf(std::countr_zero(slots)), tally_, group, arguments...)) {
        columns_.push_back(group.toIds());
        // The mask must be made anew after each find. The old one may name slots that are now
        // empty, and a step there could take a card that is no longer held. A find can also open a
        // group at a lower slot, as when one of three copies has gone.
        slots = at(tally_, arguments...);
      } else {
        slots &= slots - 1;
      }
    }
    return *this;
  }

  // Ascending, three to a column: 104, 106, 109 and 208 give one full column and one with 208
  // alone. The columns are moved out, so a layout can be finished only once.
  Columns finishWithSingles() {
    std::size_t placed = 0;
    for (std::uint32_t slots = tally_.held(); slots != 0; slots &= slots - 1) {
      const int slot = std::countr_zero(slots);
      for (int copy = 0; copy < tally_.inSlot(slot); ++copy, ++placed) {
        if (placed % kColumnHeight == 0) columns_.emplace_back().reserve(kColumnHeight);
        columns_.back().push_back(Tally::cardOf(slot));
      }
    }
    return std::move(columns_);
  }

 private:
  Tally tally_;
};

// The equal cards go to the front before the group becomes a column, as takeDisplayTwist does for
// the list.
bool displayTwist(int card, Tally& tally, TakenGroup& group) {
  if (!counted::twistByOrder(card, tally, group)) return false;
  auto& twist = group.cards;
  if (twist[0] == twist[2]) std::swap(twist[1], twist[2]);
  if (twist[0] != twist[1]) std::swap(twist[0], twist[2]);
  return true;
}

// On the list itself, for hands that hold ids that are no cards.
class Layout : public ColumnList {
 public:
  // The steps find copies only side by side, so the list is sorted before the first of them runs.
  explicit Layout(CardIds cards) : ColumnList(cards.size()), cards_(std::move(cards)) { sortColumnCards(cards_); }

  template <class Step, class... Arguments>
  Layout& take(Step step, Arguments... arguments) {
    extractAll(columns_, cards_, step, arguments...);
    return *this;
  }

  Columns finishWithSingles() {
    for (std::size_t i = 0; i < cards_.size(); ++i) {
      if (i % kColumnHeight == 0) columns_.emplace_back().reserve(kColumnHeight);
      columns_.back().push_back(cards_[i]);
    }
    return std::move(columns_);
  }

 private:
  CardIds cards_;
};

Columns layOutCrookHand(const Tally& tally) {
  // The order decides the result. Lifts go before ridges, or four copies would be cut into three
  // and one, and 2-7-10 goes before pairs, so 102, 102, 107, 110 gives the sentence and a spare
  // 102.
  CountedLayout layout(tally);
  layout.take<counted::lift, where::lift>().sortByFirstCard();
  layout.take<counted::ridge, where::ridge>().sortByFirstCard();
  layout.take<counted::sentence3ByOrder, where::sentence3ByOrder>().keepOrder();
  layout.take<counted::pair, where::pair>().sortByFirstCard();
  layout.take<counted::sentence2ByOrder, where::sentence2ByOrder>().sortByFirstCard();
  layout.take<counted::sequentialTwoCrook, where::sequentialTwoCrook>().sortByFirstCard();
  return layout.finishWithSingles();
}

Columns layOutHand(const Tally& tally, PLAYTYPE playType) {
  CountedLayout layout(tally);
  layout.take<counted::lift, where::lift>().sortByFirstCard();
  layout.take<counted::ridge, where::ridge>().sortByFirstCard();
  layout.take<counted::sentence1ByOrder, where::sentence1ByOrder>(playType).keepOrder();
  // Twists and pairs form one category and are sorted together. They go before the plain runs, so
  // 103, 103, 104, 105 becomes a pair and a half, not a run and a spare card.
  layout.take<displayTwist, where::twistByOrder>().take<counted::pair, where::pair>().sortByFirstCard();
  layout.take<counted::sentence2ByOrder, where::sentence2ByOrder>().sortByFirstCard();
  layout.take<counted::valueEqualTwo, where::valueEqualTwo>()
      .take<counted::sequentialTwo, where::sequentialTwo>(playType)
      .sortByFirstCard();
  return layout.finishWithSingles();
}

Columns layOutCrookHand(CardIds cards) {
  // The steps and the ends of categories must match those of the tally version, or the layout
  // would depend on which of the two was used.
  Layout layout(std::move(cards));
  layout.take(checkCanBeLift).sortByFirstCard();
  layout.take(checkCanBeRidge).sortByFirstCard();
  layout.take(checkCanBeSentence3ByOrder).keepOrder();
  layout.take(checkCanBePair).sortByFirstCard();
  layout.take(checkCanBeSentence2ByOrder).sortByFirstCard();
  layout.take(checkCanBeSequentialTwoCrook).sortByFirstCard();
  return layout.finishWithSingles();
}

Columns layOutHand(CardIds cards, PLAYTYPE playType) {
  // Any change to the order here belongs in the tally version too, and the other way round.
  Layout layout(std::move(cards));
  layout.take(checkCanBeLift).sortByFirstCard();
  layout.take(checkCanBeRidge).sortByFirstCard();
  layout.take(checkCanBeSentence1ByOrder, playType).keepOrder();
  layout.take(takeDisplayTwist).take(checkCanBePair).sortByFirstCard();
  layout.take(checkCanBeSentence2ByOrder).sortByFirstCard();
  layout.take(checkCanBeValueEqualTwo).take(checkCanBeSequentialTwo, playType).sortByFirstCard();
  return layout.finishWithSingles();
}

// The cards of surplus columns fill up the short ones from the right. The first column is left alone.
void limitColumns(Columns& columns) {
  if (columns.size() <= kMaxColumns) return;
  CardIds surplus;
  for (auto column = columns.begin() + kMaxColumns; column != columns.end(); ++column) {
    surplus.insert(surplus.end(), column->begin(), column->end());
  }
  columns.resize(kMaxColumns);
  auto next = surplus.begin();
  // The ninth column is filled first, then the one to its left, down to the second. If the tenth
  // column holds two cards and the ninth is a pair, the ninth takes one card and the next short
  // column the other. Types are worked out afterwards, so they fit the columns as filled.
  for (std::size_t i = kMaxColumns - 1; i > 0; --i) {
    while (columns[i].size() < kColumnHeight && next != surplus.end()) {
      columns[i].push_back(*next++);
      sortColumnCards(columns[i]);
    }
  }
  // Only a hand larger than any that is dealt has cards left now.
  if (next != surplus.end()) columns.emplace_back(next, surplus.end());
}

// The column's type given its own, which the card and the way it came may still change.
CardType typeOfColumn(const CardIds& column, CardType type, int card, PLAYTYPE playType, bool selfDrawn) {
  if (playType == PLAYTYPE::kYueyang) return type;
  // A ti or kan of the card in play is judged again. With a card of 0, as for a hand that is
  // merely arranged, no column of real cards is affected.
  const bool holdsCard = (isTi(type) || isKan(type)) && column[0] == card;
  if (type != CardType::kNone && !holdsCard) return type;
  // This must come before the comparisons below, which read the first three places.
  if (column.size() != 3 && column.size() != 4) return CardType::kNone;
  if (yzCardIdInVec(kWildCard, column)) return CardsType::getTypeByCards(column);
  if (column[0] != column[1] || column[0] != column[2]) return CardType::kNone;
  // Three of a kind is a kan if the player drew the card and a peng if not: three 105 with 105 in
  // play depend on `selfDrawn` alone.
  return typeInSizeOf(column[0], selfDrawn ? CardType::kSmallKan : CardType::kSmallPeng);
}

CardType typeOfColumn(const CardIds& column, int card, PLAYTYPE playType, bool selfDrawn) {
  return typeOfColumn(column, ownTypeOfColumn(column, playType), card, playType, selfDrawn);
}

Columns shownColumns(const Tally& tally, PLAYTYPE playType) {
  Columns columns = playType == PLAYTYPE::kYueyang ? layOutCrookHand(tally) : layOutHand(tally, playType);
  limitColumns(columns);
  return columns;
}

}  // namespace

Columns sortHandCardsByOrder(CardIds cards, PLAYTYPE playType) {
  // The tally refuses an id that is no card, or a sixteenth copy. The cards are still untouched
  // then, so the list version can start from them.
  if (Tally tally; tally.fill(cards)) return shownColumns(tally, playType);
  Columns columns =
      playType == PLAYTYPE::kYueyang ? layOutCrookHand(std::move(cards)) : layOutHand(std::move(cards), playType);
  limitColumns(columns);
  return columns;
}

// The crook layout without the limit of nine columns; for other play types the result is empty.
Columns sortHandCardsByOrder1(CardIds cards, PLAYTYPE playType) {
  if (playType != PLAYTYPE::kYueyang) return {};
  if (Tally tally; tally.fill(cards)) return layOutCrookHand(tally);
  return layOutCrookHand(std::move(cards));
}

Columns sortHandCards(CardIds cards, PLAYTYPE playType) {
  // This is not the display order. Sentences and runs go before twists and pairs, and nothing is
  // sorted by first card or limited to nine columns: 103, 103, 104, 105 becomes a run and a single
  // 103. The step for singles takes whatever is left, so finishing adds no column.
  Layout layout(std::move(cards));
  layout.take(checkCanBeLift).take(checkCanBeRidge).take(checkCanBeSentence, playType).take(checkCanBeTwist);
  layout.take(checkCanBePair).take(checkCanBeSequentialTwo, playType).take(checkCanBeValueEqualTwo);
  return layout.take(checkCanBeSizeEqual).take(checkCanBeSingle).finishWithSingles();
}

Columns sortCardByTing(const Columns& groups, const CardIds& last) {
  Columns sorted;
  // Groups of three or more come first, then twos, then ones, each in the order given. Empty
  // groups are dropped.
  for (const CardIds& group : groups) {
    if (group.size() < 3) continue;
    sorted.push_back(group);
    if (judgeIsTwist(group)) putEqualCardsFirst(sorted.back());
  }
  // Two equal groups may both match, and neither may be lost.
  Columns atEnd;
  for (std::size_t size : {2, 1}) {
    for (const CardIds& group : groups) {
      if (group.size() != size) continue;
      // The copy pushed is `last` itself, so its own card order is what shows. Only groups of one
      // or two cards are moved to the end.
      judgeIsSameVector(group, last) ? atEnd.push_back(last) : sorted.push_back(group);
    }
  }
  sorted.insert(sorted.end(), atEnd.begin(), atEnd.end());
  return sorted;
}

Melds establishHandCards(Columns columns, int card, PLAYTYPE playType, bool selfDrawn) {
  Melds melds;
  melds.reserve(columns.size());
  for (CardIds& column : columns) {
    // The type has to be read before the column is moved into the meld.
    const CardType type = typeOfColumn(column, card, playType, selfDrawn);
    melds.emplace_back(std::move(column), type);
  }
  return melds;
}

// Depends on the cards and the play type alone, so a caller can work it out once and pass it to
// establishHandCard for different cards in play.
CardType ownTypeOfColumn(const CardIds& column, PLAYTYPE playType) {
  return playType == PLAYTYPE::kYueyang ? judgeCardTypeByHandCands(column) : judgeCardType(column, playType);
}

void establishHandCard(CardsType& meld, std::span<const int> column, CardType ownType, int card, PLAYTYPE playType,
                       bool selfDrawn) {
  // The meld may have been used before, so what an earlier card left in the fields below is
  // cleared. `column` must not point into meld.cards, which is overwritten here.
  meld.cards.assign(column.begin(), column.end());
  meld.type = typeOfColumn(meld.cards, ownType, card, playType, selfDrawn);
  meld.takeCard = 0;
  meld.selfMade = false;
  meld.sourceTag = -1;
  meld.huXi = 0;
  meld.wildSubstitutes.clear();
}

Melds arrangeHand(CardIds cards, PLAYTYPE playType) {
  return establishHandCards(sortHandCardsByOrder(std::move(cards), playType), 0, playType, false);
}

Melds arrangeHandWithout(const Melds& hand, const CardIds& taken, PLAYTYPE playType) {
  Tally tally;
  for (const CardsType& column : hand) {
    // Each call adds to the same tally, so after the loop it holds the whole hand. If one column
    // is refused, the half-filled tally is given up and the hand is laid out from the list.
    if (tally.fill(column.cards)) continue;
    CardIds rest = transformHandCardsToVector(hand);
    delCard(rest, taken);
    return arrangeHand(std::move(rest), playType);
  }
  // Cards that the hand does not hold are passed over.
  for (int card : taken) tally.takeIfHeld(card);
  return establishHandCards(shownColumns(tally, playType), 0, playType, false);
}

void deleteCard(Melds& hand, const CardIds& cards) {
  // The whole hand is laid out again in the Changde way, so columns may change their cards, order
  // and number, and references to the old ones must not be kept.
  CardIds rest = transformHandCardsToVector(hand);
  delCard(rest, cards);
  hand = establishHandCards(sortHandCards(std::move(rest), PLAYTYPE::kChangde), 0, PLAYTYPE::kChangde, false);
}

Columns findSentence(int card, const CardIds& hand) {
  Columns pairs;
  if (hand.size() < 3) return pairs;
  // The card itself need not be in the hand. For 104 with 102, 103, 105 and 106 held, the pairs
  // are 105-106, 103-102 and 105-103: the card as the lowest, the highest and the middle of a run.
  const auto add = [&](int a, int b) {
    if (a != 0 && b != 0 && yzCardIdInVec(a, hand) && yzCardIdInVec(b, hand)) pairs.push_back({a, b});
  };
  add(neighbour(card, 1), neighbour(card, 2));
  add(neighbour(card, -1), neighbour(card, -2));
  add(neighbour(card, 1), neighbour(card, -1));
  // Asked only for red cards, because partnersIn needs a card of the set.
  if (isRed(card)) add(partnersIn(k2710, card)[0], partnersIn(k2710, card)[1]);
  return pairs;
}

bool checkHaveCardPlay(const Melds& hand) {
  int wildsToSpare = 2;
  for (const CardsType& meld : hand) {
    if (isKan(meld.type) || isTi(meld.type)) continue;
    for (int card : meld.cards) {
      // Any card that is not wild is enough. Wild cards count only from the third on: the first
      // two bring the number to 0, and the next finds it there. The count runs across all columns
      // that are looked at.
      if (card != kWildCard || wildsToSpare-- == 0) return true;
    }
  }
  return false;
}

bool checkCanPlay(const Melds& hand) {
  // One card outside the kan columns is enough, even a wild one.
  return std::ranges::any_of(hand, [](const CardsType& meld) { return !isKan(meld.type) && !meld.cards.empty(); });
}

bool checkHasPlayCard(const Melds& hand, const CardIds& forbidden) {
  // Stricter than the two checks above: with 105 forbidden, a hand whose only other free cards are
  // wild has nothing to play.
  const auto playable = [&](int card) { return card != kWildCard && !yzCardIdInVec(card, forbidden); };
  return std::ranges::any_of(
      hand, [&](const CardsType& meld) { return !isKan(meld.type) && std::ranges::any_of(meld.cards, playable); });
}

}  // namespace quorvel::CardsUtil
