/*
 * Does the geometry that needs more than a constant expression: lengths, overlaps, and the bounds
 * and inverse of affine maps.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

float Point::length() const { return std::hypot(x, y); }

Rect Rect::intersection(const Rect& other) const {
  const Point low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
  const Point high{std::min(right(), other.right()), std::min(top(), other.top())};
  // Rectangles that lie apart give a size of zero, never a negative one.
  return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Rect Transform::bounds(const Rect& rect) const {
  const Point centre = apply(rect.centre());
  // The centre maps to the centre, and the absolute values add up the reach of both sides. A
  // quarter turn (a 0, b 1, c -1, d 0) makes 4 by 2 into 2 by 4.
  const Size extent{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                    std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
  return {centre - extent.centre(), extent};
}

Transform Transform::inverse() const {
  constexpr float kOutOfReach = 1e9f;
  const float determinant = a * d - b * c;
  if (std::abs(determinant) < 1e-12f) return {0, 0, 0, 0, kOutOfReach, kOutOfReach};
  const float k = 1 / determinant;
  return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace quorvel
