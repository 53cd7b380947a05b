#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace quorvel {

// Fetches one file on a thread of its own, and unpacks it if it is a zip archive. It runs once: any number of progress
// reports, then success or an error, each on the engine thread in a later frame. Dropping it abandons the download.
class AssetsDownloader : public std::enable_shared_from_this<AssetsDownloader> {
 public:
  enum class ErrorCode { kDownload = 0, kExtraction = 1 };
  using ProgressCallback = std::function<void(double total, double now, int tag, AssetsDownloader*)>;
  using SuccessCallback = std::function<void(int tag, AssetsDownloader*)>;
  using ErrorCallback = std::function<void(ErrorCode, int tag, AssetsDownloader*)>;

  static std::shared_ptr<AssetsDownloader> create() { return std::make_shared<AssetsDownloader>(); }
  ~AssetsDownloader();

  void setProgressCallback(ProgressCallback callback) { onProgress_ = std::move(callback); }
  void setSuccessCallback(SuccessCallback callback) { onSuccess_ = std::move(callback); }
  void setErrorCallback(ErrorCallback callback) { onError_ = std::move(callback); }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  const std::string& getCustomId() const { return customId_; }
  void setCustomId(std::string id) { customId_ = std::move(id); }
  // An archive then unpacks only what lies within this folder of it ("name/"); any other entry fails it.
  void setUnpackWithin(std::string folder) { unpackWithin_ = std::move(folder); }
  // A transfer that is stopped ends with a download error.
  void setStop(bool stop) { stop_ = stop; }
  // Started, and not stopped.
  bool isRunning() const { return !stop_; }

  // The address is an https one, or plain http to this machine, and names a file with an extension.
  void downloadAsync(const std::string& url, const std::string& path, const std::string& id);
  // Unpacks an archive where it lies, within the call, and deletes it if all went well. `password` may be null.
  void decompressDownLoadZip(const std::string& zipPath, const char* password);

  // ".zip" for "a/b.zip?v=1.2"; empty for "a.b/c".
  static std::string getExtension(std::string_view text);
  // What stands before the last separator, or all of a text that has none.
  static std::string basename(std::string_view text);

 private:
  void download(const std::string& url, const std::string& path);
  std::optional<std::string> transfer(const std::string& url);
  // False ends the transfer.
  bool downloadProgressFunc(double total, double now);

  void post(std::function<void(AssetsDownloader&)> report);
  void postSuccess();
  void postError(ErrorCode code);

  int tag_ = -1;
  std::string customId_;
  std::string unpackWithin_;
  ProgressCallback onProgress_;
  SuccessCallback onSuccess_;
  ErrorCallback onError_;
  std::atomic<bool> stop_ = true;
  std::thread worker_;
};

}  // namespace quorvel
