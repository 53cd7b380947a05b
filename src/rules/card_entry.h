#pragma once

#include "rules/meld.h"
#include "rules/win_records.h"

// What the win checks share: putting the card under test where its way of arriving takes it.
namespace quorvel::CardsUtil {

// A pao or a peng, which a player may decline in order to take the card into the hand and win with it.
constexpr bool isDeclinableEntry(EnterType entry) {
  return entry == EnterType::kPaoFromHand || entry == EnterType::kPaoFromLaid || entry == EnterType::kPeng;
}

// Whether only the player's own draw can win this way: a ti or wei, or in Yongzhou any hand with a wild card.
bool mustBeOwnDraw(int card, const Melds& hand, EnterType entry, PLAYTYPE playType);

// Whether the card would make a pao of a peng or wei on the table.
bool raisesLaidThree(int card, const Melds& laid);
// Whether the column is a pair of the card and nothing else.
bool isPairColumn(const CardsType& column, int card);

// Makes the ti, wei, pao or peng. A ti or wei that is on the table already is not made again. With `keepColumns` a pair
// leaves the hand only if it is a column of its own, and the other columns stay as they are.
void placeEntry(int card, EnterType entry, Melds& hand, Melds& laid, bool keepColumns);

// One grouping for each column of fewer than three cards, with the card added to that column.
std::vector<Melds> tingMakeCardType(int card, const Melds& hand, PLAYTYPE playType, bool useInit, bool selfDrawn);

}  // namespace quorvel::CardsUtil
