#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/core/controller.h"

namespace quorvel {

class AssetsDownloader;
struct GameDownload;
struct HttpResponse;
struct LMVAttachedGameAccessResult;
struct LMVAttachedGameResult;

// The life of the mini-games: the list from the web server, a game's version against its update manifest, its
// package downloaded and unpacked, its access token, and its main script started in the script host.
class LMVAttachedGameController : public LMVController {
 public:
  LMVAttachedGameController() : LMVController("LMVAttachedGameController") {}
  void listEventNames() override;

  // A game's folder under "smallgame/", with a closing slash, and the folder beside it for files the game fetches.
  static std::string localFolder(const std::string& packageName);
  static std::string updateFolder(const std::string& packageName);
  // Points the search paths at the game's folders and runs its main script; then shows the game, or, if the script
  // fails, tells the player and stays.
  static void launch(int gameId);

 private:
  void doAttachedGameConfig(int mode);
  void onAttachedGameConfigComplete(int mode, const LMVAttachedGameResult& result);
  void doSilentAttachedGameConfig();
  void onSilentAttachedGameConfigComplete(const LMVAttachedGameResult& result);
  void storeLists(const LMVAttachedGameResult& result);

  void openGame(int gameId);
  void getUpdateManifest(int gameId);
  void onUpdateManifestResponse(int gameId, const HttpResponse& response);

  void downloadGame(const GameDownload& download);
  void onDownloadProgress(int gameId, double total, double now);
  void onDownloadSuccess(int gameId);
  void onDownloadError(int code, int gameId);

  void doAttachedGameAccess(int gameId);
  void onAttachedGameAccess(const LMVAttachedGameAccessResult& result);
  void openAttachedH5(const std::string& id);

  std::map<int, std::shared_ptr<AssetsDownloader>> downloads_;
  std::map<int, int> shownPercent_;  // by game, while its badge shows
};

}  // namespace quorvel
