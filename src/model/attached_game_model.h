#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/model.h"
#include "model/records/attached_games.h"

namespace quorvel {

class AssetsDownloader;
class PackageLoader;

// The script games and H5 games on offer, and the one that is running.
class LMVAttachedGameModel : public LMVModel {
 public:
  static constexpr int kNoGame = -1;
  // List indexes from here on mean H5 games.
  static constexpr int kFirstH5Index = 100;

  LMVAttachedGameModel() : LMVModel("LMVAttachedGameModel") {}

  void reset() override;

  // The games on offer. A game that is not listed reads as an empty record.
  std::vector<KKATTACHEDGAMEINFO> getAttachedGameList() const { return scriptGames_; }
  void setAttachedGameConfig(std::vector<KKATTACHEDGAMEINFO> games) { scriptGames_ = std::move(games); }
  bool hasAttachedInfo() const { return !scriptGames_.empty(); }
  KKATTACHEDGAMEINFO getAttachedGameInfo(int id) const;
  bool isValidGameId(int id) const;
  std::vector<KKH5GAMEINFO> getH5GameList() const { return h5Games_; }
  void setH5GameConfig(std::vector<KKH5GAMEINFO> games) { h5Games_ = std::move(games); }
  bool hasH5GameInfo() const { return !h5Games_.empty(); }
  KKH5GAMEINFO getAttachedH5Info(const std::string& id) const;
  // Opens the promoted H5 game, or says that it is not available.
  void openVantorH5() const;

  // 1 lists the H5 games first.
  int getFirstShow() const { return firstShow_; }
  void setFirstShow(int value) { firstShow_ = value; }
  // The entry that opens by itself when the list is shown.
  int getToOpenGameListIndex() const { return toOpenGameListIndex_; }
  void setToOpenGameListIndex(int value) { toOpenGameListIndex_ = value; }
  int getQuickGameIndex() const { return quickGameIndex_; }
  void setQuickGameIndex(int value) { quickGameIndex_ = value; }

  // The running game
  bool isGameRunning() const { return running_; }
  void setGameRunning(bool running) { running_ = running; }
  int getRunningGameId() const { return runningGameId_; }
  void setRunningGameId(int value) { runningGameId_ = value; }
  int getUpdateGameId() const { return updateGameId_; }
  // Its folder, without a closing slash.
  std::string getScriptPath() const { return scriptPath_; }
  void setScriptPath(std::string value) { scriptPath_ = std::move(value); }
  // Its access token.
  std::string getAttachedGameSession() const { return session_; }
  void setAttachedGameSession(std::string value) { session_ = std::move(value); }
  // Makes the engine look for files in the game's folders, the last one first.
  void setSearchPath(std::vector<std::string> folders);
  // Undoes that, and forgets the running game's id.
  void resumeSearchPath();

  // The downloads that scripts have started, kept alive until their last report
  void addDownloadTask(std::shared_ptr<AssetsDownloader> task) { downloads_.push_back(std::move(task)); }
  void removeDownloadTask(const AssetsDownloader* task);
  const std::vector<std::shared_ptr<AssetsDownloader>>& getDownloadTasks() const { return downloads_; }
  void clearDownloadTasks() { downloads_.clear(); }
  // The download of the list's pictures, kept while it runs.
  const std::shared_ptr<PackageLoader>& getIconLoader() const { return iconLoader_; }
  void setIconLoader(std::shared_ptr<PackageLoader> loader) { iconLoader_ = std::move(loader); }

 private:
  std::vector<KKATTACHEDGAMEINFO> scriptGames_;
  std::vector<KKH5GAMEINFO> h5Games_;
  int firstShow_ = 0;
  int toOpenGameListIndex_ = kNoGame;
  int quickGameIndex_ = 0;
  int runningGameId_ = kNoGame;
  int updateGameId_ = kNoGame;
  std::string scriptPath_;
  std::string session_;
  bool running_ = false;
  std::optional<std::vector<std::string>> savedSearchPaths_;
  std::vector<std::shared_ptr<AssetsDownloader>> downloads_;
  std::shared_ptr<PackageLoader> iconLoader_;
};

}  // namespace quorvel
