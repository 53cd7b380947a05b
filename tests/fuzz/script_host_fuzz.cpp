// Plays a hostile mini-game script: the input picks, one call after another, any function that the script host gives
// a game (the globals, the tables "ui", "my", "pb" and "cjson", the sandbox's loaders, and the methods and
// metamethods of what they hand back, "__gc" too, which scripts cannot reach themselves) and any arguments for it, or
// nests actions and nodes as deep as it likes, and then lets the frames run the timers, actions and listeners it made.
// An input that begins with "--" is instead a script of its own, run as the game's.

#include <lua.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/core/app_model.h"
#include "app/util/settings.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "fuzz/chances.h"
#include "minigames/script/lua_helper.h"
#include "model/attached_game_model.h"
#include "model/user_model.h"
#include "support/app_test.h"

namespace quorvel {
namespace {

// The host stops a script that runs longer than this: a tenth of a second is many times what the driver takes for
// the longest input, and a game that never returns costs no more.
constexpr double kCallSeconds = 0.1;
constexpr float kFrameLength = 0.25f;
constexpr float kSecondsToRun = 3;

// The driver reads the input through byte(). The host's functions are found by name, sorted, so that an input always
// makes the same calls; the libraries of Lua itself are left out.
constexpr char kDriver[] = R"lua(
local input, at = fuzzInput, 0
local function byte() at = at + 1 return string.byte(input, at) or 0 end

local lua = {string = true, table = true, math = true, coroutine = true, os = true, package = true, _G = true}
local own = {assert = 1, collectgarbage = 1, error = 1, gcinfo = 1, getfenv = 1, getmetatable = 1, ipairs = 1,
             next = 1, pairs = 1, pcall = 1, rawequal = 1, rawget = 1, rawset = 1, select = 1, setfenv = 1,
             setmetatable = 1, tonumber = 1, tostring = 1, type = 1, unpack = 1, xpcall = 1}

local names = {}
local function functionsOf(t, prefix, into, depth)
  local keys = {}
  for key in pairs(t) do
    if type(key) == "string" then keys[#keys + 1] = key end
  end
  table.sort(keys)
  for _, name in ipairs(keys) do
    local value = t[name]
    if type(value) == "function" and not (depth == 0 and own[name]) then
      into[#into + 1] = value
      names[value] = prefix .. name
    elseif type(value) == "table" and depth < 2 and not (depth == 0 and lua[name]) then
      functionsOf(value, prefix .. name .. ".", into, depth + 1)
    end
  end
  return into
end

local host = functionsOf(_G, "", {}, 0)
local pool, methods = {}, {}

local function text()
  local length = byte() % 40
  local piece = string.sub(input, at + 1, at + length)
  at = at + length
  return piece
end

local function anyHostFunction() return host[1 + byte() % #host] end

local values = {
  true, false, 0, -1, 1, 0.5, 2^31, -2^31, 2^32 + 1, 2^53, -2^63, 2^63, 1e308, -1e308, 1/0, -1/0, 0/0,
  "", "a", "0", "-1", "main.lua", "../x.lua", "/etc/passwd", "a\0b", "C:\\x", "res/", string.rep("9", 400),
  "http://127.0.0.1:1/a.png", {}, {1, 2}, {-1, 1e9}, {x = 1, y = 2}, {width = -5, height = 1e9}, {x = "a"},
  {x = 0/0, y = 1/0}, function() end, function() error("no") end, function() return true end,
  coroutine.create(function() end),
}

local value
-- A callback that calls the host again, when the host calls it.
local function reentrant(...)
  local f = anyHostFunction()
  pcall(f, value(), value())
  return ...
end

value = function()
  local kind = byte() % (#values + 5)
  if kind == 0 then return nil end
  if kind <= #values then return values[kind] end
  kind = kind - #values
  if kind == 1 then return text() end
  if kind == 2 and #pool > 0 then return pool[1 + byte() % #pool] end
  if kind == 3 then return anyHostFunction() end
  if kind == 4 then return reentrant end
  return byte() - 128
end

-- The methods and the metamethods; the harness reads the metatable past its lock.
local function methodsOf(object)
  local meta = fuzzMetatableOf(object)
  if type(meta) ~= "table" then return {} end
  if not methods[meta] then
    local index = rawget(meta, "__index")
    local list = type(index) == "table" and functionsOf(index, "", {}, 1) or {}
    for _, name in ipairs({"__gc", "__eq", "__len", "__index"}) do
      local method = rawget(meta, name)
      if type(method) == "function" then
        list[#list + 1] = method
        names[method] = name
      end
    end
    methods[meta] = list
  end
  return methods[meta]
end

local function anyObject()
  return #pool > 0 and pool[1 + byte() % #pool] or nil
end

local function keep(...)
  for i = 1, select("#", ...) do
    local result = select(i, ...)
    if result ~= nil then
      if #pool < 48 then pool[#pool + 1] = result else pool[1 + byte() % #pool] = result end
    end
  end
end

-- Actions around actions, or nodes below nodes, as deep as the input says.
local wraps = {
  function(a) return ui.sequence({a}) end, function(a) return ui.together({a, ui.delay(0)}) end,
  function(a) return ui.loop(a, 2) end, function(a) return ui.forever(a) end,
  function(a) return ui.easeIn(a, 2) end, function(a) return ui.easeBackOut(a) end,
}
local function nest()
  local depth = byte() * 4
  if byte() % 2 == 0 then
    local action = ui.delay(0)
    for _ = 1, depth do action = wraps[1 + byte() % #wraps](action) end
    local node = anyObject()
    if node then pcall(node.run, node, action) end
    keep(action)
  else
    local top = byte() % 2 == 0 and getAttachedGameContainer() or ui.node()
    local node = top
    for _ = 1, depth do
      local below = ui.node()
      if byte() % 2 == 0 then node:add(below) node = below else below:add(node) node = below end
    end
    keep(top, node)
  end
end

while at < #input do
  local f, arguments, count = nil, {}, 0
  local choice = byte()
  if choice % 11 == 5 then
    local ok, problem = pcall(nest)
    if fuzzTrace then print("nest ->", tostring(ok), tostring(problem)) end
  end
  if choice % 3 == 0 and #pool > 0 then
    local object = pool[1 + byte() % #pool]
    local list = methodsOf(object)
    if #list > 0 then
      f = list[1 + byte() % #list]
      arguments[1], count = object, 1
    end
  end
  f = f or anyHostFunction()
  for _ = 1, byte() % 7 do
    count = count + 1
    arguments[count] = value()
  end
  if fuzzTrace then
    local shown = {}
    for i = 1, count do shown[i] = type(arguments[i]) == "string" and string.format("%q", arguments[i]) or tostring(arguments[i]) end
    print(names[f] or tostring(f), table.concat(shown, ", "))
  end
  local results = {pcall(f, unpack(arguments, 1, count))}
  if fuzzTrace then print("  ->", tostring(results[1]), tostring(results[2])) end
  if results[1] then keep(unpack(results, 2, table.maxn(results))) end
end
)lua";

// With QUORVEL_LOG=1 the log shows every call, for replaying a finding.
const bool kTrace = std::getenv("QUORVEL_LOG") != nullptr;

// The metatable of any value, which scripts see as false.
int metatableOf(lua_State* state) {
  if (!lua_getmetatable(state, 1)) lua_pushnil(state);
  return 1;
}

// The app starts once. Each input is then a game of its own: the script host starts afresh with a new Lua state, the
// games' folder is emptied, and the games' model, the player's account, the chances and the time of day are set as
// they were. A game that leaves
// timers behind, or anything in its container, has broken the host's promise to leave the next game nothing of it.
class HostileGame : AppTest {
 public:
  using AppTest::dataFolder;

  HostileGame() {
    if (!kTrace) setLogSink([](LogLevel, std::string_view) {});
    player.setFrameLength(kFrameLength);
    SCRIPT_CALL_SECONDS = kCallSeconds;
    start();
    timersBetweenGames_ = scheduler().timerCount();
  }

  void play(std::string_view input) {
    beginGame();
    auto* host = luahelper::LuaHelper::getInstance();
    if (input.starts_with("--")) {
      host->ExecuteLuaScript(std::string(input));
    } else {
      lua_State* state = host->state();
      lua_register(state, "fuzzMetatableOf", metatableOf);
      lua_pushlstring(state, input.data(), input.size());
      lua_setglobal(state, "fuzzInput");
      lua_pushboolean(state, kTrace);
      lua_setglobal(state, "fuzzTrace");
      host->ExecuteLuaScript(kDriver);
    }
    host->receiveTcpMsg(1, std::string(input.substr(0, 16)));
    host->receiveMoneyChange();
    host->receiveOnEnterBackGround();
    host->receiveOnEnterForeGround();
    player.tapAt({640, 360});
    player.wait(kSecondsToRun);
    host->receiveDestroyGame();
    host->leaveGame(std::nullopt, std::nullopt, false);
    host->endGame();
    player.wait(kFrameLength);
    if (scheduler().timerCount() != timersBetweenGames_) {
      std::fprintf(stderr, "The game left %zu timers behind\n", scheduler().timerCount() - timersBetweenGames_);
      std::abort();
    }
  }

 private:
  void TestBody() override {}

  void beginGame() {
    setChancesBack(*clock);
    luahelper::LuaHelper::destroyInstance();
    files::remove(dataFolder + "smallgame/");
    getModel<LMVUserModel>().reset();
    auto& games = getModel<LMVAttachedGameModel>();
    games.reset();
    games.setAttachedGameConfig({{.id = 3, .mainScript = "main.lua", .packageName = "sample", .active = true}});
    games.setRunningGameId(3);
    games.setScriptPath(dataFolder + "smallgame/sample");
    games.setSearchPath({dataFolder + "smallgame/sample/src/"});
    luahelper::LuaHelper::getInstance()->beginGame();
    games.setGameRunning(true);
  }

  std::size_t timersBetweenGames_ = 0;
};

HostileGame* game = nullptr;

}  // namespace
}  // namespace quorvel

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  quorvel::game = new quorvel::HostileGame;
  // The data folder goes when the run ends. The app stays, as what it would need to end may have gone before it.
  std::atexit([] { quorvel::files::remove(quorvel::game->dataFolder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quorvel::game->play({reinterpret_cast<const char*>(data), size});
  return 0;
}
