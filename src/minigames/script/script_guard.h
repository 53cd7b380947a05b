#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

struct lua_State;

// Every call from the app into the games' scripts goes through `enterScript`: it runs in a protected call, so that
// no error of a script, of its metamethods or of a finalizer reaches the app, and under two limits: the time of the
// outermost call (SCRIPT_CALL_SECONDS) and the memory of the state (SCRIPT_MEMORY_BYTES). A script that passes one is
// stopped: every further step of it raises an error, also under its own pcall, until the outermost call returns.
namespace quorvel::luahelper {

struct Budget {
  std::chrono::steady_clock::time_point deadline;
  int depth = 0;         // calls under way
  std::size_t used = 0;  // bytes of the state, and of what the host holds for its scripts
  std::string stopped;   // why the running game must end; empty while it may go on
  // Told at the end of the outermost call that stops the game, with the reason.
  std::function<void(const std::string&)> onStopped;
  // Set by a game that ended inside a call: `onSweep` then runs when the outermost call returns.
  bool sweepAtExit = false;
  std::function<void()> onSweep;
};

// A state whose memory is capped and whose scripts are timed; `budget` outlives it.
lua_State* newGuardedState(Budget& budget);
Budget& budgetOf(lua_State* state);

// Runs `body` in a protected call and returns whether it ran to its end; an error is logged. With `stopsGame`, an
// error of the body itself or a passed limit ends the running game when the outermost call returns. The body may
// leave values on the stack: they are dropped.
using EntryBody = void (*)(lua_State*, void*);
bool enterScript(lua_State* state, bool stopsGame, EntryBody body, void* context);
template <class F>
bool enterScript(lua_State* state, bool stopsGame, F&& body) {
  return enterScript(
      state, stopsGame, [](lua_State* s, void* f) { (*static_cast<std::remove_reference_t<F>*>(f))(s); }, &body);
}

// After a protected call of a script's own (pcall, a coroutine's resume): raises the error again while the game is
// being stopped, so that the script cannot catch its end.
void raiseIfStopped(lua_State* state);
// Replaces pcall, xpcall and coroutine.resume with ones that let the end of a stopped game through.
void guardProtectedCalls(lua_State* state);

// For the host's C functions that work long without running a script's instruction: raises the error that ends the
// game once the call's time is up, or once the game is being stopped.
void checkLimits(lua_State* state);
// Ends the running game for `why`, a bound of the host's that a script passed, and raises the error that stops it;
// call it, as `chargeMemory`, where no C++ object is alive.
[[noreturn]] void stopGame(lua_State* state, const char* why);
// Counts `bytes` that the host makes for the scripts outside the state (a buffer, a text for the log) against the
// memory cap until `releaseMemory` gives them back. Past the cap nothing is counted: the game is stopped and a memory
// error raised, so call it where no C++ object is alive.
void chargeMemory(lua_State* state, std::size_t bytes);
void releaseMemory(lua_State* state, std::size_t bytes);
// How many bytes more the cap lets the state hold.
std::size_t memoryRoom(lua_State* state);
// Whether `bytes` more would still fit under the cap; raises as `chargeMemory` when not, and counts nothing.
void checkRoomFor(lua_State* state, std::size_t bytes);

// The text of the error on top of the stack, which is any value.
std::string errorText(lua_State* state);

}  // namespace quorvel::luahelper
