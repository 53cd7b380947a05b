#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace quorvel {

// What makes the noise. Paths are full paths; sounds are decoded by their content.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Both are false when the file cannot be decoded.
  virtual bool playMusic(const std::string& path, bool loop) = 0;
  virtual bool playEffect(unsigned id, const std::string& path, bool loop) = 0;

  virtual void stopMusic() = 0;
  virtual void setMusicPaused(bool paused) = 0;
  virtual void setMusicVolume(float volume) = 0;

  virtual void stopEffect(unsigned id) = 0;
  virtual void stopEffects() = 0;
  virtual void setEffectsPaused(bool paused) = 0;
  virtual void setEffectVolume(float volume) = 0;

  // How many decoded effects it keeps for playing again.
  virtual std::size_t keptSounds() const = 0;
};

// The machine's sound output; null, with a log line, when it has none.
std::unique_ptr<AudioDevice> openAudioDevice();

}  // namespace quorvel
