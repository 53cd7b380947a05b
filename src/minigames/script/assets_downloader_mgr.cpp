/*
 * Runs file downloads for the script of the attached game and reports progress, success and
 * failure back through LuaHelper. The list of tasks lives in the attached game model. A download
 * is checked for a running twin, entered in that list and started if its target path is allowed;
 * the success and error handlers take it out again.
 */
#include "minigames/script/assets_downloader_mgr.h"

#include "app/core/app_model.h"
#include "app/util/assets_downloader.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "minigames/script/lua_helper.h"
#include "minigames/script/script_sandbox.h"
#include "model/attached_game_model.h"

namespace quorvel {

AssetsDownLoaderMgr* AssetsDownLoaderMgr::getInstance() {
  // Never deleted, so the raw this captured by the download callbacks stays valid.
  static AssetsDownLoaderMgr* instance = new AssetsDownLoaderMgr();
  return instance;
}

AssetsDownLoaderMgr::AssetsDownLoaderMgr() { model().clearDownloadTasks(); }

LMVAttachedGameModel& AssetsDownLoaderMgr::model() { return getModel<LMVAttachedGameModel>(); }

// A script writes only within its own game's folder and that folder's update folder, beside which lie the other
// games' folders.
std::string AssetsDownLoaderMgr::allowedPath(const std::string& path) {
  const std::string folder = files::writableFolder() + "smallgame/";
  // Accepts a full path or one relative to the smallgame folder, and brings both to the relative
  // form for the checks.
  const std::string inside = path.starts_with(folder) ? path.substr(folder.size()) : path;
  // A path that ends in a slash names a folder, not a file to write.
  if (!luahelper::isSafeScriptName(inside) || inside.ends_with('/')) return {};
  const std::string game = model().getScriptPath();
  if (!model().isGameRunning() || !game.starts_with(folder)) return {};
  const std::string name = game.substr(folder.size());
  // The slash belongs to the comparison. For a game "chess", "chess/a.png" and "chessUpdate/a.png"
  // pass, but "chess2/a.png" does not.
  if (name.empty() || !(inside.starts_with(name + "/") || inside.starts_with(name + "Update/"))) return {};
  return folder + inside;
}

void AssetsDownLoaderMgr::downloadAsync(const std::string& url, const std::string& path, const std::string& id) {
  // A finished or stopped task with the same id does not block a new one, since checkInTask counts
  // running tasks.
  if (checkInTask(id)) return logInfo("downloadAsync >>> {} already in task", id);
  logInfo("downloadAsync >>> {} start download", id);
  auto downloader = AssetsDownloader::create();
  downloader->setProgressCallback(
      [this](double total, double now, int tag, AssetsDownloader* task) { onDownloadProgress(total, now, tag, task); });
  downloader->setSuccessCallback([this](int tag, AssetsDownloader* task) { onDownloadSuccess(tag, task); });
  downloader->setErrorCallback([this](AssetsDownloader::ErrorCode code, int tag, AssetsDownloader* task) {
    onDownloadError(static_cast<int>(code), tag, task);
  });
  // Listed before the path is judged, because a refused download also ends in onDownloadError,
  // which removes it from the list.
  model().addDownloadTask(downloader);
  const std::string target = allowedPath(path);
  if (target.empty()) {
    logError("downloadAsync >>> {} may not write to {}", id, path);
    // The id otherwise goes in through downloadAsync, which a refused task never reaches; without
    // it the script could not tell which download failed.
    downloader->setCustomId(id);
    // The weak pointer lets the task go in the meantime; the refusal is then not reported.
    // Otherwise the script gets error code 0.
    runOnEngineThread([this, task = std::weak_ptr(downloader)] {
      if (const auto downloader = task.lock()) onDownloadError(0, downloader->getTag(), downloader.get());
    });
    return;
  }
  downloader->downloadAsync(url, target, id);
}

void AssetsDownLoaderMgr::stopTask(const std::string& id) {
  logInfo("stopTask");
  for (const auto& task : model().getDownloadTasks()) {
    if (task->getCustomId() == id && task->isRunning()) task->setStop(true);
  }
}

void AssetsDownLoaderMgr::stopAllTask() {
  logInfo("stopAllTask stop");
  // Raises the stop flag on every task, running or not. The entries leave the list in the success
  // and error handlers.
  for (const auto& task : model().getDownloadTasks()) task->setStop(true);
  logInfo("stopAllTask clear");
}

bool AssetsDownLoaderMgr::checkInTask(const std::string& id) const {
  for (const auto& task : model().getDownloadTasks()) {
    if (task->getCustomId() == id && task->isRunning()) return true;
  }
  return false;
}

void AssetsDownLoaderMgr::onDownloadProgress(double total, double now, int /*tag*/, AssetsDownloader* downloader) {
  // Progress is dropped when no game is running to receive it.
  if (!model().isGameRunning()) return;
  logInfo("onDownloadProgress --{:f}, {:f}, {}", total, now, downloader->getCustomId());
  luahelper::LuaHelper::getInstance()->receiveDownloadProgress(downloader->getCustomId(), total, now);
}

void AssetsDownLoaderMgr::onDownloadSuccess(int tag, AssetsDownloader* downloader) {
  // Removing the task from the model may drop its last reference while it is still inside this
  // callback, so one is held to the end.
  const auto keep = downloader->shared_from_this();
  if (model().isGameRunning()) {
    logInfo("onDownloadSuccess ---{}, {}", tag, downloader->getCustomId());
    luahelper::LuaHelper::getInstance()->receiveDownloadSuccess(downloader->getCustomId());
  }
  // Done whether or not a game is running, so that finished tasks do not pile up in the list.
  model().removeDownloadTask(downloader);
  logInfo("onDownloadSuccess leave size ={}", model().getDownloadTasks().size());
}

void AssetsDownLoaderMgr::onDownloadError(int code, int tag, AssetsDownloader* downloader) {
  const auto keep = downloader->shared_from_this();
  if (model().isGameRunning()) {
    logInfo("onDownloadError ---{}, {}", tag, downloader->getCustomId());
    luahelper::LuaHelper::getInstance()->receiveDownloadError(downloader->getCustomId(), code);
  }
  model().removeDownloadTask(downloader);
  logInfo("onDownloadError leave size ={}", model().getDownloadTasks().size());
}

}  // namespace quorvel
