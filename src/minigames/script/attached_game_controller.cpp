/*
 * Brings a mini-game from the web server's list to a running main script, one event or reply at a
 * time. Opening a game fetches its update manifest; if the version on the device differs, the
 * package is downloaded and unpacked first, and both ways then meet in doAttachedGameAccess(),
 * which gets the access token before launch() runs the script. The games model carries the lists,
 * the running id and the token between these steps, while `downloads_` and `shownPercent_` follow
 * the downloads under way. The lists can be replaced while a reply is on its way, so several steps
 * check the game id again before they use its record.
 */
#include "minigames/script/attached_game_controller.h"

#include <algorithm>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/fetch_mode.h"
#include "app/events/minigames.h"
#include "app/events/offline.h"
#include "app/events/rooms.h"
#include "app/platform/platform_function.h"
#include "app/util/assets_downloader.h"
#include "app/util/json.h"
#include "app/util/settings.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/http/http_client.h"
#include "minigames/script/lua_helper.h"
#include "minigames/script/script_sandbox.h"
#include "model/attached_game_model.h"
#include "model/experience_model.h"
#include "model/remote_model.h"
#include "model/user_model.h"
#include "net/web/image_loader.h"
#include "net/web/results/hall.h"
#include "net/web/web_manager.h"
#include "net/web/web_variables.h"
#include "net/web/web_view.h"
#include "widgets/toast.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

constexpr int kRealNameForGames = 3;
constexpr int kTurnForGame = 1;
constexpr int kResultFailed = -1;
constexpr int kManifestTooOld = 2;
constexpr int kNoCode = -1;
constexpr const char* kLocalManifest = "version.manifest";

LMVAttachedGameModel& games() { return getModel<LMVAttachedGameModel>(); }

// An empty text stays empty, so an empty package name would make localFolder() return "smallgame/"
// itself, the folder that holds the games. isPlayable() keeps such names off the list.
std::string appendSlash(std::string text) {
  if (!text.empty() && !text.ends_with('/')) text += '/';
  return text;
}

std::string trimSlash(std::string text) {
  if (!text.empty() && text.ends_with('/')) text.pop_back();
  return text;
}

std::string smallgameFolder() { return files::writableFolder() + "smallgame/"; }

// A package unpacks into one folder of "smallgame/", and its main script lies within it.
bool isPlayable(const KKATTACHEDGAMEINFO& game) {
  const std::string_view name = game.packageName;
  // "fish" passes; "a/b", "a..b" and "." do not, since each could lead out of a folder of its own.
  // The length 3 is given because the set ends in a NUL: made from the bare literal, the view
  // would stop before it, and a name with a NUL inside would pass.
  const bool folderOk = !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
                        name.find("..") == std::string_view::npos && name != ".";
  if (folderOk && luahelper::isSafeScriptName(game.mainScript)) return true;
  logWarning("AttachedGameController >>> game {} left out: package \"{}\", main \"{}\"", game.id, game.packageName,
             game.mainScript);
  return false;
}

std::vector<KKATTACHEDGAMEINFO> playable(std::vector<KKATTACHEDGAMEINFO> list) {
  std::erase_if(list, [](const KKATTACHEDGAMEINFO& game) { return !isPlayable(game); });
  return list;
}

// The version of the package on the device; none when it is missing or unreadable.
std::optional<std::string> localVersion(const std::string& packageName) {
  const auto text = files::read(LMVAttachedGameController::localFolder(packageName) + kLocalManifest);
  if (!text) return std::nullopt;
  const JsonDocument manifest(*text);
  const Json version = manifest.root()["version"];
  // A version that is not a text, such as the number 2, counts as none, so openGame() leads to a
  // fresh download.
  return version.isString() ? std::optional(version.toString()) : std::nullopt;
}

void leaveTableForPartnerGame() {
  // H5 games are numbered from kFirstH5Index up, so a partner at position 2 of the list gives
  // kFirstH5Index + 2. A partner that is not in the list gives the first H5 entry.
  const std::vector<KKH5GAMEINFO> h5Games = games().getH5GameList();
  const auto partner = std::ranges::find(h5Games, VANTOR_ID, &KKH5GAMEINFO::id);
  const int index = partner == h5Games.end() ? 0 : static_cast<int>(partner - h5Games.begin());
  games().setQuickGameIndex(LMVAttachedGameModel::kFirstH5Index + index);
  const bool offline = appModel->getRoomType() == ROOMTYPE::kOffline;
  dispatchEvent(offline ? EVT_OFFLINE_GAME_EXIT_TOH5 : EVT_LEAVE_GAME, SCENE::kAttached);
}

void tellDownloadResult(int gameId, int code) { dispatchEvent(NTF_DOWNLOAD_RESULT, {.gameid = gameId, .code = code}); }

}  // namespace

void LMVAttachedGameController::listEventNames() {
  on(EVT_ATTACHED_GAME_CONFIG,
     [this](int mode) { mode != kFetchSilently ? doAttachedGameConfig(mode) : doSilentAttachedGameConfig(); });
  on(EVT_ATTACHED_GAME_DOWNLOAD, &LMVAttachedGameController::downloadGame);
  on(NTF_ATTACHED_MESSAGE, [](const AttachedMessage& message) {
    // Messages that arrive while there is no script host are dropped; they do not bring one into
    // being.
    if (auto* host = luahelper::LuaHelper::existingInstance()) host->receiveTcpMsg(message.id, message.body);
  });
  on(EVT_LEAVE_TABLE_FOR_ATTACHED_GAMES, [] {
    getModel<LMVAttachedGameModel>().setQuickGameIndex(LMVAttachedGameModel::kNoGame);
    dispatchEvent(EVT_LEAVE_GAME, SCENE::kAttached);
  });
  on(EVT_LEAVE_TABLE_FOR_PARTNER_GAME, leaveTableForPartnerGame);
  on(NTF_CLOSE_ATTACHED_GAME, [] {
    if (games().isGameRunning()) luahelper::LuaHelper::getInstance()->receiveDestroyGame();
  });
  on(NTF_MY_INFO_UPDATE, [] {
    if (games().isGameRunning()) luahelper::LuaHelper::getInstance()->receiveMoneyChange();
  });
  on(EVT_GET_UPDATE_CONFIG, &LMVAttachedGameController::openGame);
  on(EVT_ATTACHED_H5_LAUNCH, &LMVAttachedGameController::openAttachedH5);
}

std::string LMVAttachedGameController::localFolder(const std::string& packageName) {
  return smallgameFolder() + appendSlash(packageName);
}

// "fish" gives "smallgame/fishUpdate/", beside "smallgame/fish/". A closing slash left on the name
// would put the folder inside the package's own, as "fish/Update/".
std::string LMVAttachedGameController::updateFolder(const std::string& packageName) {
  return smallgameFolder() + trimSlash(packageName) + "Update/";
}

void LMVAttachedGameController::doAttachedGameConfig(int mode) {
  logInfo("AttachedGameController::doAttachedGameConfig >>> ");
  showWaiting();
  app->webManager().doAttachedGameConfig(
      whileAlive([this, mode](const LMVAttachedGameResult& result) { onAttachedGameConfigComplete(mode, result); }));
}

// A table that was left for the list is gone, so without the list the way leads to the hall.
void LMVAttachedGameController::onAttachedGameConfigComplete(int mode, const LMVAttachedGameResult& result) {
  logInfo("AttachedGameController::onAttachedGameConfigComplete >>> code={}", result.code);
  if (!finishWaiting(result)) {
    if (mode == kFetchOrGoHome) dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall);
    return;
  }
  // The reset comes before the new lists are stored, and the scene changes last, because the list
  // screen reads the games from the model as it opens.
  games().reset();
  storeLists(result);
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kAttached);
}

void LMVAttachedGameController::doSilentAttachedGameConfig() {
  logInfo("AttachedGameController::doSilentAttachedGameConfig >>> ");
  app->webManager().doAttachedGameConfig(whileAlive(&LMVAttachedGameController::onSilentAttachedGameConfigComplete));
}

void LMVAttachedGameController::onSilentAttachedGameConfigComplete(const LMVAttachedGameResult& result) {
  logInfo("AttachedGameController::onSilentAttachedGameConfigComplete >>> code={}", result.code);
  // A silent fetch that fails leaves the lists as they were and tells the player nothing. One that
  // succeeds replaces them without a reset and without a change of scene.
  if (!result.succeeded()) return;
  storeLists(result);
  dispatchEvent(NTF_UPDATE_HALL_ATTACH);
}

// Only the script games are filtered, because their package name and main script become paths on
// the device; H5 games are opened by id.
void LMVAttachedGameController::storeLists(const LMVAttachedGameResult& result) {
  games().setAttachedGameConfig(playable(result.scriptGames));
  games().setH5GameConfig(result.h5Games);
  games().setFirstShow(result.firstGame);
}

void LMVAttachedGameController::openGame(int gameId) {
  if (getModel<LMVExperienceModel>().isOpenEnable()) return dispatchEvent(EVT_REALNAME_REGISTER, kRealNameForGames);
  if (gameId == games().getUpdateGameId()) return toast("正在检查更新，请稍后...");
  getUpdateManifest(gameId);
}

void LMVAttachedGameController::getUpdateManifest(int gameId) {
  showWaiting();
  if (!games().isValidGameId(gameId)) return;
  const LMVWebVariables variables{{"env_version", ATTACHED_GAME_ENV_VERSION},
                                  {"kestu_gameid", KESTU_GAME_ID},
                                  {"channel", CHANNEL_TYPE},
                                  {"kestu_id", getModel<LMVUserModel>().getMyUserId()}};
  // The query is joined on with "?", so `updateUrl` must come without a query of its own.
  const std::string url = games().getAttachedGameInfo(gameId).updateUrl + "?" + variables.toURLEncodedString();
  // The whole address is checked before anything is sent, so the user's id in the query does not
  // go out to an address that fails the check.
  if (!isSecureAddress(url)) {
    logError("AttachedGameController::getUpdateManifest >>> refused {}", url);
    hideWaiting();
    return toast("获取游戏配置失败, 请求失败！");
  }
  // The response does not say which game it belongs to, so the id travels in the callback.
  HttpClient::getInstance().sendImmediate({.url = url, .secureOnly = true},
                                          [done = whileAlive(&LMVAttachedGameController::onUpdateManifestResponse),
                                           gameId](const HttpResponse& response) { done(gameId, response); });
}

void LMVAttachedGameController::onUpdateManifestResponse(int gameId, const HttpResponse& response) {
  hideWaiting();
  if (!response.succeeded) return toast("获取游戏配置失败, 请求失败！");
  logInfo("WebProxy::onHttpResponse >>> Data={}", response.body);
  if (response.body.empty()) return toast("获取游戏配置失败, 响应数据为空！");
  const JsonDocument document(response.body);
  if (!document.isValid()) return toast("获取游戏配置失败, 数据解析错误！");
  const Json manifest = document.root();
  // A missing code is told apart from a code of 0, which means success; the player sees -1 in its
  // place.
  if (!manifest["code"].exists()) return toast(fmt::format("获取游戏配置失败, 错误 id ={}", kNoCode));
  const int code = manifest["code"].toInt32();
  if (code == kManifestTooOld) return toast("您的游戏版本太低，请去应用商店重新下载游戏");
  if (code != 0) return toast(fmt::format("获取游戏配置失败, 错误 id ={}", code));
  // The id was valid when the request left, but a silent fetch may have stored other lists since
  // then.
  if (!games().isValidGameId(gameId)) return toast("获取游戏配置失败, 无效的请求");
  const std::string packageUrl = manifest["packageUrl"].toString();
  const std::string version = manifest["version"].toString();
  // The versions are only compared for being equal, not for which is newer: "1.2" on the device
  // and "1.1" in the manifest also start a download. With no package on the device localVersion()
  // is empty, which differs from every text, so a first opening takes this way too.
  if (localVersion(games().getAttachedGameInfo(gameId).packageName) != version) {
    return dispatchEvent(EVT_ATTACHED_GAME_DOWNLOAD, {.gameid = gameId, .url = packageUrl});
  }
  doAttachedGameAccess(gameId);
}

void LMVAttachedGameController::downloadGame(const GameDownload& download) {
  // Offline, the failure is still reported, because the result is what makes the list enable the
  // game's button again and hide its badge.
  if (!getModel<LMVRemoteModel>().checkOnline()) return tellDownloadResult(download.gameid, kResultFailed);
  const int gameId = download.gameid;
  if (!games().isValidGameId(gameId)) return;
  showWaiting();
  // One download at a time for each game: while its entry stands, a second request starts nothing.
  // Both ends of a download erase the entry, which makes a new attempt possible.
  if (downloads_.contains(gameId)) return;
  auto downloader = AssetsDownloader::create();
  // The tag is the game id; the callbacks get it back and so know which game they report on.
  downloader->setTag(gameId);
  downloader->setProgressCallback(
      [shown = whileAlive(&LMVAttachedGameController::onDownloadProgress)](
          double total, double now, int tag, AssetsDownloader*) { shown(tag, total, now); });
  downloader->setSuccessCallback(
      [done = whileAlive(&LMVAttachedGameController::onDownloadSuccess)](int tag, AssetsDownloader*) { done(tag); });
  downloader->setErrorCallback(
      [done = whileAlive(&LMVAttachedGameController::onDownloadError)](
          AssetsDownloader::ErrorCode code, int tag, AssetsDownloader*) { done(static_cast<int>(code), tag); });
  // The package carries its own top folder, and may write nowhere else: the other games' folders are beside it.
  downloader->setUnpackWithin(appendSlash(games().getAttachedGameInfo(gameId).packageName));
  // The entry must be there before the download starts, since onDownloadProgress() ignores games
  // that have none. It also holds a share in the downloader until the end is reported.
  downloads_[gameId] = downloader;
  // The name comes from the whole address, so packages whose addresses differ only in their
  // folders do not overwrite each other's file.
  const std::string file =
      smallgameFolder() + ImageLoader::getMD5String(download.url) + AssetsDownloader::getExtension(download.url);
  downloader->downloadAsync(download.url, file, "");
}

// Once the size is known, the game's badge on the list shows how far the download is, in place of the spinner, whose
// time-out would call a slow download that goes on a failure.
void LMVAttachedGameController::onDownloadProgress(int gameId, double total, double now) {
  // A total of 0 or less means that the size is not known yet; going on would divide by it.
  if (total <= 0 || !downloads_.contains(gameId)) return;
  // The fraction is cut off, not rounded: 299 of 300 bytes shows 99, and 100 appears only when all
  // has arrived. The clamp holds a count beyond the total at 100.
  const int percent = static_cast<int>(std::clamp(now / total, 0.0, 1.0) * 100);
  if (const auto shown = shownPercent_.find(gameId); shown != shownPercent_.end() && shown->second == percent) return;
  // Only the first percent of a download hides the spinner. Later ones leave it alone, as it may
  // by then be waiting for something else.
  if (!shownPercent_.contains(gameId)) hideWaiting();
  shownPercent_[gameId] = percent;
  dispatchEvent(NTF_DOWNLOAD_PROGRESS, {.gameid = gameId, .percent = percent, .des = "下载中"});
}

void LMVAttachedGameController::onDownloadSuccess(int gameId) {
  hideWaiting();
  downloads_.erase(gameId);
  shownPercent_.erase(gameId);
  if (!games().isValidGameId(gameId)) return;
  toast("下载成功，点击开始游戏吧");
  // The list hears of the end before the access request goes out, so the badge is gone and the
  // button enabled whatever the server answers.
  tellDownloadResult(gameId, 0);
  doAttachedGameAccess(gameId);
}

// A package that failed to unpack may have left its new manifest, which would make the broken game launch next time.
void LMVAttachedGameController::onDownloadError(int code, int gameId) {
  hideWaiting();
  const bool unpacking = code == static_cast<int>(AssetsDownloader::ErrorCode::kExtraction);
  toast(unpacking ? "解压失败，请重新下载" : "下载失败，请重新下载");
  if (unpacking && games().isValidGameId(gameId)) {
    // Without this file localVersion() returns none, so the next opening downloads the package
    // again. Other failures leave it in place, and an older package stays marked with its old
    // version.
    files::remove(localFolder(games().getAttachedGameInfo(gameId).packageName) + kLocalManifest);
  }
  tellDownloadResult(gameId, kResultFailed);
  downloads_.erase(gameId);
  shownPercent_.erase(gameId);
}

void LMVAttachedGameController::doAttachedGameAccess(int gameId) {
  logInfo("AttachedGameController::doAttachedGameAccess >>> nGameID = {}", gameId);
  showWaiting();
  // The id goes into the model before the request, because onAttachedGameAccess() is not handed
  // one and reads it from there.
  games().setRunningGameId(gameId);
  app->webManager().doAttachedGameAccess(gameId, whileAlive(&LMVAttachedGameController::onAttachedGameAccess));
}

void LMVAttachedGameController::onAttachedGameAccess(const LMVAttachedGameAccessResult& result) {
  logInfo("AttachedGameController::onAttachedGameAccess >>> code={}", result.code);
  if (!finishWaiting(result)) return;
  // Stored before the check of the screen, so that the token is in the model on either way to the
  // launch.
  games().setAttachedGameSession(result.accessToken);
  const int gameId = games().getRunningGameId();
  if (!games().isValidGameId(gameId)) {
    games().setRunningGameId(LMVAttachedGameModel::kNoGame);
    return toast("无效的游戏id");
  }
  // In any direction but landscape this only asks for the turn and ends without launching.
  // launch() is public and static, so it can be called from outside once the screen has turned.
  if (PlatformFunction::getScreenDir() != SCREENDIR::kLandscape) {
    return dispatchEvent(NTF_SCREEN_DIR_CHANGE_TO_LANDSCAPE, kTurnForGame);
  }
  launch(gameId);
}

// A main script that is missing or fails leaves the player on the list, where there is a way back.
void LMVAttachedGameController::launch(int gameId) {
  // This is a copy, so the name given to unloadModule() after a failure is the one that was run,
  // even if the lists change meanwhile.
  const KKATTACHEDGAMEINFO game = games().getAttachedGameInfo(gameId);
  const std::string local = localFolder(game.packageName);
  const std::string update = updateFolder(game.packageName);
  games().setScriptPath(trimSlash(local));
  games().setSearchPath({local + "src/", local + "res/", update + "src/", update + "res/"});
  auto* host = luahelper::LuaHelper::getInstance();
  host->beginGame();
  // The game counts as running before its script starts, because the events that close it or
  // report a change of money reach the host only under this flag. The paths above are set earlier
  // still, since the script may load files at once.
  games().setGameRunning(true);
  if (!host->ExecuteScriptFile(game.mainScript)) {
    host->unloadModule(game.mainScript);
    host->endGame();
    return toast("游戏启动失败，请重新下载");
  }
  // The scene changes only after the main script has run without failing, so a broken game does
  // not get an empty screen.
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kAttachedGame);
}

// H5 games pass the same registration check as script games, but need no manifest, package or
// access token here.
void LMVAttachedGameController::openAttachedH5(const std::string& id) {
  if (getModel<LMVExperienceModel>().isOpenEnable()) return dispatchEvent(EVT_REALNAME_REGISTER, kRealNameForGames);
  logInfo("AttachedGameController::openAttachedH5 >>> id={}", id);
  X5WebViewUtil::getInstance()->login(id);
}

}  // namespace quorvel
