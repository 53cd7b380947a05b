#pragma once

#include <vector>

#include "net/proto/wire_fwd.h"

namespace quorvel {

// The players that the message seats, the local one first: the others' screen seats are counted from that one.
// An entry with a seat that the table does not have is left out.
std::vector<const PlayerInfo*> seatingOrder(const NTFTableInfo& message);
std::vector<const PlayerInfo*> seatingOrder(const NTFUserJoin& message);

// Stores another player's records (the local player's come from the web login) and seats the player. Whoever else
// held the seat has left the table.
void seatPlayer(const PlayerInfo& player, int winStreak);
// A table that the server sends whole: whoever it does not list has left, while the app was away perhaps.
void unseatAllBut(const std::vector<const PlayerInfo*>& players);

}  // namespace quorvel
