#pragma once

#include <memory>

#include "engine/base/geometry.h"

struct lua_State;

namespace quorvel {

class Node;

namespace luahelper {

// The table "ui": nodes, sprites, labels, buttons, touch listeners, timers and actions of our engine for scripts.
void openSceneBinding(lua_State* state);
// Pushes a node as scripts see it, or nil for none.
void pushNode(lua_State* state, const std::shared_ptr<Node>& node);
// The node at `index`, or a Lua error.
std::shared_ptr<Node> checkNode(lua_State* state, int index);

// A point {x = , y = } and a size {width = , height = } at `index`; the two numbers may also stand in the array part.
Point checkPoint(lua_State* state, int index);
Size checkSize(lua_State* state, int index);

// Notes how the game's container looks, for endGameObjects to put back.
void beginGameObjects();
// Ends the timers and touch listeners of the game's scripts, and the actions on the container, empties the container
// and gives it back its look.
void endGameObjects();

}  // namespace luahelper
}  // namespace quorvel
