#pragma once

#include "rules/meld.h"
#include "rules/option.h"

// Which options a card opens to a player. `hand` are the melds still held, `laid` those on the table.
namespace quorvel::CardsUtil {

// The type of the meld that an option lays down.
CardType checkTypeByOption(int card, Option option, PLAYTYPE playType, CardIds cards);

bool judgeIsCanMakeEat(int a, int b, int c, PLAYTYPE playType);
// `choices` receives the pairs of hand cards that the card can be eaten with.
bool judgeIsCanEat(int card, Columns& choices, const Melds& hand, PLAYTYPE playType);
// Whoever eats a card must lay down his other copies of it in compare groups. `groups` receives those possible once
// the hand cards `used` are gone. True if none is needed or one exists.
bool judgeIsCanCompare(int card, const CardIds& used, Columns& groups, const Melds& hand, PLAYTYPE playType);
bool judgeIsCanBump(int card, const Melds& hand);

// These answer with an index, or -1 if the option is not open.
int judgeIsCanLean(int card, const Melds& hand);  // among the hand's pairs
int judgeIsCanTi(int card, const Melds& hand);    // among the hand's threes
int judgeIsCanLiftFromHandCards(int card, const Melds& hand);
int judgeIsCanRunFromHandCardsByRidge(int card, const Melds& hand);
int judgeIsCanLiftFromEnterCards(int card, const Melds& laid);
int judgeIsCanRunFromEnterCardsByLean(int card, const Melds& laid);
int judgeIsCanRunFromEnterCardsByBump(int card, const Melds& laid);

// The card of every ti in the hand; of every kan and ti.
CardIds judgeIsCanFindLiftFromHandCards(const Melds& hand);
CardIds judgeIsCanFindRidgeFromHandCards(const Melds& hand);

// Crooked hu, where `gray` cards may no longer be played.
bool judgeIsCanMakeEatCrook(int a, int b, int c);
bool judgeCanCrook(int card, const CardIds& hand);
bool judgeCanBumpCrook(int card, const CardIds& hand, const CardIds& gray);
bool judgeCanEatCrook(int card, Columns& choices, const CardIds& hand, const CardIds& gray, const Columns& excluded);
// The cards that can be sleeked: fours of the hand, then hand cards that fit a laid crook.
CardIds judgeCanSleek(CardIds hand, const Melds& laid);

}  // namespace quorvel::CardsUtil
