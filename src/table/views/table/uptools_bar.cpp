/*
 * Shows the time and the battery level on a small strip. Both parts refresh when built, so they
 * have content before they enter the scene, and then once every 60 seconds from a timer started on
 * entering.
 */
#include "table/views/table/uptools_bar.h"

#include "app/platform/platform_function.h"
#include "engine/base/clock.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

constexpr float kRefreshSeconds = 60;
constexpr int kBars = 4;

}  // namespace

LMVCurrentTime::LMVCurrentTime(float fontSize) : time_(add(util::GetZyLabel(fontSize, ""))) { refresh(); }

void LMVCurrentTime::onEnter() {
  every("refresh", kRefreshSeconds, [this](float) { refresh(); });
}

void LMVCurrentTime::refresh() {
  const std::tm now = theClock().localTime();
  time_->setText(fmt::format("{:02}:{:02}", now.tm_hour, now.tm_min));
}

LMVBattery::LMVBattery() : case_(add(util::GetSpriteFromFile("bg/bg_battery_back.png"))) {
  for (int bar = 0; bar < kBars; ++bar) {
    // The tag is the bar's rank, which refresh() compares with the level. The bars start at 9,
    // 17.5, 26 and 34.5.
    case_->add(sprite("bg/bg_battery_item.png"),
               {.at = {9 + 8.5 * bar, case_->height() / 2}, .anchor = anchor::kLeft, .tag = bar});
  }
  refresh();
}

void LMVBattery::onEnter() {
  every("refresh", kRefreshSeconds, [this](float) { refresh(); });
}

void LMVBattery::refresh() {
  const float level = PlatformFunction::getBatteryLevel();
  // A negative level leaves the bars as they were.
  if (level < 0) return;
  // A level of 0.3 gives 1.2, which shows bars 0 and 1. Every child of the case is treated as a
  // bar, so nothing else should be added to it.
  for (const NodePtr& bar : case_->children()) bar->setVisible(level * kBars >= static_cast<float>(bar->tag()));
}

LMVUptoolsBar::LMVUptoolsBar() {
  add(util::GetScale9Sprite("bg/bg_game_time.png", {176, 46}, {25, 0, 2, 46}), {.at = {-27, -12}});
  add(std::make_shared<LMVBattery>(), {.at = {-70, -12}});
  add(LMVCurrentTime::create(28), {.at = {-5, -12}});
}

}  // namespace quorvel
