/*
 * Checks how the audio device shares its channels, how long it keeps samples, and how audio()
 * treats unusable files. The first two tests drive a device directly, while the last hands it to
 * audio(). Each picks SDL's dummy driver before opening the device, since SDL reads that variable
 * when audio starts.
 */
#include <SDL2/SDL_mixer.h>

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/base/files.h"
#include "support/stage_test.h"

namespace quorvel {
namespace {

using AudioTest = StageTest;

// The hall pauses whatever is sounding each time that it is entered, and resumes none of it.
TEST_F(AudioTest, EffectsThatStayPausedLeaveRoomForNewOnes) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto device = openAudioDevice();
  const auto click = files::find("baseRes/sfx_lmv_click.mp3");
  ASSERT_TRUE(device && click);

  // With -1, SDL_mixer only reports the channel count. Twice as many effects follow, so with 8
  // channels the ninth needs one that a paused loop holds.
  const unsigned channels = Mix_AllocateChannels(-1);
  for (unsigned id = 1; id <= 2 * channels; ++id) {
    ASSERT_TRUE(device->playEffect(id, *click, /*loop=*/true));
    // Mix_Playing counts paused channels too, so the difference is what is heard.
    ASSERT_EQ(Mix_Playing(-1) - Mix_Paused(-1), 1) << "effect " << id << " is not heard";
    device->setEffectsPaused(true);
  }
}

// What a screen played once is not kept for good; what still sounds, or sounded lately, is.
TEST_F(AudioTest, AnEffectThatHasNotPlayedForAWhileGivesItsSamplesBack) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto device = openAudioDevice();
  ASSERT_TRUE(device);
  std::vector<std::string> effects;
  for (const char* name : {"loop.mp3", "back.mp3", "card.mp3", "light.mp3"}) {
    effects.push_back(dataFolder + name);
    files::write(effects.back(), files::read("baseRes/sfx_lmv_click.mp3").value());
  }
  ASSERT_TRUE(device->playEffect(1, effects[0], /*loop=*/true));
  ASSERT_TRUE(device->playEffect(2, effects[1], /*loop=*/false));
  device->stopEffect(2);
  EXPECT_EQ(device->keptSounds(), 2u);

  clock->advance(20);
  ASSERT_TRUE(device->playEffect(3, effects[2], /*loop=*/false));
  device->stopEffect(3);
  clock->advance(20);
  // At 40 s, effects[1] has been silent for 40 s and goes, while effects[2], silent for 20 s,
  // stays.
  ASSERT_TRUE(device->playEffect(4, effects[3], /*loop=*/false));
  EXPECT_EQ(device->keptSounds(), 3u) << "the loop that still sounds, the one of 20 s ago and the new one";

  device->stopEffects();
  clock->advance(60);
  ASSERT_TRUE(device->playEffect(5, effects[1], /*loop=*/false));
  EXPECT_EQ(device->keptSounds(), 1u);
}

TEST_F(AudioTest, AMissingOrCorruptSoundIsLoggedOnceAndStaysSilent) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  audio().reset(openAudioDevice());
  files::write(dataFolder + "cut.mp3", files::read("baseRes/sfx_lmv_click.mp3").value().substr(0, 40));
  files::addSearchPath(dataFolder);

  // Two rounds of two files, each tried as effect and as music, make eight failures but only two
  // log lines.
  for (int time = 0; time < 2; ++time) {
    for (const char* file : {"cut.mp3", "absent.mp3"}) {
      EXPECT_EQ(audio().playEffect(file, true), 0u) << file;
      audio().playMusic(file, true);
      EXPECT_EQ(audio().music().file, "") << file;
    }
  }
  EXPECT_TRUE(audio().loopingEffects().empty());
  // The names come in alphabetical order, although cut.mp3 was tried first.
  EXPECT_EQ(files::takeUnusable(), (std::vector<std::string>{"absent.mp3", "cut.mp3"}));
  EXPECT_EQ(std::ranges::count(log(), '\n'), 2) << log();
  audio().reset();
}

}  // namespace
}  // namespace quorvel
