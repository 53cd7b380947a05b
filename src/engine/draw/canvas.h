#pragma once

#include <span>
#include <vector>

#include "engine/draw/texture.h"

namespace quorvel {

class Node;

enum class Blend : std::uint8_t { kNormal, kAdditive };

// How a node is to be drawn, with all that it inherits.
struct Paint {
  Transform transform;
  Colour tint;
  bool grey = false;
  Blend blend = Blend::kNormal;
};

struct Vertex {
  Point position;
  Point uv;
  Colour colour;
};

// A run of triangles that share their state.
struct Batch {
  enum class Target : std::uint8_t {
    kColour,     // drawn where the stencil is at `level`
    kRaiseMask,  // raises the stencil from `level`
    kLowerMask,  // lowers the stencil from `level`
  };
  struct State {
    Target target = Target::kColour;
    Blend blend = Blend::kNormal;
    bool grey = false;
    int level = 0;
    float alphaThreshold = -1;
    Rect scissor;
    bool operator==(const State&) const = default;
  };

  TexturePtr texture;  // null for plain colour
  State state;
  int vertexCount = 0;
  bool operator==(const Batch&) const = default;
};

// What one frame draws, as batches of triangles. It knows nothing of GL, and two frames can be compared.
class Canvas {
 public:
  void begin(Size size, float pixelsPerUnit);
  void drawNode(Node& node, const Paint& inherited = {});

  // `area` is the part of the texture, in design units from its top left corner.
  void drawQuad(const Paint& paint, const Rect& rect, const TexturePtr& texture = {}, const Rect& area = {});
  // Three vertices to a triangle, in the node's space; their colours are not premultiplied.
  void drawTriangles(const Paint& paint, std::span<const Vertex> vertices, const TexturePtr& texture = {});

  void clipToRect(const Paint& paint, const Rect& rect, const std::function<void()>& drawContent);
  void clipToMask(const Paint& paint, Node& mask, float alphaThreshold, bool inverted,
                  const std::function<void()>& drawContent);

  Size size() const { return size_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Batch>& batches() const { return batches_; }
  bool looksLike(const Canvas& other) const;

 private:
  void extendBatch(const Paint& paint, const TexturePtr& texture, int vertexCount);
  void changeMask(Batch::Target target, int level, float alphaThreshold, const std::function<void()>& drawShape);

  Size size_;
  float pixelsPerUnit_ = 1;
  Batch::State state_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace quorvel
