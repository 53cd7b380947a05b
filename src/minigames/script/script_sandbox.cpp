#include "minigames/script/script_sandbox.h"

#include <lua.hpp>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "minigames/script/script_guard.h"
#include "minigames/script/script_library.h"
#include "minigames/script/script_signing.h"

namespace quorvel::luahelper {
namespace {

constexpr char kBytecodeMark = '\x1b';
constexpr const char* kOsKept[] = {"time", "clock", "date", "difftime"};
constexpr const char* kBaseRemoved[] = {"dofile", "loadfile", "load", "loadstring"};
// Userdata with a finalizer of the script's: Lua runs finalizers without hooks, so one could hold the engine for
// ever, and raise its errors inside the host's own calls.
constexpr const char* kBaseDropped[] = {"newproxy"};
constexpr const char* kHostGlobals = "quorvel.hostGlobals";

void openLibrary(lua_State* state, lua_CFunction open, const char* name) {
  lua_pushcfunction(state, open);
  lua_pushstring(state, name);
  lua_call(state, 1, 0);
}

std::string_view argumentText(lua_State* state, int index) {
  size_t length = 0;
  const char* text = luaL_checklstring(state, index, &length);
  return {text, length};
}

// Leaves the chunk on the stack, or nil and the error text; returns how many values that is.
int chunkOrError(lua_State* state, int status) {
  if (status == 0) return 1;
  lua_pushnil(state);
  lua_insert(state, -2);
  return 2;
}

// No C++ object may be alive where a Lua error unwinds, so the functions below raise errors only outside the scopes
// of their strings.

int loadstring(lua_State* state) {
  const std::string_view text = argumentText(state, 1);
  const char* given = luaL_optstring(state, 2, nullptr);
  const std::string name = given ? given : std::string(text.substr(0, 60));
  return chunkOrError(state, loadScriptText(state, text, name));
}

// Hands lua_load the pieces of the script's reader, one at a time: the piece being read is kept at stack slot 3,
// so that the text is never held whole outside the state.
const char* readPiece(lua_State* state, void* first, size_t* size) {
  lua_pushvalue(state, 1);
  lua_call(state, 0, 1);
  if (lua_isnil(state, -1)) {
    lua_pop(state, 1);
    *size = 0;
    return nullptr;
  }
  if (lua_type(state, -1) != LUA_TSTRING) luaL_error(state, "reader function must return a string");
  lua_replace(state, 3);
  const char* piece = lua_tolstring(state, 3, size);
  if (*size > 0 && std::exchange(*static_cast<bool*>(first), false) && piece[0] == kBytecodeMark) {
    luaL_error(state, "%s: precompiled chunks are refused", lua_tostring(state, 2));
  }
  return piece;
}

// load() takes a function that hands out the text piece by piece, or, as loadstring, the text itself.
int load(lua_State* state) {
  if (lua_type(state, 1) == LUA_TSTRING) return loadstring(state);
  luaL_checktype(state, 1, LUA_TFUNCTION);
  luaL_optstring(state, 2, "=(load)");
  lua_settop(state, 2);
  if (lua_isnil(state, 2)) {
    lua_pushliteral(state, "=(load)");
    lua_replace(state, 2);
  }
  lua_pushnil(state);
  bool first = true;
  const int status = lua_load(state, readPiece, &first, lua_tostring(state, 2));
  raiseIfStopped(state);
  return chunkOrError(state, status);
}

int loadfile(lua_State* state) { return chunkOrError(state, loadScriptFile(state, argumentText(state, 1))); }

int dofile(lua_State* state) {
  const int before = lua_gettop(state);
  if (loadScriptFile(state, argumentText(state, 1)) != 0) return lua_error(state);
  lua_call(state, 0, LUA_MULTRET);
  return lua_gettop(state) - before;
}

// require(name): a loaded module, or the file name with dots as folders and ".lua" after it, found through the
// search paths. The module gets its name, and what it returns (true for nothing) is kept in package.loaded.
int require(lua_State* state) {
  const char* name = luaL_checkstring(state, 1);
  lua_settop(state, 1);
  lua_getglobal(state, "package");
  if (!lua_istable(state, -1)) return luaL_error(state, "package table is missing");
  lua_getfield(state, -1, "loaded");
  const int loaded = lua_gettop(state);
  lua_getfield(state, loaded, name);
  if (lua_toboolean(state, -1)) return 1;
  lua_pop(state, 1);
  int status = 0;
  {
    std::string file = name;
    std::ranges::replace(file, '.', '/');
    status = loadScriptFile(state, file + ".lua");
  }
  if (status != 0) return luaL_error(state, "module '%s' not found: %s", name, lua_tostring(state, -1));
  lua_pushstring(state, name);
  lua_call(state, 1, 1);
  if (!lua_isnil(state, -1)) lua_setfield(state, loaded, name);
  lua_getfield(state, loaded, name);
  if (lua_isnil(state, -1)) {
    lua_pushboolean(state, 1);
    lua_pushvalue(state, -1);
    lua_setfield(state, loaded, name);
  }
  return 1;
}

// The line is made in the state and counted again while the log formats and writes it.
int print(lua_State* state) {
  const int count = lua_gettop(state);
  luaL_Buffer line;
  luaL_buffinit(state, &line);
  for (int i = 1; i <= count; ++i) {
    lua_getglobal(state, "tostring");
    lua_pushvalue(state, i);
    lua_pcall(state, 1, 1, 0);
    raiseIfStopped(state);
    const char* text = lua_tostring(state, -1);
    if (!text) {
      lua_pop(state, 1);
      continue;
    }
    // The log takes texts up to their first zero byte.
    if (std::strlen(text) != lua_objlen(state, -1)) {
      lua_pushstring(state, text);
      lua_replace(state, -2);
    }
    if (i > 1) {
      lua_pushliteral(state, "\t");
      lua_insert(state, -2);
      lua_concat(state, 2);
    }
    luaL_addvalue(&line);
  }
  luaL_pushresult(&line);
  size_t length = 0;
  const char* text = lua_tolstring(state, -1, &length);
  chargeMemory(state, 2 * length);
  logInfo("[LUA] {}", std::string_view(text, length));
  releaseMemory(state, 2 * length);
  return 0;
}

void keepClockFunctions(lua_State* state) {
  openLibrary(state, luaopen_os, LUA_OSLIBNAME);
  lua_getglobal(state, LUA_OSLIBNAME);
  lua_newtable(state);
  for (const char* name : kOsKept) {
    lua_getfield(state, -2, name);
    lua_setfield(state, -2, name);
  }
  lua_setglobal(state, LUA_OSLIBNAME);
  lua_pop(state, 1);
}

void makePackageTable(lua_State* state) {
  lua_newtable(state);
  lua_newtable(state);
  for (const char* name : {LUA_STRLIBNAME, LUA_TABLIBNAME, LUA_MATHLIBNAME, LUA_OSLIBNAME, LUA_COLIBNAME}) {
    lua_getglobal(state, name);
    lua_setfield(state, -2, name);
  }
  lua_pushvalue(state, LUA_GLOBALSINDEX);
  lua_setfield(state, -2, "_G");
  lua_setfield(state, -2, "loaded");
  lua_setglobal(state, LUA_LOADLIBNAME);
}

// Copies the table at `source`, and the tables within it, so that a table met twice is copied once; `seen` maps
// each table to its copy. The copy is left on the stack.
void copyTable(lua_State* state, int source, int seen) {
  lua_pushvalue(state, source);
  lua_rawget(state, seen);
  if (!lua_isnil(state, -1)) return;
  lua_pop(state, 1);
  lua_newtable(state);
  const int copy = lua_gettop(state);
  lua_pushvalue(state, source);
  lua_pushvalue(state, copy);
  lua_rawset(state, seen);
  lua_pushnil(state);
  while (lua_next(state, source) != 0) {
    if (lua_istable(state, -1)) {
      copyTable(state, lua_gettop(state), seen);
      lua_replace(state, -2);
    }
    lua_pushvalue(state, -2);
    lua_insert(state, -2);
    lua_rawset(state, copy);
  }
}

// The copy of the table on top, in its place.
void replaceWithCopy(lua_State* state) {
  const int source = lua_gettop(state);
  lua_newtable(state);
  copyTable(state, source, source + 1);
  lua_replace(state, source);
  lua_settop(state, source);
}

// getfenv, whose first upvalue is the library's and whose second is the state's first globals: a host function's
// environment reads as the caller's globals.
int getfenv(lua_State* state) {
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_call(state, lua_gettop(state) - 1, 1);
  if (lua_rawequal(state, -1, lua_upvalueindex(2))) {
    lua_pop(state, 1);
    lua_pushvalue(state, LUA_GLOBALSINDEX);
  }
  return 1;
}

// A cjson of the game's own: the module keeps its settings in its functions.
void freshCjson(lua_State* state, int globals) {
  lua_getfield(state, globals, "cjson");
  if (!lua_istable(state, -1)) return lua_pop(state, 1);
  lua_getfield(state, -1, "new");
  if (!lua_isfunction(state, -1)) return lua_pop(state, 2);
  lua_call(state, 0, 1);
  lua_pushvalue(state, -1);
  lua_setfield(state, globals, "cjson");
  lua_getfield(state, globals, LUA_LOADLIBNAME);
  if (lua_istable(state, -1)) {
    lua_getfield(state, -1, "loaded");
    if (lua_istable(state, -1)) {
      lua_pushvalue(state, -3);
      lua_setfield(state, -2, "cjson");
    }
    lua_pop(state, 1);
  }
  lua_pop(state, 3);
}

bool isAbsolute(std::string_view name) {
  return name.starts_with('/') || name.starts_with('\\') || (name.size() > 1 && name[1] == ':');
}

}  // namespace

bool isSafeScriptName(std::string_view name) {
  if (name.empty() || isAbsolute(name) || name.find('\0') != std::string_view::npos) return false;
  for (size_t start = 0; start <= name.size();) {
    const size_t end = std::min(name.find_first_of("/\\", start), name.size());
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

int loadScriptText(lua_State* state, std::string_view text, const std::string& chunkName) {
  if (text.starts_with(kBytecodeMark)) {
    lua_pushfstring(state, "%s: precompiled chunks are refused", chunkName.c_str());
    return LUA_ERRSYNTAX;
  }
  return luaL_loadbuffer(state, text.data(), text.size(), chunkName.c_str());
}

int loadScriptFile(lua_State* state, std::string_view name) {
  const std::string shown(name);
  if (!isSafeScriptName(name)) {
    lua_pushfstring(state, "%s: only names within the game's folders can be loaded", shown.c_str());
    return LUA_ERRFILE;
  }
  const std::optional<std::string> bytes = files::read(name);
  if (!bytes) {
    lua_pushfstring(state, "cannot open %s", shown.c_str());
    return LUA_ERRFILE;
  }
  const std::optional<std::string> text = openScript(*bytes);
  if (!text) {
    lua_pushfstring(state, "%s: the signed file is damaged", shown.c_str());
    return LUA_ERRFILE;
  }
  return loadScriptText(state, *text, "@" + shown);
}

void keepHostGlobals(lua_State* state) {
  lua_getglobal(state, "getfenv");
  lua_pushvalue(state, LUA_GLOBALSINDEX);
  lua_pushcclosure(state, getfenv, 2);
  lua_setglobal(state, "getfenv");
  lua_pushliteral(state, "");
  lua_getmetatable(state, -1);
  lua_pushboolean(state, 0);
  lua_setfield(state, -2, "__metatable");
  lua_pop(state, 2);
  lua_pushvalue(state, LUA_GLOBALSINDEX);
  replaceWithCopy(state);
  lua_setfield(state, LUA_REGISTRYINDEX, kHostGlobals);
}

void installFreshGlobals(lua_State* state) {
  lua_getfield(state, LUA_REGISTRYINDEX, kHostGlobals);
  if (!lua_istable(state, -1)) return lua_pop(state, 1);
  replaceWithCopy(state);
  freshCjson(state, lua_gettop(state));
  lua_replace(state, LUA_GLOBALSINDEX);
}

void openSandbox(lua_State* state) {
  openLibrary(state, luaopen_base, "");
  openLibrary(state, luaopen_table, LUA_TABLIBNAME);
  openLibrary(state, luaopen_string, LUA_STRLIBNAME);
  guardLibraries(state);
  openLibrary(state, luaopen_math, LUA_MATHLIBNAME);
  keepClockFunctions(state);
  for (const char* name : kBaseRemoved) {
    lua_pushnil(state);
    lua_setglobal(state, name);
  }
  for (const char* name : kBaseDropped) {
    lua_pushnil(state);
    lua_setglobal(state, name);
  }
  makePackageTable(state);
  lua_register(state, "loadstring", loadstring);
  lua_register(state, "load", load);
  lua_register(state, "loadfile", loadfile);
  lua_register(state, "dofile", dofile);
  lua_register(state, "require", require);
  lua_register(state, "print", print);
}

}  // namespace quorvel::luahelper
