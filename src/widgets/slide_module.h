#pragma once

#include "engine/controls/scroll_view.h"

namespace quorvel {

// The indicator beside a vertical scroll view, anchored at its centre. Its thumb shows only while the content moves.
class LMVSlideModule : public Node {
 public:
  // The track's picture may be empty.
  static std::shared_ptr<LMVSlideModule> create(std::string_view track, std::string_view thumb, float height,
                                                const std::shared_ptr<ScrollView>& view);
  LMVSlideModule(std::string_view track, std::string_view thumb, float height, const std::shared_ptr<ScrollView>& view);

  // The thumb has its full length when there is no distance to scroll, and half of it at one unit. A negative distance
  // turns the indicator off.
  void setSlideView(float distance, float unit, float fullLength, float minLength);
  // 0 is the bottom and 1 the top. Content that is pulled past an end squashes the thumb.
  void setSlideValue(float position, float overshoot = 0);
  void setBlockVisable(bool shown);
  const Node& thumb() const { return *thumb_; }

 private:
  void update(float seconds) override;
  void watchMovement(const ScrollView& view);

  std::weak_ptr<ScrollView> view_;
  NodePtr thumb_;
  float thumbLength_ = 0;
  Point lastOffset_;
  int stillFrames_ = 0;
  bool enabled_ = true, thumbShown_ = false;
};

}  // namespace quorvel
