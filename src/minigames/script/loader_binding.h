#pragma once

struct lua_State;

namespace quorvel::luahelper {

// The table "my" with the classes ImageLoader and WebImageDownloader, and the global getAttachedGameContainer.
void openLoaderBinding(lua_State* state);

}  // namespace quorvel::luahelper
