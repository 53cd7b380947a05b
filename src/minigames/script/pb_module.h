#pragma once

struct lua_State;

namespace quorvel::luahelper {

// Opens the "pb" module of the protocol-buffer wire format, and leaves its table on the stack.
int openPb(lua_State* state);

}  // namespace quorvel::luahelper
