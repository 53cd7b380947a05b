#include "net/web/image_loader.h"

#include <sys/stat.h>

#include "app/core/event.h"
#include "app/util/codecs.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/http/http_client.h"
#include "engine/scene/sprite.h"

namespace quorvel {

namespace {

constexpr std::string_view kDefaultFace = "face/face_lmv_0.png";

std::string cacheFolder() { return files::writableFolder() + "cache/"; }

bool createDirectory(const std::string& path) { return mkdir(path.c_str(), S_IRWXU) == 0 || files::isFolder(path); }

bool createSprite(const std::string& path) { return files::exists(path) && Sprite::create(path); }

void dispatchEventOnFinish(std::string_view event) {
  if (!event.empty()) dispatchEventByName(event);
}

bool storeIfPicture(const HttpResponse& response, const std::string& path) {
  logInfo("ImageLoader::onLoadComplete >>> [code={}]", response.status);
  if (!response.succeeded) logWarning("ImageLoader::onLoadComplete >>> failed");
  if (!response.succeeded || !Image::decode(response.body)) return false;
  logInfo("ImageLoader::onLoadComplete >>> [file path={}]", path);
  textures::evict(path);
  return createDirectory(cacheFolder()) && files::write(path, response.body);
}

}  // namespace

ImageLoader* ImageLoader::getInstance() {
  static ImageLoader instance;
  return &instance;
}

std::string ImageLoader::getMD5String(std::string_view url) { return MD5(url).toString(); }

std::string ImageLoader::cachePath(std::string_view url) { return cacheFolder() + getMD5String(url); }

void ImageLoader::loadImage(const NodePtr& container, const std::string& url, const ImageOptions& options) {
  if (!container) return logError("ImageLoader::loadImage >>> error: container is nullptr");
  // A reused list cell must not be given the picture of the row that it showed before.
  cancel(container.get());
  attachImageToContainer(*container, options.anchor, options.size, options.placeholder);
  if (url.empty()) return logInfo("ImageLoader::loadImage >>> error: image url is empty");

  if (const std::string path = cachePath(url); createSprite(path)) {
    logInfo("ImageLoader::loadImage >>> image exists[path={}]", path);
    attachImageToContainer(*container, options.anchor, options.size, path);
    if (options.onShown) options.onShown();
    return dispatchEventOnFinish(options.finishEvent);
  }
  logInfo("ImageLoader::loadImage >>> image url={}", url);
  const bool isLoading = waiting_.contains(url);
  waiting_[url].push_back({container, options.anchor, options.size, std::string(options.finishEvent), options.fallback,
                           std::string(options.secondFinishEvent), options.onShown});
  if (!isLoading) load(url);
}

void ImageLoader::cancel(const Node* container) {
  for (auto& [url, requests] : waiting_) {
    std::erase_if(requests, [container](const ImageLoadInfo& request) { return request.container.get() == container; });
  }
}

void ImageLoader::clear() { std::exchange(*this, {}); }

void ImageLoader::attachImageToContainer(Node& container, Point anchor, Size size, std::string_view path) {
  if (path.empty()) return;
  container.removeAllChildren();
  const auto image = container.add(sprite(path), {.at = container.centre(), .anchor = anchor, .name = "image"});
  if (image && size != Size()) image->setScale(size.width / image->width(), size.height / image->height());
}

void ImageLoader::load(const std::string& url) {
  queue_.push_back(url);
  if (!busy_) loadNext();
}

void ImageLoader::loadNext() {
  busy_ = !queue_.empty();
  if (!busy_) return;
  const std::string url = std::move(queue_.front());
  queue_.pop_front();
  HttpClient::getInstance().sendImmediate({HttpMethod::kGet, url},
                                          [this, url](const HttpResponse& response) { onLoadComplete(url, response); });
}

void ImageLoader::onLoadComplete(const std::string& url, const HttpResponse& response) {
  logInfo("ImageLoader::onLoadComplete >>> [url={}]", url);
  if (const auto waiting = waiting_.extract(url)) {
    const std::string path = cachePath(url);
    const bool stored = storeIfPicture(response, path);
    for (const ImageLoadInfo& request : waiting.mapped()) onLoaded(stored, request, path);
  } else {
    logWarning("ImageLoader::onLoadComplete >>> error. Infos not exist.[url={}]", url);
  }
  loadNext();
}

void ImageLoader::onLoaded(bool succeeded, const ImageLoadInfo& request, const std::string& path) {
  if (succeeded) {
    attachImageToContainer(*request.container, request.anchor, request.size, path);
    if (request.onShown) request.onShown();
    dispatchEventOnFinish(request.finishEvent);
    dispatchEventOnFinish(request.secondFinishEvent);
  } else if (request.fallback) {
    attachImageToContainer(*request.container, request.anchor, request.size, kDefaultFace);
  }
}

WebImageDownloader* WebImageDownloader::getInstance() {
  static WebImageDownloader instance;
  return &instance;
}

void WebImageDownloader::loadImage(const NodePtr& container, const std::string& url, const ImageOptions& options) {
  std::erase_if(containers_, [](const auto& earlier) { return earlier.expired(); });
  containers_.push_back(container);
  ImageLoader::getInstance()->loadImage(container, url, options);
}

void WebImageDownloader::clear() {
  for (const auto& container : std::exchange(containers_, {}))
    ImageLoader::getInstance()->cancel(container.lock().get());
}

}  // namespace quorvel
