#pragma once

struct lua_State;

namespace quorvel::luahelper {

// The table "my" with the class ImageLoader.
void register_all_my_ImageLoader(lua_State* state);
// The global getAttachedGameContainer.
void register_all_ToLuaObjectHelper(lua_State* state);
// The class WebImageDownloader in "my".
void register_all_my_WebImageDownloader(lua_State* state);

}  // namespace quorvel::luahelper
