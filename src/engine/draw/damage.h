#pragma once

#include <optional>
#include <span>

#include "engine/draw/canvas.h"

namespace quorvel {

// A rectangle outside which the two frames come out the same. Nothing if they do everywhere.
std::optional<Rect> damageBetween(const Canvas& before, const Canvas& after);

Rect boundsOf(std::span<const Vertex> vertices);

// Whole pixels from the bottom left corner, as the scissor takes them.
struct PixelBox {
  int left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const PixelBox&) const = default;
};

// Where a canvas drawn at `scale` from `origin` (in pixels) puts `rect`, rounded to the nearest pixel edges.
PixelBox pixelsOf(const Rect& rect, Point origin, float scale);
// The pixels that a batch clipped to `scissor` may draw on when only `redrawn` is drawn again.
PixelBox scissorPixels(const Rect& scissor, const Rect& redrawn, Point origin, float scale);

}  // namespace quorvel
