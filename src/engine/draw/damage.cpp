#include "engine/draw/damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quorvel {
namespace {

struct Triangle {
  const Batch* batch;
  const Vertex* corners;

  bool operator==(const Triangle& other) const {
    return batch->texture == other.batch->texture && batch->state == other.batch->state &&
           std::memcmp(corners, other.corners, 3 * sizeof(Vertex)) == 0;
  }
};

std::vector<Triangle> trianglesOf(const Canvas& canvas) {
  std::vector<Triangle> triangles;
  for (const Batch& batch : canvas.batches()) {
    for (int i = 0; i < batch.vertexCount; i += 3)
      triangles.push_back({&batch, &canvas.vertices()[3 * triangles.size()]});
  }
  return triangles;
}

}  // namespace

Rect boundsOf(std::span<const Vertex> vertices) {
  if (vertices.empty()) return {};
  Point low = vertices.front().position, high = low;
  for (const Vertex& vertex : vertices) {
    low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
    high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
  }
  return {low, {high.x - low.x, high.y - low.y}};
}

// The triangles are paired off in order, those at the end that match from the end. A pixel that no triangle without an
// equal partner touches goes through the same steps in both frames.
std::optional<Rect> damageBetween(const Canvas& before, const Canvas& after) {
  if (after.looksLike(before)) return std::nullopt;
  if (after.size() != before.size()) return Rect{{}, after.size()};
  std::vector<Triangle> old = trianglesOf(before), fresh = trianglesOf(after);
  while (!old.empty() && !fresh.empty() && old.back() == fresh.back()) {
    old.pop_back();
    fresh.pop_back();
  }
  std::vector<Vertex> changed;
  for (std::size_t i = 0; i < std::max(old.size(), fresh.size()); ++i) {
    if (i < old.size() && i < fresh.size() && old[i] == fresh[i]) continue;
    for (const auto* frame : {&old, &fresh}) {
      if (i < frame->size()) changed.insert(changed.end(), (*frame)[i].corners, (*frame)[i].corners + 3);
    }
  }
  return boundsOf(changed);
}

PixelBox pixelsOf(const Rect& rect, Point origin, float scale) {
  const Rect pixels{origin + rect.origin * scale, rect.size * scale};
  return {static_cast<int>(std::lround(pixels.left())), static_cast<int>(std::lround(pixels.bottom())),
          static_cast<int>(std::lround(pixels.right())), static_cast<int>(std::lround(pixels.top()))};
}

// Rounded each on its own and then intersected, so that a batch over the whole canvas gets exactly the pixels that were
// cleared: edges recomputed from an intersection in design units may round half a pixel the other way.
PixelBox scissorPixels(const Rect& scissor, const Rect& redrawn, Point origin, float scale) {
  const PixelBox clip = pixelsOf(scissor, origin, scale), cleared = pixelsOf(redrawn, origin, scale);
  const int left = std::max(clip.left, cleared.left), bottom = std::max(clip.bottom, cleared.bottom);
  return {left, bottom, std::max(left, std::min(clip.right, cleared.right)),
          std::max(bottom, std::min(clip.top, cleared.top))};
}

}  // namespace quorvel
