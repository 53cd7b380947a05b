/*
 * Looks up the listed games, launches the promoted H5 game and swaps the engine's search paths for
 * a game's own. setSearchPath puts the old paths aside and resumeSearchPath brings them back, so
 * the two calls belong together.
 */
#include "model/attached_game_model.h"

#include <algorithm>
#include <utility>

#include "app/events/minigames.h"
#include "app/util/package_loader.h"
#include "app/util/settings.h"
#include "engine/base/files.h"
#include "model/lookup.h"
#include "widgets/toast.h"

namespace quorvel {

void LMVAttachedGameModel::reset() {
  scriptGames_.clear();
  h5Games_.clear();
  scriptPath_.clear();
  session_.clear();
  // Drops the saved paths without applying them, so resumeSearchPath has to run before this if a
  // game's folders are still set.
  savedSearchPaths_.reset();
  running_ = false;
}

KKATTACHEDGAMEINFO LMVAttachedGameModel::getAttachedGameInfo(int id) const {
  return firstBy(scriptGames_, &KKATTACHEDGAMEINFO::id, id);
}

bool LMVAttachedGameModel::isValidGameId(int id) const {
  return findBy(scriptGames_, &KKATTACHEDGAMEINFO::id, id) != nullptr;
}

KKH5GAMEINFO LMVAttachedGameModel::getAttachedH5Info(const std::string& id) const {
  return firstBy(h5Games_, &KKH5GAMEINFO::id, id);
}

void LMVAttachedGameModel::openVantorH5() const {
  if (findBy(h5Games_, &KKH5GAMEINFO::id, VANTOR_ID)) {
    dispatchEvent(EVT_ATTACHED_H5_LAUNCH, VANTOR_ID);
  } else {
    toast("维护中，请稍后试。");
  }
}

void LMVAttachedGameModel::removeDownloadTask(const AssetsDownloader* task) {
  std::erase_if(downloads_, [task](const auto& listed) { return listed.get() == task; });
}

void LMVAttachedGameModel::setSearchPath(std::vector<std::string> folders) {
  // Saved on the first call alone; a second call before resumeSearchPath would otherwise store the
  // first game's folders as the original ones.
  if (!savedSearchPaths_) savedSearchPaths_ = files::searchPaths();
  // Given {a, b}, the engine gets b, a and then the writable resource folder as the last resort.
  std::ranges::reverse(folders);
  folders.push_back(files::writableFolder() + "resource/");
  files::setSearchPaths(std::move(folders));
}

void LMVAttachedGameModel::resumeSearchPath() {
  runningGameId_ = kNoGame;
  // The exchange empties the saved paths, so a repeated call leaves the search paths alone and the
  // next setSearchPath saves afresh.
  if (auto saved = std::exchange(savedSearchPaths_, std::nullopt)) files::setSearchPaths(std::move(*saved));
}

}  // namespace quorvel
