#include "minigames/script/cjson_module.h"

#include <lua.hpp>
extern "C" {
#include <lua-cjson.h>
}

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "minigames/script/script_guard.h"

namespace quorvel::luahelper {
namespace {

// The most that lua-cjson writes for a value other than a string or a table.
constexpr double kNumberBytes = 24;  // "%.14g" of any double, "-inf", "null"
constexpr double kBooleanBytes = 5;
constexpr double kNullBytes = 4;
constexpr double kEscapedBytes = 6;  // "\u001f"
constexpr long kStepsPerCheck = 1 << 14;

// Walks a value as the encoder will, and adds up the most bytes that its text can take.
struct Estimate {
  lua_State* state;
  double room;  // past this the rest does not matter
  // The module's settings: deeper tables are refused, and an array is excessively sparse as encode_sparse_array says.
  double deepest;
  double ratio;
  double safe;
  double bytes = 0;
  long steps = 0;

  bool full() const { return bytes > room; }
  void step(long work = 1) {
    steps += work;
    if (steps < kStepsPerCheck) return;
    steps = 0;
    checkLimits(state);
  }
};

double stringBytes(Estimate& estimate, int index) {
  std::size_t length = 0;
  const char* text = lua_tolstring(estimate.state, index, &length);
  double bytes = 2;
  for (std::size_t i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    bytes += c < 32 || c == '"' || c == '/' || c == '\\' || c == 127 ? kEscapedBytes : 1;
  }
  estimate.step(static_cast<long>(length / 64));
  return bytes;
}

// A whole number under 10^14 is written with all its digits; any other number takes at most kNumberBytes.
double numberBytes(double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < 1e14) || std::floor(magnitude) != magnitude) return kNumberBytes;
  double digits = 1;
  for (auto rest = static_cast<std::uint64_t>(magnitude); rest >= 10; rest /= 10) ++digits;
  return digits + (std::signbit(value) ? 1 : 0);
}

void addValue(Estimate& estimate, int index, int depth);

// A table is an array when all its keys are whole numbers from 1 up; it then takes "null" for each missing value,
// unless it is so sparse that the encoder writes it as an object or refuses it.
void addTable(Estimate& estimate, int index, int depth) {
  lua_State* state = estimate.state;
  if (depth > estimate.deepest || !lua_checkstack(state, 3)) return;  // refused by the encoder
  bool array = true;
  double items = 0;
  double largest = 0;
  double keys = 0;
  estimate.bytes += 2;
  lua_pushnil(state);
  while (lua_next(state, index) != 0) {
    estimate.step();
    const int key = lua_gettop(state) - 1;
    if (lua_type(state, key) == LUA_TNUMBER) {
      const double number = lua_tonumber(state, key);
      if (number >= 1 && std::floor(number) == number) {
        largest = std::max(largest, number);
        ++items;
      } else {
        array = false;
      }
      keys += numberBytes(number) + 2;
    } else {
      array = false;
      if (lua_type(state, key) == LUA_TSTRING) keys += stringBytes(estimate, key);
    }
    addValue(estimate, key + 1, depth);
    estimate.bytes += 2;  // the comma, and an object's colon
    lua_pop(state, 1);
    if (estimate.full()) return lua_pop(state, 1);
  }
  const bool excessive = estimate.ratio > 0 && largest > estimate.safe && largest > items * estimate.ratio;
  estimate.bytes += array && items > 0 && !excessive ? (largest - items) * (kNullBytes + 1) : keys;
}

void addValue(Estimate& estimate, int index, int depth) {
  switch (lua_type(estimate.state, index)) {
    case LUA_TSTRING:
      estimate.bytes += stringBytes(estimate, index);
      break;
    case LUA_TNUMBER:
      estimate.bytes += numberBytes(lua_tonumber(estimate.state, index));
      break;
    case LUA_TBOOLEAN:
      estimate.bytes += kBooleanBytes;
      break;
    case LUA_TTABLE:
      addTable(estimate, index, depth + 1);
      break;
    default:
      estimate.bytes += kNullBytes;
      break;
  }
}

// Calls the function in upvalue 1 with the one argument while `bytes` are counted, and returns its one result. Its
// error comes out as if it had been raised where the script called: with the script's position.
int callCounting(lua_State* state, std::size_t bytes) {
  chargeMemory(state, bytes);
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  const int status = lua_pcall(state, lua_gettop(state) - 1, 1, 0);
  releaseMemory(state, bytes);
  if (status == 0) return 1;
  if (lua_type(state, -1) == LUA_TSTRING) {
    luaL_where(state, 1);
    lua_insert(state, -2);
    lua_concat(state, 2);
  }
  return lua_error(state);
}

// encode(value); upvalues: the module's own encode, encode_sparse_array and encode_max_depth. The buffer doubles as
// it grows, so it may reach twice the text.
int encode(lua_State* state) {
  luaL_argcheck(state, lua_gettop(state) == 1, 1, "expected 1 argument");
  lua_pushvalue(state, lua_upvalueindex(2));
  lua_call(state, 0, 3);
  lua_pushvalue(state, lua_upvalueindex(3));
  lua_call(state, 0, 1);
  Estimate estimate{.state = state,
                    .room = static_cast<double>(memoryRoom(state)) / 2,
                    .deepest = lua_tonumber(state, -1),
                    .ratio = lua_tonumber(state, -3),
                    .safe = lua_tonumber(state, -2)};
  lua_settop(state, 1);
  addValue(estimate, 1, 0);
  const double buffer = 2 * estimate.bytes;
  return callCounting(state, buffer < static_cast<double>(SIZE_MAX / 2) ? static_cast<std::size_t>(buffer) : SIZE_MAX);
}

// decode(text); upvalue: the module's own decode, which works on a copy as long as the text.
int decode(lua_State* state) {
  luaL_argcheck(state, lua_gettop(state) == 1, 1, "expected 1 argument");
  std::size_t length = 0;
  if (lua_type(state, 1) == LUA_TSTRING) lua_tolstring(state, 1, &length);
  return callCounting(state, length);
}

// encode_keep_buffer([keep]): the buffer is never kept, so that nothing outlives an encoding; upvalue: the module's
// own setter.
int keepNoBuffer(lua_State* state) {
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_pushboolean(state, 0);
  lua_call(state, 1, 1);
  return 1;
}

void guardModule(lua_State* state, int module);

// new(); upvalue: the module's own.
int newModule(lua_State* state) {
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_call(state, 0, 1);
  if (lua_istable(state, -1)) guardModule(state, lua_gettop(state));
  return 1;
}

// Replaces the field `name` of the module with `function`, whose upvalues are the module's own `name` and then its
// `others`.
void replace(lua_State* state, int module, const char* name, lua_CFunction function,
             std::initializer_list<const char*> others = {}) {
  lua_getfield(state, module, name);
  if (!lua_isfunction(state, -1)) return lua_pop(state, 1);
  for (const char* other : others) lua_getfield(state, module, other);
  lua_pushcclosure(state, function, 1 + static_cast<int>(others.size()));
  lua_setfield(state, module, name);
}

void guardModule(lua_State* state, int module) {
  replace(state, module, "encode_keep_buffer", keepNoBuffer);
  lua_getfield(state, module, "encode_keep_buffer");
  lua_call(state, 0, 0);
  replace(state, module, "encode", encode, {"encode_sparse_array", "encode_max_depth"});
  replace(state, module, "decode", decode);
  replace(state, module, "new", newModule);
}

}  // namespace

int openCjson(lua_State* state) {
  luaopen_cjson(state);
  guardModule(state, lua_gettop(state));
  return 1;
}

}  // namespace quorvel::luahelper
