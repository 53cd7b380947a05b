#include "minigames/script/script_guard.h"

#include <lua.hpp>

#include <fmt/format.h>

#include <cstdlib>

#include "app/util/settings.h"
#include "engine/base/log.h"

namespace quorvel::luahelper {
namespace {

// How many instructions run between two looks at the clock.
constexpr int kInstructionsPerCheck = 1000;
constexpr double kMegabyte = 1024.0 * 1024.0;

// Growing past the cap fails, which Lua turns into a memory error; shrinking and freeing always work.
void* allocate(void* context, void* block, size_t oldSize, size_t newSize) {
  auto& budget = *static_cast<Budget*>(context);
  if (newSize == 0) {
    std::free(block);
    budget.used -= oldSize;
    return nullptr;
  }
  if (newSize > oldSize && budget.used - oldSize + newSize > static_cast<size_t>(SCRIPT_MEMORY_BYTES)) {
    if (budget.depth > 0 && budget.stopped.empty()) {
      budget.stopped = fmt::format("the game's scripts need more than {:.0f} MB", SCRIPT_MEMORY_BYTES / kMegabyte);
    }
    return nullptr;
  }
  void* grown = std::realloc(block, newSize);
  if (grown) budget.used = budget.used - oldSize + newSize;
  return grown;
}

void checkTime(lua_State* state, lua_Debug* /*where*/) {
  Budget& budget = budgetOf(state);
  if (budget.depth == 0) return;
  if (budget.stopped.empty() && std::chrono::steady_clock::now() > budget.deadline) {
    budget.stopped = fmt::format("the game's scripts ran for more than {} s", SCRIPT_CALL_SECONDS);
  }
  if (!budget.stopped.empty()) luaL_error(state, "%s", budget.stopped.c_str());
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
  lua_sethook(state, checkTime, LUA_MASKCOUNT, kInstructionsPerCheck);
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
