#pragma once

namespace quorvel {

// The layers of the one scene, from back to front. 12 and 14 exist and stay empty.
enum class LAYER : int {
  kPage = 1,
  kCards = 2,
  kAboveCards = 3,
  kTopBar = 4,
  kNotice = 5,
  kEffects = 6,
  kMenu = 7,
  kControllerDialog = 8,
  kDialog = 9,
  kResult = 10,
  kOverlay = 11,
  kScreenshot = 13,
  kNightMode = 15,
};

inline constexpr int kLayerCount = 15;

}  // namespace quorvel
