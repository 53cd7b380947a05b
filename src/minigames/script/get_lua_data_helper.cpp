#include "minigames/script/get_lua_data_helper.h"

#include <lua.hpp>

#include <cstdlib>

#include "engine/base/log.h"
#include "minigames/script/script_function.h"
#include "minigames/script/script_guard.h"

namespace quorvel::luahelper {

int GetLuaDataHelper::pushVal(lua_State* state, const Texts& values, const Texts& kinds) {
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string& value = values[i];
    const std::string_view kind = i < kinds.size() ? std::string_view(kinds[i]) : "";
    if (kind == "string") {
      lua_pushlstring(state, value.data(), value.size());
    } else if (kind == "int") {
      lua_pushnumber(state, static_cast<lua_Number>(std::strtoll(value.c_str(), nullptr, 10)));
    } else if (kind == "llu") {
      lua_pushnumber(state, static_cast<lua_Number>(std::strtoull(value.c_str(), nullptr, 0)));
    } else if (kind == "bool") {
      lua_pushboolean(state, value == "true");
    } else {
      logWarning("GetLuaDataHelper::pushVal >>> unknown kind \"{}\" passed as nil", kind);
      lua_pushnil(state);
    }
  }
  return static_cast<int>(values.size());
}

// The look-up and the arguments are the host's part of the call: an error there, which only the script's metamethods or
// finalizers can raise, stops the game. An error inside the function is the script's own, and is only logged.
void GetLuaDataHelper::CallLuaFuncPar(const std::string& name, const Texts& values, const Texts& kinds) {
  const auto open = currentScriptState().lock();
  if (!open) return;
  enterScript(open->state, true, [&](lua_State* state) {
    lua_getglobal(state, name.c_str());
    if (!lua_isfunction(state, -1)) return logError("[LUA ERROR] name '{}' does not represent a Lua function", name);
    const int count = pushVal(state, values, kinds);
    if (lua_pcall(state, count, 0, 0) != 0) logError("[LUA ERROR] {}", errorText(state));
  });
}

}  // namespace quorvel::luahelper
