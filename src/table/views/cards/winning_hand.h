#pragma once

#include "engine/scene/node.h"
#include "model/records/game_result.h"

// The cards that the result of a hand shows.
namespace quorvel {

// The winner's melds as columns, each between its name and its hu-xi. The origin is the middle of the row of names.
NodePtr meldColumns(const KKGAMERESULT& result);
// What was left of the stock, behind its caption. The origin is the middle of the left edge.
NodePtr remainingCards(const std::vector<int>& cards, std::size_t perRow);
// A card of the size that a result shows.
NodePtr resultCard(int card);
// Frames the card, and lifts it above its neighbours; its mark half off the card's right edge, over its foot.
void markAsWinning(Node& card);
// The same with the mark at the scale given, its middle at the point given in the card's space.
void markAsWinning(Node& card, float markScale, Point markMiddle);

// What stands above the meld, as its picture is named; empty if nothing does.
std::string_view meldWord(const KKCARDINFO& meld, int winningCard, PLAYTYPE playType);

}  // namespace quorvel
