#pragma once

#include <string>
#include <string_view>

namespace quorvel {

inline constexpr const char* kBackgroundMusic = "music/sfx_lmv_back.mp3";

namespace util {

// The one owner of sound: the player's switches and volumes, the table's music and the short effects.
class LMVMusicUtil {
 public:
  // The stored switches.
  static constexpr const char* kMusicKey = "kMusicKey";
  static constexpr const char* kEffectKey = "kEffectKey";
  static constexpr const char* kSilentModeKey = "kSilentModeKey";

  static void initialize();
  static void SaveSettings();

  // Music is audible only at a table; elsewhere the track runs at volume 0.
  static void PlayBackgroundMusic(const std::string& file, bool loop, bool onGameScene);
  static void PlayNoVolumeBackgroundMusic();
  static void StopBackgroundMusic();
  static void PauseBackgroundMusic();
  static void ResumeBackgroundMusic();

  // Both give the effect's number, or 0 when effects are off or muted. A missing file is silence, not an error.
  static unsigned PlayEffectMusic(std::string_view file);
  static unsigned PlayLoopingEffect(std::string_view file);
  static void StopEffect(unsigned id);
  static void StopAllEffect();
  static void ResumeEffect();

  static void SetMusicVolume(float volume);
  static void SetEffectVolume(float volume);

  static bool is_background_music_on() { return is_bg_music_on_; }
  static void set_is_background_music_on(bool on);
  static bool is_effect_music_on() { return is_effect_music_on_; }
  static void set_is_effect_music_on(bool on) { is_effect_music_on_ = on; }
  static bool is_Silent_Mode() { return isSilentMode; }
  // Turning it on switches music and effects off; turning it off leaves them so.
  static void set_Silent_Mode(bool on);

 private:
  static bool effectsAudible() { return is_effect_music_on_ && !isSilentMode; }

  static constexpr float kTableVolume = 0.6f;

  static inline bool is_bg_music_on_ = true;
  static inline bool is_effect_music_on_ = true;
  static inline bool isSilentMode = false;
  static inline float music_volume = kTableVolume;
  static inline float effect_volume = 1.0f;
  static inline bool is_play_bg = false;        // the track is meant to be audible
  static inline bool is_on_play_scene = false;  // the track belongs to a table
  static std::string bg_music_name_;
};

}  // namespace util
}  // namespace quorvel
