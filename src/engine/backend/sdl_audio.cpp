#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/audio/audio_device.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace quorvel {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 16;
constexpr int kEveryChannel = -1;
constexpr int kAnyFreeChannel = -1;
constexpr int kForever = -1;
// An effect that has not been started for this long gives its samples back, unless a channel still holds it; it is
// decoded again when it is next played. The cache is looked over at most this often.
constexpr double kIdleSoundSeconds = 30;
constexpr double kSoundSweepSeconds = 5;

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

// An effect that is never resumed would hold its channel for good, so it gives way once no channel is free.
int channelForNewEffect() {
  if (Mix_Playing(kEveryChannel) < kChannels) return kAnyFreeChannel;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_Paused(channel)) return channel;
  }
  return kAnyFreeChannel;
}

class MixerDevice final : public AudioDevice {
 public:
  MixerDevice() {
    Mix_AllocateChannels(kChannels);
    // The mixer marks a paused channel with the time of the pause, and a time of 0 reads as not paused: the first
    // millisecond of the clock goes by before anything can be paused.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
  }

  ~MixerDevice() override {
    stopMusic();
    stopEffects();
    sounds_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool playMusic(const std::string& path, bool loop) override {
    music_.reset(Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), 1));
    return music_ && Mix_PlayMusic(music_.get(), loop ? kForever : 0) == 0;
  }

  bool playEffect(unsigned id, const std::string& path, bool loop) override {
    const double now = theClock().steadySeconds();
    releaseIdleSounds(now);
    Cached& cached = sounds_[path];
    cached.lastPlayed = now;
    if (!cached.sound) cached.sound.reset(Mix_LoadWAV(path.c_str()));
    if (!cached.sound) return false;
    // When every channel is busy the effect goes unheard, which is no fault of its file.
    const int channel = Mix_PlayChannel(channelForNewEffect(), cached.sound.get(), loop ? kForever : 0);
    if (channel >= 0) effectOn_[static_cast<size_t>(channel)] = id;
    return true;
  }

  void stopMusic() override {
    Mix_HaltMusic();
    music_.reset();
  }

  void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
  void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

  void stopEffect(unsigned id) override {
    const auto channel = std::ranges::find(effectOn_, id);
    if (channel != effectOn_.end()) Mix_HaltChannel(static_cast<int>(channel - effectOn_.begin()));
  }

  void stopEffects() override { Mix_HaltChannel(kEveryChannel); }
  void setEffectsPaused(bool paused) override { paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel); }
  void setEffectVolume(float volume) override { Mix_Volume(kEveryChannel, mixerVolume(volume)); }

  std::size_t keptSounds() const override { return sounds_.size(); }

 private:
  struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* sound) const { Mix_FreeChunk(sound); }
  };
  using Sound = std::unique_ptr<Mix_Chunk, Free>;
  struct Cached {
    Sound sound;
    double lastPlayed = 0;
  };

  // A paused or looping effect counts as playing, however long ago it started.
  static bool isOnAChannel(const Mix_Chunk* sound) {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == sound) return true;
    }
    return false;
  }

  void releaseIdleSounds(double now) {
    if (now - lastSweep_ < kSoundSweepSeconds && now >= lastSweep_) return;
    lastSweep_ = now;
    std::erase_if(sounds_, [now](const auto& entry) {
      const Cached& cached = entry.second;
      return now - cached.lastPlayed >= kIdleSoundSeconds && !isOnAChannel(cached.sound.get());
    });
  }

  std::unique_ptr<Mix_Music, Free> music_;
  std::unordered_map<std::string, Cached> sounds_;
  double lastSweep_ = 0;
  std::array<unsigned, kChannels> effectOn_{};
};

}  // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
    return std::make_unique<MixerDevice>();
  }
  logWarning("There will be no sound: {}", SDL_GetError());
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace quorvel
