#include "widgets/slide_module.h"

#include <algorithm>

#include "app/util/node_factories.h"

namespace quorvel {
namespace {

constexpr int kStillFramesBeforeHiding = 5;

}  // namespace

std::shared_ptr<LMVSlideModule> LMVSlideModule::create(std::string_view track, std::string_view thumb, float height,
                                                       const std::shared_ptr<ScrollView>& view) {
  return std::make_shared<LMVSlideModule>(track, thumb, height, view);
}

LMVSlideModule::LMVSlideModule(std::string_view track, std::string_view thumb, float height,
                               const std::shared_ptr<ScrollView>& view)
    : view_(view), lastOffset_(view->offset()) {
  const auto rail = add(util::GetScale9Sprite(track, {}), {.anchor = anchor::kBottomLeft});
  setSize({std::max(rail->width(), 1.f), height});
  rail->setSize(size());
  setAnchor(anchor::kCentre);
  thumb_ = add(util::GetScale9Sprite(thumb, {}), {.visible = false});
  setUpdating(true);
}

void LMVSlideModule::setSlideView(float distance, float unit, float fullLength, float minLength) {
  enabled_ = distance >= 0;
  thumbLength_ = enabled_ ? std::max(fullLength / (1 + distance / unit), minLength) : 0;
  setSlideValue(1);
}

void LMVSlideModule::setSlideValue(float position, float overshoot) {
  // Anchoring the thumb as far up itself as it is up the track keeps it inside the track at any length.
  thumb_->setAnchor({0.5f, position});
  thumb_->setPosition(size().at(0.5f, position));
  thumb_->setSize({thumb_->width(), std::max(thumbLength_ - overshoot, thumbLength_ / 6)});
}

void LMVSlideModule::setBlockVisable(bool shown) {
  if (shown == thumbShown_) return;
  thumbShown_ = shown;
  thumb_->stopAllActions();
  if (shown) {
    thumb_->setOpacity(0);
    thumb_->setVisible(true);
  }
  thumb_->run(shown ? fadeIn(0.1f) : sequence(fadeOut(0.2f), hide()));
}

void LMVSlideModule::update(float /*seconds*/) {
  const auto view = view_.lock();
  if (!view || !enabled_) return;
  watchMovement(*view);

  const float top = std::min(view->minOffset().y, 0.f);
  const float within = std::clamp(view->offset().y, top, 0.f);
  setSlideValue(top < 0 ? within / top : 1, std::abs(view->offset().y - within));
}

void LMVSlideModule::watchMovement(const ScrollView& view) {
  if (view.isDragging() || view.offset() != lastOffset_) {
    lastOffset_ = view.offset();
    stillFrames_ = 0;
    setBlockVisable(true);
  } else if (++stillFrames_ > kStillFramesBeforeHiding) {
    stillFrames_ = 0;
    setBlockVisable(false);
  }
}

}  // namespace quorvel
