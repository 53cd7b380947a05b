#pragma once

#include "rules/meld.h"

// The card that a computer player throws, or -1 if it has none. The same cards always give the same choice.
namespace quorvel::AIUtils {

// The card of least use to its own hand.
int search(CardIds cards, const Melds& laid, PLAYTYPE playType);

// A card that helps an opponent who is far from winning. `next` is the hand of the next seat, if it is to be helped.
int search(PLAYTYPE playType, const CardIds& cards, const std::vector<CardIds>& weakHands,
           const std::vector<Melds>& weakLaid, const CardIds& next);

}  // namespace quorvel::AIUtils
