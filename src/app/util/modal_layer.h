#pragma once

#include "engine/scene/node.h"

namespace quorvel::util {

// An invisible layer, without a size at first, that keeps every touch from whatever lies below it.
class LMVBaseLayerUtil : public Layer {
 public:
  static void create() = delete;  // would make a plain layer
  LMVBaseLayerUtil();

 protected:
  // False lets the touch through.
  virtual bool onTouchBegan(const Touch&) { return true; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
};

// The same, dimming the whole window. The colour's alpha becomes the layer's opacity.
class LMVModalLayer : public LMVBaseLayerUtil {
 public:
  static constexpr Colour kDim = kBlack.withAlpha(122);

  explicit LMVModalLayer(Colour colour = kDim);
  void initWithColor(Colour colour);
  void initWithColor(Colour colour, Size size);

 protected:
  void draw(Canvas& canvas, const Paint& paint) override;
};

}  // namespace quorvel::util
