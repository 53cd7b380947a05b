#pragma once

#include <cstdint>
#include <functional>

namespace quorvel {

// Work that another thread does for the engine thread takes a turn on the engine thread as it begins, and posts its
// result with that turn. Any thread may post; the call runs in a later frame, as with runOnEngineThread().
std::uint64_t takeTurn();
void postInTurn(std::uint64_t turn, std::function<void()> call);

// For a stepped clock that waits for the work in flight: while held, posted calls wait for admitPosted(), which lets
// in those posted so far in the order of their turns, so that they run in the order in which their work began.
void holdPosted(bool hold);
void admitPosted();

}  // namespace quorvel
