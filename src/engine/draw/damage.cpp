#include "engine/draw/damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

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

// Two boxes are drawn as one where the box around both covers no more than this beyond the two drawn apart, whose
// overlap is drawn twice.
constexpr float kCloseArea = 48 * 48;

float areaOf(const Rect& box) { return box.size.width * box.size.height; }

Rect united(const Rect& one, const Rect& other) {
  const Point low{std::min(one.left(), other.left()), std::min(one.bottom(), other.bottom())};
  const Point high{std::max(one.right(), other.right()), std::max(one.top(), other.top())};
  return {low, {high.x - low.x, high.y - low.y}};
}

// What joining them adds to the area drawn: a corner of one that reaches into the other does not make the box around
// both any cheaper.
float joiningCost(const Rect& one, const Rect& other) {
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

namespace {

// Past this many triangles that come or go, the rest are paired off in order.
constexpr int kMostEdits = 256;

// Which triangles of each frame the other has too, in the same order: a shortest edit script, found Myers' way
// (greedy along the diagonals, then traced back). Nothing if it needs more than `kMostEdits` steps.
std::optional<std::pair<std::vector<bool>, std::vector<bool>>> matchInOrder(std::span<const Triangle> old,
                                                                            std::span<const Triangle> fresh) {
  const int n = static_cast<int>(old.size()), m = static_cast<int>(fresh.size());
  const int most = std::min(n + m, kMostEdits), offset = most + 1;
  std::vector<int> reach(2 * static_cast<std::size_t>(most) + 3, 0);
  std::vector<std::vector<int>> trace;
  for (int d = 0; d <= most; ++d) {
    trace.push_back(reach);
    for (int k = -d; k <= d; k += 2) {
      const bool down = k == -d || (k != d && reach[offset + k - 1] < reach[offset + k + 1]);
      int x = down ? reach[offset + k + 1] : reach[offset + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && old[x] == fresh[y]) ++x, ++y;
      reach[offset + k] = x;
      if (x < n || y < m) continue;
      std::pair kept{std::vector<bool>(n), std::vector<bool>(m)};
      for (int step = d; step >= 0; --step) {
        const std::vector<int>& before = trace[step];
        const int diagonal = x - y;
        const bool cameDown =
            diagonal == -step || (diagonal != step && before[offset + diagonal - 1] < before[offset + diagonal + 1]);
        const int fromX = before[offset + (cameDown ? diagonal + 1 : diagonal - 1)];
        const int fromY = fromX - (cameDown ? diagonal + 1 : diagonal - 1);
        for (; x > fromX && y > fromY; --x, --y) kept.first[x - 1] = kept.second[y - 1] = true;
        x = fromX, y = fromY;
      }
      return kept;
    }
  }
  return std::nullopt;
}

Rect touchedBy(const Triangle& triangle) {
  return boundsOf({triangle.corners, 3}).intersection(triangle.batch->state.scissor);
}

}  // namespace

// The triangles of the two frames are matched in order, as many as can be. A pixel that no triangle without a partner
// touches goes through the same steps in both frames. A triangle touches nothing outside its scissor.
std::vector<Rect> changesBetween(const Canvas& before, const Canvas& after) {
  if (after.looksLike(before)) return {};
  if (after.size() != before.size()) return {Rect{{}, after.size()}};
  std::vector<Triangle> old = trianglesOf(before), fresh = trianglesOf(after);
  while (!old.empty() && !fresh.empty() && old.back() == fresh.back()) {
    old.pop_back();
    fresh.pop_back();
  }
  std::size_t same = 0;
  while (same < old.size() && same < fresh.size() && old[same] == fresh[same]) ++same;
  const std::span<const Triangle> oldRest = std::span(old).subspan(same), freshRest = std::span(fresh).subspan(same);

  std::vector<Rect> changes;
  const auto add = [&](const Triangle& triangle) {
    const Rect touched = touchedBy(triangle);
    if (touched.size.width > 0 || touched.size.height > 0) changes.push_back(touched);
  };
  if (const auto kept = matchInOrder(oldRest, freshRest)) {
    for (std::size_t i = 0; i < oldRest.size(); ++i) {
      if (!kept->first[i]) add(oldRest[i]);
    }
    for (std::size_t i = 0; i < freshRest.size(); ++i) {
      if (!kept->second[i]) add(freshRest[i]);
    }
    return changes;
  }
  for (std::size_t i = 0; i < std::max(oldRest.size(), freshRest.size()); ++i) {
    if (i < oldRest.size() && i < freshRest.size() && oldRest[i] == freshRest[i]) continue;
    if (i < oldRest.size()) add(oldRest[i]);
    if (i < freshRest.size()) add(freshRest[i]);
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
