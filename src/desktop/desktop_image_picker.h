#pragma once

#include <string>

#include "engine/controls/image_picker.h"
#include "engine/draw/texture.h"

namespace quorvel {

// The middle square of the picture, made `side` pixels on each side.
Image squareCrop(const Image& picture, int side);

// On the desktop a picture is chosen by dropping its file on the window; the back key (Esc) gives up.
class DesktopImagePicker {
 public:
  DesktopImagePicker() = default;
  DesktopImagePicker(const DesktopImagePicker&) = delete;
  DesktopImagePicker& operator=(const DesktopImagePicker&) = delete;
  ~DesktopImagePicker() { ImagePicker::setWay({}); }

  void install();
  // A file that was dropped on the window. Answers the request that is open, if any.
  void drop(const std::string& path);

 private:
  void ask(int side, const std::string& file, ImagePicker::Answer answer);
  void finish(bool picked);

  int side_ = 0;
  std::string file_;
  ImagePicker::Answer answer_;
  std::weak_ptr<class Node> hint_;
};

}  // namespace quorvel
