/*
 * Turns animation files into shared, read-only armatures and works out the pose of a bone at a
 * given time. A load finds the file through the index, reads its JSON and keeps the result in a
 * map, from which later loads are served. Bones are read before movements, as each movement gets
 * one track for each bone, in the same order. Keys are sorted by time on reading, and the sampling
 * relies on that. The map and the index are globals without a lock.
 */
#include "engine/animation/armature_data.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/animation/effect_file.h"
#include "engine/base/files.h"

namespace quorvel {
namespace {

constexpr const char* kIndexFile = "config/armatures.json";

// What was read: one that is missing or corrupt is looked for again, as a download may bring it.
std::map<std::string, std::shared_ptr<const ArmatureData>, std::less<>> loaded;
// Holds nothing until the first load and after forgetLoaded. A failed read leaves it so, and the
// next load that misses the map tries again.
EffectValue index;
// A movement without a duration reads as 0 and gets this instead, so that none is empty.
constexpr float kShortestMovement = 0.01f;
constexpr std::array<const char*, Pose::kChannelCount> kChannelNames{"x",      "y",      "scale",  "scaleX",
                                                                     "scaleY", "rotate", "opacity"};

auto easingNamed(const std::string& name) -> float (*)(float) {
  if (name == "in") return [](float t) { return t * t; };
  if (name == "out") return [](float t) { return t * (2 - t); };
  if (name == "inOut") return [](float t) { return t * t * (3 - 2 * t); };
  // Overshoots, then settles: at t = 0.5 it gives 1 + 0.25 * (2.7 * -0.5 + 1.7) = 1.0875, while 0
  // and 1 stay 0 and 1.
  if (name == "back") return [](float t) { return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f); };
  return [](float t) { return t; };
}

Track readTrack(const EffectValue& keys) {
  Track track;
  for (std::size_t channel = 0; channel < kChannelNames.size(); ++channel) {
    for (const EffectValue& key : keys.elements()) {
      const EffectValue value = key[kChannelNames[channel]];
      // A key that leaves a channel out adds nothing to it, so that channel's curve runs straight
      // past.
      if (!value.isNumber()) continue;
      track.channels[channel].push_back({key["t"].number(), value.number(), easingNamed(key["ease"].text())});
    }
    // Stable, so that of two keys at the same time the later in the file holds from then on, which
    // makes a jump.
    std::ranges::stable_sort(track.channels[channel], {}, &Track::Key::time);
  }
  return track;
}

Movement readMovement(const EffectValue& source, const std::vector<BoneData>& bones) {
  Movement movement{source["name"].text(), std::max(source["duration"].number(), kShortestMovement),
                    source["loop"].flag()};
  // A bone without keys still gets an empty track: tracks[i] must belong to bones[i].
  for (const BoneData& bone : bones) movement.tracks.push_back(readTrack(source["tracks"][bone.name]));
  for (const EffectValue& event : source["events"].elements()) {
    movement.events.push_back({std::min(event["t"].number(), movement.duration), event["name"].text()});
  }
  std::ranges::stable_sort(movement.events, {}, &Movement::Event::time);
  return movement;
}

BoneData readBone(const EffectValue& source) {
  return {.name = source["name"].text(),
          .parent = source["parent"].text(),
          .picture = source["picture"].text(),
          .particles = source["particles"].text(),
          .position = source["at"].pair(),
          .scale = source["scale"].number(1),
          .rotation = source["rotate"].number(),
          .tint = source["tint"].colour(),
          .additive = source["additive"].flag()};
}

// Needs at least one key. Before the first key and after the last the value holds. Between a key
// at 1 with value 0 and one at 3 with value 10, time 2.5 gives a share of 0.75, so 7.5 if the
// easing is linear. The divisor is above zero, as next lies after time and last does not.
float valueAt(const std::vector<Track::Key>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Track::Key::time);
  if (next == keys.begin()) return next->value;
  const Track::Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return std::lerp(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
}

}  // namespace

Pose Pose::towards(const Pose& other, float share) const {
  Pose mixed;
  for (std::size_t i = 0; i < values.size(); ++i) mixed.values[i] = std::lerp(values[i], other.values[i], share);
  return mixed;
}

Pose Track::poseAt(float time) const {
  Pose pose;
  for (std::size_t i = 0; i < channels.size(); ++i) {
    // A channel without keys keeps the pose's default, which is 1 for scales and opacity and 0 for
    // the rest.
    if (!channels[i].empty()) pose.values[i] = valueAt(channels[i], time);
  }
  return pose;
}

// The files are a kilobyte or two, so they are read when they are wanted and not cached.
std::shared_ptr<const ArmatureData> ArmatureData::load(std::string_view nameOrFile) {
  if (const auto known = loaded.find(nameOrFile); known != loaded.end()) return known->second;
  if (index.isNothing()) index = EffectValue::read(kIndexFile);
  const std::string indexed = index[std::string(nameOrFile)].text();
  // A name that the index does not list reads as empty text and is then taken as the file itself.
  const EffectValue source = EffectValue::read(indexed.empty() ? nameOrFile : indexed);
  auto data = std::make_shared<ArmatureData>();
  data->name = source["name"].text();
  data->size = {source["size"].pair().x, source["size"].pair().y};
  for (const EffectValue& bone : source["bones"].elements()) data->bones.push_back(readBone(bone));
  for (const EffectValue& movement : source["movements"].elements()) {
    data->movements.push_back(readMovement(movement, data->bones));
  }
  // An unreadable file has no movements either, so this one test covers both cases.
  if (!data->movements.empty()) return loaded.try_emplace(std::string(nameOrFile), std::move(data)).first->second;
  files::reportUnusable("animation", nameOrFile);
  return nullptr;
}

void ArmatureData::forgetLoaded() {
  // Armatures that callers still hold live on, since they share ownership.
  loaded.clear();
  index = {};
}

}  // namespace quorvel
