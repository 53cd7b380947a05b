/*
 * Spaces reward items and award plates evenly for a given count, returning widths and centres
 * measured from the left edge.
 */
#include "minigames/bingo/dizir_layout.h"

#include <algorithm>

namespace quorvel::dizir {

RewardStrip rewardStrip(int count) {
  constexpr float kStrip = 560, kItem = 110, kLeastGap = 20;
  const float items = kItem * static_cast<float>(count);
  RewardStrip strip;
  // Three items fill 330, leaving gaps of 57.5 and a width of 560; five would get 1.7, so 20
  // applies and the width grows to 670.
  strip.gap = items < kStrip ? std::max(kLeastGap, (kStrip - items) / static_cast<float>(count + 1)) : kLeastGap;
  strip.width = items + strip.gap * static_cast<float>(count + 1);
  for (int i = 0; i < count; ++i)
    strip.centres.push_back(strip.gap + kItem / 2 + static_cast<float>(i) * (strip.gap + kItem));
  return strip;
}

AwardRow awardRow(int count) {
  constexpr float kPlate = 150, kGap = 30;
  AwardRow row;
  // The max keeps zero awards at width 0 instead of -30.
  row.width = std::max(0, count - 1) * kGap + kPlate * static_cast<float>(count);
  for (int i = 0; i < count; ++i) row.centres.push_back(kPlate / 2 + (kPlate + kGap) * static_cast<float>(i));
  return row;
}

}  // namespace quorvel::dizir
