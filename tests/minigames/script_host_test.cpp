/*
 * Exercises the boundary between the app and a game's Lua scripts: values passed into callbacks,
 * what scripts may reach, signed files, the pb and shop functions, leaving a game, package
 * archives and downloads. Most tests run a piece of Lua through LuaHelper and read the outcome
 * back as text with eval(), or count lines in the log. runGame() puts the model and the host into
 * the state of a running game. That comes before a test defines callbacks, since each game begins
 * with fresh globals.
 */
#include <lua.hpp>

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/events/app.h"
#include "app/events/minigames.h"
#include "app/util/package_loader.h"
#include "app/util/settings.h"
#include "engine/base/files.h"
#include "minigames/script/assets_downloader_mgr.h"
#include "minigames/script/lua_helper.h"
#include "minigames/script/script_signing.h"
#include "model/attached_game_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "support/served_test.h"

namespace quorvel {
namespace {

using luahelper::LuaHelper;

// Adds the scripts folder to the search paths, so files that write() puts there are found by their
// bare name.
class ScriptHost : public ServedTest {
 protected:
  ScriptHost() {
    start();
    host = LuaHelper::getInstance();
    scripts = dataFolder + "scripts/";
    files::addSearchPath(scripts, true);
  }

  // The value of a Lua expression, through tostring.
  std::string eval(const std::string& expression) {
    // The value passes through a global and a C string, so anything after a zero byte is lost. The
    // pop leaves the Lua stack as it was, which one test checks directly.
    EXPECT_TRUE(host->ExecuteLuaScript("result = tostring(" + expression + ")")) << expression;
    lua_getglobal(host->state(), "result");
    std::string value = lua_tostring(host->state(), -1) ? lua_tostring(host->state(), -1) : "";
    lua_pop(host->state(), 1);
    return value;
  }

  void write(const std::string& name, std::string_view content) { ASSERT_TRUE(files::write(scripts + name, content)); }

  // Searches one copy of the log and moves on by a single character after each hit, so overlapping
  // hits are counted too.
  int logged(std::string_view text) const {
    int count = 0;
    const std::string all = log();
    for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
    return count;
  }

  // Runs a game whose record has this main module.
  void runGame(const std::string& main = "main.lua") {
    // Sets up the record, the running id and the paths, then starts the game and marks it running;
    // it does not execute the main module. A test that needs the module's code has to load it.
    auto& games = getModel<LMVAttachedGameModel>();
    games.setAttachedGameConfig({{.id = 3, .mainScript = main, .packageName = "sample", .active = true}});
    games.setRunningGameId(3);
    games.setScriptPath(dataFolder + "smallgame/sample");
    games.setSearchPath({scripts});
    host->beginGame();
    games.setGameRunning(true);
  }

  LuaHelper* host = nullptr;
  std::string scripts;
};

TEST_F(ScriptHost, CallbacksGetTheFourKindsOfValue) {
  // Records the Lua type beside the value, because the number 31 and the text "31" would otherwise
  // print alike.
  host->ExecuteLuaScript("function Probe(value) seen = type(value) .. ':' .. tostring(value) end");
  struct Case {
    std::string value, kind, seen;
  };
  // Whole numbers are read as C writes them: a leading 0x is hexadecimal, a leading 0 is octal, so
  // 017 is 8 + 7 = 15, and reading stops at the decimal point. "yes" shows that a flag is not true
  // just because it has text. The last expected value is 7 characters of "string:" plus 3 bytes.
  const Case cases[] = {
      {"1234.500000", "llu", "number:1234"},
      {"0x1f", "llu", "number:31"},
      {"017", "llu", "number:15"},
      {"-12", "int", "number:-12"},
      {"true", "bool", "boolean:true"},
      {"yes", "bool", "boolean:false"},
      {std::string("a\0b", 3), "string", std::string("string:a\0b", 10)},
  };
  for (const Case& c : cases) {
    // The two lists go in step: the kind at a place says how to convert the value at the same
    // place.
    host->getLuaDataHelper()->CallLuaFuncPar("Probe", {c.value}, {c.kind});
    lua_getglobal(host->state(), "seen");
    size_t length = 0;
    // Asks for the length, since the text case holds a zero byte and would be cut short as a C
    // string.
    const char* seen = lua_tolstring(host->state(), -1, &length);
    EXPECT_EQ(std::string(seen, length), c.seen) << c.value << " as " << c.kind;
    lua_pop(host->state(), 1);
  }
}

TEST_F(ScriptHost, ProgressReachesTheScriptInWholeBytes) {
  host->ExecuteLuaScript("function DownloadProgress(id, total, now) seen = id .. ' ' .. total .. ' ' .. now end");
  // Fractions are dropped and not rounded: 1536.7 arrives as 1536 and 0.4 as 0. A total of 0 has
  // to go through as well.
  const std::tuple<double, double, const char*> cases[] = {{4096, 1536.7, "a 4096 1536"}, {0, 0.4, "a 0 0"}};
  for (const auto& [total, now, expected] : cases) {
    host->receiveDownloadProgress("a", total, now);
    EXPECT_EQ(eval("seen"), expected);
  }
}

TEST_F(ScriptHost, AMissingOrFailingCallbackIsLoggedAndNothingElse) {
  // No script has defined this callback, so the host finds nil under its name, logs that and
  // carries on.
  host->receiveOnEnterBackGround();
  EXPECT_EQ(logged("[LUA ERROR] name 'ReceiveOnEnterBackGround' does not represent a Lua function"), 1);
  host->ExecuteLuaScript("function ReceiveOnEnterForeGround() error('broken') end");
  host->receiveOnEnterForeGround();
  EXPECT_EQ(logged("broken"), 2);  // The script's text, then the error.
  // A failed call must leave no value behind, and the state must go on executing scripts.
  EXPECT_EQ(lua_gettop(host->state()), 0);
  EXPECT_EQ(eval("1 + 1"), "2");
}

TEST_F(ScriptHost, ScriptsReachOnlyWhatIsAllowed) {
  write("module.lua", "return {answer = 42}");
  write("inner/deep.lua", "return 'deep'");
  // The expected texts are beginnings, because a function prints with an address that differs from
  // run to run. Functions that load code are checked with text, with compiled chunks and with
  // paths outside the search folders. load() gets an empty chunk, which is valid and gives a
  // function.
  const std::pair<const char*, const char*> cases[] = {
      {"io", "nil"},
      {"debug", "nil"},
      {"os.execute", "nil"},
      {"os.remove", "nil"},
      {"os.getenv", "nil"},
      {"package.loadlib", "nil"},
      {"package.cpath", "nil"},
      {"newproxy", "nil"},
      {"type(os.time())", "number"},
      {"type(os.clock())", "number"},
      {"os.date('%Y', 0)", "1970"},
      {"string.format('%03d', 7)", "007"},
      {"coroutine.wrap(function() coroutine.yield(5) end)()", "5"},
      {"require('module').answer", "42"},
      {"require('inner.deep')", "deep"},
      {"require('cjson').encode({1})", "[1]"},
      {"require('pb') == pb", "true"},
      {"loadstring('return 3')()", "3"},
      {"load(function() return nil end)", "function: "},
      {"loadstring(string.dump(function() end))", "nil"},
      {"select(2, loadstring('\\27Lua'))", "\x1bLua: precompiled chunks are refused"},
      {"loadfile('/etc/passwd')", "nil"},
      {"loadfile('../x.lua')", "nil"},
      {"pcall(dofile, '/etc/passwd')", "false"},
      {"pcall(require, '..x')", "false"},
      {"(loadfile('module.lua'))().answer", "42"},
  };
  for (const auto& [expression, expected] : cases) EXPECT_TRUE(eval(expression).starts_with(expected)) << expression;
  // With io missing, indexing it raises an error, and so the script as a whole fails.
  EXPECT_FALSE(host->ExecuteLuaScript("io.open('/tmp/x', 'w')"));
  EXPECT_FALSE(host->ExecuteLuaScript("os.execute('true')"));
  EXPECT_FALSE(host->ExecuteScriptFile("/etc/passwd"));
  EXPECT_FALSE(host->ExecuteLuaScript(std::string("\x1b") + "Lua"));
}

TEST_F(ScriptHost, SignedFilesAreOpenedAndDamagedOnesRefused) {
  // The signed text is the source of three files: whole, one byte short, and with a single bit
  // flipped. The last keeps its length, so a check of the size alone would not notice it.
  const std::string signedText = luahelper::signScript("ran = 'signed'", SCRIPT_KEY, SCRIPT_SIGNATURE);
  std::string damaged = signedText;
  damaged.pop_back();
  std::string tampered = signedText;
  tampered[SCRIPT_SIGNATURE.size() + 1] ^= 1;
  write("signed.lua", signedText);
  write("plain.lua", "ran = 'plain'");
  write("damaged.lua", damaged);
  write("tampered.lua", tampered);
  // Correctly signed, yet refused: a good signature does not let compiled code in.
  write("bytecode.lua", luahelper::signScript("\x1bLua", SCRIPT_KEY, SCRIPT_SIGNATURE));
  EXPECT_TRUE(host->ExecuteScriptFile("signed.lua"));
  EXPECT_EQ(eval("ran"), "signed");
  EXPECT_TRUE(host->ExecuteScriptFile("plain.lua"));
  // Files without a signature run as they are, so a signature is checked where present and not
  // demanded.
  EXPECT_EQ(eval("ran"), "plain");
  EXPECT_FALSE(host->ExecuteScriptFile("damaged.lua"));
  EXPECT_FALSE(host->ExecuteScriptFile("tampered.lua"));
  EXPECT_FALSE(host->ExecuteScriptFile("bytecode.lua"));
  EXPECT_FALSE(host->ExecuteScriptFile("missing.lua"));
  // Nothing, one byte, exactly four, one more than four and a long text: each must come back with
  // its exact length, with no padding left on it.
  for (const std::string& text : std::vector<std::string>{"", "a", "abcd", "abcde", std::string(1000, 'x')}) {
    EXPECT_EQ(luahelper::openScript(luahelper::signScript(text, "k", "SIG"), "k", "SIG"), text);
  }
}

TEST_F(ScriptHost, PbRoundTripsAtTheEdgesOfEachWidth) {
  // The two calls are Lua text that uses the names b for the buffer, v for the value and s for the
  // bytes written. The read gives the value and the position after it.
  struct Case {
    const char* write;
    const char* read;
    const char* value;
    int bytes;
  };
  // A varint carries 7 bits a byte: 127 takes one, 128 two, 32 bits five, and 2^53 with its 54
  // bits eight. A negative number written as signed is a full 64 bits and takes ten. Zigzag maps
  // small negatives to small numbers, so -1 becomes 1 in one byte and -2^52 becomes 2^53 - 1 in
  // eight. The values stay within 2^53, up to which a Lua number holds each whole number exactly,
  // and 0.5 is exact in a float.
  const Case cases[] = {
      {"pb.varint_encoder(b, v)", "pb.varint_decoder(s, 1)", "0", 1},
      {"pb.varint_encoder(b, v)", "pb.varint_decoder(s, 1)", "127", 1},
      {"pb.varint_encoder(b, v)", "pb.varint_decoder(s, 1)", "128", 2},
      {"pb.varint_encoder(b, v)", "pb.varint_decoder(s, 1)", "4294967295", 5},
      {"pb.varint_encoder(b, v)", "pb.varint_decoder(s, 1)", "2^53", 8},
      {"pb.signed_varint_encoder(b, v)", "pb.signed_varint_decoder(s, 1)", "-1", 10},
      {"pb.signed_varint_encoder(b, v)", "pb.signed_varint_decoder(s, 1)", "-2^53", 10},
      {"pb.varint_encoder(b, pb.zig_zag_encode32(v))",
       "(function() local r, n = pb.varint_decoder(s, 1) return pb.zig_zag_decode32(r), n end)()", "-2^31", 5},
      {"pb.varint_encoder(b, pb.zig_zag_encode32(v))",
       "(function() local r, n = pb.varint_decoder(s, 1) return pb.zig_zag_decode32(r), n end)()", "2^31-1", 5},
      {"pb.varint_encoder(b, pb.zig_zag_encode64(v))",
       "(function() local r, n = pb.varint_decoder(s, 1) return pb.zig_zag_decode64(r), n end)()", "-1", 1},
      {"pb.varint_encoder(b, pb.zig_zag_encode64(v))",
       "(function() local r, n = pb.varint_decoder(s, 1) return pb.zig_zag_decode64(r), n end)()", "-2^52", 8},
      {"pb.struct_pack(b, 'I', v)", "pb.struct_unpack('I', s, 1)", "4294967295", 4},
      {"pb.struct_pack(b, 'i', v)", "pb.struct_unpack('i', s, 1)", "-2^31", 4},
      {"pb.struct_pack(b, 'Q', v)", "pb.struct_unpack('Q', s, 1)", "2^53", 8},
      {"pb.struct_pack(b, 'q', v)", "pb.struct_unpack('q', s, 1)", "-2^53", 8},
      {"pb.struct_pack(b, 'f', v)", "pb.struct_unpack('f', s, 1)", "0.5", 4},
      {"pb.struct_pack(b, 'd', v)", "pb.struct_unpack('d', s, 1)", "-1e300", 8},
  };
  for (const Case& c : cases) {
    // Each case has to return the same value, fill exactly the given number of bytes by both ways
    // of asking the length, and report the next position. Positions count from 1, so four bytes
    // end with the next at 5.
    const std::string script = fmt::format(
        "local b = pb.new_iostring(); local v = {}; {}; local s = b:value(); local back, next = {}\n"
        "result = tostring(back == v and b:length() == {} and #b == {} and next == {} + 1)",
        c.value, c.write, c.read, c.bytes, c.bytes, c.bytes);
    EXPECT_TRUE(host->ExecuteLuaScript(script)) << c.write << " " << c.value;
    EXPECT_EQ(eval("result"), "true") << c.write << " " << c.value;
  }
  // Reading starts at the third byte: 150 gives its low 7 bits, 22, and says that more follows;
  // the next byte adds 1 * 128, making 150. The position after it is 5.
  EXPECT_EQ(eval("pb.varint_decoder('\\0\\1\\150\\1', 3)"), "150");
  EXPECT_EQ(eval("select(2, pb.varint_decoder('\\0\\1\\150\\1', 3))"), "5");
  // Input that breaks off raises an error and does not give a partial value: 128 promises another
  // byte, and seven bytes are too few for an eight-byte number. Infinity has no whole-number form
  // and is refused on writing.
  EXPECT_EQ(eval("pcall(pb.varint_decoder, '\\128', 1)"), "false");
  EXPECT_EQ(eval("pcall(pb.struct_unpack, 'Q', '1234567', 1)"), "false");
  EXPECT_EQ(eval("pcall(pb.varint_encoder, pb.new_iostring(), 1/0)"), "false");
  // A function can take the place of a buffer and receives the encoded bytes; 300 needs two, and
  // both come in the first call.
  EXPECT_EQ(eval("(function() local t = {} pb.varint_encoder(function(s) t[#t+1] = s end, 300) return #t[1] end)()"),
            "2");
}

TEST_F(ScriptHost, ShopTablesAreKeyedFromNaughtAndBeansCostMoreThanFive) {
  auto& shop = getModel<LMVShopModel>();
  // Before any products arrive the script gets an empty table and not nil, so a loop over it
  // works.
  EXPECT_EQ(eval("next(getShopMoneyConfig())"), "nil");
  // The product that costs 3 is left out, so the one for 6 moves to key 0 and the one for 30 to
  // key 1. The price is the cost times 100 and the beans are the cost times 10,000, which gives
  // 600 and 60,000 for the first.
  shop.setProductPayments({{.payTypes = {1}, .productId = "a", .goodsIndex = 1, .cost = 3, .name = "3元"},
                           {.payTypes = {1}, .productId = "b", .goodsIndex = 2, .cost = 6, .name = "6元"},
                           {.payTypes = {1}, .productId = "c", .goodsIndex = 3, .cost = 30, .name = "30元"}},
                          kShopBeans);
  // A coin product that costs 2 stays in its table, so the bound on cost applies to beans alone.
  shop.setProductPayments({{.payTypes = {1},
                            .productId = "d",
                            .goodsIndex = 4,
                            .cost = 2,
                            .name = "金币",
                            .discount = 8,
                            .elementCount = 20}},
                          kShopCoins);
  const std::pair<const char*, const char*> cases[] = {
      {"getShopMoneyConfig()[0].price", "600"},
      {"getShopMoneyConfig()[1].price", "3000"},
      {"getShopMoneyConfig()[0].goodsnum", "60000"},
      {"getShopMoneyConfig()[1].goodsnum", "300000"},
      {"getShopMoneyConfig()[2]", "nil"},
      {"getShopMoneyConfig()[1].payname", "3"},
      {"getShopCoinConfig()[0].goodsnum", "200"},
      {"getShopCoinConfig()[0].extraNum", "20"},
      {"type(getShopCoinConfig()[0].goodsname)", "string"},
  };
  for (const auto& [expression, expected] : cases) EXPECT_EQ(eval(expression), expected) << expression;
}

TEST_F(ScriptHost, HostFunctionsGiveTheirKindsOfResult) {
  // A table in place of an address or an id gives no result at all, which select('#') tells apart
  // from a returned nil. A number is accepted as an id and comes back.
  const std::pair<const char*, const char*> cases[] = {
      {"type(getCurrentTimeLua())", "string"},
      {"getAttachedGameEnvVersion()", "1.2.0"},
      {"getMainGameId()", "8"},
      {"type(getSessionKey())", "string"},
      {"getChannelType()", CHANNEL_TYPE.c_str()},
      {"type(getAttachedGameContainer())", "userdata"},
      {"select('#', downResByUrl({}, 'a', 'b'))", "0"},
      {"select('#', stopDownload({}))", "0"},
      {"stopDownload(7)", "7"},
  };
  for (const auto& [expression, expected] : cases) EXPECT_EQ(eval(expression), expected) << expression;
  // Not a number, far too large, and one below the smallest 32-bit integer: none has a value as an
  // int, so each is refused before a conversion could go wrong. The log count of 3 shows one
  // message for each.
  for (const char* index : {"0/0", "1e300", "-2^31 - 1"}) {
    EXPECT_EQ(eval(fmt::format("select('#', payment({}))", index)), "0");
  }
  EXPECT_EQ(logged("is no goods index"), 3);
}

// Lua errors unwind without destructors, so a call that fails on a later argument must not hold a copy of an earlier
// one: the node would stay alive, and so would the script function inside an action.
TEST_F(ScriptHost, ACallThatFailsOnAnArgumentKeepsNothingOfTheOthers) {
  // Most calls here have a good argument before the bad one, or a callback beside it, which is the
  // order in which a copy could already be held when the error is raised.
  const char* const cases[] = {
      "c:add()",
      "c:add(c)",
      "c:setPosition('x')",
      "c:setScale('x')",
      "c:setOpacity('x')",
      "c:setText(1)",
      "getmetatable(c).__eq(c, 5)",
      "c:onTouch(setmetatable({}, {__index = function() error('no') end}))",
      "ui.sequence({ui.call(f), 5})",
      "ui.together({ui.call(f), ui.call(f), {}})",
      "ui.loop(ui.call(f), 'x')",
      "ui.easeIn(ui.call(f), 'x')",
      "ui.button('no such picture.png', nil, f)",
      "pb.varint_encoder({}, 300)",
  };
  const std::shared_ptr<Node> container = appView->getLayer(LAYER::kCards)->shared_from_this();
  // Counted before a script has asked for the container, so any increase later is a reference that
  // a failed call kept.
  const long owners = container.use_count();
  for (const char* call : cases) {
    // The table's keys are weak, so the function f stays in it only while something else holds it.
    // Once the script lets go of f and c, a remaining entry means the failed call kept a copy. The
    // collector runs twice because objects with a finalizer, and what they refer to, are freed a
    // cycle after the finalizer has run.
    ASSERT_TRUE(
        host->ExecuteLuaScript(fmt::format("local weak = setmetatable({{}}, {{__mode = 'k'}})\n"
                                           "local f = function() end\n"
                                           "weak[f] = true\n"
                                           "local c = getAttachedGameContainer()\n"
                                           "failed = not pcall(function() {} end)\n"
                                           "f, c = nil, nil\n"
                                           "collectgarbage() collectgarbage()\n"
                                           "kept = next(weak) ~= nil",
                                           call)));
    EXPECT_EQ(eval("kept"), "false") << call;
    EXPECT_EQ(container.use_count(), owners) << call;
    host->endGame();
  }
}

TEST_F(ScriptHost, LeavingHandsBackTheBalancesThatAreWholeNumbers) {
  auto& users = getModel<LMVUserModel>();
  users.setMyUserId(7);
  users.setMyUserInfo({.userId = 7});
  users.setMygameInfo({.userId = 7});
  users.updateMyMoney(10);
  users.updateMyCoin(20);
  struct Case {
    const char* call;
    int64_t money, coin;
  };
  // The cases build on each other, since a refused value leaves the balance of the case before.
  // The two numbers are judged separately: in the fourth, infinity is refused while 7.9 is taken
  // as 7. A last argument of false changes neither, 0 is a valid balance, and 2^62 arrives
  // exactly.
  const Case cases[] = {
      {"leaveAttachedGame(500, 30, true)", 500, 30},
      {"leaveAttachedGame(1, 2, false)", 500, 30},
      {"leaveAttachedGame(-1, 0/0, true)", 500, 30},
      {"leaveAttachedGame(1/0, 7.9, true)", 500, 7},
      {"leaveAttachedGame(2^62, 0, true)", int64_t{1} << 62, 0},
  };
  for (const Case& c : cases) {
    // Leaving ends the game, so each case needs one of its own.
    runGame();
    EXPECT_TRUE(host->ExecuteLuaScript(c.call));
    EXPECT_EQ(users.getMygameInfo().money, c.money) << c.call;
    EXPECT_EQ(users.getMyUserInfo().coins, c.coin) << c.call;
    EXPECT_FALSE(getModel<LMVAttachedGameModel>().isGameRunning());
  }
}

TEST_F(ScriptHost, LeavingEndsWhatTheGameMadeAndASecondLeaveDoesNothing) {
  // A list of one known path, so the comparison after leaving proves that the game's own path is
  // gone.
  files::setSearchPaths({"/app/"});
  write("main.lua", "loads = (loads or 0) + 1");
  // The record names the module without its ending, as require does, and under that name it must
  // be forgotten on leaving.
  runGame("main");
  // Leaves three kinds of thing behind for the host to end: a loaded module, a timer that repeats,
  // and a node with a touch handler.
  EXPECT_TRUE(
      host->ExecuteLuaScript("require 'main'; ui.every(0, function() ticks = (ticks or 0) + 1 end)\n"
                             "local box = ui.node({width = 100, height = 100}); getAttachedGameContainer():add(box)\n"
                             "box:onTouch({began = function() return true end})"));
  player.frame();
  player.frame();
  const Heard<SCENE> sceneChanges(EVT_SCENE_CHANGE);
  EXPECT_TRUE(host->ExecuteLuaScript("leaveAttachedGame(1, 2, true)"));
  EXPECT_EQ(files::searchPaths(), std::vector<std::string>{"/app/"});
  EXPECT_TRUE(appView->getLayer(LAYER::kCards)->children().empty());
  EXPECT_EQ(eval("package.loaded.main"), "nil");
  // Read after leaving and compared after another frame: a timer still alive would have counted
  // on.
  const std::string ticks = eval("ticks");
  player.frame();
  EXPECT_EQ(eval("ticks"), ticks);
  // The second leave succeeds as a script and logs that no game runs. The one scene change and the
  // unchanged search paths show that it did nothing more.
  EXPECT_TRUE(host->ExecuteLuaScript("leaveAttachedGame(1, 2, true)"));
  EXPECT_EQ(files::searchPaths(), std::vector<std::string>{"/app/"});
  EXPECT_EQ(sceneChanges.count(), 1);
  EXPECT_EQ(sceneChanges.payloads[0], SCENE::kAttached);
  EXPECT_EQ(logged("leaveAttachedGame >>> no game runs"), 1);
}

TEST_F(ScriptHost, ThePackageLoaderUnpacksIntoTheGamesFolderOnly) {
  serve("icons.zip", zipOf({{"icons/", ""}, {"icons/a.png", "A"}}));
  // One proper entry and one that climbs out of the folder, which would land beside smallgame as
  // c.png.
  serve("evil.zip", zipOf({{"icons/b.png", "B"}, {"../c.png", "C"}}));
  std::vector<std::string> outcomes;
  // The loader is returned so the caller keeps it while the download goes on. The callbacks refer
  // to the list of outcomes, which is declared first and therefore outlives the loaders.
  const auto load = [&](const std::string& address) {
    auto loader = PackageLoader::create();
    loader->setTag(7);
    loader->setSuccessCallback([&](int tag) { outcomes.push_back("ok " + std::to_string(tag)); });
    loader->setErrorCallback([&](PackageLoader::ErrorCode code, int) {
      outcomes.push_back("error " + std::to_string(static_cast<int>(code)));
    });
    loader->downloadAsync(address);
    return loader;
  };
  const auto first = load(url + "/icons.zip?v=2");
  player.expect([&] { return outcomes.size() == 1; }, "the icons");
  EXPECT_EQ(files::read(dataFolder + "smallgame/icons/a.png"), "A");
  // The query after the address must not become part of the ending, or the package would not be
  // saved as a zip file.
  EXPECT_TRUE(PackageLoader::packagePath(url + "/icons.zip?v=2").ends_with(".zip"));
  EXPECT_EQ(PackageLoader::packagePath(url + "/icons.zip?v=2"), PackageLoader::packagePath(url + "/icons.zip?v=2"));
  // A package that unpacked is deleted afterwards, while the refused one below is still on disk.
  EXPECT_FALSE(files::exists(PackageLoader::packagePath(url + "/icons.zip?v=2")));
  const auto second = load(url + "/evil.zip");
  player.expect([&] { return outcomes.size() == 2; }, "the refusal");
  EXPECT_FALSE(files::exists(dataFolder + "c.png"));
  EXPECT_TRUE(files::exists(PackageLoader::packagePath(url + "/evil.zip")));
  // Neither address starts a download: one is empty, and in the other the dot belongs to a folder
  // and not to the file's name. Both are logged and call neither callback.
  const auto none = load(""), bare = load(url + "/a.b/c");
  player.wait(0.5f);
  // The wait has given a late callback time to arrive, so two outcomes mean that the last two
  // loaders stayed silent.
  EXPECT_EQ(outcomes, (std::vector<std::string>{"ok 7", "error 1"}));
  EXPECT_EQ(logged("PackageLoader::downloadAsync >>> error: package url is empty"), 1);
  EXPECT_EQ(logged("PackageLoader::downloadAsync >>> error: package extension is empty"), 1);
}

TEST_F(ScriptHost, TheGameHearsOfItsEndAndOfNewBalancesOnlyWhileItRuns) {
  const char* const callbacks =
      "heard = ''\n"
      "function ReceiveDestroyGame() heard = heard .. 'end;' end\n"
      "function ReceiveMoneyChange(money, coin) heard = heard .. money .. '/' .. coin .. ';' end";
  // Defined before any game runs, so the empty result below means the host did not call them, not
  // that they were missing.
  host->ExecuteLuaScript(callbacks);
  auto& users = getModel<LMVUserModel>();
  users.setMyUserId(7);
  users.setMyUserInfo({.userId = 7});
  users.setMygameInfo({.userId = 7});
  users.updateMyMoney(10);
  dispatchEvent(NTF_CLOSE_ATTACHED_GAME);
  EXPECT_EQ(eval("heard"), "");
  runGame();
  // Defined again because beginGame() gave the game fresh globals, without the functions from
  // above.
  host->ExecuteLuaScript(callbacks);
  // A change of one balance tells the game both, hence 10/20, and it arrives before the end that
  // is announced next.
  users.updateMyCoin(20);
  dispatchEvent(NTF_CLOSE_ATTACHED_GAME);
  EXPECT_EQ(eval("heard"), "10/20;end;");
}

// Adds a running game with download callbacks that append to one text, so the order and number of
// reports can be compared as a whole. The game's package is "sample", and that name decides which
// folders its downloads may write to.
class ScriptDownloads : public ScriptHost {
 protected:
  ScriptDownloads() {
    runGame();
    EXPECT_TRUE(host->ExecuteLuaScript(
        "reports = ''\n"
        "function DownloadSuccess(id) reports = reports .. 'ok ' .. id .. ';' end\n"
        "function DownloadError(id, code) reports = reports .. 'error ' .. id .. ' ' .. code .. ';' end\n"
        "function DownloadProgress(id, total, now) progressed = id .. ' ' .. total end"));
    serve("picture.png", "PNG bytes");
  }

  std::string reports() { return eval("reports"); }
  void waitForReports(const std::string& expected) {
    // Compares the whole history since the fixture was made, so expected texts grow within a test
    // and a report too many makes the wait fail.
    player.expect([&] { return reports() == expected; }, "the reports " + expected);
  }
  size_t tasks() { return getModel<LMVAttachedGameModel>().getDownloadTasks().size(); }
};

TEST_F(ScriptDownloads, ADownloadReturnsItsIdAndStartsOncePerId) {
  // The call returns the id at once, before the download has finished. Repeating it while the
  // first is under way returns the same id and logs that, and the single "ok pic;" shows one
  // download was made.
  EXPECT_EQ(eval("downResByUrl('" + url + "/picture.png', 'sampleUpdate/res/p.png', 'pic')"), "pic");
  EXPECT_EQ(eval("downResByUrl('" + url + "/picture.png', 'sampleUpdate/res/p.png', 'pic')"), "pic");
  EXPECT_EQ(logged("pic already in task"), 1);
  waitForReports("ok pic;");
  // The served text is 9 bytes long, which the script receives as the total.
  EXPECT_EQ(eval("progressed"), "pic 9");
  EXPECT_EQ(files::read(dataFolder + "smallgame/sampleUpdate/res/p.png"), "PNG bytes");
  EXPECT_EQ(tasks(), 0u);
  // An absolute path is accepted when it lies in the game's own folder. The numeric id comes back
  // as text.
  EXPECT_EQ(eval("downResByUrl('" + url + "/picture.png', '" + dataFolder + "smallgame/sample/q.png', 5)"), "5");
  waitForReports("ok pic;ok 5;");
  EXPECT_TRUE(files::exists(dataFolder + "smallgame/sample/q.png"));
}

TEST_F(ScriptDownloads, StoppingEndsInOneErrorAndStoppingNothingChangesNothing) {
  // The server holds its answer back, so the download is still open when it is stopped. Stopping
  // "other" first must leave it alone, as the one remaining task shows.
  hold("picture.png");
  host->ExecuteLuaScript("downResByUrl('" + url + "/picture.png', 'sample/p.png', 'pic'); stopDownload('other')");
  EXPECT_EQ(tasks(), 1u);
  host->ExecuteLuaScript("stopDownload('pic')");
  waitForReports("error pic 0;");
  EXPECT_EQ(tasks(), 0u);
}

TEST_F(ScriptDownloads, AFileOutsideTheGamesFolderOrAnUnsafeAddressIsAnError) {
  // The last argument, the id, says what is wrong with each. The paths cover absolute ones,
  // climbing by "..", a neighbour's folder, and "sampler", which begins with the game's own name;
  // the last two have an address that is refused. Such calls report through the callback and not
  // as a script error.
  const std::string cases[] = {
      "downResByUrl('" + url + "/picture.png', '/tmp/p.png', 'absolute')",
      "downResByUrl('" + url + "/picture.png', '../p.png', 'up')",
      "downResByUrl('" + url + "/picture.png', '" + dataFolder + "smallgame/../p.png', 'inside then up')",
      "downResByUrl('" + url + "/picture.png', '" + dataFolder + "store.db', 'beside')",
      "downResByUrl('" + url + "/picture.png', 'victim/src/main.lua', 'another game')",
      "downResByUrl('" + url + "/picture.png', 'sampler/p.png', 'a folder that begins like its own')",
      "downResByUrl('" + url + "/picture.png', 'p.png', 'beside the games')",
      "downResByUrl('http://example.com/picture.png', 'sample/p.png', 'plain')",
      "downResByUrl('ftp://127.0.0.1/picture.png', 'sample/p.png', 'ftp')",
  };
  std::string expected;
  for (const std::string& call : cases) {
    host->ExecuteLuaScript(call);
    // Cuts the id out of the call: it starts 3 characters after the last comma, and the 5 taken
    // off are those 3 and the closing quote and bracket. For "up" the tail is 7 characters long,
    // which leaves 2.
    expected += "error " + call.substr(call.rfind(", '") + 3, call.size() - call.rfind(", '") - 5) + " 0;";
    waitForReports(expected);
  }
  // Both climbing paths would have ended here, so the check catches a file written despite the
  // reported error.
  EXPECT_FALSE(files::exists(dataFolder + "p.png"));
  EXPECT_FALSE(files::exists(dataFolder + "smallgame/victim/src/main.lua"));
  EXPECT_EQ(tasks(), 0u);
}

TEST_F(ScriptDownloads, ADownloadThatEndsAfterLeavingCallsNothing) {
  // The answer is held until the game has left, so the download is sure to end with no game there
  // to hear of it.
  hold("picture.png");
  host->ExecuteLuaScript("downResByUrl('" + url +
                         "/picture.png', 'sample/p.png', 'late'); leaveAttachedGame(0, 0, false)");
  release();
  // The task must still be cleared from the model after leaving; once the list is empty, any
  // callback would have reached the log.
  player.expect([&] { return tasks() == 0; }, "the download to end");
  EXPECT_EQ(log().find("onDownloadSuccess ---"), std::string::npos);
  EXPECT_EQ(log().find("onDownloadError ---"), std::string::npos);
}

}  // namespace
}  // namespace quorvel
