#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/colour.h"
#include "engine/base/geometry.h"

namespace quorvel {

// Pixels in rows from the top, with the colour already multiplied by the alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;

  Colour at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  // By content, whatever the file was called. Any thread.
  static std::optional<Image> decode(std::string_view bytes);
  bool savePng(const std::string& path) const;
  bool saveJpeg(const std::string& path) const;
};

// A picture that can be drawn. Its size is in design units: our own pictures have more pixels than that.
class Texture {
 public:
  using Source = std::function<std::optional<Image>()>;
  static std::shared_ptr<Texture> fromImage(Image image, std::optional<Size> size = {});
  static std::shared_ptr<Texture> fromBytes(std::string_view bytes);  // null if they are no picture

  // The source is asked for the pixels when the texture is first drawn. One that `canAskAgain` may be asked each time
  // the texture is drawn larger than before, so that a picture only ever drawn small holds only its smaller levels.
  Texture(Size size, Source source, bool canAskAgain = false)
      : size_(size), source_(std::move(source)), canAskAgain_(canAskAgain) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  Size size() const { return size_; }
  // Whether its pixels are on the GPU, and when it was last drawn, in the clock's steady seconds.
  bool isUploaded() const { return handle_ != 0; }
  double lastDrawn() const { return lastDrawn_; }
  // What the GPU holds of it: the pixels of the first level that it holds, and of the smaller levels once it has them.
  std::size_t bytesHeld() const {
    if (heldWidth_ > 0) return static_cast<std::size_t>(heldWidth_) * heldHeight_ * sizeof(Colour);
    std::size_t bytes = 0;
    for (int width = width_ >> firstLevel_, height = height_ >> firstLevel_; width > 0 || height > 0;
         width >>= 1, height >>= 1) {
      bytes += static_cast<std::size_t>(std::max(width, 1)) * std::max(height, 1) * sizeof(Colour);
      if (!hasLevels_) break;
    }
    return bytes;
  }

 private:
  friend class Renderer;
  Size size_;
  Source source_;
  bool canAskAgain_ = false;
  unsigned handle_ = 0;
  int firstLevel_ = 0;                  // of the whole picture's levels, the one that the GPU holds as its own first
  int width_ = 0, height_ = 0;          // of the whole picture, in pixels, once it has been uploaded
  int heldWidth_ = 0, heldHeight_ = 0;  // where the GPU holds it with fewer pixels, as it was drawn
  bool hasLevels_ = false;              // whether the GPU holds its smaller levels
  bool mayHaveLevels_ = false;          // whether they are made once it is drawn small enough to read them
  double lastDrawn_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

// A part of a texture, and the name that it goes by.
struct Frame {
  TexturePtr texture;
  Rect area;  // in design units from the top left corner
  // Shared with the cache: every sprite keeps a copy of its frame.
  std::shared_ptr<const std::string> name;

  explicit operator bool() const { return texture != nullptr; }
  const std::string& pictureName() const;  // empty if it has none
  static Frame whole(TexturePtr texture, std::string_view name = {});
  static Frame whole(TexturePtr texture, std::shared_ptr<const std::string> name);
};

// The cache of pictures and sprite sheets. What is missing or corrupt gives an empty result and one log line.
namespace textures {

TexturePtr load(std::string_view file);
// Decodes on a worker; `done` runs on the engine thread, never inside the call, and also after a failure.
void loadAsync(std::string file, std::function<void(TexturePtr)> done);
void evict(std::string_view file);
// The pictures that nothing but the cache has held for `idleSeconds` before `now` give their pixels back; they are read
// and decoded again when they are next drawn. A picture that comes back after each release, as one shown once a hand
// does, waits four times as long before the next, so that it is not decoded again every time. Gives the bytes let go.
std::size_t releaseIdle(double now, double idleSeconds);

bool loadSheet(std::string_view file);
Frame sheetFrame(std::string_view name);  // empty if no loaded sheet has it
// The frame of that name in a loaded sheet, or else the whole of the file.
Frame frame(std::string_view name);

// Waits for the worker and forgets everything.
void clear();

}  // namespace textures
}  // namespace quorvel
