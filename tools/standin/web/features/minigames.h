#pragma once

#include <string>

#include "standin/web/feature.h"

namespace quorvel::standin {

// The mini-games: game 3, the sample package that the build makes, and game 5, which is switched off; an access
// token for each account; the sample's update manifest; and the files that they name. A test may list the sample a
// second time, as game 7.
class MiniGameReplies : public WebFeature {
 public:
  static constexpr int kSampleId = 3, kInactiveId = 5, kSecondSampleId = 7;
  static constexpr const char* kSecondSampleName = "示例小游戏二";
  static constexpr const char* kSamplePackage = "quorvel_sample";

  std::optional<std::string> answer(WebCall& call) override;
  std::optional<WebFile> file(const WebRequest& request) const override;

  // ---- For tests ----
  // What the update manifest says from now on.
  void setManifest(std::string version, std::string packageQuery) {
    version_ = std::move(version);
    packageQuery_ = std::move(packageQuery);
  }
  static std::string token(std::int64_t user) { return "token-" + std::to_string(user); }
  void listSecondSample() { secondSample_ = true; }

 private:
  std::string gameList(const std::string& url) const;
  std::string manifest(const std::string& url) const;

  std::string version_ = "1.0.0";
  std::string packageQuery_ = "?v=1";
  bool secondSample_ = false;
};

}  // namespace quorvel::standin
