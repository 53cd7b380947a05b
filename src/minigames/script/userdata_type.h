#pragma once

struct lua_State;
struct luaL_Reg;

namespace quorvel::luahelper {

// Registers the metatable of a kind of userdata under `name`: its methods as "__index", when it has any, and its
// metamethods ("__gc", "__eq", ...). Both lists end with {nullptr, nullptr}. Scripts cannot read or change it:
// getmetatable gives false. A "__gc" should still hold when called twice.
void defineUserdataType(lua_State* state, const char* name, const luaL_Reg* methods, const luaL_Reg* metamethods);

}  // namespace quorvel::luahelper
