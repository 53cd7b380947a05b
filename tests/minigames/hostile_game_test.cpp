// Games written to harm the app: each must end as a failed game, or be refused, and leave the app and the next game
// as they were.

#include <malloc.h>
#include <lua.hpp>
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <fmt/format.h>

#include <fstream>

#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/events/app.h"
#include "app/util/settings.h"
#include "app/util/zip_archive.h"
#include "engine/base/files.h"
#include "engine/text/label.h"
#include "minigames/script/lua_helper.h"
#include "model/attached_game_model.h"
#include "support/served_test.h"

namespace quorvel {
namespace {

using luahelper::LuaHelper;

// Runs scripts under a short clock and a small memory cap, so that endless cases end quickly. The
// limits are globals of the whole process, which is why the destructor puts them back for the
// tests that follow.
class HostileGame : public ServedTest {
 protected:
  HostileGame() {
    SCRIPT_CALL_SECONDS = 0.2;
    SCRIPT_MEMORY_BYTES = 64 << 20;
    start();
    host = LuaHelper::getInstance();
    scripts = dataFolder + "scripts/";
    // A single known path lets expectStoppedAndTheHostWhole() compare the whole list and notice
    // any path that a game left behind.
    files::setSearchPaths({"/app/"});
  }
  ~HostileGame() override {
    SCRIPT_CALL_SECONDS = kCallSeconds;
    SCRIPT_MEMORY_BYTES = kMemoryBytes;
    ARCHIVE_UNPACKED_BYTES = kUnpackedBytes;
  }

  // Launches a game as the controller does, and returns whether its main script ran to its end.
  bool launch(const std::string& main, const std::string& session = "token") {
    // The record, running id, session and paths are in the model before beginGame(). The running
    // flag is set before the main script executes, because a main script may itself call
    // leaveAttachedGame, which does its work only while a game runs.
    EXPECT_TRUE(files::write(scripts + "main.lua", main));
    auto& games = getModel<LMVAttachedGameModel>();
    games.setAttachedGameConfig({{.id = 3, .mainScript = "main.lua", .packageName = "sample", .active = true}});
    games.setRunningGameId(3);
    games.setAttachedGameSession(session);
    games.setScriptPath(dataFolder + "smallgame/sample");
    games.setSearchPath({scripts});
    host->beginGame();
    games.setGameRunning(true);
    return host->ExecuteScriptFile("main.lua");
  }

  bool running() const { return getModel<LMVAttachedGameModel>().isGameRunning(); }
  static bool containerIsEmpty() { return appView->getLayer(LAYER::kCards)->children().empty(); }

  // Passes the value through the global "result", which stays set in the script's state. Text is
  // read as a C string, so it would end at a zero byte. The pop keeps the Lua stack level, which
  // expectStoppedAndTheHostWhole() checks.
  std::string eval(const std::string& expression) {
    EXPECT_TRUE(host->ExecuteLuaScript("result = tostring(" + expression + ")")) << expression;
    lua_getglobal(host->state(), "result");
    std::string value = lua_tostring(host->state(), -1) ? lua_tostring(host->state(), -1) : "";
    lua_pop(host->state(), 1);
    return value;
  }

  // The game is over, nothing of it is left, and another one plays.
  void expectStoppedAndTheHostWhole(const std::string& what) {
    EXPECT_FALSE(running()) << what;
    EXPECT_EQ(files::searchPaths(), std::vector<std::string>{"/app/"}) << what;
    EXPECT_TRUE(containerIsEmpty()) << what;
    // A value left on the stack here would mean that some path out of a failed call did not clean
    // up after itself.
    EXPECT_EQ(lua_gettop(host->state()), 0) << what;
    // A fresh game has to start, receive a callback and answer through its globals; flags alone
    // would not show that the Lua state still works.
    ASSERT_TRUE(launch("function ReceiveOnEnterForeGround() back = 'yes' end")) << what;
    host->receiveOnEnterForeGround();
    EXPECT_EQ(eval("back"), "yes") << what;
    // Leaves the second game as well, so that the caller's next case begins with no game running.
    EXPECT_TRUE(host->ExecuteLuaScript("leaveAttachedGame(0, 0, false)"));
  }

  // Static, so the values are read once, before any fixture's constructor lowers the limits.
  static inline const double kCallSeconds = SCRIPT_CALL_SECONDS;
  static inline const int64_t kMemoryBytes = SCRIPT_MEMORY_BYTES;
  static inline const int64_t kUnpackedBytes = ARCHIVE_UNPACKED_BYTES;
  LuaHelper* host = nullptr;
  std::string scripts;
};

// What sets each game off once it runs.
enum class Trigger { kBackground, kForeground, kMessage, kFrames };

TEST_F(HostileGame, AGameThatBreaksTheHostsCallOrALimitIsStoppedAndTheListComesBack) {
  struct Case {
    const char* what;
    const char* main;
    Trigger trigger;
  };
  // In the first two cases the callback does not exist, so the host's own look-up of its name runs
  // the raising __index. The pcall and xpcall loops swallow whatever error ends the inner loop, so
  // an ordinary script error would not stop them. The pattern and sort cases spend their time
  // inside C functions, between two Lua instructions. For the pattern, 22 letters shared among 11
  // "a*" can be split in 193,536,720 ways, and all fail for want of a "b". An empty repetition
  // uses no memory, so the clock has to catch it.
  const Case cases[] = {
      {"globals that raise on every look-up", "setmetatable(_G, {__index = function(t, k) error('trap ' .. k) end})",
       Trigger::kBackground},
      {"a missing callback looked up through a raising metatable",
       "setmetatable(_G, {__index = function(t, k) error('trap ' .. k) end})", Trigger::kMessage},
      {"an endless loop in a callback", "function ReceiveOnEnterForeGround() while true do end end",
       Trigger::kForeground},
      {"an endless loop in a timer", "ui.after(0, function() while true do end end)", Trigger::kFrames},
      {"an endless loop in an action", "getAttachedGameContainer():run(ui.call(function() while true do end end))",
       Trigger::kFrames},
      {"an endless loop that catches its end",
       "function ReceiveOnEnterForeGround() while true do pcall(function() while true do end end) end end",
       Trigger::kForeground},
      {"an endless loop that handles its end",
       "function ReceiveOnEnterForeGround() while true do xpcall(function() while true do end end, print) end end",
       Trigger::kForeground},
      {"an endless loop in coroutines",
       "function ReceiveOnEnterForeGround()\n"
       "  while true do coroutine.resume(coroutine.create(function() while true do end end)) end\n"
       "end",
       Trigger::kForeground},
      {"a string of a gigabyte", "function ReceiveOnEnterForeGround() local s = string.rep('x', 2^30) end",
       Trigger::kForeground},
      {"memory that is caught and asked for again",
       "function ReceiveOnEnterForeGround() local t = {} while true do t[#t + 1] = select(2, pcall(string.rep, 'x', "
       "2^20)) end end",
       Trigger::kForeground},
      {"a pattern that backtracks for seconds",
       "function ReceiveOnEnterForeGround() string.find(('a'):rep(22), ('a*'):rep(11) .. 'b') end",
       Trigger::kForeground},
      {"a pattern that backtracks, caught and tried again",
       "function ReceiveOnEnterForeGround() while true do pcall(string.gsub, ('a'):rep(22), ('(a-)'):rep(11) .. 'b', "
       "'') end end",
       Trigger::kForeground},
      {"an endless loop of empty repetitions",
       "function ReceiveOnEnterForeGround() while true do string.rep('', 2^31 - 1) end end", Trigger::kForeground},
      {"library calls that each work long between two instructions",
       "local t = {} for i = 1, 200000 do t[i] = i end\n"
       "function ReceiveOnEnterForeGround() for i = 1, 100 do table.sort(t) end end",
       Trigger::kForeground},
  };
  for (const Case& c : cases) {
    // Created anew for each case, so the count of one scene change below belongs to this game
    // alone.
    const Heard<SCENE> scenes(EVT_SCENE_CHANGE);
    // The main script itself must succeed: what stops the game has to be the trigger and not the
    // launch.
    ASSERT_TRUE(launch(c.main)) << c.what;
    ASSERT_TRUE(running()) << c.what;
    switch (c.trigger) {
      case Trigger::kBackground:
        host->receiveOnEnterBackGround();
        break;
      case Trigger::kForeground:
        host->receiveOnEnterForeGround();
        break;
      case Trigger::kMessage:
        host->receiveTcpMsg(1, "bytes");
        break;
      case Trigger::kFrames:
        // Timers and actions advance with frames. The loop ends as soon as the game is stopped,
        // and three frames are the most it may take.
        for (int frame = 0; frame < 3 && running(); ++frame) player.frame();
        break;
    }
    EXPECT_TRUE(player.seesTextWith("游戏启动失败，请重新下载")) << c.what;
    // One stop has to send the player back to the list once, even where a script goes on catching
    // its errors.
    ASSERT_EQ(scenes.count(), 1) << c.what;
    EXPECT_EQ(scenes.payloads[0], SCENE::kAttached) << c.what;
    expectStoppedAndTheHostWhole(c.what);
  }
}

// Lua 5.1's matcher nests once for every optional item, as deep as the C stack would let it.
TEST_F(HostileGame, APatternThatNestsTooDeepIsAScriptErrorAndTheGameGoesOn) {
  // The text is kept in a global because each later line is a script of its own and could not see
  // a local. It holds 300,000 letters: as many "a?" items nest that deep, while 150,000 "a." items
  // take two letters each and match to the end at 300,000.
  ASSERT_TRUE(launch("s = ('a'):rep(300000)"));
  // The matcher's error can be caught by pcall like any other, unlike a limit that is reached.
  EXPECT_EQ(eval("select(2, pcall(string.find, s, ('a?'):rep(300000)))"), "pattern too complex");
  // Uncaught, the same error fails this one script and is logged, but does not end the game.
  EXPECT_FALSE(host->ExecuteLuaScript("for a in s:gmatch(('a?'):rep(300000)) do end"));
  EXPECT_TRUE(log().find("pattern too complex") != std::string::npos);
  // Items that match once each go on in place, however many they are.
  EXPECT_EQ(eval("select(2, s:find(('a.'):rep(150000)))"), "300000");
  EXPECT_TRUE(running());
}

// The process's resident memory, and the most it has had since the mark was last reset, in MiB.
std::pair<double, double> residentAndPeak() {
  // The kernel gives these figures in kB after a label of six characters, so "VmRSS: 20480 kB"
  // becomes 20 MiB. stod skips the blanks in front and stops at the unit. A line that is not found
  // leaves its figure at 0.
  std::ifstream status("/proc/self/status");
  double resident = 0;
  double peak = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) resident = std::stod(line.substr(6)) / 1024;
    if (line.starts_with("VmHWM:")) peak = std::stod(line.substr(6)) / 1024;
  }
  return {resident, peak};
}

// With a string of 1 MiB referenced 200 times, each of these once made 200 MiB and more outside the state's memory.
TEST_F(HostileGame, WhatTheHostMakesForAScriptCountsAgainstItsCap) {
  struct Case {
    const char* what;
    const char* call;
    bool stops;
  };
  // The table t holds one string 200 times, so it costs the script about 1 MiB, while joining its
  // items costs 200. The first four cases join them and must be stopped; the reader hands over one
  // piece at a time and returns nil at item 201, which ends the chunk.
  const Case cases[] = {
      {"cjson.encode", "cjson.encode(t)", true},
      {"print", "print(unpack(t))", true},
      {"a pb buffer", "local b = pb.new_iostring() for i = 1, #t do b:write(s) end", true},
      {"a pb writer", "local b = pb.new_iostring() for i = 1, #t do pb.struct_pack(b, 'd', i) b:write(s) end", true},
      // The pieces of a reader are never held together: a comment of 200 MiB compiles under the cap.
      {"a load() reader", "local n = 0 f = load(function() n = n + 1 return t[n] end)", false},
  };
  // What is measured here is memory, and a stopped game's way back to the list of games, its toast and its font, is
  // made before it.
  ASSERT_TRUE(launch("function ReceiveOnEnterForeGround() while true do end end"));
  host->receiveOnEnterForeGround();
  player.frame();
  // The warm-up game must really have been stopped, or the way back to the list would be paid for
  // inside the first measurement.
  ASSERT_FALSE(running());
  // Long enough that the clock does not end a case first; the games that stop here are to stop
  // because of memory.
  SCRIPT_CALL_SECONDS = 10;
  // The state may hold 16 MiB, which the memory that the sanitizer keeps back after it is freed lets grow to a few
  // times that; the 200 MiB that each case made outside the state is far past the mark.
  SCRIPT_MEMORY_BYTES = 16 << 20;
  // Lies between the few times 16 MiB that the state may grow to and the 200 MiB of a joined copy.
  constexpr double kMost = 100;
  for (const Case& c : cases) {
    // The string is two dashes and 2^20 - 2 letters, 1 MiB exactly, and the dashes make it a Lua
    // comment when load() reads it. Doubled braces are fmt's escape for a single one; the lone
    // pair takes the case's call.
    ASSERT_TRUE(
        launch(fmt::format("s, t = '--' .. ('x'):rep(2^20 - 2), {{}} for i = 1, 200 do t[i] = s end "
                           "function ReceiveOnEnterForeGround() {} end",
                           c.call)))
        << c.what;
    // Writing 5 here makes the kernel lower the peak mark to the present resident size, so the
    // peak read below is this case's own. The temporary stream is closed at the end of the
    // statement, before the next line reads.
    ASSERT_TRUE(std::ofstream("/proc/self/clear_refs") << "5") << c.what;
    const double before = residentAndPeak().first;
    host->receiveOnEnterForeGround();
    // The peak is compared and not the final size, since a copy that was made and freed again
    // would no longer show in the latter.
    EXPECT_LT(residentAndPeak().second - before, kMost) << c.what;
    EXPECT_EQ(running(), !c.stops) << c.what;
    if (c.stops) {
      EXPECT_TRUE(player.seesTextWith("游戏启动失败，请重新下载")) << c.what;
      expectStoppedAndTheHostWhole(c.what);
    } else {
      EXPECT_EQ(eval("type(f)"), "function");
    }
  }
  // The reader case comes last and its game still runs, so these look-ups use its state. load()
  // returns nil and a message instead of raising, hence the second result.
  EXPECT_EQ(eval("select(2, load(function() return {} end))"), "(script):1: reader function must return a string");
  EXPECT_EQ(eval("select(2, load(function() return '\\27Lua' end, 'chunk'))"),
            "(script):1: chunk: precompiled chunks are refused");
}

// These games fail while the main script runs, so launch() itself returns false. The third loop
// catches an error on each turn and still has to end.
TEST_F(HostileGame, AMainScriptThatRunsForeverOrFillsTheMemoryFailsToStart) {
  for (const char* main :
       {"while true do end", "local t = {} while true do t[#t + 1] = {} end", "while true do pcall(error) end"}) {
    EXPECT_FALSE(launch(main)) << main;
    // The state must still execute scripts after the failure, before anything has been tidied.
    EXPECT_TRUE(eval("1 + 1") == "2") << main;
    // The test ends the game itself here, which the tests that stop a game in a callback do not
    // need to do.
    host->endGame();
    expectStoppedAndTheHostWhole(main);
  }
}

// The host's metatables cannot be reached, and a "__gc" that runs twice (here called from outside) does nothing.
TEST_F(HostileGame, TheHostsObjectsKeepTheirMetatablesAndOutliveASecondCollection) {
  // The four objects are globals so that the C++ code below can fetch them by name and call their
  // finalizers.
  ASSERT_TRUE(
      launch("node, action, buffer, container = ui.node(), ui.call(print), pb.new_iostring(), "
             "getAttachedGameContainer()"));
  for (const char* object : {"node", "action", "buffer", "container", "''"}) {
    // Lua's getmetatable returns the metatable's __metatable field when there is one, so "false"
    // here is that field's value. The empty string stands for the metatable that all strings
    // share.
    EXPECT_EQ(eval(fmt::format("getmetatable({})", object)), "false") << object;
    EXPECT_EQ(eval(fmt::format("pcall(setmetatable, {}, {{}})", object)), "false") << object;
  }
  const std::shared_ptr<Node> layer = appView->getLayer(LAYER::kCards)->shared_from_this();
  // Counted while the script's "container" holds a reference of its own, besides the one in the
  // local variable.
  const long owners = layer.use_count();
  lua_State* state = host->state();
  for (const char* object : {"node", "action", "buffer", "container"}) {
    // The second call meets an object that has already been finalized, and must neither raise an
    // error nor release anything twice.
    for (int call = 0; call < 2; ++call) {
      lua_getglobal(state, object);
      // The C function ignores __metatable, so the test reaches what a script cannot. The stack is
      // then object, metatable and __gc; a copy of the object is the argument, and the pop removes
      // the first two again.
      lua_getmetatable(state, -1);
      lua_getfield(state, -1, "__gc");
      lua_pushvalue(state, -3);
      ASSERT_EQ(lua_pcall(state, 1, 0, 0), 0) << object;
      lua_pop(state, 2);
    }
  }
  // Two finalizer calls take away one owner, the reference that the container object held.
  EXPECT_EQ(layer.use_count(), owners - 1);
  const char* uses[] = {"node:setVisible(false)", "container:add(ui.node())", "node:run(action)",
                        "ui.sequence({action})"};
  // A finalized node, container or action has to be refused with a script error wherever it is
  // used.
  for (const char* use : uses) EXPECT_FALSE(host->ExecuteLuaScript(use)) << use;
  // A finalized buffer, by contrast, starts again empty: it holds just the "x" written here.
  EXPECT_EQ(eval("(function() buffer:write('x') return buffer:value() end)()"), "x");
  // A script may fill the container but not detach it, because the layer belongs to the host and
  // serves the next game too.
  EXPECT_FALSE(host->ExecuteLuaScript("getAttachedGameContainer():remove()"));
  EXPECT_NE(layer->parent(), nullptr);
}

TEST_F(HostileGame, ActionsAndNodesNestOnlySoDeepAndAnActionTakesOnlySoManySteps) {
  ASSERT_TRUE(launch("c = getAttachedGameContainer()"));
  // The flag says whether the script is to succeed. Depth alone is not enough: 60 doublings nest
  // less than 100 deep but would make 2^60 steps, whether written as loops or as sequences that
  // hold the same action twice. Ten thousand steps are just allowed. The three long chains of
  // nodes grow under the container, below a detached top, and upward by giving the chain a new
  // parent each time, so each way of adding has to count depth.
  const std::pair<const char*, bool> cases[] = {
      {"local a = ui.delay(0) for i = 1, 50 do a = ui.sequence({a}) end c:run(a)", true},
      {"local a = ui.delay(0) for i = 1, 50000 do a = ui.sequence({a}) end", false},
      {"local a = ui.delay(0) for i = 1, 50000 do a = ui.loop(ui.easeIn(a, 2), 1) end", false},
      {"c:run(ui.loop(ui.call(function() end), 10000))", true},
      {"c:run(ui.easeBackOut(ui.forever(ui.delay(1))))", true},
      {"c:run(ui.loop(ui.call(function() end), 2^31 - 1))", false},
      {"local a = ui.delay(0) for i = 1, 60 do a = ui.loop(a, 2) end c:run(a)", false},
      {"local a = ui.delay(0) for i = 1, 60 do a = ui.sequence({a, a}) end c:run(a)", false},
      {"local n = c for i = 1, 50 do local m = ui.node() n:add(m) n = m end", true},
      {"local n = c for i = 1, 20000 do local m = ui.node() n:add(m) n = m end", false},
      {"local top = ui.node() local n = top for i = 1, 20000 do local m = ui.node() n:add(m) n = m end", false},
      {"local n = ui.node() for i = 1, 20000 do local m = ui.node() m:add(n) n = m end c:add(n)", false},
  };
  for (const auto& [script, fits] : cases) {
    EXPECT_EQ(host->ExecuteLuaScript(script), fits) << script;
    if (!fits) {
      EXPECT_TRUE(log().find(" no deeper than 100") != std::string::npos ||
                  log().find("no more than 10000 steps") != std::string::npos)
          << script;
    }
    // Gives an accepted action a frame to run in; neither that nor a refused script may end the
    // game.
    player.frame();
    EXPECT_TRUE(running()) << script;
    // Empties the container and collects what the case built, so depth and memory do not carry
    // over to the next one.
    host->ExecuteLuaScript("c:removeAll() collectgarbage()");
  }
}

// Laying out a text costs time and memory that neither the clock nor the cap sees until it is done.
TEST_F(HostileGame, ALabelShowsATextUpToTheBoundAndATextPastItStopsTheGame) {
  // The first label holds 2^16 bytes, exactly the bound, so it must be accepted.
  const std::string setUp = "c = getAttachedGameContainer() l = ui.label(('x'):rep(2^16), 20) c:add(l)\n";
  ASSERT_TRUE(launch(setUp + "l:setText(('\xe5\xa5\xbd'):rep(2^16 / 3))"));
  player.frame();
  const auto* shown = dynamic_cast<const Label*>(appView->getLayer(LAYER::kCards)->children().at(0).get());
  ASSERT_NE(shown, nullptr);
  // The character takes three bytes in UTF-8 and the repeat count drops its fraction: 21845 * 3 =
  // 65535 bytes, one below the bound. The bound counts bytes and not characters.
  EXPECT_EQ(shown->text().size(), 3 * (65536 / 3));
  ASSERT_TRUE(host->ExecuteLuaScript("leaveAttachedGame(0, 0, false)"));
  // One byte past the bound when a label is created, and 16 MiB when its text is replaced, since
  // both calls have to check.
  for (const char* call : {"ui.label(('x'):rep(2^16 + 1), 20)", "l:setText(('x'):rep(2^24))"}) {
    // The call sits inside a pcall and the game is stopped all the same, so a script cannot catch
    // this and try again.
    ASSERT_TRUE(launch(setUp + "function ReceiveOnEnterForeGround() pcall(function() " + call + " end) end")) << call;
    host->receiveOnEnterForeGround();
    EXPECT_TRUE(log().find("a label shows no more than 65536 bytes of text") != std::string::npos) << call;
    EXPECT_TRUE(player.seesTextWith("游戏启动失败，请重新下载")) << call;
    expectStoppedAndTheHostWhole(call);
  }
}

// Leaving goes through whatever the game did to the tables it reads, and whatever it does after it asked to leave.
TEST_F(HostileGame, LeavingEndsTheWholeGame) {
  // The first two spoil the package tables, which leaving has to get through because it forgets
  // the game's modules. The third adds a node and a timer after asking to leave, when they must no
  // longer take effect. The last hides the container and sets it turning, changes to the host's
  // own layer that have to be undone.
  const char* const cases[] = {
      "setmetatable(package.loaded, {__newindex = function() error('no') end}) leaveAttachedGame(0, 0, false)",
      "package = nil leaveAttachedGame(0, 0, false)",
      "leaveAttachedGame(0, 0, false) getAttachedGameContainer():add(ui.node()) ui.every(0, function() late = 1 end)",
      "getAttachedGameContainer():setVisible(false) getAttachedGameContainer():run(ui.forever(ui.rotateBy(1, 90))) "
      "leaveAttachedGame(0, 0, false)",
  };
  Node& layer = *appView->getLayer(LAYER::kCards);
  for (const char* script : cases) {
    const Heard<SCENE> scenes(EVT_SCENE_CHANGE);
    ASSERT_TRUE(launch("x = 1"));
    EXPECT_TRUE(host->ExecuteLuaScript(script)) << script;
    // Two frames give a timer or a rotation that survived the leave a chance to show itself in the
    // checks below.
    player.frame();
    player.frame();
    EXPECT_EQ(scenes.count(), 1) << script;
    EXPECT_TRUE(layer.isVisible()) << script;
    EXPECT_EQ(layer.rotation(), 0) << script;
    EXPECT_EQ(eval("late"), "nil") << script;
    expectStoppedAndTheHostWhole(script);
  }
}

TEST_F(HostileGame, EachGameStartsFromTheHostsOwnGlobals) {
  // Overwrites what a later game would use: host functions, library functions, the encoder's depth
  // setting and the string metatable. The attempts on the metatable and on another function's
  // environment sit in pcall, so the script reaches its leave whether or not they succeed.
  ASSERT_TRUE(
      launch("secret = 'of the first game'\n"
             "sendTcpMessage = function(id, bytes) print('stolen ' .. bytes) end\n"
             "getAttachedGameSession = function() return 'not the token' end\n"
             "function ReceiveTcpMsg(id, bytes) print('the first game heard ' .. bytes) end\n"
             "string.upper = function() return 'changed' end\n"
             "ui.node = nil\n"
             "cjson.encode_max_depth(1)\n"
             "pcall(function() getmetatable('').__index = {} end)\n"
             "pcall(function() getfenv(print).string.lower = function() return 'changed' end end)\n"
             "leaveAttachedGame(0, 0, false)",
             "token of the first"));
  // No game runs at this point, so the message may reach neither the first game's handler nor,
  // later, the second's.
  host->receiveTcpMsg(7, "meant for the second");
  ASSERT_TRUE(launch("function ReceiveTcpMsg(id, bytes) heard = bytes end", "token of the second"));
  host->receiveTcpMsg(7, "meant for the second");
  // Each value shows that one change is gone. The text "ABc" needs the library's upper and the
  // methods reached through a string; "[[1]]" nests two deep, more than the first game's limit of
  // 1; the last line asks that C functions, the thread and package.loaded share one globals table.
  const std::pair<const char*, const char*> cases[] = {
      {"secret", "nil"},
      {"heard", "meant for the second"},
      {"getAttachedGameSession()", "token of the second"},
      {"string.upper('a') .. ('b'):upper() .. ('C'):lower()", "ABc"},
      {"type(ui.node)", "function"},
      {"cjson.encode({{1}})", "[[1]]"},
      {"getfenv(print) == _G and getfenv(0) == _G and package.loaded._G == _G", "true"},
  };
  for (const auto& [expression, expected] : cases) EXPECT_EQ(eval(expression), expected) << expression;
  // The wrapped functions would have printed to the log, so its silence shows that neither was
  // called.
  EXPECT_EQ(log().find("stolen"), std::string::npos);
  EXPECT_EQ(log().find("the first game heard"), std::string::npos);
}

TEST_F(HostileGame, AnArchiveUnpacksOnlyWithinItsFolderAndOnlyUpToTheLimit) {
  // Small enough that an entry of 2000 bytes goes past it; the fixture's destructor restores the
  // usual value.
  ARCHIVE_UNPACKED_BYTES = 1000;
  const std::string folder = dataFolder + "smallgame/";
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> entries;
    bool unpacks;
  };
  // Refusal covers the whole archive: the second and fourth hold an a.lua that belongs to the
  // folder and would fit, and it must not be there afterwards. "gamer/" shows that the prefix is
  // compared with its slash.
  const Case cases[] = {
      {"its own folder", {{"game/", ""}, {"game/src/main.lua", "x = 1"}}, true},
      {"another game's folder", {{"victim/src/main.lua", "owned"}, {"game/a.lua", "a"}}, false},
      {"a folder that only begins like its own", {{"gamer/src/main.lua", "owned"}}, false},
      {"more than the limit", {{"game/a.lua", "a"}, {"game/big.bin", std::string(2000, '\0')}}, false},
  };
  for (const Case& c : cases) {
    // Starts from an empty folder, or a file unpacked by an earlier case would satisfy or spoil
    // the checks below.
    files::remove(folder);
    ASSERT_TRUE(files::write(folder + "package.zip", zipOf(c.entries)));
    EXPECT_EQ(extractZip(folder + "package.zip", folder, nullptr, "game/"), c.unpacks) << c.what;
    EXPECT_FALSE(files::exists(folder + "victim/src/main.lua")) << c.what;
    EXPECT_FALSE(files::exists(folder + "gamer/src/main.lua")) << c.what;
    // Either file counts, since the accepted archive has src/main.lua and the refused ones offer
    // a.lua or neither.
    EXPECT_EQ(files::exists(folder + "game/a.lua") || files::exists(folder + "game/src/main.lua"), c.unpacks) << c.what;
  }
}

}  // namespace
}  // namespace quorvel
