/*
 * Runs one countdown behind two looks, a disc with white digits and an icon with green ones. Both
 * numbers are updated on each tick, so changing the look halfway still shows the right second.
 * start() replaces a running count, while setPos() changes place and look and leaves the timer
 * alone.
 */
#include "table/views/table/clock.h"

#include "app/util/music.h"
#include "engine/scene/shapes.h"
#include "engine/text/digit_strip.h"
#include "widgets/head.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

constexpr int kAudibleSeconds = 5;

}  // namespace

LMVClock::LMVClock() {
  icon_ = add(util::GetSpriteFromFile("icon/icon_clock.png"), {.anchor = anchor::kBottomLeft, .visible = false});
  setSize(icon_->size());
  greenNumber_ = icon_->add(DigitStrip::create("0", "num/num_green.png", {26, 32}, '0'),
                            {.at = icon_->centre(), .anchor = anchor::kCentre});

  disc_ = add(Clip::create(util::GetScale9Sprite(kDefaultHead, {84, 84}), 0.35f), {.scale = oriented(1.f, 0.95f)});
  disc_->add(util::GetScale9Sprite("bg/bg_black.png", {90, 90}, {33, 33, 33, 33}))->setOpacity(200);
  whiteNumber_ = disc_->add(DigitStrip::create("0", "num/num_white.png", {18, 27}, '0'),
                            {.anchor = anchor::kCentre, .scale = 1.4f});
  setVisible(false);
}

void LMVClock::start(int seconds, Point position, KKCLOCKTYPE type) {
  // The old timer has to go even if no new one follows: with 0 seconds the clock just shows 0.
  stopAllTimers();
  if (position != Point{}) setPosition(position);
  remaining_ = seconds;
  showLook(type);
  showRemaining();
  if (seconds >= 1) every("count", 1, [this](float) { onSecond(); });
}

void LMVClock::setPos(Point position) {
  setPosition(position);
  showLook(KKCLOCKTYPE::kTurn);
}

// A clock that is shown again without being started must not come back with the last turn's seconds.
void LMVClock::clear() {
  stopAllTimers();
  showLook(KKCLOCKTYPE::kHidden);
  // showLook() makes the clock visible whatever the type, so hiding it has to come after.
  setVisible(false);
}

void LMVClock::showLook(KKCLOCKTYPE type) {
  setVisible(true);
  disc_->setVisible(type == KKCLOCKTYPE::kTurn);
  icon_->setVisible(type != KKCLOCKTYPE::kTurn && type != KKCLOCKTYPE::kHidden);
}

void LMVClock::showRemaining() {
  whiteNumber_->setText(std::to_string(remaining_));
  greenNumber_->setText(std::to_string(remaining_));
}

void LMVClock::onSecond() {
  --remaining_;
  showRemaining();
  // The sound belongs to a tick and not to the start. A start at 7 sounds at 5, 4, 3, 2 and 1, and
  // the tick that reaches 1 stops the timer.
  if (remaining_ <= kAudibleSeconds) util::LMVMusicUtil::PlayEffectMusic("music/sfx_lmv_clock.wav");
  if (remaining_ <= 1) stopAllTimers();
}

}  // namespace quorvel
