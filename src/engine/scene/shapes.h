#pragma once

#include <span>

#include "engine/draw/canvas.h"
#include "engine/scene/node.h"

namespace quorvel {

// Plain coloured shapes.
class Shapes : public Node {
 public:
  static std::shared_ptr<Shapes> create();

  void fillPolygon(std::span<const Point> convexOutline, Colour colour);
  void fillRect(const Rect& rect, Colour colour);
  void fillRoundRect(const Rect& rect, float radius, Colour colour);
  void fillCircle(Point centre, float radius, Colour colour);
  void line(Point from, Point to, float thickness, Colour colour);
  void clear() {
    triangles_.clear();
    Changes::mark();
  }

 protected:
  void draw(Canvas& canvas, const Paint& paint) override;

 private:
  std::vector<Vertex> triangles_;
};

// Shows its children only inside a rectangle, or only where a mask draws.
class Clip : public Node {
 public:
  static std::shared_ptr<Clip> create(const Rect& rect);
  // The mask is placed as if it were a child. Its pixels count where their alpha is above the threshold.
  static std::shared_ptr<Clip> create(NodePtr mask, float alphaThreshold = 0);

  void setRect(const Rect& rect) { change(rect_, rect); }
  const NodePtr& mask() const { return mask_; }
  void setInverted(bool inverted) { change(inverted_, inverted); }  // for a mask

 protected:
  void drawTree(Canvas& canvas, const Paint& paint) override;
  bool clipsAway(Point local) const override { return !mask_ && !rect_.contains(local); }

 private:
  Rect rect_;
  NodePtr mask_;
  float alphaThreshold_ = 0;
  bool inverted_ = false;
};

}  // namespace quorvel
