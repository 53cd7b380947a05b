#pragma once

#include "widgets/view.h"

namespace quorvel {

// Darkens the whole screen while night mode is on. It takes no touches.
class LMVNightModeLayer : public Listening<Node> {
 public:
  static constexpr const char* kName = "pNightLayer";
  static constexpr const char* kSettingKey = "kNightModeKey";

  static std::shared_ptr<LMVNightModeLayer> create();
  LMVNightModeLayer();

 private:
  void onEnter() override;
  void fade(bool night);

  NodePtr overlay_;
};

}  // namespace quorvel
