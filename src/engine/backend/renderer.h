#pragma once

#include <array>

#include "engine/draw/canvas.h"

struct SDL_Window;

namespace quorvel {

// Puts a canvas on the screen, or into a picture, with OpenGL ES 2. There is one at a time.
class Renderer {
 public:
  // Before the window is made.
  static void requestContext();
  static std::unique_ptr<Renderer> create(SDL_Window* window);
  // The window's renderer, or else one that needs no display. Null where there is no GL at all.
  static Renderer* any();
  ~Renderer();

  // `viewport` is in pixels from the bottom left corner; what is outside it turns black. `damage` is the part of the
  // canvas that differs from the frame before, if the window still shows that one.
  void draw(const Canvas& canvas, const Rect& viewport, std::optional<Rect> damage = {});
  std::optional<Image> drawToImage(const Canvas& canvas);

 private:
  struct Program {
    unsigned handle = 0;
    int canvasSize = -1;
    int alphaThreshold = -1;
  };
  enum ProgramKind { kPlain, kGrey, kMask, kProgramCount };

  explicit Renderer(void* context);
  void apply(const Batch::State& state, Size canvasSize) const;
  bool bind(Texture& texture);

  void* context_;
  std::array<Program, kProgramCount> programs_;
  unsigned vertexBuffer_ = 0;
  bool hasMipmaps_ = false;
  bool keepsLastFrame_ = false;
  TexturePtr white_;
};

}  // namespace quorvel
