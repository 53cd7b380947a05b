#pragma once

struct lua_State;

namespace quorvel::luahelper {

// The host functions that scripts call. Their names, arguments and results are fixed: packages are written against
// them.
class ToLuaDataHelper {
 public:
  static void registerFunction(lua_State* state);
};

}  // namespace quorvel::luahelper
