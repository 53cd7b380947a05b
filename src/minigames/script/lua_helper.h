#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "minigames/script/get_lua_data_helper.h"
#include "minigames/script/to_lua_data_helper.h"

struct lua_State;

namespace quorvel::luahelper {

struct ScriptState;
struct Budget;

// The script host of the attached mini-games: one Lua state for the life of the process, used on the engine thread
// only. It runs the games' scripts and tells them what happens through their global callbacks.
class LuaHelper {
 public:
  // The first call makes the host.
  static LuaHelper* getInstance();
  // The host if it has been made: the app makes it at the end of its launch.
  static LuaHelper* existingInstance();
  // Closes the state; for the end of the app.
  static void destroyInstance();

  LuaHelper(const LuaHelper&) = delete;
  LuaHelper& operator=(const LuaHelper&) = delete;
  ~LuaHelper();

  // Each logs and returns whether the script ran to its end.
  bool ExecuteLuaScript(const std::string& text);
  bool ExecuteScriptFile(const std::string& path);
  GetLuaDataHelper* getLuaDataHelper() { return &caller_; }
  lua_State* state() const;

  void receiveTcpMsg(uint32_t msgid, const std::string& msg);
  void receiveDestroyGame();
  void receiveOnEnterBackGround();
  void receiveOnEnterForeGround();
  void receiveMoneyChange();
  void receiveDownloadSuccess(const std::string& id);
  void receiveDownloadError(const std::string& id, int code);
  void receiveDownloadProgress(const std::string& id, double total, double now);

  // Ends the running game for "leaveAttachedGame": the balances it hands back (when `apply` and each is a whole
  // number from 0 up), its main module unloaded, the app's search paths back, its downloads, timers and listeners
  // ended, its container emptied, and the list of games on the screen. Nothing happens when no game runs.
  void leaveGame(std::optional<int64_t> money, std::optional<int64_t> coin, bool apply);
  // Gives the game that is about to start the host's own functions and globals of its own.
  void beginGame();
  // Ends what the game has made and started, also when its main script failed, and leaves the next one nothing of it.
  void endGame();
  // Forgets a loaded module, so that it loads afresh next time.
  void unloadModule(const std::string& name);

 private:
  LuaHelper();
  void Init();
  // A game that broke a limit or the host's call into it ends as a failed one, back on the list.
  void stopFailedGame(const std::string& why);
  // Ends the game's timers and listeners, empties its container, and gives the state fresh globals.
  void sweep();

  std::unique_ptr<Budget> budget_;
  std::shared_ptr<ScriptState> state_;
  ToLuaDataHelper functions_;
  GetLuaDataHelper caller_;
};

}  // namespace quorvel::luahelper
