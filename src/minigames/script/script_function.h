#pragma once

#include <functional>
#include <memory>

struct lua_State;

namespace quorvel::luahelper {

// The host's Lua state, while it is open.
struct ScriptState {
  lua_State* state = nullptr;
};

// A Lua function that the app keeps, in a listener or a timer. It lets go of the function when it dies, and does
// nothing once the state has closed.
class ScriptFunction {
 public:
  // The function at `index`, which must be one.
  static std::shared_ptr<ScriptFunction> fromStack(lua_State* state, int index);
  ScriptFunction(std::weak_ptr<ScriptState> state, int reference);
  ScriptFunction(const ScriptFunction&) = delete;
  ScriptFunction& operator=(const ScriptFunction&) = delete;
  ~ScriptFunction();

  // `push` pushes the arguments and returns how many. An error is logged. The result is the first value returned,
  // as a condition, or false after an error.
  bool call(const std::function<int(lua_State*)>& push = {}) const;

 private:
  std::weak_ptr<ScriptState> state_;
  int reference_;
};

// Set by the host while its state is open.
std::weak_ptr<ScriptState> currentScriptState();
void setCurrentScriptState(std::weak_ptr<ScriptState> state);

}  // namespace quorvel::luahelper
