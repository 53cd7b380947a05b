#include "standin/web/features/minigames.h"

#include <fmt/format.h>

#include "standin/web/service.h"

#include <fstream>
#include <sstream>

namespace quorvel::standin {
namespace {

// What the build makes: the sample's package, its icons and the picture that the sample fetches.
constexpr const char* kFolder = QUORVEL_STANDIN_FILES;

struct Served {
  const char* path;
  const char* file;
  const char* type;
};
constexpr Served kServed[] = {
    {"/smallgame/sample.zip", "sample.zip", "application/zip"},
    {"/smallgame/icons.zip", "icons.zip", "application/zip"},
    {"/smallgame/icon_sample.png", "icon_sample.png", "image/png"},
    {"/smallgame/sample/picture.png", "picture.png", "image/png"},
};

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

std::optional<std::string> MiniGameReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (path == "/smallgame/gameinfo") return gameList(call.service.url);
  if (path == "/smallgame/accesstoken") {
    return fmt::format(R"({{"code":0,"accesstoken":"{}"}})", token(call.user));
  }
  if (path == "/smallgame/sample/version") return manifest(call.service.url);
  return std::nullopt;
}

std::optional<WebFile> MiniGameReplies::file(const WebRequest& request) const {
  for (const Served& served : kServed) {
    if (request.path != served.path) continue;
    if (auto body = readFile(std::string(kFolder) + "/" + served.file)) return WebFile{std::move(*body), served.type};
  }
  return std::nullopt;
}

std::string MiniGameReplies::gameList(const std::string& url) const {
  const auto sample = [&url](int id, std::string_view name) {
    return fmt::format(
        R"({{"id":{},"name":"{}","version":1,"package_url":"{}/smallgame/sample.zip","icon_url":"{}/smallgame/icon_sample.png",)"
        R"("update_url":"{}/smallgame/sample/version","main":"main.lua","package_name":"{}","active":true}})",
        id, name, url, url, url, kSamplePackage);
  };
  std::string games = sample(kSampleId, "示例小游戏");
  games += fmt::format(
      R"(,{{"id":{},"name":"敬请期待","version":1,"package_url":"","icon_url":"","update_url":"","main":"main.lua",)"
      R"("package_name":"later","active":false}})",
      kInactiveId);
  if (secondSample_) games += "," + sample(kSecondSampleId, kSecondSampleName);
  // No web-page games: the script games come first.
  return fmt::format(R"({{"code":0,"first":0,"smallgame":[{}],"h5":[]}})", games);
}

std::string MiniGameReplies::manifest(const std::string& url) const {
  return fmt::format(R"({{"code":0,"packageUrl":"{}/smallgame/sample.zip{}","version":"{}"}})", url, packageQuery_,
                     version_);
}

}  // namespace quorvel::standin
