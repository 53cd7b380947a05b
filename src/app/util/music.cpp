/*
 * Keeps the player's sound settings and applies them to the audio engine. initialize() must run
 * before the stored settings count, and SaveSettings() writes the current ones back. Music is
 * silenced mostly by volume while the track runs on; two flags remember whether it is meant to be
 * heard and whether it belongs to a table, and pausing, resuming and switching depend on them.
 */
#include "app/util/music.h"

#include "app/platform/platform_function.h"
#include "app/util/reader_writer.h"
#include "engine/audio/audio.h"
#include "engine/base/files.h"

namespace quorvel::util {
namespace {

constexpr const char* kMusicVolumeKey = "kMusicVolumeKey";
constexpr const char* kEffectVolumeKey = "kEffectVolumeKey";

// The spoken calls are optional resources.
bool isAbsentVoice(std::string_view file) {
  return (file.starts_with("music/boysound/") || file.starts_with("music/girlsound/")) && !files::exists(file);
}

}  // namespace

std::string LMVMusicUtil::bg_music_name_;

void LMVMusicUtil::initialize() {
  // No track has been started yet, so PauseBackgroundMusic does nothing until one plays at a
  // table.
  is_play_bg = is_on_play_scene = false;
  is_bg_music_on_ = LMVReaderWriter::LoadBooleanFromXML(kMusicKey, true);
  is_effect_music_on_ = LMVReaderWriter::LoadBooleanFromXML(kEffectKey, true);
  isSilentMode = LMVReaderWriter::LoadBooleanFromXML(kSilentModeKey, false);
  SetMusicVolume(LMVReaderWriter::LoadFloatFromXML(kMusicVolumeKey, kTableVolume));
  SetEffectVolume(LMVReaderWriter::LoadFloatFromXML(kEffectVolumeKey, 1.0f));
}

void LMVMusicUtil::SaveSettings() {
  LMVReaderWriter::SaveBooleanToXML(kMusicKey, is_bg_music_on_);
  LMVReaderWriter::SaveBooleanToXML(kEffectKey, is_effect_music_on_);
  LMVReaderWriter::SaveBooleanToXML(kSilentModeKey, isSilentMode);
  LMVReaderWriter::SaveFloatFromXML(kMusicVolumeKey, music_volume);
  LMVReaderWriter::SaveFloatFromXML(kEffectVolumeKey, effect_volume);
  LMVReaderWriter::Flush();
}

void LMVMusicUtil::PlayBackgroundMusic(const std::string& file, bool loop, bool onGameScene) {
  bg_music_name_ = file;
  is_on_play_scene = onGameScene;
  if (is_bg_music_on_) is_play_bg = onGameScene;
  if (is_bg_music_on_ && onGameScene) {
    SetMusicVolume(kTableVolume);
  } else {
    // Goes straight to the engine, so that music_volume, which SaveSettings stores, is not
    // overwritten by 0.
    audio().setMusicVolume(0);
  }
  audio().playMusic(file, loop);
  if (isSilentMode) PauseBackgroundMusic();
}

void LMVMusicUtil::PlayNoVolumeBackgroundMusic() {
  audio().pauseMusic();
  audio().pauseEffects();
  PlayBackgroundMusic(kBackgroundMusic, true, false);
}

void LMVMusicUtil::StopBackgroundMusic() {
  is_play_bg = is_on_play_scene = false;
  audio().stopMusic();
}

void LMVMusicUtil::PauseBackgroundMusic() {
  if (is_play_bg) audio().pauseMusic();
}

void LMVMusicUtil::ResumeBackgroundMusic() {
  // Resumes a track that was audible; in other cases the standard track starts afresh at volume 0.
  if (is_bg_music_on_ && is_play_bg && !isSilentMode) {
    audio().resumeMusic();
  } else if (files::exists(kBackgroundMusic)) {  // not so until the loading screen has unpacked the resources
    PlayNoVolumeBackgroundMusic();
  }
}

unsigned LMVMusicUtil::PlayEffectMusic(std::string_view file) {
  // Testing the switches first spares the file lookup when effects are off.
  return effectsAudible() && !isAbsentVoice(file) ? audio().playEffect(file) : 0;
}

unsigned LMVMusicUtil::PlayLoopingEffect(std::string_view file) {
  return effectsAudible() ? audio().playEffect(file, true) : 0;
}

void LMVMusicUtil::StopEffect(unsigned id) { audio().stopEffect(id); }

void LMVMusicUtil::StopAllEffect() { audio().stopEffects(); }

void LMVMusicUtil::ResumeEffect() {
  if (effectsAudible()) audio().resumeEffects();
}

void LMVMusicUtil::SetMusicVolume(float volume) {
  music_volume = volume;
  // The engine may get 0 here, but the wanted volume is remembered above and is the one saved.
  audio().setMusicVolume(PlatformFunction::isMusicActive() ? 0 : volume);
}

void LMVMusicUtil::SetEffectVolume(float volume) {
  effect_volume = volume;
  audio().setEffectVolume(volume);
}

void LMVMusicUtil::set_is_background_music_on(bool on) {
  // Without this, setting "on" twice at a table would restart the track.
  if (on == is_bg_music_on_) return;
  is_bg_music_on_ = is_play_bg = on;
  if (!on) {
    // The track keeps running unheard, and its name stays in bg_music_name_ for switching on
    // again.
    audio().setMusicVolume(0);
  } else if (is_on_play_scene) {
    audio().stopMusic();
    // The argument is the very string that PlayBackgroundMusic assigns to; std::string allows such
    // self-assignment.
    PlayBackgroundMusic(bg_music_name_, true, true);
  }
}

void LMVMusicUtil::set_Silent_Mode(bool on) {
  isSilentMode = on;
  if (!on) return;
  // Uses the setter so that a running track is silenced at once; the effects flag is merely read
  // before the next effect.
  set_is_background_music_on(false);
  is_effect_music_on_ = false;
}

}  // namespace quorvel::util
