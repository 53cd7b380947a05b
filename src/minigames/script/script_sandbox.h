#pragma once

#include <string>
#include <string_view>

struct lua_State;

// What mini-game scripts may reach of Lua: the base library with loaders of our own that take text only and find
// files only through the search paths; string and table, whose functions that can work long are ours
// (script_library.h); math and coroutine; the clock functions of os. No io, no debug, no other os function and no way
// to load native code.
namespace quorvel::luahelper {

void openSandbox(lua_State* state);

// Keeps a copy of the globals as the host has made them, once all are there. From then on the state's first
// globals, which the host's C functions were made with, are out of the scripts' reach, and so are the metatables of
// strings.
void keepHostGlobals(lua_State* state);
// Gives the state a new set of globals made from that copy, with tables of their own, so that nothing that one game
// put into them or changed in them reaches the next. It allocates, so it runs inside a call into the state.
void installFreshGlobals(lua_State* state);

// A name relative to the search paths, with no ".." in it.
bool isSafeScriptName(std::string_view name);

// Finds, opens and compiles a script file. On success the chunk is on the stack and the result is 0; otherwise an
// error text is, and the result is not 0.
int loadScriptFile(lua_State* state, std::string_view name);
// Compiles script text; bytecode is refused.
int loadScriptText(lua_State* state, std::string_view text, const std::string& chunkName);

}  // namespace quorvel::luahelper
