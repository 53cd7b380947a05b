#pragma once

#include <string>
#include <vector>

namespace quorvel::bus {

// The events raised while nobody listened to them, each once, oldest first. Most such events are news that nobody
// needs at the moment; a request that nobody hears is a button that does nothing.
std::vector<std::string> unheardEvents();
void forgetUnheardEvents();

}  // namespace quorvel::bus
