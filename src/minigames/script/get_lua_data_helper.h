#pragma once

#include <string>
#include <vector>

struct lua_State;

namespace quorvel::luahelper {

// Calls the global functions of scripts. Every value travels as a text with the name of its kind: "string", "int",
// "llu" (an unsigned 64-bit number, read with base detection) or "bool".
class GetLuaDataHelper {
 public:
  using Texts = std::vector<std::string>;

  // A missing function or an error inside it is logged, and that is all.
  static void CallLuaFuncPar(const std::string& name, const Texts& values, const Texts& kinds);
  // Pushes the values; returns how many.
  static int pushVal(lua_State* state, const Texts& values, const Texts& kinds);
};

}  // namespace quorvel::luahelper
