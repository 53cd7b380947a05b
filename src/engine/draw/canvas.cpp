#include "engine/draw/canvas.h"

#include <cstring>
#include <utility>

#include "engine/scene/node.h"

namespace quorvel {
namespace {

Colour premultiplied(Colour colour) { return colour * Colour{colour.a, colour.a, colour.a, 255}; }

}  // namespace

void Canvas::begin(Size size, float pixelsPerUnit) {
  size_ = size;
  pixelsPerUnit_ = pixelsPerUnit;
  state_ = {.scissor = {{}, size}};
  vertices_.clear();
  batches_.clear();
}

void Canvas::drawNode(Node& node, const Paint& inherited) { node.visit(*this, inherited); }

void Canvas::drawQuad(const Paint& paint, const Rect& rect, const TexturePtr& texture, const Rect& area) {
  if (!paint.transform.bounds(rect).intersects(state_.scissor)) return;
  const Size whole = texture ? texture->size() : Size{1, 1};
  const Colour colour = premultiplied(paint.tint);
  const auto corner = [&](float across, float up) {
    const Point texel = area.origin + area.size.at(across, 1 - up);
    return Vertex{paint.transform.apply(rect.origin + rect.size.at(across, up)),
                  {texel.x / whole.width, texel.y / whole.height},
                  colour};
  };
  const Vertex low = corner(0, 0), high = corner(1, 1);
  vertices_.insert(vertices_.end(), {low, corner(1, 0), high, low, high, corner(0, 1)});
  extendBatch(paint, texture, 6);
}

void Canvas::drawTriangles(const Paint& paint, std::span<const Vertex> vertices, const TexturePtr& texture) {
  if (vertices.empty()) return;
  for (const Vertex& vertex : vertices) {
    vertices_.push_back({paint.transform.apply(vertex.position), vertex.uv, premultiplied(vertex.colour * paint.tint)});
  }
  extendBatch(paint, texture, static_cast<int>(vertices.size()));
}

void Canvas::extendBatch(const Paint& paint, const TexturePtr& texture, int vertexCount) {
  Batch::State state = state_;
  state.blend = paint.blend;
  state.grey = paint.grey;
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().state != state) {
    batches_.push_back({texture, state});
  }
  batches_.back().vertexCount += vertexCount;
}

void Canvas::clipToRect(const Paint& paint, const Rect& rect, const std::function<void()>& drawContent) {
  const Rect outer = std::exchange(state_.scissor, state_.scissor.intersection(paint.transform.bounds(rect)));
  if (!state_.scissor.size.empty()) drawContent();
  state_.scissor = outer;
}

// The stencil counts how many masks let a pixel through, so that masks can nest.
void Canvas::clipToMask(const Paint& paint, Node& mask, float alphaThreshold, bool inverted,
                        const std::function<void()>& drawContent) {
  const auto drawMask = [&] { drawNode(mask, {paint.transform}); };
  const auto drawEverywhere = [&] { drawQuad({}, state_.scissor); };
  const int outer = state_.level;
  if (inverted) {
    changeMask(Batch::Target::kRaiseMask, outer, -1, drawEverywhere);
    changeMask(Batch::Target::kLowerMask, outer + 1, alphaThreshold, drawMask);
  } else {
    changeMask(Batch::Target::kRaiseMask, outer, alphaThreshold, drawMask);
  }
  state_.level = outer + 1;
  drawContent();
  state_.level = outer;

  // Drawing the mask again lowers the same pixels, and far fewer than the whole canvas has.
  if (inverted) return changeMask(Batch::Target::kLowerMask, outer + 1, -1, drawEverywhere);
  changeMask(Batch::Target::kLowerMask, outer + 1, -1, drawMask);
}

void Canvas::changeMask(Batch::Target target, int level, float alphaThreshold, const std::function<void()>& drawShape) {
  const Batch::State before = std::exchange(
      state_, {.target = target, .level = level, .alphaThreshold = alphaThreshold, .scissor = state_.scissor});
  drawShape();
  state_ = before;
}

bool Canvas::looksLike(const Canvas& other) const {
  return size_ == other.size_ && batches_ == other.batches_ &&
         (vertices_.empty() ||
          std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(Vertex)) == 0);
}

}  // namespace quorvel
