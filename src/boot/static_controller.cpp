/*
 * Unpacks the packaged resource archive into the writable folder and keeps a static configuration
 * there that a download can replace. Events drive both jobs. startGame either reuses the unpacked
 * folder or extracts it afresh and reports the outcome as an event, while a fetch begun by
 * downFile ends in EVT_DOWNLOAD_COMPLETE, which leads back to reloadConfig. The storage model's
 * version and unzip flag, together with the stamp file, decide whether an earlier extraction still
 * counts.
 */
#include "boot/static_controller.h"

#include <algorithm>
#include <filesystem>

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/util/assets_downloader.h"
#include "app/util/json.h"
#include "app/util/settings.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/http/http_client.h"
#include "model/local_storage_model.h"

namespace quorvel {
namespace {

constexpr const char* kArchive = "resource.zip";
constexpr const char* kConfig = "config/static_config.json";
// Lies below every version from 0 up, so a missing or unreadable copy loses the comparison with a
// packaged configuration that has one.
constexpr int kNoVersion = -1;

LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }

std::string packaged(const char* name) { return files::bundleFolder() + name; }
std::string resourceFolder() { return files::writableFolder() + "resource/"; }
// "upd/" is the first search path, so whoever reads the configuration gets this copy.
std::string configCopy() { return files::writableFolder() + "upd/" + kConfig; }

// The unpacked folder notes which archive it came from. That finds a folder that was deleted, and resources that were
// rebuilt under the same version.
std::string stampFile() { return resourceFolder() + ".archive"; }

std::string archiveStamp() {
  std::error_code unreadable;
  return fmt::format("{} {}", std::filesystem::file_size(packaged(kArchive), unreadable),
                     std::filesystem::last_write_time(packaged(kArchive), unreadable).time_since_epoch().count());
}

void useUnpackedResources() {
  storage().setUnZipRes(true);
  if (std::ranges::count(files::searchPaths(), resourceFolder()) == 0) files::addSearchPath(resourceFolder());
}

bool copyFile(const std::string& from, const std::string& to) {
  const auto bytes = files::read(from);
  return bytes && files::write(to, *bytes);
}

int versionOf(std::string_view config) {
  const JsonDocument document(config);
  return readJsonValueInt32(document.root(), "version", kNoVersion);
}

int parseJsonString(const std::string& path) { return versionOf(files::read(path).value_or("")); }

// Ties go to the packaged file: with 7 packaged, a copy at 7 is overwritten, one at 9 stays, and a
// missing one counts as -1 and is created.
bool needCopyWritePath() { return parseJsonString(packaged(kConfig)) >= parseJsonString(configCopy()); }

}  // namespace

LMVStaticController::LMVStaticController() : LMVController("LMVStaticController") { reloadConfig(); }

void LMVStaticController::listEventNames() {
  on(EVT_DOWNLOAD_COMPLETE, &LMVStaticController::reloadConfig);
  on(EVT_DOWNLOAD_STATIC_CONFIG, &LMVStaticController::downFile);
  on(EVT_RESZIP_LOAD, &LMVStaticController::startGame);
  on(NTF_TRY_UNZIP, &LMVStaticController::unzipGameResource);
}

void LMVStaticController::startGame() {
  // A deleted folder has no stamp to read, which differs from any stamp text, so it clears the
  // flag just as a new version does.
  if (storage().getVersion() != CLIENT_VERSION || files::read(stampFile()) != archiveStamp()) {
    storage().setUnZipRes(false);
    storage().setVersion(CLIENT_VERSION);
  }
  storage().getUnZipRes() ? useUnpackedResources() : unzipGameResource();
}

void LMVStaticController::unzipGameResource() {
  // One extraction at a time: the pointer stays set until a callback resets it, so a repeated
  // NTF_TRY_UNZIP cannot clear the folder in mid-extraction.
  if (extractor_) return;
  const std::string copy = resourceFolder() + kArchive;
  files::remove(resourceFolder());
  if (!copyFile(packaged(kArchive), copy)) logError("Cannot copy {} to {}", packaged(kArchive), copy);
  extractor_ = AssetsDownloader::create();
  extractor_->setSuccessCallback([this](auto...) { onUnzipSuccess(); });
  extractor_->setErrorCallback([this](auto...) { onUnzipError(); });
  extractor_->decompressDownLoadZip(copy, ARCHIVE_PASSWORD.c_str());
}

void LMVStaticController::onUnzipSuccess() {
  extractor_.reset();
  // Written only after success, since the stamp vouches for the whole folder; an extraction that
  // was cut short leaves none, and the next startGame unpacks again.
  files::write(stampFile(), archiveStamp());
  useUnpackedResources();
  dispatchEvent(EVT_RES_UNZIP_OVER);
}

void LMVStaticController::onUnzipError() {
  extractor_.reset();
  storage().setUnZipRes(false);
  files::remove(resourceFolder());
  dispatchEvent(EVT_RES_ERROR_DIALOG);
}

void LMVStaticController::reloadConfig() {
  if (files::exists(configCopy()) && parseJsonString(configCopy()) == kNoVersion) {
    logWarning("{} is corrupt; the packaged configuration takes its place", configCopy());
  }
  if (needCopyWritePath()) copyFile(packaged(kConfig), configCopy());
  if (files::exists(configCopy())) localVersion_ = parseJsonString(configCopy());
}

void LMVStaticController::downFile(const StaticConfigSource& source) {
  logInfo("m_sLocalUrl  = {}", configCopy());
  if (localVersion_ >= source.version) return;
  HttpClient::getInstance().sendImmediate({.url = source.url}, whileAlive(&LMVStaticController::onSuccess));
}

void LMVStaticController::onSuccess(const HttpResponse& response) {
  // The checks run left to right, so a failed response or a body without a version never
  // overwrites the copy. The event goes out either way, and reloadConfig then settles on what is
  // on disk.
  const bool stored =
      response.succeeded && versionOf(response.body) != kNoVersion && files::write(configCopy(), response.body);
  if (!stored) logWarning("The newer static configuration could not be fetched");
  dispatchEvent(EVT_DOWNLOAD_COMPLETE);
}

}  // namespace quorvel
