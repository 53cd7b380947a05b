#include "gallery/gallery.h"

#include "app/core/app_main.h"
#include "app/events/minigames.h"
#include "app/util/profile.h"
#include "app/util/zip_archive.h"
#include "engine/base/files.h"
#include "minigames/script/attached_game_controller.h"
#include "model/attached_game_model.h"
#include "net/web/image_loader.h"
#include "net/web/online_params.h"

namespace quorvel {
namespace {

// The icon that the stand-in serves, waiting in the picture cache as if it had been fetched.
std::string cachedIcon(const std::string& url) {
  const std::string cached = ImageLoader::cachePath(url);
  files::makeFolders(cached.substr(0, cached.rfind('/')));
  files::write(cached, files::read("smallgame_sample/icon_sample.png").value_or(""));
  return url;
}

// Two script games, one of them being fetched and one being checked, after an H5 game.
GALLERY(attached_game_list) {
  app->onlineParams().setReview(false);
  profile::overrideLevel("isAttachedGameEnabled", ProfileLevel::kAlways);
  profile::overrideLevel("isH5GameEnabled", ProfileLevel::kAlways);
  auto& games = getModel<LMVAttachedGameModel>();
  games.setFirstShow(1);
  games.setH5GameConfig({{.id = "h5", .name = "网页游戏", .iconUrl = cachedIcon("https://example.org/h5.png")}});
  games.setAttachedGameConfig(
      {{.id = 3, .name = "示例小游戏", .iconUrl = cachedIcon("https://example.org/3.png"), .active = true},
       {.id = 4, .name = "敬请期待", .active = true}});
  showScene(SCENE::kAttached);
  dispatchEvent(NTF_ATTACHED_WAITING_UPDATE, {.gameid = 3, .des = "检查更新"});
  dispatchEvent(NTF_DOWNLOAD_PROGRESS, {.gameid = 4, .percent = 40, .des = "下载中"});
}

// The sample that the stand-in serves, unpacked and started as a launch does.
GALLERY_LANDSCAPE(sample_minigame) {
  const std::string folder = files::writableFolder() + "smallgame/";
  files::makeFolders(folder);
  const std::string package = folder + "sample.zip";
  // Found where the build packed it, so that a copy of the program elsewhere shows it too.
  const std::optional<std::string> packed = files::read(QUORVEL_SAMPLE_PACKAGE);
  ASSERT_TRUE(packed) << QUORVEL_SAMPLE_PACKAGE;
  files::write(package, *packed);
  ASSERT_TRUE(extractZip(package, folder, nullptr));
  getModel<LMVAttachedGameModel>().setAttachedGameConfig(
      {{.id = 3, .name = "示例小游戏", .mainScript = "main.lua", .packageName = "quorvel_sample", .active = true}});
  settleSeconds = 2;
  LMVAttachedGameController::launch(3);
}

}  // namespace
}  // namespace quorvel
