#include "minigames/script/userdata_type.h"

#include <lua.hpp>

namespace quorvel::luahelper {

void defineUserdataType(lua_State* state, const char* name, const luaL_Reg* methods, const luaL_Reg* metamethods) {
  luaL_newmetatable(state, name);
  if (methods) {
    lua_newtable(state);
    luaL_register(state, nullptr, methods);
    lua_setfield(state, -2, "__index");
  }
  luaL_register(state, nullptr, metamethods);
  lua_pushboolean(state, 0);
  lua_setfield(state, -2, "__metatable");
  lua_pop(state, 1);
}

}  // namespace quorvel::luahelper
