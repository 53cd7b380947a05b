#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/draw/canvas.h"

namespace quorvel {

// Boxes outside which the two frames come out the same: none if they do everywhere. Changes that overlap or lie close
// share a box, and there are never more than `kMostDamageBoxes`, so that each can be drawn on its own.
std::vector<Rect> damageBetween(const Canvas& before, const Canvas& after);
inline constexpr std::size_t kMostDamageBoxes = 6;
// What each triangle that differs touches, before they are joined into boxes.
std::vector<Rect> changesBetween(const Canvas& before, const Canvas& after);
// What is cleared and drawn again for a box of damage, in a window of `scale` pixels a unit: a little more, since a
// picture drawn between pixels reaches the next.
Rect redrawnArea(const Rect& damage, float scale);

Rect boundsOf(std::span<const Vertex> vertices);

// Whole pixels from the bottom left corner, as the scissor takes them.
struct PixelBox {
  int left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const PixelBox&) const = default;
  long area() const { return static_cast<long>(right - left) * (top - bottom); }
};

// Where a canvas drawn at `scale` from `origin` (in pixels) puts `rect`, rounded to the nearest pixel edges.
PixelBox pixelsOf(const Rect& rect, Point origin, float scale);
// The pixels that a batch clipped to `scissor` may draw on when only `redrawn` is drawn again.
PixelBox scissorPixels(const Rect& scissor, const Rect& redrawn, Point origin, float scale);

}  // namespace quorvel
