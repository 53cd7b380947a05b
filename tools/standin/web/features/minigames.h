#pragma once

#include <string>
#include <vector>

#include "standin/web/feature.h"

namespace quorvel::standin {

// The mini-games: game 3, the sample package that the build makes, and game 5, which is switched off; an access
// token for each account; the sample's update manifest; and the files that they name.
class MiniGameReplies : public WebFeature {
 public:
  static constexpr int kSampleId = 3, kInactiveId = 5;
  static constexpr const char* kSamplePackage = "quorvel_sample";

  std::optional<std::string> answer(WebCall& call) override;
  std::optional<WebFile> file(const WebRequest& request) const override;

  // ---- For tests ----
  // What the update manifest says from now on.
  void setManifest(std::string version, std::string packageQuery) {
    version_ = std::move(version);
    packageQuery_ = std::move(packageQuery);
  }
  // Lists a web-page game too; H5 games come first when `first` is set.
  void addH5Game(std::string id, bool first) {
    h5Games_.push_back(std::move(id));
    h5First_ = first;
  }
  static std::string token(std::int64_t user) { return "token-" + std::to_string(user); }

 private:
  std::string gameList(const std::string& url) const;
  std::string manifest(const std::string& url) const;

  std::string version_ = "1.0.0";
  std::string packageQuery_ = "?v=1";
  std::vector<std::string> h5Games_;
  bool h5First_ = false;
};

}  // namespace quorvel::standin
