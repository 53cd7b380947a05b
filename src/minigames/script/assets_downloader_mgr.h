#pragma once

#include <string>

namespace quorvel {

class AssetsDownloader;
class LMVAttachedGameModel;

// The downloads that the scripts of the running game start, one per id the script chooses. Their reports go to the
// script while the game runs. They may write only inside the running game's folder and its update folder.
class AssetsDownLoaderMgr {
 public:
  static AssetsDownLoaderMgr* getInstance();

  // `path` is relative to "smallgame/", or a full path inside it.
  void downloadAsync(const std::string& url, const std::string& path, const std::string& id);
  void stopTask(const std::string& id);
  void stopAllTask();
  bool checkInTask(const std::string& id) const;

  // The full path that a script of the running game may write to, or an empty text.
  static std::string allowedPath(const std::string& path);

 private:
  AssetsDownLoaderMgr();
  static LMVAttachedGameModel& model();

  void onDownloadProgress(double total, double now, int tag, AssetsDownloader* downloader);
  void onDownloadSuccess(int tag, AssetsDownloader* downloader);
  void onDownloadError(int code, int tag, AssetsDownloader* downloader);
};

}  // namespace quorvel
