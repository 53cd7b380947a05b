#pragma once

#include <functional>
#include <string>

namespace quorvel {

// Lets the player choose a picture of their own. The platform crops it square, makes it `side` pixels on each side and
// writes it as a JPEG file to `file`; the answer says whether it did, and comes in a later frame on the engine thread.
// Where no platform has said how to ask, the answer is no.
class ImagePicker {
 public:
  using Answer = std::function<void(bool picked)>;
  using Way = std::function<void(int side, const std::string& file, Answer answer)>;

  static void open(int side, const std::string& file, Answer answer);
  static void setWay(Way way);
};

}  // namespace quorvel
