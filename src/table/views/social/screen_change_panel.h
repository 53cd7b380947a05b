#pragma once

#include "app/util/modal_layer.h"

namespace quorvel {

// Points out, once, the button that turns the table upright.
class LMVSceenChangePanel : public util::LMVModalLayer {
 public:
  LMVSceenChangePanel();

 private:
  void onEnter() override;
  void onTouchEnded(const Touch& touch) override;

  NodePtr content_;
};

}  // namespace quorvel
