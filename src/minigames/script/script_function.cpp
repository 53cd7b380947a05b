/*
 * Parks Lua functions in the Lua registry, so that the app can call them later by an integer
 * reference. A function is tied to the script state that is current when fromStack runs, through a
 * weak pointer, so the state must be set first; otherwise its calls return false.
 */
#include "minigames/script/script_function.h"

#include <lua.hpp>

#include "engine/base/log.h"
#include "minigames/script/script_guard.h"

namespace quorvel::luahelper {
namespace {

std::weak_ptr<ScriptState>& current() {
  static std::weak_ptr<ScriptState> state;
  return state;
}

}  // namespace

std::weak_ptr<ScriptState> currentScriptState() { return current(); }
void setCurrentScriptState(std::weak_ptr<ScriptState> state) { current() = std::move(state); }

std::shared_ptr<ScriptFunction> ScriptFunction::fromStack(lua_State* state, int index) {
  luaL_checktype(state, index, LUA_TFUNCTION);
  // luaL_ref pops the value it stores, so a copy goes in and the caller's stack stays as it was.
  lua_pushvalue(state, index);
  return std::make_shared<ScriptFunction>(currentScriptState(), luaL_ref(state, LUA_REGISTRYINDEX));
}

ScriptFunction::ScriptFunction(std::weak_ptr<ScriptState> state, int reference)
    : state_(std::move(state)), reference_(reference) {}

ScriptFunction::~ScriptFunction() {
  if (const auto open = state_.lock()) luaL_unref(open->state, LUA_REGISTRYINDEX, reference_);
}

// An error inside the function is the script's own and goes no further than the log.
bool ScriptFunction::call(const std::function<int(lua_State*)>& push) const {
  const auto open = state_.lock();
  if (!open) return false;
  bool result = false;
  enterScript(open->state, true, [&](lua_State* state) {
    lua_rawgeti(state, LUA_REGISTRYINDEX, reference_);
    const int count = push ? push(state) : 0;
    // One result is asked for, so a function that returns nothing leaves nil, which reads as
    // false.
    if (lua_pcall(state, count, 1, 0) != 0) {
      logError("[LUA ERROR] {}", errorText(state));
    } else {
      result = lua_toboolean(state, -1) != 0;
    }
  });
  return result;
}

}  // namespace quorvel::luahelper
