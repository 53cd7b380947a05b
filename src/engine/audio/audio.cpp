/*
 * Keeps its own record of the music and the looping effects, and passes requests on to the device
 * if there is one. Files are looked up even without a device, so a missing one is reported either
 * way.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/base/files.h"

namespace quorvel {
namespace {

// The comparison is false for NaN, which therefore gives 0.
float clampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0; }

}  // namespace

void Audio::reset(std::unique_ptr<AudioDevice> device) {
  device_ = std::move(device);
  // lastId_ is left alone, so that numbering goes on across a reset.
  music_ = {};
  loops_.clear();
}

void Audio::playMusic(std::string_view file, bool loop) {
  stopMusic();
  const auto path = files::find(file);
  if (!path || (device_ && !device_->playMusic(*path, loop))) return files::reportUnusable("music", file);
  // Set last: after a failure the record stays empty, as stopMusic left it.
  music_.file = file;
}

void Audio::stopMusic() {
  // Drops the file and the pause but keeps the volume for the next track.
  music_ = {.volume = music_.volume};
  if (device_) device_->stopMusic();
}

void Audio::setMusicPaused(bool paused) {
  music_.paused = paused;
  if (device_) device_->setMusicPaused(paused);
}

void Audio::setMusicVolume(float volume) {
  music_.volume = clampVolume(volume);
  if (device_) device_->setMusicVolume(music_.volume);
}

unsigned Audio::playEffect(std::string_view file, bool loop) {
  // Counted before the checks, so a failed call uses up a number too.
  const unsigned id = ++lastId_;
  const auto path = files::find(file);
  if (!path || (device_ && !device_->playEffect(id, *path, loop))) {
    files::reportUnusable("sound", file);
    return 0;
  }
  // One-off effects are not recorded, as nothing here learns when they end.
  if (loop) loops_.emplace(id, file);
  return id;
}

void Audio::stopEffect(unsigned id) {
  loops_.erase(id);
  if (device_) device_->stopEffect(id);
}

void Audio::stopEffects() {
  loops_.clear();
  if (device_) device_->stopEffects();
}

void Audio::pauseEffects() {
  if (device_) device_->setEffectsPaused(true);
}

void Audio::resumeEffects() {
  if (device_) device_->setEffectsPaused(false);
}

void Audio::setEffectVolume(float volume) {
  if (device_) device_->setEffectVolume(clampVolume(volume));
}

std::vector<std::string> Audio::loopingEffects() const {
  std::vector<std::string> files;
  for (const auto& [id, file] : loops_) files.push_back(file);
  return files;
}

Audio& audio() {
  static Audio instance;
  return instance;
}

}  // namespace quorvel
