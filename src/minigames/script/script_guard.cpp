#include "minigames/script/script_guard.h"

#include <lua.hpp>

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

#include "app/util/settings.h"
#include "engine/base/log.h"

namespace quorvel::luahelper {
namespace {

// How many instructions run between two looks at the clock.
constexpr int kInstructionsPerCheck = 1000;
constexpr double kMegabyte = 1024.0 * 1024.0;

// Whether the state may hold `more` bytes besides what it holds; when not, a running game is to be stopped.
bool fits(Budget& budget, size_t more) {
  const auto cap = static_cast<size_t>(SCRIPT_MEMORY_BYTES);
  if (budget.used <= cap && more <= cap - budget.used) return true;
  if (budget.depth > 0 && budget.stopped.empty()) {
    budget.stopped = fmt::format("the game's scripts need more than {:.0f} MB", SCRIPT_MEMORY_BYTES / kMegabyte);
  }
  return false;
}

// Growing past the cap fails, which Lua turns into a memory error; shrinking and freeing always work.
void* allocate(void* context, void* block, size_t oldSize, size_t newSize) {
  auto& budget = *static_cast<Budget*>(context);
  if (newSize == 0) {
    std::free(block);
    budget.used -= oldSize;
    return nullptr;
  }
  if (newSize > oldSize && !fits(budget, newSize - oldSize)) return nullptr;
  void* grown = std::realloc(block, newSize);
  if (grown) budget.used = budget.used - oldSize + newSize;
  return grown;
}

// The monotonic clock that steady_clock reads, to the last tick of the system's timer: it costs a fraction of a full
// reading, which matters as it is read at every return.
std::chrono::steady_clock::time_point now() {
#ifdef CLOCK_MONOTONIC_COARSE
  timespec time{};
  if (clock_gettime(CLOCK_MONOTONIC_COARSE, &time) == 0) {
    return std::chrono::steady_clock::time_point(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)));
  }
#endif
  return std::chrono::steady_clock::now();
}

// Every so many instructions, and whenever a function returns, so that also a long call of a C function is stopped
// as soon as it is over.
void checkTime(lua_State* state, lua_Debug* /*where*/) { checkLimits(state); }

[[noreturn]] void raiseOutOfMemory(lua_State* state) {
  const Budget& budget = budgetOf(state);
  if (!budget.stopped.empty()) luaL_error(state, "%s", budget.stopped.c_str());
  luaL_error(state, "not enough memory");
  std::abort();  // luaL_error does not return
}

struct Entry {
  EntryBody body;
  void* context;
};

int runEntry(lua_State* state) {
  const Entry entry = *static_cast<Entry*>(lua_touserdata(state, 1));
  lua_settop(state, 0);
  entry.body(state, entry.context);
  return 0;
}

// pcall(f, ...)
int pcall(lua_State* state) {
  luaL_checkany(state, 1);
  const int status = lua_pcall(state, lua_gettop(state) - 1, LUA_MULTRET, 0);
  raiseIfStopped(state);
  lua_pushboolean(state, status == 0);
  lua_insert(state, 1);
  return lua_gettop(state);
}

// xpcall(f, handler)
int xpcall(lua_State* state) {
  luaL_checkany(state, 2);
  lua_settop(state, 2);
  lua_insert(state, 1);
  const int status = lua_pcall(state, 0, LUA_MULTRET, 1);
  raiseIfStopped(state);
  lua_pushboolean(state, status == 0);
  lua_replace(state, 1);
  return lua_gettop(state);
}

// The library's resume, as an upvalue, called with the arguments.
int resume(lua_State* state) {
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
  raiseIfStopped(state);
  return lua_gettop(state);
}

}  // namespace

lua_State* newGuardedState(Budget& budget) {
  lua_State* state = lua_newstate(allocate, &budget);
  if (!state) return nullptr;
  lua_atpanic(state, [](lua_State* s) {
    logError("[LUA PANIC] {}", errorText(s));
    return 0;
  });
  lua_sethook(state, checkTime, LUA_MASKCOUNT | LUA_MASKRET, kInstructionsPerCheck);
  return state;
}

Budget& budgetOf(lua_State* state) {
  void* context = nullptr;
  lua_getallocf(state, &context);
  return *static_cast<Budget*>(context);
}

bool enterScript(lua_State* state, bool stopsGame, EntryBody body, void* context) {
  Budget& budget = budgetOf(state);
  if (budget.depth++ == 0) {
    budget.deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(SCRIPT_CALL_SECONDS));
  }
  const int top = lua_gettop(state);
  Entry entry{body, context};
  const int status = lua_cpcall(state, runEntry, &entry);
  if (status != 0) {
    logError("[LUA ERROR] {}", errorText(state));
    if (stopsGame && budget.stopped.empty()) budget.stopped = "the host's call into the game failed";
  }
  lua_settop(state, top);
  if (--budget.depth > 0) return status == 0;
  if (std::exchange(budget.sweepAtExit, false) && budget.onSweep) budget.onSweep();
  if (budget.stopped.empty()) return status == 0;
  const std::string why = std::exchange(budget.stopped, {});
  if (stopsGame && budget.onStopped) budget.onStopped(why);
  return false;
}

void checkLimits(lua_State* state) {
  Budget& budget = budgetOf(state);
  if (budget.depth == 0) return;
  if (budget.stopped.empty() && now() > budget.deadline) {
    budget.stopped = fmt::format("the game's scripts ran for more than {} s", SCRIPT_CALL_SECONDS);
  }
  if (!budget.stopped.empty()) luaL_error(state, "%s", budget.stopped.c_str());
}

void stopGame(lua_State* state, const char* why) {
  Budget& budget = budgetOf(state);
  if (budget.depth > 0 && budget.stopped.empty()) budget.stopped = why;
  luaL_error(state, "%s", budget.stopped.empty() ? why : budget.stopped.c_str());
  std::abort();  // luaL_error does not return
}

void chargeMemory(lua_State* state, size_t bytes) {
  Budget& budget = budgetOf(state);
  if (!fits(budget, bytes)) raiseOutOfMemory(state);
  budget.used += bytes;
}

void releaseMemory(lua_State* state, size_t bytes) { budgetOf(state).used -= bytes; }

size_t memoryRoom(lua_State* state) {
  const auto cap = static_cast<size_t>(SCRIPT_MEMORY_BYTES);
  const size_t used = budgetOf(state).used;
  return used < cap ? cap - used : 0;
}

void checkRoomFor(lua_State* state, size_t bytes) {
  if (!fits(budgetOf(state), bytes)) raiseOutOfMemory(state);
}

void raiseIfStopped(lua_State* state) {
  const Budget& budget = budgetOf(state);
  if (!budget.stopped.empty()) luaL_error(state, "%s", budget.stopped.c_str());
}

void guardProtectedCalls(lua_State* state) {
  lua_register(state, "pcall", pcall);
  lua_register(state, "xpcall", xpcall);
  lua_getglobal(state, LUA_COLIBNAME);
  lua_getfield(state, -1, "resume");
  lua_pushcclosure(state, resume, 1);
  lua_setfield(state, -2, "resume");
  lua_pop(state, 1);
}

std::string errorText(lua_State* state) {
  if (lua_type(state, -1) == LUA_TSTRING || lua_type(state, -1) == LUA_TNUMBER) {
    size_t length = 0;
    const char* text = lua_tolstring(state, -1, &length);
    return {text, length};
  }
  return fmt::format("(error object is a {} value)", luaL_typename(state, -1));
}

}  // namespace quorvel::luahelper
