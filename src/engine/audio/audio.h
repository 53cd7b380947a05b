#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"

namespace quorvel {

// One music track and any number of effects. Without a device it is silent and otherwise behaves the same.
// Volumes run from 0 to 1. Engine thread only.
class Audio {
 public:
  struct Music {
    std::string file;  // empty when no track runs
    bool paused = false;
    float volume = 1;
  };

  // Stops everything and goes on with this device, which may be null.
  void reset(std::unique_ptr<AudioDevice> device = nullptr);

  void playMusic(std::string_view file, bool loop);
  void stopMusic();
  void pauseMusic() { setMusicPaused(true); }
  void resumeMusic() { setMusicPaused(false); }
  void setMusicVolume(float volume);

  // Gives an id that is never used again, or 0 when there is no such sound.
  unsigned playEffect(std::string_view file, bool loop = false);
  void stopEffect(unsigned id);
  void stopEffects();
  // Holds the effects that are playing now; later ones play as usual.
  void pauseEffects();
  void resumeEffects();
  void setEffectVolume(float volume);

  const Music& music() const { return music_; }
  std::vector<std::string> loopingEffects() const;

 private:
  void setMusicPaused(bool paused);

  std::unique_ptr<AudioDevice> device_;
  Music music_;
  std::map<unsigned, std::string> loops_;
  unsigned lastId_ = 0;
};

Audio& audio();

}  // namespace quorvel
