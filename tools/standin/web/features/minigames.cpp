/*
 * Lists the mini-games, hands out access tokens, writes the sample's update manifest and serves
 * the files that these answers link to. The JSON answers go through answer and the files through
 * file, with the service's own url put in front of each path, so the links lead back to the same
 * server. The paths in the answers have to match the table of served files, or a link would find
 * nothing.
 */
#include "standin/web/features/minigames.h"

#include <fmt/format.h>

#include "standin/web/json_out.h"
#include "standin/web/service.h"

#include <fstream>
#include <sstream>

namespace quorvel::standin {
namespace {

// What the build makes: the sample's package, its icons and the picture that the sample fetches.
constexpr const char* kFolder = QUORVEL_STANDIN_FILES;

// One row ties a request path to a file name in kFolder and to the content type sent with it.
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

// Binary mode keeps the bytes of archives and pictures unchanged. A file that cannot be opened
// gives nullopt, while an empty one gives an empty string.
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
    // The token depends on the user number alone: user 42 gets token-42 each time.
    return jsonObject([&](JsonOut& out) { out("code", 0)("accesstoken", token(call.user)); });
  }
  if (path == "/smallgame/sample/version") return manifest(call.service.url);
  return std::nullopt;
}

std::optional<WebFile> MiniGameReplies::file(const WebRequest& request) const {
  for (const Served& served : kServed) {
    // The request path is only compared with the table; the name on disk comes from the matching
    // row. If that file cannot be read, the loop runs out and the answer is nullopt, as for an
    // unknown path.
    if (request.path != served.path) continue;
    if (auto body = readFile(std::string(kFolder) + "/" + served.file)) return WebFile{std::move(*body), served.type};
  }
  return std::nullopt;
}

std::string MiniGameReplies::gameList(const std::string& url) const {
  // The sample's files lie at this server; a game that is not out yet has none.
  const auto game = [](JsonOut& out, int id, std::string_view name, std::string_view server, std::string_view package) {
    // An empty server gives empty links instead of bare paths, and the same test makes the game
    // inactive below.
    const auto at = [&](std::string_view path) {
      return server.empty() ? std::string() : fmt::format("{}{}", server, path);
    };
    out.object([&] {
      out("id", id)("name", name)("version", 1)("package_url", at("/smallgame/sample.zip"));
      out("icon_url", at("/smallgame/icon_sample.png"))("update_url", at("/smallgame/sample/version"));
      out("main", "main.lua")("package_name", package)("active", !server.empty());
    });
  };
  // No web-page games: the script games come first.
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("first", 0).array("smallgame", [&] {
      game(out, kSampleId, "示例小游戏", url, kSamplePackage);
      game(out, kInactiveId, "敬请期待", "", "later");
      if (secondSample_) game(out, kSecondSampleId, kSecondSampleName, url, kSamplePackage);
    });
    out.array("h5", [] {});
  });
}

std::string MiniGameReplies::manifest(const std::string& url) const {
  return jsonObject([&](JsonOut& out) {
    // Until a test sets other values, the package link ends in sample.zip?v=1 and the version is
    // 1.0.0. The query is appended as it stands, so it has to bring its own question mark.
    out("code", 0)("packageUrl", fmt::format("{}/smallgame/sample.zip{}", url, packageQuery_))("version", version_);
  });
}

}  // namespace quorvel::standin
