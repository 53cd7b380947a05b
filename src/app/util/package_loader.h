#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quorvel {

class AssetsDownloader;

// Fetches one zip package into the writable folder's "smallgame/", under a name made from its address, and unpacks it
// there. It reports like AssetsDownloader, on the engine thread; the caller keeps it while it runs.
class PackageLoader : public std::enable_shared_from_this<PackageLoader> {
 public:
  enum class ErrorCode { kDownload = 0, kExtraction = 1 };
  using ProgressCallback = std::function<void(double total, double now, int tag)>;
  using SuccessCallback = std::function<void(int tag)>;
  using ErrorCallback = std::function<void(ErrorCode, int tag)>;

  static std::shared_ptr<PackageLoader> create() { return std::make_shared<PackageLoader>(); }

  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  void setProgressCallback(ProgressCallback callback) { onProgress_ = std::move(callback); }
  void setSuccessCallback(SuccessCallback callback) { onSuccess_ = std::move(callback); }
  void setErrorCallback(ErrorCallback callback) { onError_ = std::move(callback); }

  // Nothing starts, and nothing is reported, for an address that is empty or names no file with an extension.
  void downloadAsync(const std::string& url);
  // Where the package of that address is stored: the same address, the same file.
  static std::string packagePath(const std::string& url);

  static std::string getExtension(std::string_view text);
  static std::string basename(std::string_view text);

 private:
  void onDownloaded(const std::string& path);
  void fail(ErrorCode code);

  int tag_ = -1;
  ProgressCallback onProgress_;
  SuccessCallback onSuccess_;
  ErrorCallback onError_;
  std::shared_ptr<AssetsDownloader> downloader_;
};

}  // namespace quorvel
