// Gives a mini-game package with any entries to the downloader that unpacks it, and launches what it unpacked as the
// game's main script. Nothing may land outside the games' folder.

#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <set>
#include <string>

#include "app/core/app_model.h"
#include "app/util/assets_downloader.h"
#include "app/util/settings.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "fuzz/chances.h"
#include "minigames/script/attached_game_controller.h"
#include "minigames/script/lua_helper.h"
#include "model/attached_game_model.h"
#include "support/app_test.h"

namespace quorvel {
namespace {

// The host stops a script that runs longer than this: a tenth of a second is many times what a game's call takes here,
// and a game that never returns costs no more.
constexpr double kCallSeconds = 0.1;
constexpr float kFrameLength = 0.25f;
constexpr int kGameId = 3;
constexpr const char* kPackage = "quorvel_sample";

// The beginnings of the entries' names; the input adds the rest.
constexpr const char* kNameStarts[] = {"quorvel_sample/",
                                       "quorvel_sample/version.manifest",
                                       "quorvel_sample/src/main.lua",
                                       "quorvel_sample/src/",
                                       "quorvel_sample/res/",
                                       "../",
                                       "/",
                                       "",
                                       "quorvel_sample/../",
                                       "quorvel_sample\\..\\",
                                       "other/",
                                       "quorvel_sample/src/a/"};
constexpr const char* kMainScripts[] = {"main.lua", "a/main.lua", "main", "version.manifest"};

// Reads the input from its start: a byte for a length, and that many bytes.
class Input {
 public:
  explicit Input(std::string_view bytes) : bytes_(bytes) {}
  bool more() const { return !bytes_.empty(); }
  unsigned byte() {
    if (bytes_.empty()) return 0;
    const auto value = static_cast<unsigned char>(bytes_.front());
    bytes_.remove_prefix(1);
    return value;
  }
  std::string text(std::size_t longest) {
    const std::size_t length = std::min<std::size_t>(byte() % (longest + 1), bytes_.size());
    std::string piece(bytes_.substr(0, length));
    bytes_.remove_prefix(length);
    return piece;
  }
  std::string rest() {
    std::string all(bytes_);
    bytes_ = {};
    return all;
  }

 private:
  std::string_view bytes_;
};

// The bytes of an archive that libzip made in memory, or nothing if it made none.
std::string bytesOf(zip_source_t* made) {
  std::string bytes;
  zip_stat_t stat;
  if (zip_source_stat(made, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(made) != 0) return bytes;
  bytes.resize(stat.size);
  const zip_int64_t read = zip_source_read(made, bytes.data(), bytes.size());
  bytes.resize(read < 0 ? 0 : static_cast<std::size_t>(read));
  zip_source_close(made);
  return bytes;
}

// An archive of the entries that the input describes, some of its bytes changed as it says next.
std::string archiveOf(Input& input) {
  zip_source_t* made = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  zip_t* archive = made ? zip_open_from_source(made, ZIP_CREATE | ZIP_TRUNCATE, nullptr) : nullptr;
  if (!archive) std::abort();
  zip_source_keep(made);            // for its bytes, once the archive closes
  std::list<std::string> contents;  // Where libzip reads them until the archive closes.
  for (unsigned count = input.byte() % 12; count > 0 && input.more(); --count) {
    const std::string name = kNameStarts[input.byte() % std::size(kNameStarts)] + input.text(24);
    contents.push_back(input.text(255));
    if (name.ends_with('/')) {
      zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_RAW);
    } else if (zip_source_t* source = zip_source_buffer(archive, contents.back().data(), contents.back().size(), 0)) {
      if (zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE) < 0) zip_source_free(source);
    }
  }
  if (zip_close(archive) != 0) zip_discard(archive);
  std::string bytes = bytesOf(made);
  zip_source_free(made);
  for (unsigned count = input.byte() % 4; count > 0 && !bytes.empty(); --count) {
    const std::size_t at = (input.byte() << 8 | input.byte()) % bytes.size();
    bytes[at] = static_cast<char>(input.byte());
  }
  return bytes;
}

// As the download leaves it, but without waiting for the disk: nothing needs the package after the process.
void writePackage(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) std::abort();
}

// Every file and folder below `folder`, relative to it.
std::set<std::string> everythingIn(const std::string& folder) {
  std::set<std::string> found;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    found.insert(std::filesystem::relative(it->path(), folder).string());
  }
  return found;
}

// The app starts once. Each input then unpacks into an empty games' folder, with a fresh script host (a new Lua state)
// and the games' model, the chances and the time of day set as they were.
class Unpacking : AppTest {
 public:
  using AppTest::dataFolder;

  Unpacking() {
    setLogSink([](LogLevel, std::string_view) {});
    player.setFrameLength(kFrameLength);
    SCRIPT_CALL_SECONDS = kCallSeconds;
    start();
  }

  void unpack(std::string_view bytes) {
    setChancesBack(*clock);
    luahelper::LuaHelper::destroyInstance();
    getModel<LMVAttachedGameModel>().reset();
    Input input(bytes);
    const unsigned choice = input.byte();
    const std::string games = dataFolder + "smallgame/";
    files::remove(games);
    if (!files::makeFolders(games)) std::abort();
    const std::string path = games + "package.zip";
    // Most inputs describe entries; the others are the archive's bytes themselves.
    writePackage(path, choice % 4 == 0 ? input.rest() : archiveOf(input));

    const std::set<std::string> before = everythingIn(dataFolder);
    AssetsDownloader::create()->decompressDownLoadZip(path, nullptr);
    player.wait(kFrameLength);
    for (const std::string& entry : everythingIn(dataFolder)) {
      if (!entry.starts_with("smallgame") && !before.contains(entry)) {
        std::fprintf(stderr, "The package wrote %s outside the games' folder\n", entry.c_str());
        std::abort();
      }
    }
    launch(choice);
  }

 private:
  void TestBody() override {}

  void launch(unsigned choice) {
    auto& games = getModel<LMVAttachedGameModel>();
    games.setAttachedGameConfig({{.id = kGameId,
                                  .mainScript = kMainScripts[(choice >> 2) % std::size(kMainScripts)],
                                  .packageName = kPackage,
                                  .active = true}});
    games.setRunningGameId(kGameId);
    auto* host = luahelper::LuaHelper::getInstance();
    LMVAttachedGameController::launch(kGameId);
    player.wait(1);
    host->leaveGame(std::nullopt, std::nullopt, false);
    host->endGame();
    player.wait(kFrameLength);
  }
};

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {
Unpacking* unpacking = nullptr;
}  // namespace
}  // namespace quorvel

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  quorvel::unpacking = new quorvel::Unpacking;
  // The data folder goes when the run ends. The app stays, as what it would need to end may have gone before it.
  std::atexit([] { quorvel::files::remove(quorvel::unpacking->dataFolder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quorvel::unpacking->unpack({reinterpret_cast<const char*>(data), size});
  return 0;
}
