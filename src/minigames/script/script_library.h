#pragma once

struct lua_State;

// The library functions that can work long inside one call, made so that they cannot outrun the game's limits:
// `string.find`, `match`, `gmatch` and `gsub` match Lua 5.1 patterns, with the same results and errors, but look at
// the clock as they go and nest only so deep; `string.rep` refuses a string that the memory cap could not hold before
// it makes it, and makes an empty one at once; `table.sort` of a long array without an order function compares
// through one of ours, so that the time is looked at as it sorts.
namespace quorvel::luahelper {

// Replaces those functions in the global string and table libraries, which must be open.
void guardLibraries(lua_State* state);

}  // namespace quorvel::luahelper
