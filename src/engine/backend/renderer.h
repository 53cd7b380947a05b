#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/draw/canvas.h"

struct SDL_Window;

namespace quorvel {

struct PixelBox;

// Puts a canvas on the screen, or into a picture, with OpenGL ES 2. There is one at a time.
class Renderer {
 public:
  // Before the window is made.
  static void requestContext();
  static std::unique_ptr<Renderer> create(SDL_Window* window);
  // The window's renderer, or else one that needs no display. Null where there is no GL at all.
  static Renderer* any();
  ~Renderer();

  // `viewport` is in pixels from the bottom left corner; what is outside it turns black. `damage` holds the parts of
  // the canvas that differ from the frame before, if the window still shows that one; without it all is drawn. Given
  // that frame as `shown`, a part in which nothing that shows has changed is left as it is.
  void draw(const Canvas& canvas, const Rect& viewport, std::span<const Rect> damage = {},
            const Canvas* shown = nullptr);
  // Drawn over the picture of `over`, only where the two differ, as a window that keeps its last frame draws it.
  std::optional<Image> drawToImage(const Canvas& canvas, const Canvas* over = nullptr);
  // Whether the window keeps its last frame, so that each frame is drawn over the one before.
  bool keepsLastFrame() const { return keepsLastFrame_; }
  // Of the boxes of damage that the last frame drew, those whose still part was copied back from a kept backdrop.
  int boxesFromKeptBackdrops() const { return boxesFromKeptBackdrops_; }
  // Of the boxes of damage of the last frame, those left as they were: all that changed there lies under something
  // that hides it in both frames.
  int boxesLeftAsTheyWere() const { return boxesLeftAsTheyWere_; }

 private:
  struct Program {
    unsigned handle = 0;
    int canvasSize = -1;
    int alphaThreshold = -1;
  };
  enum ProgramKind { kPlain, kGrey, kMask, kProgramCount };

  // What a box of damage shows beneath the part that moves, while the same triangles lie there frame after frame.
  struct Backdrop;
  struct Reaching {
    int batch, corner;
  };

  explicit Renderer(void* context);
  void drawFrame(const Canvas& canvas, const Rect& viewport, std::span<const Rect> damage, const Canvas* shown);
  void drawBox(const Canvas& canvas, const Canvas* shown, const Rect& viewport, const Rect& redrawn, float scale);
  void listReaching(const Canvas& canvas, const std::vector<Rect>& bounds, int from, const Rect& area,
                    std::vector<Reaching>& reaching) const;
  void drawRange(const Canvas& canvas, int from, int to, const Rect& redrawn, const Rect& viewport, float scale,
                 bool whole);
  Backdrop& backdropAt(const PixelBox& pixels, const Rect& viewport, Size canvasSize);
  void keep(Backdrop& backdrop, const Canvas& canvas, std::size_t count);
  void drawKept(const Backdrop& backdrop, const PixelBox& part, const Rect& viewport, Size canvasSize);
  int firstShown(const Canvas& canvas, const std::vector<Rect>& bounds, const Rect& area, float scale) const;
  void drawWithin(const std::vector<Vertex>& vertices, int first, int count, const Rect& area);
  void apply(const Batch::State& state, Size canvasSize) const;
  bool bind(Texture& texture, std::span<const Vertex> triangles, float scale);
  void upload(Texture& texture, std::span<const Vertex> triangles, float scale);

  void* context_;
  std::array<Program, kProgramCount> programs_;
  unsigned vertexBuffer_ = 0, backdropBuffer_ = 0;
  bool hasMipmaps_ = false;
  bool keepsLastFrame_ = false;
  TexturePtr white_;
  std::vector<Rect> batchBounds_;
  double drawnAt_ = 0;
  const Batch::State* applied_ = nullptr;           // the state last applied in the box being drawn
  std::vector<Reaching> reaching_, shownReaching_;  // of the box being drawn, in the frame and in the one shown
  std::vector<Rect> shownBounds_;
  std::vector<Backdrop> backdrops_;
  std::vector<Colour> keptPixels_;
  bool withAlpha_ = false;  // whether what is drawn into keeps an alpha channel
  int boxesFromKeptBackdrops_ = 0, boxesLeftAsTheyWere_ = 0;
};

}  // namespace quorvel
