#pragma once

#include "model/records/friend_history.h"
#include "model/records/friend_options.h"

namespace quorvel {

// 4, 8 (the default) or 16 hands, and two win types.
//   1, the default: caps 100, 200 (the default) and none; options 11 to 17, with 11 fixed and 12 ticked.
//   2: caps 50 (the default) and 100; options 21 and 22, with 22 ticked.
KKFRIENDCONFIG sampleRoomOptions();

// Ten tables of the local player, "t-1" to "t-10"; every second one had four seats.
std::vector<KKRECORDDATAINFO> sampleRecords();

// The local player and the users from 1 up, who all share an address.
void seatFriends(int seats);

}  // namespace quorvel
