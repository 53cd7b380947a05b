/*
 * Lets scripts load images through two class tables in "my", and fetch the container node through
 * a global function. The methods are called with a colon, so stack index 1 holds the class table
 * and the arguments start at index 2. A load checks the argument count, then the types, then reads
 * points and sizes, and passes the rest to the C++ loader in an inner block. The ImageLoader table
 * has to be registered first, because that step creates "my" when it is absent.
 */
#include "minigames/script/loader_binding.h"

#include <lua.hpp>

#include <string>

#include "app/core/app_view.h"
#include "engine/scene/node.h"
#include "minigames/script/get_lua_data_helper.h"
#include "minigames/script/scene_binding.h"
#include "net/web/image_loader.h"

namespace quorvel::luahelper {
namespace {

constexpr const char* kWrongCount = "%s has wrong number of arguments: %d, was expecting %d \n";
constexpr const char* kWrongCountOfGetInstance = "%s has wrong number of arguments: %d, was expecting %d\n ";

// The arguments after the loader, which methods are called on with a colon.
int argumentCount(lua_State* state) { return lua_gettop(state) - 1; }

bool isPoint(lua_State* state, int index) { return lua_istable(state, index); }

// Tests for a node by comparing metatables, so a wrong value gives false here and the caller words
// the error. Without a metatable nothing has been pushed, which is why the early return pops
// nothing.
bool isNode(lua_State* state, int index) {
  if (!lua_getmetatable(state, index)) return false;
  luaL_getmetatable(state, "quorvel.Node");
  const bool same = lua_rawequal(state, -1, -2) != 0;
  lua_pop(state, 2);
  return same;
}

// Returns the class table it was called on, so a script's "instance" is that same table. The C++
// singletons are looked up again inside the methods that need them.
int getInstance(lua_State* state, const char* method) {
  if (argumentCount(state) != 0) return luaL_error(state, kWrongCountOfGetInstance, method, argumentCount(state), 0);
  lua_pushvalue(state, 1);
  return 1;
}

int imageLoaderGetInstance(lua_State* state) { return getInstance(state, "ImageLoader:getInstance"); }
int downloaderGetInstance(lua_State* state) { return getInstance(state, "WebImageDownloader:getInstance"); }

// Checks the arguments of loadImage: a node, a text and then, as far as given, a point, a text, a size and a text.
bool argumentsFit(lua_State* state, int count) {
  // Arguments are numbered after the loader, so argument 3 sits at stack index 4. The check itself
  // runs even for an absent argument, where it gives false, but with count 2 the test 2 < 3 lets
  // it pass.
  const auto fits = [&](int argument, bool fit) { return count < argument || fit; };
  return isNode(state, 2) && lua_isstring(state, 3) && fits(3, isPoint(state, 4)) && fits(4, lua_isstring(state, 5)) &&
         fits(5, lua_istable(state, 6)) && fits(6, lua_isstring(state, 7));
}

int imageLoaderLoadImage(lua_State* state) {
  const int count = argumentCount(state);
  if (count < 2 || count > 4) return luaL_error(state, kWrongCount, "ImageLoader:loadImage", count, 2);
  if (!argumentsFit(state, count)) {
    return luaL_error(state, "invalid arguments in function 'lua_my_ImageLoader_ImageLoader_loadImage'");
  }
  // A point's fields may raise an error through a metamethod, so they are read before any text is made.
  const Point anchor = count >= 3 ? checkPoint(state, 4) : Point{};
  {
    const std::string placeholder = count >= 4 ? lua_tostring(state, 5) : "";
    ImageLoader::getInstance()->loadImage(checkNode(state, 2), lua_tostring(state, 3),
                                          {.anchor = anchor, .placeholder = placeholder});
  }
  return 0;
}

int downloaderClear(lua_State* state) {
  if (argumentCount(state) != 0) {
    return luaL_error(state, kWrongCount, "WebImageDownloader:clear", argumentCount(state), 0);
  }
  WebImageDownloader::getInstance()->clear();
  return 0;
}

// The finish event names the script's own global function, which is called when the picture shows; nothing goes
// onto the app's bus.
int downloaderLoadImage(lua_State* state) {
  const int count = argumentCount(state);
  if (count < 2 || count > 6) return luaL_error(state, kWrongCount, "WebImageDownloader:loadImage", count, 2);
  if (!argumentsFit(state, count)) {
    return luaL_error(state, "invalid arguments in function 'lua_my_WebImageDownloader_WebImageDownloader_loadImage'");
  }
  const Point anchor = count >= 3 ? checkPoint(state, 4) : Point{};
  const Size size = count >= 5 ? checkSize(state, 6) : Size{};
  {
    const std::string placeholder = count >= 4 ? lua_tostring(state, 5) : "";
    const std::string listener = count >= 6 ? lua_tostring(state, 7) : "";
    ImageOptions options{.anchor = anchor, .placeholder = placeholder, .size = size};
    // The closure owns a copy of the name, as the local string is gone once this call returns. The
    // function is looked up by name when the picture shows, so a script may define or replace it
    // after asking for the image.
    if (!listener.empty()) options.onShown = [listener] { GetLuaDataHelper::CallLuaFuncPar(listener, {}, {}); };
    WebImageDownloader::getInstance()->loadImage(checkNode(state, 2), lua_tostring(state, 3), options);
  }
  return 0;
}

int getAttachedGameContainer(lua_State* state) {
  // With no app view, or no card layer, pushNode is handed a null pointer.
  Node* container = appView ? appView->getLayer(LAYER::kCards) : nullptr;
  pushNode(state, container ? container->shared_from_this() : nullptr);
  return 1;
}

// Expects the enclosing table on top of the stack and leaves it there: the new class table is
// filled above it, then stored in it under `name`.
void addClass(lua_State* state, const char* name, std::initializer_list<luaL_Reg> methods) {
  lua_newtable(state);
  for (const luaL_Reg& method : methods) {
    lua_pushcfunction(state, method.func);
    lua_setfield(state, -2, method.name);
  }
  lua_setfield(state, -2, name);
}

}  // namespace

void register_all_my_ImageLoader(lua_State* state) {
  lua_getglobal(state, "my");
  if (!lua_istable(state, -1)) {
    lua_pop(state, 1);
    lua_newtable(state);
    // lua_setglobal pops what it stores, so a copy is pushed to keep the table on the stack for
    // addClass.
    lua_pushvalue(state, -1);
    lua_setglobal(state, "my");
  }
  addClass(state, "ImageLoader", {{"getInstance", imageLoaderGetInstance}, {"loadImage", imageLoaderLoadImage}});
  lua_pop(state, 1);
}

void register_all_ToLuaObjectHelper(lua_State* state) {
  lua_register(state, "getAttachedGameContainer", getAttachedGameContainer);
}

void register_all_my_WebImageDownloader(lua_State* state) {
  // Nothing here creates "my"; register_all_my_ImageLoader must have run before.
  lua_getglobal(state, "my");
  addClass(state, "WebImageDownloader",
           {{"getInstance", downloaderGetInstance}, {"clear", downloaderClear}, {"loadImage", downloaderLoadImage}});
  lua_pop(state, 1);
}

}  // namespace quorvel::luahelper
