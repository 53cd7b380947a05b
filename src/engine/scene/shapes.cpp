/*
 * Turns plain shapes into coloured triangles, and limits where a node's children are drawn. The
 * fill calls and line() all end in fillPolygon, which appends to one list that draw() hands over
 * whole. Clip instead wraps the drawing of its subtree in a rectangle or a mask.
 */
#include "engine/scene/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvel {

std::shared_ptr<Shapes> Shapes::create() { return std::make_shared<Shapes>(); }

void Shapes::fillPolygon(std::span<const Point> convexOutline, Colour colour) {
  Changes::mark();
  // A fan around corner 0, which is why the outline must be convex: five points give three
  // triangles, fewer than three points none.
  for (std::size_t last = 2; last < convexOutline.size(); ++last) {
    for (const std::size_t corner : {std::size_t{0}, last - 1, last}) {
      triangles_.push_back({convexOutline[corner], {}, colour});
    }
  }
}

void Shapes::fillRect(const Rect& rect, Colour colour) {
  const std::array<Point, 4> corners{
      {rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}}};
  fillPolygon(corners, colour);
}

void Shapes::fillRoundRect(const Rect& rect, float radius, Colour colour) {
  constexpr int kSegments = 12;
  // A larger radius would give `inner` a negative size: a 40 x 20 rectangle asked for 15 gets 10.
  radius = std::min({radius, rect.size.width / 2, rect.size.height / 2});
  const Rect inner{rect.origin + Point{radius, radius}, {rect.size.width - 2 * radius, rect.size.height - 2 * radius}};
  std::vector<Point> outline;
  float start = 0;
  // The corners go anticlockwise in step with `start`, so that the four arcs join into one
  // outline.
  for (const Point corner : {anchor::kTopRight, anchor::kTopLeft, anchor::kBottomLeft, anchor::kBottomRight}) {
    for (int step = 0; step <= kSegments; ++step) {
      const float angle = radians(start + 90.f * static_cast<float>(step) / kSegments);
      outline.push_back(inner.origin + inner.size.at(corner.x, corner.y) +
                        Point{std::cos(angle), std::sin(angle)} * radius);
    }
    start += 90;
  }
  fillPolygon(outline, colour);
}

void Shapes::fillCircle(Point centre, float radius, Colour colour) {
  fillRoundRect({centre - Point{radius, radius}, {2 * radius, 2 * radius}}, radius, colour);
}

void Shapes::line(Point from, Point to, float thickness, Colour colour) {
  const Point along = to - from;
  // Equal ends give no direction, and a zero length to divide by below.
  if (along == Point{}) return;
  const Point side = Point{-along.y, along.x} * (thickness / 2 / along.length());
  fillPolygon(std::array{from + side, from - side, to - side, to + side}, colour);
}

void Shapes::draw(Canvas& canvas, const Paint& paint) { canvas.drawTriangles(paint, triangles_); }

std::shared_ptr<Clip> Clip::create(const Rect& rect) {
  auto clip = std::make_shared<Clip>();
  clip->rect_ = rect;
  return clip;
}

std::shared_ptr<Clip> Clip::create(NodePtr mask, float alphaThreshold) {
  auto clip = std::make_shared<Clip>();
  // A null mask becomes an empty node, since drawTree() takes a null mask_ to mean the rectangle.
  clip->mask_ = mask ? std::move(mask) : Node::create();
  clip->alphaThreshold_ = alphaThreshold;
  return clip;
}

void Clip::drawTree(Canvas& canvas, const Paint& paint) {
  const auto drawContent = [&] { Node::drawTree(canvas, paint); };
  if (mask_) {
    canvas.clipToMask(paint, *mask_, alphaThreshold_, inverted_, drawContent);
  } else {
    canvas.clipToRect(paint, rect_, drawContent);
  }
}

}  // namespace quorvel
