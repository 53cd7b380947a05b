/*
 * Loops an idle animation and breaks into a wave when a random countdown runs out or the figure is
 * touched. The skeleton's movement events lead to onLoopComplete(), which picks what plays next,
 * and waving_ tells which animation is running.
 */
#include "widgets/mascot.h"

#include "app/util/random.h"
#include "engine/animation/armature.h"

namespace quorvel {
namespace {

using util::LMVRandomUtil;

constexpr Point kStand{-230, 320};
constexpr Size kTouchArea{377, 599};

}  // namespace

std::shared_ptr<LMVSkeletonGirl> LMVSkeletonGirl::create() { return std::make_shared<LMVSkeletonGirl>(); }

LMVSkeletonGirl::LMVSkeletonGirl() : loopsUntilWave_(LMVRandomUtil::RandomNumber(1, 5)) {
  skeleton_ = add(Armature::create("skeletonAction/mascot/mascot.json"), {.at = kStand});
  // Without a skeleton neither callback is set up, so idle() and wave() can use it unchecked.
  if (!skeleton_) return;
  skeleton_->setBlendTime(0.3f);
  skeleton_->onMovementEvent([this](Armature::MovementEvent, const std::string&) { onLoopComplete(); });
  idle();

  const NodePtr area = add(Node::create(kTouchArea), {.at = kStand, .anchor = anchor::kCentre});
  listenToTouches({.began = [this, area](const Touch& touch) {
    if (!waving_ && area->contains(touch.position)) wave();
    // The touch is not claimed, even when it starts a wave.
    return false;
  }});
}

void LMVSkeletonGirl::idle() {
  waving_ = false;
  skeleton_->play("idle1", Armature::Repeat::kLoop);
}

void LMVSkeletonGirl::wave() {
  waving_ = true;
  skeleton_->play("wave", Armature::Repeat::kOnce);
}

void LMVSkeletonGirl::onLoopComplete() {
  // The end of a wave counts too: from 3, it leaves 2 and returns to idle, and two idle loops
  // later she waves again.
  if (--loopsUntilWave_ == 0) {
    loopsUntilWave_ = LMVRandomUtil::RandomNumber(3, 10);
    wave();
  } else if (waving_) {
    idle();
  }
}

}  // namespace quorvel
