#include "app/util/assets_downloader.h"

#include <curl/curl.h>

#include "app/util/zip_archive.h"
#include "engine/base/files.h"
#include "engine/base/in_flight.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "engine/http/http_client.h"

namespace quorvel {
namespace {

constexpr long kPatienceSeconds = 5;
constexpr const char* kSeparators = "/\\";

size_t appendToBody(char* bytes, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(bytes, size * count);
  return size * count;
}

void configure(CURL* curl, const std::string& url) {
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
}

bool hasFolder(std::string_view path) { return path.find_first_of(kSeparators) != std::string_view::npos; }

std::string_view extensionOf(std::string_view path) {
  const size_t last = path.find_last_of("./");
  return last != std::string_view::npos && path[last] == '.' ? path.substr(last) : "";
}

}  // namespace

AssetsDownloader::~AssetsDownloader() {
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

void AssetsDownloader::downloadAsync(const std::string& url, const std::string& path, const std::string& id) {
  if (worker_.joinable()) return logError("AssetsDownloader::downloadAsync >>> error: started twice");
  customId_ = id;
  if (getExtension(url).empty()) {
    logError("AssetsDownloader::downloadAsync >>> error: package {} is empty", url.empty() ? "url" : "extension");
    return postError(ErrorCode::kDownload);
  }
  if (!isSecureAddress(url)) {
    logError("AssetsDownloader::downloadAsync >>> error: {} is neither https nor on this machine", url);
    return postError(ErrorCode::kDownload);
  }
  stop_ = false;
  worker_ = std::thread([this, url, path, busy = InFlight()] { download(url, path); });
}

void AssetsDownloader::download(const std::string& url, const std::string& path) {
  const auto body = transfer(url);
  if (!body || !hasFolder(path) || !files::write(path, *body)) return postError(ErrorCode::kDownload);
  extensionOf(path) == ".zip" ? decompressDownLoadZip(path, nullptr) : postSuccess();
}

std::optional<std::string> AssetsDownloader::transfer(const std::string& url) {
  const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return std::nullopt;
  const curl_xferinfo_callback onProgress = [](void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& downloader = *static_cast<AssetsDownloader*>(self);
    return downloader.downloadProgressFunc(static_cast<double>(total), static_cast<double>(now)) ? 0 : 1;
  };
  std::string body;
  configure(curl.get(), url);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, appendToBody);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, this);

  const CURLcode result = curl_easy_perform(curl.get());
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  if (result == CURLE_OK && status / 100 == 2) return body;
  logWarning("AssetsDownloader::transfer >>> {}, status {}", curl_easy_strerror(result), status);
  return std::nullopt;
}

bool AssetsDownloader::downloadProgressFunc(double total, double now) {
  if (stop_) {
    logInfo("downloadProgressFunc >>> {}/{}", now, total);
    return false;
  }
  if (total < 0 || now < 0) return true;
  post([=](AssetsDownloader& self) {
    if (self.onProgress_) self.onProgress_(total, now, self.tag_, &self);
  });
  return true;
}

void AssetsDownloader::decompressDownLoadZip(const std::string& zipPath, const char* password) {
  if (!hasFolder(zipPath) || !extractZip(zipPath, basename(zipPath) + "/", password, unpackWithin_)) {
    return postError(ErrorCode::kExtraction);
  }
  files::remove(zipPath);
  postSuccess();
}

std::string AssetsDownloader::getExtension(std::string_view text) {
  return std::string(extensionOf(text.substr(0, text.find_first_of("?#"))));
}

std::string AssetsDownloader::basename(std::string_view text) {
  return std::string(text.substr(0, text.find_last_of(kSeparators)));
}

// The worker never owns the downloader, so the destructor, which joins it, always runs on the engine thread.
void AssetsDownloader::post(std::function<void(AssetsDownloader&)> report) {
  runOnEngineThread([weak = weak_from_this(), report = std::move(report)] {
    if (const auto self = weak.lock()) report(*self);
  });
}

void AssetsDownloader::postSuccess() {
  post([](AssetsDownloader& self) {
    if (self.onSuccess_) self.onSuccess_(self.tag_, &self);
  });
}

void AssetsDownloader::postError(ErrorCode code) {
  post([code](AssetsDownloader& self) {
    if (self.onError_) self.onError_(code, self.tag_, &self);
  });
}

}  // namespace quorvel
