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

  const unsigned channels = Mix_AllocateChannels(-1);
  for (unsigned id = 1; id <= 2 * channels; ++id) {
    ASSERT_TRUE(device->playEffect(id, *click, /*loop=*/true));
    ASSERT_EQ(Mix_Playing(-1) - Mix_Paused(-1), 1) << "effect " << id << " is not heard";
    device->setEffectsPaused(true);
  }
}

TEST_F(AudioTest, AMissingOrCorruptSoundIsLoggedOnceAndStaysSilent) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  audio().reset(openAudioDevice());
  files::write(dataFolder + "cut.mp3", files::read("baseRes/sfx_lmv_click.mp3").value().substr(0, 40));
  files::addSearchPath(dataFolder);

  for (int time = 0; time < 2; ++time) {
    for (const char* file : {"cut.mp3", "absent.mp3"}) {
      EXPECT_EQ(audio().playEffect(file, true), 0u) << file;
      audio().playMusic(file, true);
      EXPECT_EQ(audio().music().file, "") << file;
    }
  }
  EXPECT_TRUE(audio().loopingEffects().empty());
  EXPECT_EQ(files::takeUnusable(), (std::vector<std::string>{"absent.mp3", "cut.mp3"}));
  EXPECT_EQ(std::ranges::count(log(), '\n'), 2) << log();
  audio().reset();
}

}  // namespace
}  // namespace quorvel
