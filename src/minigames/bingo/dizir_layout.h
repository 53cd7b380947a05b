#pragma once

#include <vector>

#include "engine/base/geometry.h"

// Where the bingo board puts its pieces, in the frame of the board's root at the middle of the screen.
namespace quorvel::dizir {

inline constexpr float kCellWidth = 102, kCellGap = 20, kCellPitch = kCellWidth + kCellGap;
inline constexpr float kFirstRowY = 180, kRowPitch = 100;
inline constexpr float kBoxPitch = 180, kBoxY = -155;
inline constexpr int kShownMultiples = 3;

// Cell k of a row of n, the row centred.
constexpr float cellX(int k, int n) {
  return kCellWidth / 2 - (kCellWidth * n + kCellGap * (n - 1)) / 2 + kCellPitch * k;
}
// The segment between cells k and k + 1.
constexpr float segmentX(int k, int n) { return cellX(k, n) + kCellPitch / 2; }
constexpr float rowY(int row) { return kFirstRowY - kRowPitch * row; }
constexpr float boxX(int k, int boxes) { return -kBoxPitch / 2 * (boxes - 1) + kBoxPitch * k; }
constexpr Point boxAt(int k, int boxes) { return {boxX(k, boxes), kBoxY}; }
constexpr Point multipleAt(int i) { return {420, 180 - 100.f * i}; }
constexpr float typeX(int k) { return 165.f * k - 280; }

// The sparkle of a completed line starts on the line, counted 1, 2, 3 from the top, and flies to just above box N.
constexpr Point flightStart(int line) { return {0, 280 - 100.f * line}; }
constexpr Point flightTarget(int lines, int boxes) { return {boxX(lines - 1, boxes), -140}; }

// The rewards of a box, in a strip 560 wide that scrolls when they do not fit.
struct RewardStrip {
  float gap = 0, width = 0;
  std::vector<float> centres;
};
RewardStrip rewardStrip(int count);

// What a light or a box paid, in a row: its width and the middles of the awards.
struct AwardRow {
  float width = 0;
  std::vector<float> centres;
};
AwardRow awardRow(int count);

}  // namespace quorvel::dizir
