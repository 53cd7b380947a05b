#pragma once

#include <cstdint>

namespace quorvel {

namespace standin {
class WebServer;
}

// Two friends' rooms of rule set 7 that the user played against 岳麓山人 (9001) and 橘子洲头 (9002), kept at the
// stand-in as if they had ended there: room 308215, dissolved after its first hand, where the user lost 8, then room
// 641207, two hands played out, where the user won 4. Each has the same two hands: the user wins the first by 8, 9001
// the second. The user must have logged in.
void keepPastRooms(standin::WebServer& web, std::int64_t user);

}  // namespace quorvel
