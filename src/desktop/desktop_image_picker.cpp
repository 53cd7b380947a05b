/*
 * Answers the game's request for a picture with a file dropped on the window, cut to a square and
 * saved as a JPEG. install routes requests to ask, which stores the one open request and shows a
 * hint over the scene. A usable drop, the back key or a newer request then closes it through
 * finish.
 */
#include "desktop/desktop_image_picker.h"

#include <algorithm>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"

namespace quorvel {
namespace {

constexpr int kAboveEverything = 100;
constexpr Colour kShade = kBlack.withAlpha(150);

}  // namespace

Image squareCrop(const Image& picture, int side) {
  Image square{side, side, std::vector<Colour>(static_cast<std::size_t>(std::max(side, 0)) * std::max(side, 0))};
  const int edge = std::min(picture.width, picture.height);
  if (side <= 0 || edge <= 0) return square;
  const int left = (picture.width - edge) / 2;
  const int top = (picture.height - edge) / 2;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // With a 100x60 picture and side 30, edge is 60 and left is 20, so x = 29 reads column 20 +
      // 58 = 78. As x stays below side, the result stays inside the centred square; the wide
      // product keeps large pictures from overflowing.
      const int fromX = left + static_cast<int>(static_cast<long long>(x) * edge / side);
      const int fromY = top + static_cast<int>(static_cast<long long>(y) * edge / side);
      square.pixels[static_cast<std::size_t>(y) * side + x] = picture.at(fromX, fromY);
    }
  }
  return square;
}

void DesktopImagePicker::install() {
  ImagePicker::setWay(
      [this](int side, const std::string& file, ImagePicker::Answer answer) { ask(side, file, std::move(answer)); });
}

void DesktopImagePicker::ask(int side, const std::string& file, ImagePicker::Answer answer) {
  // The earlier caller gets its refusal before its answer is overwritten.
  if (answer_) finish(false);
  side_ = side;
  file_ = file;
  answer_ = std::move(answer);
  const NodePtr& scene = stage().scene();
  if (!scene) return finish(false);
  const auto hint = scene->add(ColourLayer::create(kShade), {.z = kAboveEverything});
  hint->add(label("把一张图片拖进窗口，按 Esc 取消", 34), {.at = stage().centre()});
  hint->listenToTouches({.began = [](const Touch&) { return true; }, .swallow = true});
  hint->listenToBackKey([this] {
    finish(false);
    return true;
  });
  hint_ = hint;
}

void DesktopImagePicker::drop(const std::string& path) {
  if (!answer_) return;
  const std::optional<std::string> bytes = files::read(path);
  const std::optional<Image> picture = bytes ? Image::decode(*bytes) : std::nullopt;
  // The request stays open, so another file can be dropped.
  if (!picture) {
    logInfo("DesktopImagePicker >>> 不是图片: {}", path);
    return;
  }
  finish(squareCrop(*picture, side_).saveJpeg(file_));
}

void DesktopImagePicker::finish(bool picked) {
  if (const NodePtr hint = hint_.lock()) hint->removeFromParent();
  // Emptying answer_ here means that a request is answered once, and that a later drop finds
  // nothing open.
  ImagePicker::Answer answer = std::exchange(answer_, {});
  if (answer) runOnEngineThread([answer = std::move(answer), picked] { answer(picked); });
}

}  // namespace quorvel
