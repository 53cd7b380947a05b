/*
 * Hosts the mini-games' scripts in one Lua state: it builds the state with its modules, runs
 * script texts and files, and passes app events on to global script functions as texts with their
 * kinds. A game ends through leaveGame or stopFailedGame, which both clear the running flag, call
 * endGame and then send the scene events. Cleaning the state is the work of sweep, which endGame
 * runs at once when no script call is open and otherwise leaves to the budget's onSweep callback.
 */
#include "minigames/script/lua_helper.h"

#include <lua.hpp>

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "minigames/script/assets_downloader_mgr.h"
#include "minigames/script/cjson_module.h"
#include "minigames/script/loader_binding.h"
#include "minigames/script/pb_module.h"
#include "minigames/script/scene_binding.h"
#include "minigames/script/script_function.h"
#include "minigames/script/script_guard.h"
#include "minigames/script/script_sandbox.h"
#include "model/attached_game_model.h"
#include "model/user_model.h"
#include "widgets/toast.h"

namespace quorvel::luahelper {
namespace {

std::unique_ptr<LuaHelper>& instance() {
  static std::unique_ptr<LuaHelper> host;
  return host;
}

// Keeps a module that a C function opens in package.loaded, and as a global.
void addModule(lua_State* state, lua_CFunction open, const char* name) {
  // The stack grows to module, package, loaded, so index -3 is the module. After the two pops the
  // module alone is left, and lua_setglobal takes it.
  lua_pushcfunction(state, open);
  lua_call(state, 0, 1);
  lua_getglobal(state, "package");
  lua_getfield(state, -1, "loaded");
  lua_pushvalue(state, -3);
  lua_setfield(state, -2, name);
  lua_pop(state, 2);
  lua_setglobal(state, name);
}

void lua_module_register(lua_State* state) {
  addModule(state, openPb, "pb");
  openSceneBinding(state);
  register_all_my_ImageLoader(state);
  register_all_ToLuaObjectHelper(state);
  // Must follow register_all_my_ImageLoader, which makes sure that "my" is a table; this one uses
  // it without a check.
  register_all_my_WebImageDownloader(state);
  addModule(state, openCjson, "cjson");
}

constexpr const char* kFailedGame = "游戏启动失败，请重新下载";

// Compiles with `load` and runs the chunk, or logs why not. Whoever runs a script decides what its failure means.
template <class Load>
bool run(lua_State* state, Load load) {
  int status = 0;
  const bool entered = enterScript(state, false, [&](lua_State* s) {
    status = load(s);
    if (status == 0) status = lua_pcall(s, 0, 0, 0);
    if (status != 0) logError("[LUA ERROR] {}", errorText(s));
  });
  // If enterScript reports failure while status is still 0, the script did not finish even though
  // no Lua status says so. Without this line `run` would return true for it.
  if (!entered && status == 0) status = LUA_ERRRUN;
  logInfo("Ret::{} ", status);
  return status == 0;
}

}  // namespace

LuaHelper* LuaHelper::getInstance() {
  if (!instance()) {
    // The host is stored before Init runs, so a getInstance call made from within Init finds it
    // instead of building a second one.
    instance().reset(new LuaHelper());
    instance()->Init();
  }
  return instance().get();
}

LuaHelper* LuaHelper::existingInstance() { return instance().get(); }

void LuaHelper::destroyInstance() { instance().reset(); }

// budget_ is declared before state_ and so is built first, as newGuardedState takes a reference to
// it. It is also destroyed last, after the destructor body has closed the state.
LuaHelper::LuaHelper()
    : budget_(std::make_unique<Budget>()),
      state_(std::make_shared<ScriptState>(ScriptState{newGuardedState(*budget_)})) {}

LuaHelper::~LuaHelper() {
  endGameObjects();
  // The raw pointer is saved because the shared owner goes first: with the host's reference
  // dropped, weak holders of the state can see it as gone while lua_close still runs finalizers.
  lua_State* state = state_->state;
  state_.reset();
  lua_close(state);
}

lua_State* LuaHelper::state() const { return state_->state; }

void LuaHelper::Init() {
  setCurrentScriptState(state_);
  openSandbox(state());
  lua_module_register(state());
  ToLuaDataHelper::registerFunction(state());
  guardProtectedCalls(state());
  keepHostGlobals(state());
  // Both callbacks hold a bare `this`, which works because the budget belongs to this host and
  // ends with it.
  budget_->onStopped = [this](const std::string& why) { stopFailedGame(why); };
  budget_->onSweep = [this] { sweep(); };
  files::addSearchPath(files::bundleFolder() + "scripts/res/");
  files::addSearchPath(files::bundleFolder() + "scripts/src/");
  // The key and the signature of signed script files are the build's (openScript).
  AssetsDownLoaderMgr::getInstance();
}

bool LuaHelper::ExecuteLuaScript(const std::string& text) {
  logInfo("LuaHelper::szScript::{} ", text);
  return run(state(), [&](lua_State* s) { return loadScriptText(s, text, "=(script)"); });
}

bool LuaHelper::ExecuteScriptFile(const std::string& path) {
  logInfo("LuaHelper::szScriptFile::{} ", path);
  return run(state(), [&](lua_State* s) { return loadScriptFile(s, path); });
}

void LuaHelper::receiveTcpMsg(uint32_t msgid, const std::string& msg) {
  GetLuaDataHelper::CallLuaFuncPar("ReceiveTcpMsg", {std::to_string(msgid), msg}, {"int", "string"});
}

void LuaHelper::receiveDestroyGame() { GetLuaDataHelper::CallLuaFuncPar("ReceiveDestroyGame", {}, {}); }
void LuaHelper::receiveOnEnterBackGround() { GetLuaDataHelper::CallLuaFuncPar("ReceiveOnEnterBackGround", {}, {}); }
void LuaHelper::receiveOnEnterForeGround() { GetLuaDataHelper::CallLuaFuncPar("ReceiveOnEnterForeGround", {}, {}); }

void LuaHelper::receiveMoneyChange() {
  // Balances travel as unsigned decimal texts and reach the script as Lua numbers, so they are
  // exact up to 2^53.
  const auto& users = getModel<LMVUserModel>();
  const auto money = static_cast<unsigned long long>(users.getMygameInfo().money);
  const auto coin = static_cast<unsigned long long>(users.getMyUserInfo().coins);
  GetLuaDataHelper::CallLuaFuncPar("ReceiveMoneyChange", {fmt::format("{}", money), fmt::format("{}", coin)},
                                   {"llu", "llu"});
}

void LuaHelper::receiveDownloadSuccess(const std::string& id) {
  GetLuaDataHelper::CallLuaFuncPar("DownloadSuccess", {id}, {"string"});
}

void LuaHelper::receiveDownloadError(const std::string& id, int code) {
  GetLuaDataHelper::CallLuaFuncPar("DownloadError", {id, std::to_string(code)}, {"string", "int"});
}

// The counts go as "%f" and are read back as "llu", so the script gets their whole bytes.
void LuaHelper::receiveDownloadProgress(const std::string& id, double total, double now) {
  // For example 1536.0 becomes "1536.000000", and reading it as a whole number stops at the point
  // and gives 1536.
  GetLuaDataHelper::CallLuaFuncPar("DownloadProgress", {id, fmt::format("{:f}", total), fmt::format("{:f}", now)},
                                   {"string", "llu", "llu"});
}

// The loaded-module table is the script's, metatable and all, so this may fail; leaving goes on all the same.
void LuaHelper::unloadModule(const std::string& name) {
  enterScript(state(), false, [&](lua_State* state) {
    lua_getglobal(state, "package");
    if (!lua_istable(state, -1)) return;
    lua_getfield(state, -1, "loaded");
    if (!lua_istable(state, -1)) return;
    lua_pushlstring(state, name.data(), name.size());
    lua_pushnil(state);
    lua_settable(state, -3);
  });
}

void LuaHelper::beginGame() {
  beginGameObjects();
  enterScript(state(), false, [](lua_State* state) { installFreshGlobals(state); });
}

// Called from within the game's scripts, the rest waits until the outermost call returns, and so also ends what the
// game did after it asked to leave. The new globals drop the game's own, and the collection that follows frees what it
// made.
void LuaHelper::endGame() {
  auto& games = getModel<LMVAttachedGameModel>();
  games.setGameRunning(false);
  games.resumeSearchPath();
  AssetsDownLoaderMgr::getInstance()->stopAllTask();
  if (budget_->depth == 0) return sweep();
  // A script is still running, so its globals stay for now. Its objects end at once all the same,
  // and the later sweep ends them again to catch what the script makes in between.
  endGameObjects();
  budget_->sweepAtExit = true;
}

void LuaHelper::sweep() {
  endGameObjects();
  enterScript(state(), false, [](lua_State* state) {
    installFreshGlobals(state);
    lua_gc(state, LUA_GCCOLLECT, 0);
  });
}

void LuaHelper::leaveGame(std::optional<int64_t> money, std::optional<int64_t> coin, bool apply) {
  auto& games = getModel<LMVAttachedGameModel>();
  // The flag also guards against leaving twice: it is cleared before anything else happens, so a
  // second call stops here and cannot apply balances again.
  if (!games.isGameRunning()) return logWarning("leaveAttachedGame >>> no game runs");
  games.setGameRunning(false);
  if (apply) {
    auto& users = getModel<LMVUserModel>();
    if (money) users.updateMyMoney(*money);
    if (coin) users.updateMyCoin(*coin);
  }
  // The unload goes through the global `package`, so it comes before endGame, which may replace
  // the globals at once.
  unloadModule(games.getAttachedGameInfo(games.getRunningGameId()).mainScript);
  endGame();
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kAttached);
  dispatchEvent(EVT_SCENE_ENTER);
  dispatchEvent(NTF_SCREEN_DIR_CHANGE_BACK);
}

void LuaHelper::stopFailedGame(const std::string& why) {
  auto& games = getModel<LMVAttachedGameModel>();
  // With no game running there is nothing to end, so the reason is logged and the screen stays as
  // it is. Otherwise the game ends as in leaveGame, but no balances are taken over and a toast
  // tells the player.
  if (!games.isGameRunning()) return logError("LuaHelper >>> {}", why);
  logError("LuaHelper >>> game {} stopped: {}", games.getRunningGameId(), why);
  games.setGameRunning(false);
  endGame();
  toast(kFailedGame);
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kAttached);
  dispatchEvent(EVT_SCENE_ENTER);
  dispatchEvent(NTF_SCREEN_DIR_CHANGE_BACK);
}

}  // namespace quorvel::luahelper
