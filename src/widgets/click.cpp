/*
 * Runs one button press in a fixed order: the click sound, then the analytics report if there is
 * one, then the action.
 */
#include "widgets/click.h"

#include <cmath>
#include <optional>

#include "app/platform/platform_function.h"
#include "app/util/music.h"
#include "engine/base/clock.h"

namespace quorvel {

void playClickSound() {
  constexpr double kSameClickSeconds = 0.015;
  static std::optional<double> lastPlayed;
  // A skipped call leaves lastPlayed alone, so the 15 ms count from the last sound that played:
  // calls at 0, 10 and 20 ms play at 0 and 20.
  if (lastPlayed && std::abs(theClock().steadySeconds() - *lastPlayed) < kSameClickSeconds) return;
  util::LMVMusicUtil::PlayEffectMusic("baseRes/sfx_lmv_click.mp3");
  lastPlayed = theClock().steadySeconds();
}

void reportClick(const std::string& report) { PlatformFunction::doReportClickEvent(report); }

Click Click::silent(std::function<void()> action) {
  Click click({}, std::move(action));
  click.sounds_ = false;
  return click;
}

void Click::operator()() const {
  if (sounds_) playClickSound();
  if (!report_.empty()) reportClick(report_);
  if (action_) action_();
}

}  // namespace quorvel
