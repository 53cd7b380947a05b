#include "engine/controls/image_picker.h"

#include "engine/base/log.h"
#include "engine/base/scheduler.h"

namespace quorvel {
namespace {

ImagePicker::Way& way() {
  static ImagePicker::Way way;
  return way;
}

}  // namespace

void ImagePicker::open(int side, const std::string& file, Answer answer) {
  if (way()) return way()(side, file, std::move(answer));
  logInfo("ImagePicker::open >>> no way to choose a picture here");
  runOnEngineThread([answer = std::move(answer)] { answer(false); });
}

void ImagePicker::setWay(Way way) { quorvel::way() = std::move(way); }

}  // namespace quorvel
