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

// Two boxes are drawn as one where they overlap, or where the box around both covers no more than this beyond them.
constexpr float kCloseArea = 48 * 48;

float areaOf(const Rect& box) { return box.size.width * box.size.height; }

Rect united(const Rect& one, const Rect& other) {
  const Point low{std::min(one.left(), other.left()), std::min(one.bottom(), other.bottom())};
  const Point high{std::max(one.right(), other.right()), std::max(one.top(), other.top())};
  return {low, {high.x - low.x, high.y - low.y}};
}

// What joining them adds to the area drawn.
float joiningCost(const Rect& one, const Rect& other) {
  if (one.intersects(other)) return 0;
  return areaOf(united(one, other)) - areaOf(one) - areaOf(other);
}

// Whatever `box` joins may now reach another box, which it joins in turn. Past the most boxes, the two that cost least
// to join become one.
void addBox(std::vector<Rect>& boxes, Rect box) {
  for (std::size_t i = 0; i < boxes.size();) {
    if (joiningCost(boxes[i], box) > kCloseArea) {
      ++i;
      continue;
    }
    box = united(boxes[i], box);
    boxes[i] = boxes.back();
    boxes.pop_back();
    i = 0;
  }
  boxes.push_back(box);
  if (boxes.size() <= kMostDamageBoxes) return;
  std::size_t first = 0, second = 1;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      if (joiningCost(boxes[i], boxes[j]) < joiningCost(boxes[first], boxes[second])) first = i, second = j;
    }
  }
  const Rect joined = united(boxes[first], boxes[second]);
  boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
  boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(first));
  addBox(boxes, joined);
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
// equal partner touches goes through the same steps in both frames. A triangle touches nothing outside its scissor.
std::vector<Rect> changesBetween(const Canvas& before, const Canvas& after) {
  if (after.looksLike(before)) return {};
  if (after.size() != before.size()) return {Rect{{}, after.size()}};
  std::vector<Triangle> old = trianglesOf(before), fresh = trianglesOf(after);
  while (!old.empty() && !fresh.empty() && old.back() == fresh.back()) {
    old.pop_back();
    fresh.pop_back();
  }
  std::vector<Rect> changes;
  for (std::size_t i = 0; i < std::max(old.size(), fresh.size()); ++i) {
    if (i < old.size() && i < fresh.size() && old[i] == fresh[i]) continue;
    for (const auto* frame : {&old, &fresh}) {
      if (i >= frame->size()) continue;
      const Triangle& triangle = (*frame)[i];
      const Rect touched = boundsOf({triangle.corners, 3}).intersection(triangle.batch->state.scissor);
      if (touched.size.width > 0 || touched.size.height > 0) changes.push_back(touched);
    }
  }
  return changes;
}

std::vector<Rect> damageBetween(const Canvas& before, const Canvas& after) {
  std::vector<Rect> boxes;
  for (const Rect& change : changesBetween(before, after)) addBox(boxes, change);
  return boxes;
}

Rect redrawnArea(const Rect& damage, float scale) {
  const float margin = 2 / scale;
  return {damage.origin - Point{margin, margin}, {damage.size.width + 2 * margin, damage.size.height + 2 * margin}};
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
