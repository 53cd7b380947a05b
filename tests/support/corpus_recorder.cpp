#include "support/corpus_recorder.h"

#include <fmt/format.h>
#include <zip.h>

#include <cstdlib>
#include <functional>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/platform/platform_function.h"
#include "engine/base/files.h"
#include "model/scene_model.h"

namespace quorvel {
namespace {

// Longer inputs fuzz slowly, and the start of a stream is where its table is set up.
constexpr std::size_t kLongestStream = 24 * 1024;
constexpr std::size_t kLongestReply = 64 * 1024;
constexpr std::size_t kLongestArchive = 256 * 1024;

const char* folder() { return std::getenv("QUORVEL_RECORD_CORPUS"); }

void keep(std::string_view target, const std::string& input) {
  const std::string targetFolder = fmt::format("{}/{}/", folder(), target);
  files::makeFolders(targetFolder);
  files::write(fmt::format("{}{:016x}", targetFolder, std::hash<std::string>()(input)), input);
}

void keepScriptsOf(std::string_view archive) {
  zip_error_t error;
  zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
  zip_t* opened = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (!opened) return zip_source_free(source);
  for (zip_int64_t entry = 0; entry < zip_get_num_entries(opened, 0); ++entry) {
    zip_stat_t stat;
    if (zip_stat_index(opened, entry, 0, &stat) != 0 || !std::string_view(stat.name).ends_with(".lua")) continue;
    std::string script(stat.size, '\0');
    zip_file_t* file = zip_fopen_index(opened, entry, 0);
    const bool read = file && zip_fread(file, script.data(), stat.size) == static_cast<zip_int64_t>(stat.size);
    if (file) zip_fclose(file);
    if (read) keep("script_host", "--\n" + script);
  }
  zip_close(opened);
}

// The seated_client byte for the app's table as it is now: its rule set is the byte's remainder by 21, 64 for an
// upright screen, 128 a friends' room.
char tableByte() {
  const int playType = static_cast<int>(appModel->getPlayType());
  const bool friends = appModel->getRoomType() == ROOMTYPE::kFriend;
  const bool upright = PlatformFunction::getScreenDir() == SCREENDIR::kPortrait;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte % 21 == playType && (byte & 32) && bool(byte & 64) == upright && bool(byte & 128) == friends) {
      return char(byte);
    }
  }
  return char(32);
}

}  // namespace

CorpusRecorder::CorpusRecorder(standin::WebServer& web, standin::GameServer& game) : web_(web), game_(game) {
  if (!folder()) return;
  web_.watchReplies([](const std::string& path, std::string_view body) { keepReply(path, body); });
  game_.watchWrites([this](const void* connection, std::string_view bytes) {
    const std::scoped_lock lock(mutex_);
    Stream& stream = streams_[connection];
    const std::string_view kept = bytes.substr(0, kLongestStream - std::min(kLongestStream, stream.bytes.size()));
    if (kept.empty()) return;
    stream.bytes.append(kept);
    // The app is gone by the time the recorder is, so the table is noted while there is one to ask: the last table
    // at which the kept bytes were heard, or what the app would seat them at if it never sat down.
    const bool seated = appModel && getModel<LMVSceneModel>().getCurrentScene() == SCENE::kGame;
    if (seated || (appModel && !stream.seated)) stream.table = tableByte();
    stream.seated = stream.seated || seated;
  });
}

CorpusRecorder::~CorpusRecorder() {
  if (!folder()) return;
  web_.watchReplies({});
  game_.watchWrites({});
  keepStreams();
}

void CorpusRecorder::keepStreams() {
  const std::scoped_lock lock(mutex_);
  for (const auto& [connection, stream] : streams_) {
    keep("game_stream", '\0' + stream.bytes);
    keep("seated_client", stream.table + stream.bytes);
  }
}

void CorpusRecorder::keepReply(std::string_view path, std::string_view body) {
  if (!folder()) return;
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  if (path.ends_with(".zip") && body.size() <= kLongestArchive) {
    keep("minigame_package", '\0' + std::string(body));
    keepScriptsOf(body);
  } else if (body.size() <= kLongestReply && (body.starts_with('{') || body.starts_with('['))) {
    keep("web_reply", std::string(body));
  }
}

}  // namespace quorvel
