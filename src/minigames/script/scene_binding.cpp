#include "minigames/script/scene_binding.h"

#include <lua.hpp>

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "app/core/app_view.h"
#include "app/util/node_factories.h"
#include "engine/base/files.h"
#include "engine/base/scheduler.h"
#include "engine/controls/button.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "minigames/script/script_function.h"
#include "minigames/script/script_guard.h"
#include "minigames/script/script_sandbox.h"
#include "minigames/script/userdata_type.h"

// Points are tables {x = , y = } and sizes {width = , height = }; the two numbers may also stand in the array part.
namespace quorvel::luahelper {
namespace {

constexpr const char* kNodeType = "quorvel.Node";
constexpr const char* kActionType = "quorvel.Action";
// How deep actions and nodes may nest. The engine walks both by recursion, so a deeper one could end the app.
constexpr int kMaxActionDepth = 100;
constexpr int kMaxNodeDepth = 100;
// How many steps one run of an action may take: a loop takes its count times the steps of what it repeats, and steps
// that take no time all run within one frame.
constexpr double kMaxActionSteps = 10000;
// The longest text that a label of a script's lays out, in bytes. Laying out a text takes time and memory that neither
// the scripts' clock nor their memory cap sees until it is done: 16 Mi characters held the engine for seconds and took
// hundreds of megabytes. A game's screen of 1280 by 720 holds some 25,000 glyphs at a size of 6, too small to read;
// that many characters of three bytes, or twice as many of one, are under 64 KiB, which lays out in a few milliseconds.
constexpr size_t kMostLabelBytes = 64 << 10;

// What the scripts of the running game have armed and listened to.
struct GameObjects {
  int timerOwner = 0;
  int nextTimer = 1;
  std::vector<std::weak_ptr<Node>> listening;
};

// What the container looked like before the game, which may turn, move or hide it.
struct ContainerLook {
  bool visible = true;
  int opacity = 255;
  Point position, anchor;
  float scaleX = 1, scaleY = 1, rotation = 0;
};

std::optional<ContainerLook>& containerLook() {
  static std::optional<ContainerLook> look;
  return look;
}

Node* container() { return appView ? appView->getLayer(LAYER::kCards) : nullptr; }

GameObjects& game() {
  static GameObjects objects;
  return objects;
}

// What a script holds of a node; empty once collected, so that a second "__gc" does nothing.
using NodeBox = std::shared_ptr<Node>;

float field(lua_State* state, int index, const char* name, int position) {
  luaL_checktype(state, index, LUA_TTABLE);
  lua_getfield(state, index, name);
  if (lua_isnil(state, -1)) {
    lua_pop(state, 1);
    lua_rawgeti(state, index, position);
  }
  const auto value = static_cast<float>(lua_tonumber(state, -1));
  lua_pop(state, 1);
  return value;
}

void pushPoint(lua_State* state, Point point) {
  lua_createtable(state, 0, 2);
  lua_pushnumber(state, point.x);
  lua_setfield(state, -2, "x");
  lua_pushnumber(state, point.y);
  lua_setfield(state, -2, "y");
}

void pushSize(lua_State* state, Size size) {
  lua_createtable(state, 0, 2);
  lua_pushnumber(state, size.width);
  lua_setfield(state, -2, "width");
  lua_pushnumber(state, size.height);
  lua_setfield(state, -2, "height");
}

float number(lua_State* state, int index) { return static_cast<float>(luaL_checknumber(state, index)); }

// The node that the argument at `index` holds, which lives as long as the argument stays on the stack. Unlike a
// shared pointer, a reference leaks nothing when a later argument raises an error.
Node& nodeAt(lua_State* state, int index) {
  const NodeBox& box = *static_cast<NodeBox*>(luaL_checkudata(state, index, kNodeType));
  if (!box) luaL_error(state, "the node is gone");
  return *box;
}

template <class T>
T& checkKind(lua_State* state, int index, const char* kind) {
  auto* node = dynamic_cast<T*>(&nodeAt(state, index));
  if (!node) luaL_error(state, "the node is no %s", kind);
  return *node;
}

// Actions

// An action as scripts hold it: none once collected. Its depth counts the actions within it and itself, its steps
// the simple actions that one run of it starts.
struct ScriptAction {
  std::optional<Action> action;
  int depth = 1;
  double steps = 1;
};

struct Shape {
  int depth = 1;
  double steps = 1;
};

void pushAction(lua_State* state, Action action, Shape shape = {}) {
  new (lua_newuserdata(state, sizeof(ScriptAction))) ScriptAction{std::move(action), shape.depth, shape.steps};
  luaL_getmetatable(state, kActionType);
  lua_setmetatable(state, -2);
}

ScriptAction& scriptAction(lua_State* state, int index) {
  auto& held = *static_cast<ScriptAction*>(luaL_checkudata(state, index, kActionType));
  if (!held.action) luaL_error(state, "the action is gone");
  return held;
}

const Action& checkAction(lua_State* state, int index) { return *scriptAction(state, index).action; }

// The shape of an action around others as deep as `innerDepth` that take `steps`, checked.
Shape around(lua_State* state, int innerDepth, double steps) {
  if (innerDepth >= kMaxActionDepth) luaL_error(state, "actions nest no deeper than %d", kMaxActionDepth);
  if (steps > kMaxActionSteps)
    luaL_error(state, "an action takes no more than %d steps", static_cast<int>(kMaxActionSteps));
  return {innerDepth + 1, steps};
}

Shape around(lua_State* state, int index, int times = 1) {
  const ScriptAction& inner = scriptAction(state, index);
  return around(state, inner.depth, inner.steps * std::max(times, 0));
}

// Every entry is checked before the first is copied, so that an error leaves no copies behind.
std::vector<Action> actionList(lua_State* state, int index, Shape& shape) {
  luaL_checktype(state, index, LUA_TTABLE);
  int count = 0;
  int deepest = 0;
  double inner = 0;
  for (;; ++count) {
    lua_rawgeti(state, index, count + 1);
    const bool end = lua_isnil(state, -1);
    if (!end) {
      const ScriptAction& step = scriptAction(state, -1);
      deepest = std::max(deepest, step.depth);
      inner += step.steps;
    }
    lua_pop(state, 1);
    if (end) break;
  }
  shape = around(state, deepest, inner);
  std::vector<Action> steps;
  for (int i = 1; i <= count; ++i) {
    lua_rawgeti(state, index, i);
    steps.push_back(*static_cast<ScriptAction*>(lua_touserdata(state, -1))->action);
    lua_pop(state, 1);
  }
  return steps;
}

int collectAction(lua_State* state) {
  static_cast<ScriptAction*>(luaL_checkudata(state, 1, kActionType))->action.reset();
  return 0;
}

int moveTo(lua_State* s) { return pushAction(s, quorvel::moveTo(number(s, 1), checkPoint(s, 2))), 1; }
int moveBy(lua_State* s) { return pushAction(s, quorvel::moveBy(number(s, 1), checkPoint(s, 2))), 1; }
int scaleTo(lua_State* s) { return pushAction(s, quorvel::scaleTo(number(s, 1), number(s, 2))), 1; }
int scaleBy(lua_State* s) { return pushAction(s, quorvel::scaleBy(number(s, 1), number(s, 2))), 1; }
int rotateTo(lua_State* s) { return pushAction(s, quorvel::rotateTo(number(s, 1), number(s, 2))), 1; }
int rotateBy(lua_State* s) { return pushAction(s, quorvel::rotateBy(number(s, 1), number(s, 2))), 1; }
int fadeIn(lua_State* s) { return pushAction(s, quorvel::fadeIn(number(s, 1))), 1; }
int fadeOut(lua_State* s) { return pushAction(s, quorvel::fadeOut(number(s, 1))), 1; }
int fadeTo(lua_State* s) { return pushAction(s, quorvel::fadeTo(number(s, 1), luaL_checkint(s, 2))), 1; }
int delay(lua_State* s) { return pushAction(s, quorvel::delay(number(s, 1))), 1; }
int removeSelf(lua_State* s) { return pushAction(s, quorvel::removeSelf()), 1; }
int sequence(lua_State* s) {
  Shape shape;
  Action action = quorvel::sequence(actionList(s, 1, shape));
  return pushAction(s, std::move(action), shape), 1;
}
int together(lua_State* s) {
  Shape shape;
  Action action = quorvel::together(actionList(s, 1, shape));
  return pushAction(s, std::move(action), shape), 1;
}
// The numbers and the shape are read before the action is copied. A lap of forever takes a frame at least.
int loop(lua_State* s) {
  const int times = luaL_checkint(s, 2);
  const Shape shape = around(s, 1, times);
  return pushAction(s, quorvel::repeat(checkAction(s, 1), times), shape), 1;
}
int forever(lua_State* s) {
  const Shape shape = around(s, 1);
  return pushAction(s, quorvel::forever(checkAction(s, 1)), shape), 1;
}
int easeIn(lua_State* s) {
  const float rate = number(s, 2);
  const Shape shape = around(s, 1);
  return pushAction(s, quorvel::easeIn(checkAction(s, 1), rate), shape), 1;
}
int easeOut(lua_State* s) {
  const float rate = number(s, 2);
  const Shape shape = around(s, 1);
  return pushAction(s, quorvel::easeOut(checkAction(s, 1), rate), shape), 1;
}
int easeInOut(lua_State* s) {
  const float rate = number(s, 2);
  const Shape shape = around(s, 1);
  return pushAction(s, quorvel::easeInOut(checkAction(s, 1), rate), shape), 1;
}
int easeBackOut(lua_State* s) {
  const Shape shape = around(s, 1);
  return pushAction(s, quorvel::easeBackOut(checkAction(s, 1)), shape), 1;
}

int call(lua_State* state) {
  auto function = ScriptFunction::fromStack(state, 1);
  pushAction(state, quorvel::call([function] { function->call(); }));
  return 1;
}

// Timers

int armTimer(lua_State* state, bool repeating) {
  const float seconds = number(state, 1);
  auto function = ScriptFunction::fromStack(state, 2);
  const std::string key = "script timer " + std::to_string(game().nextTimer);
  const int id = game().nextTimer++;
  const void* owner = &game().timerOwner;
  if (repeating) {
    scheduler().every(owner, key, seconds, [function](float) { function->call(); });
  } else {
    scheduler().once(owner, key, seconds, [function](float) { function->call(); });
  }
  lua_pushinteger(state, id);
  return 1;
}

int after(lua_State* state) { return armTimer(state, false); }
int every(lua_State* state) { return armTimer(state, true); }

int stopTimer(lua_State* state) {
  scheduler().stop(&game().timerOwner, "script timer " + std::to_string(luaL_checkinteger(state, 1)));
  return 0;
}

// Making nodes

int newNode(lua_State* state) {
  const NodePtr node = Node::create(lua_istable(state, 1) ? checkSize(state, 1) : Size{});
  pushNode(state, node);
  return 1;
}

int newSprite(lua_State* state) {
  pushNode(state, Sprite::create(luaL_checkstring(state, 1)));
  return 1;
}

Colour colourAt(lua_State* state, int index) {
  if (!lua_istable(state, index)) return kWhite;
  const auto channel = [&](int position) {
    lua_rawgeti(state, index, position);
    const auto value = static_cast<uint8_t>(std::clamp<lua_Integer>(lua_tointeger(state, -1), 0, 255));
    lua_pop(state, 1);
    return value;
  };
  return {channel(1), channel(2), channel(3)};
}

// The text at `index` that a label is to show. Past the bound the game is stopped, as past its memory cap.
std::string_view labelText(lua_State* state, int index) {
  size_t length = 0;
  const char* text = luaL_checklstring(state, index, &length);
  if (length > kMostLabelBytes) {
    lua_pushfstring(state, "a label shows no more than %d bytes of text", static_cast<int>(kMostLabelBytes));
    stopGame(state, lua_tostring(state, -1));
  }
  return {text, length};
}

int newLabel(lua_State* state) {
  const std::string_view text = labelText(state, 1);
  pushNode(state, util::GetZyLabel(number(state, 2), text, colourAt(state, 3)));
  return 1;
}

// The arguments are checked before anything is made.
int newButton(lua_State* state) {
  const char* normalPicture = luaL_checkstring(state, 1);
  const char* pressedPicture = lua_isstring(state, 2) ? lua_tostring(state, 2) : nullptr;
  const bool clicks = !lua_isnoneornil(state, 3);
  if (clicks) luaL_checktype(state, 3, LUA_TFUNCTION);
  bool made = false;
  {
    auto normal = Sprite::create(normalPicture);
    if (normal) {
      auto pressed = pressedPicture ? Sprite::create(pressedPicture) : nullptr;
      std::function<void()> click;
      if (clicks) click = [function = ScriptFunction::fromStack(state, 3)] { function->call(); };
      pushNode(state, Button::create({std::move(normal), std::move(pressed)}, std::move(click)));
      made = true;
    }
  }
  return made ? 1 : luaL_error(state, "no picture %s", normalPicture);
}

// Node methods

int ancestors(const Node& node) {
  int count = 0;
  for (const Node* above = node.parent(); above; above = above->parent()) ++count;
  return count;
}

// The levels of the tree from `node` down, counted without recursion; past `limit` the count stops.
int height(const Node& node, int limit) {
  int deepest = 0;
  std::vector<std::pair<const Node*, int>> open{{&node, 1}};
  while (!open.empty() && deepest <= limit) {
    const auto [next, level] = open.back();
    open.pop_back();
    deepest = std::max(deepest, level);
    for (const NodePtr& child : next->children()) open.emplace_back(child.get(), level + 1);
  }
  return deepest;
}

int add(lua_State* state) {
  Node& parent = nodeAt(state, 1);
  Node& child = nodeAt(state, 2);
  if (parent.isWithin(child)) return luaL_error(state, "a node cannot be added below itself");
  const int above = ancestors(parent) + 1;
  if (above + height(child, kMaxNodeDepth - above) > kMaxNodeDepth) {
    return luaL_error(state, "nodes nest no deeper than %d", kMaxNodeDepth);
  }
  parent.add(child.shared_from_this(),
             {.z = lua_isnumber(state, 3) ? std::optional<int>(lua_tointeger(state, 3)) : std::nullopt});
  return 0;
}

// The container is the app's, and stays where it is.
int removeNode(lua_State* state) {
  Node& node = nodeAt(state, 1);
  if (&node == container()) return luaL_error(state, "the game's container cannot be removed");
  node.removeFromParent();
  return 0;
}

int removeAll(lua_State* state) {
  nodeAt(state, 1).removeAllChildren();
  return 0;
}

int setPosition(lua_State* state) {
  nodeAt(state, 1).setPosition(checkPoint(state, 2));
  return 0;
}

int getPosition(lua_State* state) {
  pushPoint(state, nodeAt(state, 1).position());
  return 1;
}

int setAnchor(lua_State* state) {
  nodeAt(state, 1).setAnchor(checkPoint(state, 2));
  return 0;
}

int setScale(lua_State* state) {
  Node& node = nodeAt(state, 1);
  const float x = number(state, 2);
  node.setScale(x, lua_isnumber(state, 3) ? number(state, 3) : x);
  return 0;
}

int getScale(lua_State* state) {
  lua_pushnumber(state, nodeAt(state, 1).scale());
  return 1;
}

int setRotation(lua_State* state) {
  nodeAt(state, 1).setRotation(number(state, 2));
  return 0;
}

int getRotation(lua_State* state) {
  lua_pushnumber(state, nodeAt(state, 1).rotation());
  return 1;
}

int setZ(lua_State* state) {
  nodeAt(state, 1).setZ(luaL_checkint(state, 2));
  return 0;
}

int setVisible(lua_State* state) {
  nodeAt(state, 1).setVisible(lua_toboolean(state, 2) != 0);
  return 0;
}

int isVisible(lua_State* state) {
  lua_pushboolean(state, nodeAt(state, 1).isVisible());
  return 1;
}

int setOpacity(lua_State* state) {
  nodeAt(state, 1).setOpacity(std::clamp(luaL_checkint(state, 2), 0, 255));
  return 0;
}

int getOpacity(lua_State* state) {
  lua_pushinteger(state, nodeAt(state, 1).opacity());
  return 1;
}

int setSize(lua_State* state) {
  nodeAt(state, 1).setSize(checkSize(state, 2));
  return 0;
}

int getSize(lua_State* state) {
  pushSize(state, nodeAt(state, 1).size());
  return 1;
}

int contains(lua_State* state) {
  lua_pushboolean(state, nodeAt(state, 1).contains(checkPoint(state, 2)));
  return 1;
}

int run(lua_State* state) {
  nodeAt(state, 1).run(checkAction(state, 2));
  return 0;
}

int stopActions(lua_State* state) {
  nodeAt(state, 1).stopAllActions();
  return 0;
}

int setText(lua_State* state) {
  Label& label = checkKind<Label>(state, 1, "label");
  label.setText(labelText(state, 2));
  return 0;
}

int setEnabled(lua_State* state) {
  checkKind<Button>(state, 1, "button").setEnabled(lua_toboolean(state, 2) != 0);
  return 0;
}

// The handler is read raw: a metamethod could raise an error while the listener is half made.
std::function<void(const Touch&)> touchHandler(lua_State* state, int table, const char* name) {
  lua_pushstring(state, name);
  lua_rawget(state, table);
  if (!lua_isfunction(state, -1)) {
    lua_pop(state, 1);
    return {};
  }
  auto function = ScriptFunction::fromStack(state, -1);
  lua_pop(state, 1);
  return
      [function](const Touch& touch) { function->call([&](lua_State* s) { return pushPoint(s, touch.position), 1; }); };
}

// onTouch{began = f, moved = f, ended = f, cancelled = f, swallow = true}: each gets the point on the stage; only a
// touch that began returns true goes on to the others. No table ends the listening.
int onTouch(lua_State* state) {
  Node& node = nodeAt(state, 1);
  if (!lua_istable(state, 2)) {
    node.listenToTouches({});
    return 0;
  }
  TouchListener listener;
  lua_pushstring(state, "began");
  lua_rawget(state, 2);
  if (lua_isfunction(state, -1)) {
    auto function = ScriptFunction::fromStack(state, -1);
    listener.began = [function](const Touch& touch) {
      return function->call([&](lua_State* s) { return pushPoint(s, touch.position), 1; });
    };
  } else {
    listener.began = [](const Touch&) { return true; };
  }
  lua_pop(state, 1);
  listener.moved = touchHandler(state, 2, "moved");
  listener.ended = touchHandler(state, 2, "ended");
  listener.cancelled = touchHandler(state, 2, "cancelled");
  lua_pushstring(state, "swallow");
  lua_rawget(state, 2);
  listener.swallow = lua_toboolean(state, -1) != 0;
  lua_pop(state, 1);
  node.listenToTouches(std::move(listener));
  std::erase_if(game().listening, [](const auto& earlier) { return earlier.expired(); });
  game().listening.push_back(node.weak_from_this());
  return 0;
}

int setName(lua_State* state) {
  nodeAt(state, 1).setName(luaL_checkstring(state, 2));
  return 0;
}

// The text of a file found through the search paths, or nil; names are taken as the loaders take them.
int readFile(lua_State* state) {
  const char* name = luaL_checkstring(state, 1);
  std::optional<std::string> text;
  if (isSafeScriptName(name)) text = files::read(name);
  if (!text) {
    lua_pushnil(state);
    return 1;
  }
  lua_pushlstring(state, text->data(), text->size());
  return 1;
}

int collectNode(lua_State* state) {
  static_cast<NodeBox*>(luaL_checkudata(state, 1, kNodeType))->reset();
  return 0;
}

int sameNode(lua_State* state) {
  lua_pushboolean(state, &nodeAt(state, 1) == &nodeAt(state, 2));
  return 1;
}

constexpr luaL_Reg kNodeMethods[] = {
    {"add", add},
    {"remove", removeNode},
    {"removeAll", removeAll},
    {"setPosition", setPosition},
    {"getPosition", getPosition},
    {"setAnchor", setAnchor},
    {"setScale", setScale},
    {"getScale", getScale},
    {"setRotation", setRotation},
    {"getRotation", getRotation},
    {"setZ", setZ},
    {"setVisible", setVisible},
    {"isVisible", isVisible},
    {"setOpacity", setOpacity},
    {"getOpacity", getOpacity},
    {"setSize", setSize},
    {"getSize", getSize},
    {"contains", contains},
    {"run", run},
    {"stopActions", stopActions},
    {"onTouch", onTouch},
    {"setText", setText},
    {"setEnabled", setEnabled},
    {"setName", setName},
    {nullptr, nullptr},
};
constexpr luaL_Reg kNodeMetamethods[] = {{"__gc", collectNode}, {"__eq", sameNode}, {nullptr, nullptr}};
constexpr luaL_Reg kActionMetamethods[] = {{"__gc", collectAction}, {nullptr, nullptr}};

constexpr luaL_Reg kFunctions[] = {
    {"node", newNode},      {"sprite", newSprite},  {"label", newLabel},      {"button", newButton},
    {"readFile", readFile}, {"after", after},       {"every", every},         {"stop", stopTimer},
    {"moveTo", moveTo},     {"moveBy", moveBy},     {"scaleTo", scaleTo},     {"scaleBy", scaleBy},
    {"rotateTo", rotateTo}, {"rotateBy", rotateBy}, {"fadeIn", fadeIn},       {"fadeOut", fadeOut},
    {"fadeTo", fadeTo},     {"delay", delay},       {"call", call},           {"sequence", sequence},
    {"together", together}, {"loop", loop},         {"forever", forever},     {"removeSelf", removeSelf},
    {"easeIn", easeIn},     {"easeOut", easeOut},   {"easeInOut", easeInOut}, {"easeBackOut", easeBackOut},
    {nullptr, nullptr},
};

}  // namespace

Point checkPoint(lua_State* state, int index) { return {field(state, index, "x", 1), field(state, index, "y", 2)}; }

Size checkSize(lua_State* state, int index) {
  return {field(state, index, "width", 1), field(state, index, "height", 2)};
}

void pushNode(lua_State* state, const std::shared_ptr<Node>& node) {
  if (!node) return lua_pushnil(state);
  new (lua_newuserdata(state, sizeof(NodeBox))) NodeBox(node);
  luaL_getmetatable(state, kNodeType);
  lua_setmetatable(state, -2);
}

std::shared_ptr<Node> checkNode(lua_State* state, int index) { return nodeAt(state, index).shared_from_this(); }

void openSceneBinding(lua_State* state) {
  defineUserdataType(state, kNodeType, kNodeMethods, kNodeMetamethods);
  defineUserdataType(state, kActionType, nullptr, kActionMetamethods);
  lua_newtable(state);
  luaL_register(state, nullptr, kFunctions);
  lua_setglobal(state, "ui");
}

void beginGameObjects() {
  if (Node* layer = container()) {
    containerLook() = ContainerLook{.visible = layer->isVisible(),
                                    .opacity = layer->opacity(),
                                    .position = layer->position(),
                                    .anchor = layer->anchor(),
                                    .scaleX = layer->scaleX(),
                                    .scaleY = layer->scaleY(),
                                    .rotation = layer->rotation()};
  }
}

void endGameObjects() {
  scheduler().stopAll(&game().timerOwner);
  for (const auto& weak : std::exchange(game().listening, {})) {
    if (const auto node = weak.lock()) node->listenToTouches({});
  }
  Node* layer = container();
  if (!layer) return;
  layer->stopAllActions();
  layer->listenToTouches({});
  layer->removeAllChildren();
  if (const auto& look = containerLook()) {
    layer->setVisible(look->visible);
    layer->setOpacity(look->opacity);
    layer->setPosition(look->position);
    layer->setAnchor(look->anchor);
    layer->setScale(look->scaleX, look->scaleY);
    layer->setRotation(look->rotation);
  }
}

}  // namespace quorvel::luahelper
