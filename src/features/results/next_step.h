#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/events/shop.h"

// What happens at the table once the player has left a result.
namespace quorvel {

// How the player left it: by asking for the next hand, or by closing it.
enum class ResultExit { kContinue, kClose };

// One player's beans in a settlement. Losses are negative.
struct Settlement {
  std::int64_t due = 0;
  std::int64_t settled = 0;
  std::int64_t beansLeft = 0;
};

// The win-less offer is due if the winner got less than he was owed, and not because a loser ran out of beans.
std::optional<WinLess> winLessOf(const Settlement& winner, const std::vector<Settlement>& others);

// The friends' room has played its last hand, or a vote has dissolved it.
bool isFriendRoomOver();
// No hand follows: the totals of a series or of a friends' room do.
bool areTotalsNext();

void clearTable();
// When a series goes on to its next hand by itself.
void clearTableInSeries();

// After the result of a hand or of a blood-flow match. A heavy loss earns the offer of a gift.
void goOnFromHand(ResultExit exit, bool heavyLoss);
// After a result that is shown in columns.
void goOnFromTotals(ResultExit exit);

// Leaves the table for the promoted H5 game.
void goVantorH5();

}  // namespace quorvel
