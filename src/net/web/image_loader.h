#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace quorvel {

class Node;
struct HttpResponse;

// How a remote picture is shown in its container.
struct ImageOptions {
  Point anchor{0.5f, 0.5f};
  std::string_view placeholder;        // Shown meanwhile.
  Size size;                           // Zero keeps the picture's own.
  std::string_view finishEvent;        // Raised when the picture is shown.
  bool fallback = false;               // A failed fetch shows the default face.
  std::string_view secondFinishEvent;  // Raised too, if the picture had to be fetched.
  std::function<void()> onShown;       // Called when the picture is shown, for callers that have no event.
};

// Shows remote pictures. Each is fetched once, one at a time, and kept as a file under "cache/".
class ImageLoader {
 public:
  static ImageLoader* getInstance();

  // The picture replaces the container's children, as a sprite named "image". The container is held until then.
  void loadImage(const std::shared_ptr<Node>& container, const std::string& url, const ImageOptions& options = {});
  // The container gets no picture that it is still waiting for.
  void cancel(const Node* container);
  // Lets go of every container; for the end of the app.
  void clear();

  static std::string getMD5String(std::string_view url);
  static std::string cachePath(std::string_view url);
  static void attachImageToContainer(Node& container, Point anchor, Size size, std::string_view path);

 private:
  struct ImageLoadInfo {
    std::shared_ptr<Node> container;
    Point anchor;
    Size size;
    std::string finishEvent;
    bool fallback = false;
    std::string secondFinishEvent;
    std::function<void()> onShown;
  };

  void load(const std::string& url);
  void loadNext();
  void onLoadComplete(const std::string& url, const HttpResponse& response);
  static void onLoaded(bool succeeded, const ImageLoadInfo& request, const std::string& path);

  std::map<std::string, std::vector<ImageLoadInfo>> waiting_;  // By URL, queued or being fetched.
  std::deque<std::string> queue_;
  bool busy_ = false;
};

// The image loader as the scripts of attached games know it.
class WebImageDownloader {
 public:
  static WebImageDownloader* getInstance();

  void loadImage(const std::shared_ptr<Node>& container, const std::string& url, const ImageOptions& options);
  // Cancels what the scripts are still waiting for.
  void clear();

 private:
  std::vector<std::weak_ptr<Node>> containers_;
};

}  // namespace quorvel
