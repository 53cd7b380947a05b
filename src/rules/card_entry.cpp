/*
 * Works out what a card does to a hand and its laid melds once the way it enters is known.
 * placeEntry chooses by entry, and its helpers move three of a kind out of the hand, raise a laid
 * three to four, or lay a pair with the card as a three. These change the caller's lists in place.
 * tingMakeCardType instead leaves the hand alone and returns copies, one for each incomplete
 * column that the card could join.
 */
#include "rules/card_entry.h"

#include <algorithm>

#include "rules/hand_layout.h"
#include "rules/legality.h"

namespace quorvel::CardsUtil {
namespace {

// Finds three copies whatever the meld's type; the end of the list means there are none.
Melds::iterator findThree(int card, Melds& melds) {
  return std::ranges::find_if(melds, [&](const CardsType& meld) { return isCopiesOf(meld, card, 3); });
}

// Callers name the small type, and typeInSizeOf fits it to the writing of the card.
CardsType meldOf(int card, int copies, CardType small) {
  return CardsType(CardIds(copies, card), typeInSizeOf(card, small));
}

void moveKanAsFour(int card, CardType small, Melds& hand, Melds& target) {
  const auto kan = findThree(card, hand);
  if (kan == hand.end()) return;
  // The three must go before the four is added, because for kTiInHand both lists are the same one
  // and adding could invalidate the iterator. Without a three nothing changes.
  hand.erase(kan);
  target.push_back(meldOf(card, 4, small));
}

void raiseLaidThree(int card, CardType small, Melds& laid) {
  const auto three = findThree(card, laid);
  if (three == laid.end()) return;
  // The meld is raised where it stands, so the order of the laid melds does not change.
  three->cards.push_back(card);
  three->type = typeInSizeOf(card, small);
}

void layPairAsThree(int card, CardType small, Melds& hand, Melds& laid, bool keepColumns) {
  laid.push_back(meldOf(card, 3, small));
  // Keeping columns means taking out the column that is exactly this pair; otherwise two copies
  // are deleted from the hand.
  if (keepColumns) {
    std::erase_if(hand, [&](const CardsType& m) { return isPairColumn(m, card); });
  } else {
    deleteCard(hand, {card, card});
  }
}

}  // namespace

bool mustBeOwnDraw(int card, const Melds& hand, EnterType entry, PLAYTYPE playType) {
  if (isOwnDrawEntry(entry)) return true;
  // In kYongzhou a wild card, whether it is the card itself or one in the hand, also calls for an
  // own draw.
  return playType == PLAYTYPE::kYongzhou && (card == kWildCard || getCardsCountByID(kWildCard, hand) > 0);
}

bool raisesLaidThree(int card, const Melds& laid) {
  return judgeIsCanRunFromEnterCardsByBump(card, laid) != -1 || judgeIsCanRunFromEnterCardsByLean(card, laid) != -1;
}

bool isPairColumn(const CardsType& column, int card) {
  return column.type == CardType::kPair && isCopiesOf(column, card, 2);
}

// An entry without a case, such as kPlain, leaves both lists as they are.
void placeEntry(int card, EnterType entry, Melds& hand, Melds& laid, bool keepColumns) {
  switch (entry) {
    case EnterType::kTiFromHand:
      return moveKanAsFour(card, CardType::kSmallTi, hand, laid);
    case EnterType::kTiInHand:
      return moveKanAsFour(card, CardType::kSmallTi, hand, hand);
    case EnterType::kPaoFromHand:
      return moveKanAsFour(card, CardType::kSmallPao, hand, laid);
    case EnterType::kTiFromWei:
      return raiseLaidThree(card, CardType::kSmallTi, laid);
    case EnterType::kPaoFromLaid:
      return raiseLaidThree(card, CardType::kSmallPao, laid);
    case EnterType::kWei:
      // The wei may already have been laid, as when a seat wins after its automatic wei was
      // carried out. Laying it again would count the three twice.
      if (findThree(card, laid) != laid.end()) return;
      return layPairAsThree(card, CardType::kSmallWei, hand, laid, keepColumns);
    case EnterType::kPeng:
      return layPairAsThree(card, CardType::kSmallPeng, hand, laid, keepColumns);
    default:
      return;
  }
}

std::vector<Melds> tingMakeCardType(int card, const Melds& hand, PLAYTYPE playType, bool useInit, bool selfDrawn) {
  Melds ordered = hand;
  // Columns of three or more move to the front and the order within each part is kept. Columns of
  // 3, 2 and 1 cards thus give two groupings, and a hand with no short column gives none.
  const auto incomplete =
      std::ranges::stable_partition(ordered, [](const CardsType& m) { return m.cards.size() >= 3; });
  std::vector<Melds> groupings;
  for (auto i = incomplete.begin() - ordered.begin(); i < std::ssize(ordered); ++i) {
    CardsType completed(ordered[i].cards);
    completed.cards.push_back(card);
    sortColumnCards(completed.cards);
    if (useInit) {
      completed.initCardType(card, selfDrawn);
    } else {
      completed.type = judgeCardType(completed.cards, playType);
    }
    // Each grouping starts as a full copy of the ordered hand, and only the column at i is
    // replaced, so the groupings do not affect one another.
    groupings.emplace_back(ordered)[i] = std::move(completed);
  }
  return groupings;
}

}  // namespace quorvel::CardsUtil
