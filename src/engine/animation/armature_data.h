#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/colour.h"
#include "engine/base/geometry.h"

namespace quorvel {

// What a movement does to a bone, on top of the bone's own placement.
struct Pose {
  enum Channel { kX, kY, kScale, kScaleX, kScaleY, kRotation, kOpacity, kChannelCount };
  std::array<float, kChannelCount> values{0, 0, 1, 1, 1, 0, 1};

  float operator[](Channel channel) const { return values[channel]; }
  Pose towards(const Pose& other, float share) const;
};

// The keys of one bone in one movement. Each channel runs between the keys that mention it.
struct Track {
  struct Key {
    float time, value;
    float (*ease)(float);  // on the way to this key
  };
  std::array<std::vector<Key>, Pose::kChannelCount> channels;

  Pose poseAt(float time) const;
};

struct Movement {
  struct Event {
    float time;
    std::string name;
  };
  std::string name;
  float duration = 1;
  bool loops = false;
  std::vector<Track> tracks;  // one for each bone
  std::vector<Event> events;  // in the order of time
};

struct BoneData {
  std::string name, parent, picture, particles;
  Point position;
  float scale = 1, rotation = 0;
  Colour tint;
  bool additive = false;
};

// The content of an animation file. It has at least one movement.
struct ArmatureData {
  // Null, with one log line, if the file is missing or corrupt.
  // A file is read once: a table makes the same armatures again for every hand.
  static std::shared_ptr<const ArmatureData> load(std::string_view nameOrFile);
  // Forgets what was read, with the pictures, when the stage starts again.
  static void forgetLoaded();

  std::string name;
  Size size;
  std::vector<BoneData> bones;  // from back to front
  std::vector<Movement> movements;
};

}  // namespace quorvel
