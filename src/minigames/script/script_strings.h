#pragma once

struct lua_State;

// The string library's functions that can work long inside one call, made so that they cannot outrun the game's
// limits: `find`, `match`, `gmatch` and `gsub` match Lua 5.1 patterns, with the same results and errors, but look at
// the clock as they go and nest only so deep; `rep` refuses a string that the memory cap could not hold before it
// makes it, and makes an empty one at once.
namespace quorvel::luahelper {

// Replaces those functions in the global string library, which must be open.
void guardStringLibrary(lua_State* state);

}  // namespace quorvel::luahelper
