#pragma once

#include "app/util/modal_layer.h"

namespace quorvel {

// Takes the touches that begin inside it, while it is visible. It draws nothing.
class LMVShieldLayer : public util::LMVBaseLayerUtil {
 public:
  static std::shared_ptr<LMVShieldLayer> create(Size size) { return std::make_shared<LMVShieldLayer>(size); }
  explicit LMVShieldLayer(Size size) { setSize(size); }

 private:
  bool onTouchBegan(const Touch& touch) override { return isVisible() && contains(touch.position); }
};

}  // namespace quorvel
