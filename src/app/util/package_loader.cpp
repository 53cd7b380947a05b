/*
 * Downloads a package to a path derived from its address, makes sure it is unpacked, and reports
 * through the callbacks. The transfer itself is left to an AssetsDownloader, whose callbacks lead
 * to onDownloaded or fail. The loader must be held by a shared_ptr, as create() arranges, because
 * the callbacks find it through a weak one.
 */
#include "app/util/package_loader.h"

#include "app/util/assets_downloader.h"
#include "app/util/codecs.h"
#include "app/util/zip_archive.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

std::string packageFolder() { return files::writableFolder() + "smallgame/"; }

}  // namespace

std::string PackageLoader::packagePath(const std::string& url) {
  // Hashing gives a file name of fixed length without the address's slashes and other special
  // characters.
  return packageFolder() + MD5(url).toString() + getExtension(url);
}

std::string PackageLoader::getExtension(std::string_view text) { return AssetsDownloader::getExtension(text); }
std::string PackageLoader::basename(std::string_view text) { return AssetsDownloader::basename(text); }

void PackageLoader::downloadAsync(const std::string& url) {
  if (url.empty()) return logError("PackageLoader::downloadAsync >>> error: package url is empty");
  if (getExtension(url).empty()) return logError("PackageLoader::downloadAsync >>> error: package extension is empty");
  const std::string path = packagePath(url);
  downloader_ = AssetsDownloader::create();
  downloader_->setTag(tag_);
  // The loader owns the downloader, so a strong pointer in its callbacks would form a cycle. Once
  // the loader is gone, the callbacks do nothing.
  const std::weak_ptr<PackageLoader> weak = weak_from_this();
  downloader_->setProgressCallback([weak](double total, double now, int tag, AssetsDownloader*) {
    if (const auto self = weak.lock(); self && self->onProgress_) self->onProgress_(total, now, tag);
  });
  downloader_->setSuccessCallback([weak, path](int, AssetsDownloader*) {
    if (const auto self = weak.lock()) self->onDownloaded(path);
  });
  downloader_->setErrorCallback([weak](AssetsDownloader::ErrorCode code, int, AssetsDownloader*) {
    // The number is carried over as it is, so both enums must give the same meaning to the same
    // values.
    if (const auto self = weak.lock()) self->fail(static_cast<ErrorCode>(code));
  });
  downloader_->downloadAsync(url, path, "");
}

// A ".zip" has been unpacked and deleted by then; anything else is unpacked here, whatever its extension.
void PackageLoader::onDownloaded(const std::string& path) {
  if (files::exists(path)) {
    // On failure the archive stays on disk, since it is removed after a successful unpacking.
    if (!extractZip(path, packageFolder(), nullptr)) return fail(ErrorCode::kExtraction);
    files::remove(path);
  }
  if (onSuccess_) onSuccess_(tag_);
}

void PackageLoader::fail(ErrorCode code) {
  if (onError_) onError_(code, tag_);
}

}  // namespace quorvel
