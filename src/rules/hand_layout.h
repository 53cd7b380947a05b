#pragma once

#include <span>

#include "rules/meld.h"

namespace quorvel::CardsUtil {

// The columns in which a hand is shown: at most nine, the best groups first.
Columns sortHandCardsByOrder(CardIds cards, PLAYTYPE playType);
// The same without the limit of nine. Crooked hu only: nothing for any other rule set.
Columns sortHandCardsByOrder1(CardIds cards, PLAYTYPE playType);
// A greedy grouping that prefers sentences to twists and pairs.
Columns sortHandCards(CardIds cards, PLAYTYPE playType);
// The order of the waiting-cards panel: whole groups, twos, singles, and `last` at the end.
Columns sortCardByTing(const Columns& groups, const CardIds& last);

// One typed meld for each column. Three or four of `card` are a peng, or a kan if `selfDrawn`; 0 names no card.
Melds establishHandCards(Columns columns, int card, PLAYTYPE playType, bool selfDrawn);
// The type that a column has of itself, before the card and the way it came are known.
CardType ownTypeOfColumn(const CardIds& column, PLAYTYPE playType);
// Makes `meld` the typed meld of one column as establishHandCards makes it, in the storage that `meld` has already;
// `ownType` is the column's own type, which a caller that types the same columns again and again keeps.
void establishHandCard(CardsType& meld, std::span<const int> column, CardType ownType, int card, PLAYTYPE playType,
                       bool selfDrawn);
// The typed display columns of a hand.
Melds arrangeHand(CardIds cards, PLAYTYPE playType);
// Those of the hand less one copy of each of `taken`, as far as it holds them.
Melds arrangeHandWithout(const Melds& hand, const CardIds& taken, PLAYTYPE playType);
// Takes one copy of each of `cards` out of the hand and groups the rest anew.
void deleteCard(Melds& hand, const CardIds& cards);

// The pairs of hand cards that make a sentence with `card`.
Columns findSentence(int card, const CardIds& hand);

// Something is left besides kans, tis and two wild cards.
bool checkHaveCardPlay(const Melds& hand);
// Something is left besides kans.
bool checkCanPlay(const Melds& hand);
// Something is left besides kans, wild cards and the cards that may not be played.
bool checkHasPlayCard(const Melds& hand, const CardIds& forbidden);

}  // namespace quorvel::CardsUtil
