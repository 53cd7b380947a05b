#pragma once

#include <memory>

#include "app/core/controller.h"

namespace quorvel {

class AssetsDownloader;
struct HttpResponse;
struct StaticConfigSource;

// Looks after two files that the app carries: the resource archive, which each new version unpacks once, and the static
// configuration, of which the server may offer a newer one.
class LMVStaticController : public LMVController {
 public:
  LMVStaticController();

  void listEventNames() override;

 private:
  void startGame();
  void unzipGameResource();
  void onUnzipSuccess();
  void onUnzipError();

  void reloadConfig();
  void downFile(const StaticConfigSource& source);
  void onSuccess(const HttpResponse& response);

  int localVersion_ = 0;
  std::shared_ptr<AssetsDownloader> extractor_;  // until it has reported
};

}  // namespace quorvel
