#pragma once

struct lua_State;

// lua-cjson for the scripts, with its text buffers counted against the memory cap: `encode` first works out the most
// that its text can take and counts twice that (the buffer grows by doubling) while it runs, refusing an encoding that
// would pass the cap before it starts; `decode` counts the working copy of its text. The buffer is not kept between
// encodings, so nothing of it outlives a call. `new` makes modules that do the same.
namespace quorvel::luahelper {

// Opens the module and leaves it on the stack.
int openCjson(lua_State* state);

}  // namespace quorvel::luahelper
