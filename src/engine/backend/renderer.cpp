#include "engine/backend/renderer.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <unordered_map>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/draw/damage.h"

namespace quorvel {
namespace {

Renderer* current = nullptr;

enum Attribute { kPosition, kColour, kUv };

constexpr const char* kVertexShader = R"(
  attribute vec2 position;
  attribute vec4 colour;
  attribute vec2 uv;
  uniform vec2 canvasSize;
  varying vec4 tint;
  varying vec2 texel;
  void main() {
    tint = colour;
    texel = uv;
    gl_Position = vec4(position / canvasSize * 2.0 - 1.0, 0.0, 1.0);
  })";

// The bias keeps a picture drawn at half its pixels or more on its sharpest level.
constexpr const char* kFragmentShader = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D picture;
  uniform float alphaThreshold;
  varying vec4 tint;
  varying vec2 texel;
  void main() {
    vec4 colour = texture2D(picture, texel, -0.5) * tint;
    #ifdef GREY
    colour.rgb = vec3(dot(colour.rgb, vec3(0.300, 0.300, 0.330)));
    #endif
    #ifdef MASK
    if (colour.a <= alphaThreshold) discard;
    #endif
    gl_FragColor = colour;
  })";

void attachShader(GLuint program, GLenum kind, const char* defines, const char* body) {
  const GLuint shader = glCreateShader(kind);
  const std::array sources{defines, body};
  glShaderSource(shader, sources.size(), sources.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint buildProgram(const char* defines) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, "", kVertexShader);
  attachShader(program, GL_FRAGMENT_SHADER, defines, kFragmentShader);
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kColour, "colour");
  glBindAttribLocation(program, kUv, "uv");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) logError("The GL driver refuses a drawing program");
  return program;
}

void describeAttribute(Attribute attribute, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

// Of the vertex buffer that is bound.
void describeAttributes() {
  describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
  describeAttribute(kColour, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
  describeAttribute(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
}

void setScissor(const PixelBox& pixels) {
  glScissor(pixels.left, pixels.bottom, pixels.right - pixels.left, pixels.top - pixels.bottom);
}

// Those pixels, or all.
void clear(const std::optional<PixelBox>& pixels) {
  if (pixels) setScissor(*pixels);
  (pixels ? glEnable : glDisable)(GL_SCISSOR_TEST);
  glColorMask(true, true, true, true);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
}

// Mesa's software driver shows a frame by copying it, so the next can be drawn over it. It is also the one driver for
// which drawing everything is too slow.
bool drawsInSoftware() {
  return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

// Which parts of a picture hide whatever lies beneath them, in square cells of pixels.
struct Opacity {
  static constexpr int kCell = 8;
  int width = 0, height = 0, columns = 0;
  std::vector<bool> opaque;  // the cells that are opaque throughout, row by row

  explicit Opacity(const Image& image)
      : width(image.width), height(image.height), columns((image.width + kCell - 1) / kCell) {
    const int rows = (image.height + kCell - 1) / kCell;
    opaque.assign(static_cast<std::size_t>(columns) * rows, true);
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.at(x, y).a != 255) opaque[static_cast<std::size_t>(y / kCell) * columns + x / kCell] = false;
      }
    }
  }

  // Pixels from the top left, clamped to the picture.
  bool covers(int left, int top, int right, int bottom) const {
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, width - 1), bottom = std::min(bottom, height - 1);
    if (left > right || top > bottom) return false;
    for (int row = top / kCell; row <= bottom / kCell; ++row) {
      for (int column = left / kCell; column <= right / kCell; ++column) {
        if (!opaque[static_cast<std::size_t>(row) * columns + column]) return false;
      }
    }
    return true;
  }
};

// Only of the textures that have been uploaded; a texture takes its entry with it.
std::unordered_map<const Texture*, Opacity>& opacities() {
  static auto* const all = new std::unordered_map<const Texture*, Opacity>;
  return *all;
}

// Whether the quad of six vertices from `corners`, as a canvas lays one out, hides all that is drawn before it in
// `area`: upright, opaque in every corner's colour and in its picture there, and drawn with that picture's own pixels
// or more, so that the sharpest level is read. The margins cover what the linear filter reads beside a pixel.
bool hides(const Batch& batch, const Texture& texture, const Vertex* corners, const Rect& area, float scale) {
  const Batch::State& state = batch.state;
  if (state.target != Batch::Target::kColour || state.level != 0 || state.blend != Blend::kNormal) return false;
  const auto sameCorner = [](const Vertex& one, const Vertex& other) {
    return one.position == other.position && one.uv == other.uv;
  };
  const Vertex &low = corners[0], &high = corners[2];
  if (!sameCorner(corners[3], low) || !sameCorner(corners[4], high)) return false;
  if (corners[1].position != Point{high.position.x, low.position.y}) return false;
  if (corners[5].position != Point{low.position.x, high.position.y}) return false;
  if (corners[1].uv != Point{high.uv.x, low.uv.y} || corners[5].uv != Point{low.uv.x, high.uv.y}) return false;
  for (int i = 0; i < 6; ++i) {
    if (corners[i].colour.a != 255) return false;
  }
  const float pixel = 1 / scale;
  const Rect reached{area.origin - Point{pixel, pixel}, {area.size.width + 2 * pixel, area.size.height + 2 * pixel}};
  const Rect quad = boundsOf(std::span(corners, 6));
  if (quad.intersection(reached) != reached || state.scissor.intersection(reached) != reached) return false;

  const auto found = opacities().find(&texture);
  if (found == opacities().end()) return false;
  const Opacity& opacity = found->second;
  const float texelsAcross = std::abs(high.uv.x - low.uv.x) * opacity.width;
  const float texelsUp = std::abs(high.uv.y - low.uv.y) * opacity.height;
  if (texelsAcross > 2 * quad.size.width * scale || texelsUp > 2 * quad.size.height * scale) return false;
  const auto texel = [&](Point at) {
    const float across = (at.x - low.position.x) / (high.position.x - low.position.x);
    const float up = (at.y - low.position.y) / (high.position.y - low.position.y);
    return Point{(low.uv.x + across * (high.uv.x - low.uv.x)) * opacity.width,
                 (low.uv.y + up * (high.uv.y - low.uv.y)) * opacity.height};
  };
  const Point one = texel(reached.origin),
              other = texel(reached.origin + Point{reached.size.width, reached.size.height});
  constexpr int kFilterReach = 2;
  return opacity.covers(static_cast<int>(std::floor(std::min(one.x, other.x))) - kFilterReach,
                        static_cast<int>(std::floor(std::min(one.y, other.y))) - kFilterReach,
                        static_cast<int>(std::ceil(std::max(one.x, other.x))) + kFilterReach,
                        static_cast<int>(std::ceil(std::max(one.y, other.y))) + kFilterReach);
}

GLuint newTexture(int width, int height, const void* pixels) {
  GLuint handle = 0;
  glGenTextures(1, &handle);
  glBindTexture(GL_TEXTURE_2D, handle);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  return handle;
}

void makeLevels() {
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

// How much smaller than its pixels a large picture must be drawn before it is held smaller.
constexpr float kShrinkMargin = 0.01f;

// The texels of a picture that a pixel of the triangles spans where they are drawn at `scale` pixels a unit, the
// fewest and the most of all the triangles. The fewest is zero and the most infinite where a triangle is turned,
// slanted or stretched more one way than the other.
struct TexelRange {
  float fewest = 0, most = 0;
};

TexelRange texelRange(std::span<const Vertex> triangles, int width, int height, float scale) {
  float fewestTexels = std::numeric_limits<float>::infinity(), mostTexels = 0;
  constexpr TexelRange kUnknown{0, std::numeric_limits<float>::infinity()};
  for (std::size_t corner = 0; corner + 2 < triangles.size(); corner += 3) {
    const Vertex* const vertex = &triangles[corner];
    const Point along = (vertex[1].position - vertex[0].position) * scale;
    const Point across = (vertex[2].position - vertex[0].position) * scale;
    const float area = along.x * across.y - across.x * along.y;
    if (std::abs(area) < 1e-6f) continue;
    const Point uvAlong = vertex[1].uv - vertex[0].uv, uvAcross = vertex[2].uv - vertex[0].uv;
    // Texels for a pixel to the right and for a pixel up: the texture's steps times the inverse of the screen's.
    const float uRight = (uvAlong.x * across.y - uvAcross.x * along.y) / area * width;
    const float vRight = (uvAlong.y * across.y - uvAcross.y * along.y) / area * height;
    const float uUp = (uvAcross.x * along.x - uvAlong.x * across.x) / area * width;
    const float vUp = (uvAcross.y * along.x - uvAlong.y * across.x) / area * height;
    constexpr float kSkew = 1e-3f;
    if (std::abs(vRight) > kSkew * std::abs(uRight) || std::abs(uUp) > kSkew * std::abs(vUp)) return kUnknown;
    if (std::abs(std::abs(uRight) - std::abs(vUp)) > kSkew * std::abs(uRight)) return kUnknown;
    fewestTexels = std::min(fewestTexels, std::abs(uRight));
    mostTexels = std::max(mostTexels, std::abs(uRight));
  }
  return {std::isfinite(fewestTexels) ? fewestTexels : 0, mostTexels};
}

float texelsPerPixel(std::span<const Vertex> triangles, int width, int height, float scale) {
  return texelRange(triangles, width, height, scale).fewest;
}

// Whether the triangles may read a picture's second level or a smaller one: where a pixel spans two texels or more, as
// the bias of -0.5 and the nearest level make it, with the margin for the driver's logarithm.
bool readsSmallerLevels(std::span<const Vertex> triangles, int width, int height, float scale) {
  constexpr float kMargin = 0.15f;
  return std::log2(texelRange(triangles, width, height, scale).most) > 1 - kMargin;
}

// Whether the triangles' corners lie on whole pixels, and so do the places of the picture they show, drawn at
// `texels` texels a pixel: only there does a picture held at the size drawn show the pixels the whole one would.
bool onWholePixels(std::span<const Vertex> triangles, int width, int height, float scale, float texels) {
  constexpr float kNear = 0.01f;
  const auto whole = [](float at) { return std::abs(at - std::round(at)) <= kNear; };
  return std::ranges::all_of(triangles, [&](const Vertex& vertex) {
    return whole(vertex.position.x * scale) && whole(vertex.position.y * scale) &&
           whole(vertex.uv.x * static_cast<float>(width) / texels) &&
           whole(vertex.uv.y * static_cast<float>(height) / texels);
  });
}

// The level of a picture's chain from which it may be held where the triangles are drawn at `scale` pixels a unit, so
// that they read the same pixels as from the whole chain. Level n is read where a pixel spans 2^n texels or more, as
// the bias of -0.5 and the nearest level make it; held from n, the picture must still be drawn shrunk there, so a pixel
// must span more than 2^(n + 0.5), with a margin for the driver's logarithm, which may come out up to 0.09 low. The
// whole chain (0) for a triangle turned, slanted or stretched more one way than the other.
int levelToHoldFrom(std::span<const Vertex> triangles, int width, int height, float scale) {
  constexpr float kMargin = 0.15f;
  const float fewestTexels = texelsPerPixel(triangles, width, height, scale);
  if (!(fewestTexels > 1)) return 0;
  return std::max(0, static_cast<int>(std::floor(std::log2(fewestTexels) - 0.5f - kMargin)));
}

// The picture with fewer pixels, each of them what the linear filter reads from the whole picture at that pixel's
// centre, so that drawn at its own size it shows as the whole picture drawn smaller does.
Image shrunk(const Image& image, int width, int height) {
  struct Tap {
    int low, high;
    float weight;  // of the high one
  };
  const auto taps = [](int from, int to) {
    std::vector<Tap> all(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
      const float at =
          std::max(0.f, (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f);
      const int low = std::min(static_cast<int>(at), from - 1);
      all[static_cast<std::size_t>(i)] = {low, std::min(low + 1, from - 1), at - static_cast<float>(low)};
    }
    return all;
  };
  const std::vector<Tap> columns = taps(image.width, width), rows = taps(image.height, height);
  Image smaller{width, height};
  smaller.pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const Tap row = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < width; ++x) {
      const Tap column = columns[static_cast<std::size_t>(x)];
      const Colour corners[] = {image.at(column.low, row.low), image.at(column.high, row.low),
                                image.at(column.low, row.high), image.at(column.high, row.high)};
      const float weights[] = {(1 - column.weight) * (1 - row.weight), column.weight * (1 - row.weight),
                               (1 - column.weight) * row.weight, column.weight * row.weight};
      const auto channel = [&](std::uint8_t Colour::*part) {
        float sum = 0;
        for (int corner = 0; corner < 4; ++corner) sum += weights[corner] * static_cast<float>(corners[corner].*part);
        return static_cast<std::uint8_t>(std::lround(std::min(sum, 255.f)));
      };
      smaller.pixels[static_cast<std::size_t>(y) * width + x] = {channel(&Colour::r), channel(&Colour::g),
                                                                 channel(&Colour::b), channel(&Colour::a)};
    }
  }
  return smaller;
}

// Only that level of the picture and those below it, made by the GPU as it makes all of them, so that every level
// holds the same pixels as in the whole picture's chain. Zero if the driver cannot read a level back.
GLuint levelsFrom(const Image& image, int level) {
  const GLuint whole = newTexture(image.width, image.height, image.pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  GLint drawnInto = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
  GLuint reading = 0, handle = 0;
  glGenFramebuffers(1, &reading);
  glBindFramebuffer(GL_FRAMEBUFFER, reading);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, whole, level);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    const int width = image.width >> level, height = image.height >> level;
    handle = newTexture(width, height, nullptr);
    // The software driver may otherwise read a level before it is made, or make levels from one still being copied.
    glFinish();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    glFinish();
    makeLevels();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnInto));
  glDeleteFramebuffers(1, &reading);
  glDeleteTextures(1, &whole);
  return handle;
}

// A triangle as it reached a box of damage. One with the same picture, state and corners draws the same pixels there.
struct DrawnTriangle {
  std::weak_ptr<Texture> texture;  // empty for plain colour; a later picture at the same address is another
  Batch::State state;
  std::array<Vertex, 3> corners;
};

bool isDrawnAs(const DrawnTriangle& drawn, const Batch& batch, const Vertex* corners) {
  return drawn.state == batch.state && !drawn.texture.owner_before(batch.texture) &&
         !batch.texture.owner_before(drawn.texture) &&
         std::memcmp(drawn.corners.data(), corners, sizeof(drawn.corners)) == 0;
}

// A texture of GL's own, which goes with its holder.
class GlTexture {
 public:
  GlTexture() = default;
  GlTexture(GlTexture&& other) noexcept : handle_(std::exchange(other.handle_, 0)) {}
  GlTexture& operator=(GlTexture&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~GlTexture() { reset(); }

  GLuint get() const { return handle_; }
  void reset(GLuint handle = 0) {
    if (handle_ != 0) glDeleteTextures(1, &handle_);
    handle_ = handle;
  }

 private:
  GLuint handle_ = 0;
};

// Past this many triangles in a box, none of them is kept: matching them would cost more than drawing them.
constexpr std::size_t kMostKept = 256;
// Fewer than this are a picture or two, which cost no more to draw than their copy does.
constexpr std::size_t kLeastKept = 3;
// A backdrop is kept once the same triangles have started its box in this many frames in a row after the first: a box
// that only a few frames share does not pay for the copy, which waits for the frame drawn so far.
constexpr int kSteadyFrames = 2;
// What every kept backdrop together may hold, as a share of the window's pixels.
constexpr long kKeptShare = 4;
// A kept backdrop that no frame has drawn for this long is let go. Until then frames that redraw other boxes pass it
// by, as they do while a ticker's line pauses between steps.
constexpr double kKeptSeconds = 4;

bool holds(const PixelBox& outer, const PixelBox& inner) {
  return outer.left <= inner.left && outer.bottom <= inner.bottom && outer.right >= inner.right &&
         outer.top >= inner.top;
}

PixelBox intersection(const PixelBox& one, const PixelBox& other) {
  const int left = std::max(one.left, other.left), bottom = std::max(one.bottom, other.bottom);
  return {left, bottom, std::max(left, std::min(one.right, other.right)),
          std::max(bottom, std::min(one.top, other.top))};
}

// While it lives, drawing goes into it and not to the window.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height) : colour_(newTexture(width, height, nullptr)) {
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  }
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  ~OffscreenTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
    glDeleteTextures(1, &colour_);
  }

  bool isUsable() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

 private:
  GLuint colour_ = 0, stencil_ = 0, framebuffer_ = 0;
};

std::unique_ptr<Renderer> createWithoutDisplay() {
  SDL_Window* window = nullptr;
  if (SDL_VideoInit("offscreen") == 0) {
    Renderer::requestContext();
    window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  }
  auto renderer = window ? Renderer::create(window) : nullptr;
  if (!renderer) logError("Nothing can be drawn: {}", SDL_GetError());
  return renderer;
}

}  // namespace

// The pixels of a box, clipped to the canvas, as the first `under.size()` triangles that reach it draw them over a
// cleared box, kept in `texture` (none while `under` is empty).
struct Renderer::Backdrop {
  PixelBox pixels;
  Rect viewport;
  Size canvasSize;
  bool withAlpha = false;
  std::vector<DrawnTriangle> lastDrawn;  // every triangle that reached the box in the last frame that drew it, in order
  std::vector<DrawnTriangle> under;
  GlTexture texture;
  int steady = 0;       // the frames in a row that the box has started with the same triangles
  bool seen = false;    // by the frame being drawn
  double lastSeen = 0;  // in the clock's steady seconds
};

Texture::~Texture() {
  if (handle_ == 0) return;
  opacities().erase(this);
  if (current) glDeleteTextures(1, &handle_);
}

void Renderer::requestContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
}

std::unique_ptr<Renderer> Renderer::create(SDL_Window* window) {
  void* context = SDL_GL_CreateContext(window);
  return std::unique_ptr<Renderer>(context ? new Renderer(context) : nullptr);
}

Renderer* Renderer::any() {
  // It stays until the process ends, since by then the driver may already be gone.
  return current ? current : createWithoutDisplay().release();
}

Renderer::Renderer(void* context)
    : context_(context),
      hasMipmaps_(SDL_GL_ExtensionSupported("GL_OES_texture_npot")),
      keepsLastFrame_(drawsInSoftware()),
      white_(Texture::fromImage({1, 1, {kWhite}})) {
  current = this;
  constexpr std::array<const char*, kProgramCount> kDefines{"", "#define GREY\n", "#define MASK\n"};
  std::ranges::transform(kDefines, programs_.begin(), [](const char* defines) {
    const GLuint handle = buildProgram(defines);
    return Program{handle, glGetUniformLocation(handle, "canvasSize"), glGetUniformLocation(handle, "alphaThreshold")};
  });
  // Every program is built: the driver may let go of its shader compiler, which in Mesa holds about 7 MB of the
  // language's built-in functions for as long as the context lives. That goes back to the system now.
  glReleaseShaderCompiler();
#ifdef __GLIBC__
  malloc_trim(0);
#endif
  glGenBuffers(1, &backdropBuffer_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  describeAttributes();
  glEnable(GL_BLEND);
  glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() {
  backdrops_.clear();
  current = nullptr;
  SDL_GL_DeleteContext(context_);
}

void Renderer::draw(const Canvas& canvas, const Rect& viewport, std::span<const Rect> damage, const Canvas* shown) {
  drawFrame(canvas, viewport, keepsLastFrame_ ? damage : std::span<const Rect>(), shown);
}

// Each box is cleared and drawn again on its own, by the batches that reach it.
void Renderer::drawFrame(const Canvas& canvas, const Rect& viewport, std::span<const Rect> damage,
                         const Canvas* shown) {
  const float scale = viewport.size.width / canvas.size().width;
  glViewport(std::lround(viewport.left()), std::lround(viewport.bottom()), std::lround(viewport.size.width),
             std::lround(viewport.size.height));
  glBufferData(GL_ARRAY_BUFFER, canvas.vertices().size() * sizeof(Vertex), canvas.vertices().data(), GL_STREAM_DRAW);
  drawnAt_ = theClock().steadySeconds();
  batchBounds_.clear();
  int next = 0;
  for (const Batch& batch : canvas.batches()) {
    batchBounds_.push_back(boundsOf(std::span(canvas.vertices()).subspan(next, batch.vertexCount)));
    next += batch.vertexCount;
  }
  boxesFromKeptBackdrops_ = boxesLeftAsTheyWere_ = 0;
  if (damage.empty()) {
    clear(std::nullopt);
    applied_ = nullptr;
    drawRange(canvas, 0, next, Rect{{}, canvas.size()}, viewport, scale, true);
    return;
  }
  GLint alphaBits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  withAlpha_ = alphaBits > 0;
  if (shown && shown->size() != canvas.size()) shown = nullptr;
  if (shown) {
    shownBounds_.clear();
    next = 0;
    for (const Batch& batch : shown->batches()) {
      shownBounds_.push_back(boundsOf(std::span(shown->vertices()).subspan(next, batch.vertexCount)));
      next += batch.vertexCount;
    }
  }
  for (Backdrop& backdrop : backdrops_) backdrop.seen = false;
  for (const Rect& box : damage) drawBox(canvas, shown, viewport, redrawnArea(box, scale), scale);
  std::erase_if(backdrops_, [this](const Backdrop& backdrop) {
    return backdrop.under.empty() ? !backdrop.seen : drawnAt_ - backdrop.lastSeen > kKeptSeconds;
  });
}

// Drawn by the triangles that reach the box, from the first that shows there. Once the same ones have started it for a
// few frames in a row, the pixels that they draw are kept and copied back for as long as they stay, into that box and
// into any box inside it: a line that scrolls over a dialog then costs the line and a copy, not every layer of the
// dialog beneath it again.
void Renderer::drawBox(const Canvas& canvas, const Canvas* shown, const Rect& viewport, const Rect& redrawn,
                       float scale) {
  const int hidden = firstShown(canvas, batchBounds_, redrawn, scale);
  listReaching(canvas, batchBounds_, hidden, redrawn, reaching_);
  // What shows there is what the window shows already, as when only something hidden under a dialog moved.
  if (shown && reaching_.size() <= kMostKept) {
    listReaching(*shown, shownBounds_, firstShown(*shown, shownBounds_, redrawn, scale), redrawn, shownReaching_);
    const auto same = [&](const Reaching& now, const Reaching& before) {
      const Batch &batch = canvas.batches()[now.batch], &was = shown->batches()[before.batch];
      return batch.texture == was.texture && batch.state == was.state &&
             std::memcmp(&canvas.vertices()[now.corner], &shown->vertices()[before.corner], 3 * sizeof(Vertex)) == 0;
    };
    if (std::ranges::equal(reaching_, shownReaching_, same)) {
      ++boxesLeftAsTheyWere_;
      return;
    }
  }
  const PixelBox cleared = pixelsOf(redrawn, viewport.origin, scale);
  clear(cleared);
  applied_ = nullptr;
  const int end = static_cast<int>(canvas.vertices().size());
  const PixelBox pixels = intersection(cleared, pixelsOf(Rect{{}, canvas.size()}, viewport.origin, scale));
  if (reaching_.size() > kMostKept || pixels.area() <= 0) {
    return drawRange(canvas, hidden, end, redrawn, viewport, scale, false);
  }

  const auto drawnAs = [&canvas](const DrawnTriangle& drawn, const Reaching& now) {
    return isDrawnAs(drawn, canvas.batches()[now.batch], &canvas.vertices()[now.corner]);
  };
  // A kept box that holds this one serves it where the triangles that reach this one start as its own do: one that
  // reaches only the rest of that box draws nothing here.
  for (Backdrop& kept : backdrops_) {
    if (kept.under.empty() || !holds(kept.pixels, pixels) || kept.viewport != viewport ||
        kept.canvasSize != canvas.size() || kept.withAlpha != withAlpha_) {
      continue;
    }
    std::size_t matched = 0;
    bool startsSo = true;
    for (const DrawnTriangle& drawn : kept.under) {
      if (!boundsOf(drawn.corners).intersects(redrawn)) continue;
      startsSo = matched < reaching_.size() && drawnAs(drawn, reaching_[matched]);
      if (!startsSo) break;
      ++matched;
    }
    if (!startsSo || matched == 0) continue;
    kept.seen = true;
    kept.lastSeen = drawnAt_;
    drawKept(kept, pixels, viewport, canvas.size());
    ++boxesFromKeptBackdrops_;
    for (std::size_t i = 0; i < matched; ++i) {
      if (const TexturePtr& texture = canvas.batches()[reaching_[i].batch].texture) texture->lastDrawn_ = drawnAt_;
    }
    applied_ = nullptr;
    return drawRange(canvas, reaching_[matched - 1].corner + 3, end, redrawn, viewport, scale, false);
  }

  Backdrop& backdrop = backdropAt(pixels, viewport, canvas.size());
  // Only triangles that leave the stencil as it is cleared: what follows them may read it.
  const auto still = static_cast<std::size_t>(
      std::ranges::mismatch(backdrop.lastDrawn, reaching_,
                            [&](const DrawnTriangle& drawn, const Reaching& now) {
                              const Batch::State& state = canvas.batches()[now.batch].state;
                              return state.target == Batch::Target::kColour && state.level == 0 && drawnAs(drawn, now);
                            })
          .in2 -
      reaching_.begin());
  backdrop.steady = still >= kLeastKept && still < reaching_.size() ? backdrop.steady + 1 : 0;
  backdrop.under.clear();
  long held = 0;
  for (const Backdrop& other : backdrops_) held += other.under.empty() ? 0 : other.pixels.area();
  const long most = static_cast<long>(viewport.size.width * viewport.size.height) / kKeptShare;
  if (backdrop.steady >= kSteadyFrames && held + pixels.area() <= most) {
    const int split = reaching_[still - 1].corner + 3;
    drawRange(canvas, hidden, split, redrawn, viewport, scale, false);
    keep(backdrop, canvas, still);
    applied_ = nullptr;
    drawRange(canvas, split, end, redrawn, viewport, scale, false);
  } else {
    if (backdrop.steady == 0) backdrop.texture.reset();
    drawRange(canvas, hidden, end, redrawn, viewport, scale, false);
  }
  backdrop.lastDrawn.resize(reaching_.size());
  for (std::size_t i = 0; i < reaching_.size(); ++i) {
    const Batch& batch = canvas.batches()[reaching_[i].batch];
    const Vertex* const corners = &canvas.vertices()[reaching_[i].corner];
    backdrop.lastDrawn[i] = {batch.texture, batch.state, {corners[0], corners[1], corners[2]}};
  }
}

// The triangles from vertex `from` on that reach the area, in order; past `kMostKept`, no more are listed.
void Renderer::listReaching(const Canvas& canvas, const std::vector<Rect>& bounds, int from, const Rect& area,
                            std::vector<Reaching>& reaching) const {
  reaching.clear();
  int next = 0;
  for (std::size_t i = 0; i < canvas.batches().size() && reaching.size() <= kMostKept; ++i) {
    const int first = std::exchange(next, next + canvas.batches()[i].vertexCount);
    if (next <= from || !bounds[i].intersects(area)) continue;
    for (int corner = std::max(first, from); corner < next; corner += 3) {
      if (boundsOf(std::span(canvas.vertices()).subspan(corner, 3)).intersects(area))
        reaching.push_back({static_cast<int>(i), corner});
    }
  }
}

// The triangles from vertex `from` to `to` of the batches that reach `redrawn`: all of them for a whole frame, and
// otherwise only those that reach it.
void Renderer::drawRange(const Canvas& canvas, int from, int to, const Rect& redrawn, const Rect& viewport, float scale,
                         bool whole) {
  int next = 0;
  for (std::size_t i = 0; i < canvas.batches().size() && next < to; ++i) {
    const Batch& batch = canvas.batches()[i];
    const int start = std::exchange(next, next + batch.vertexCount);
    const int first = std::max(start, from), last = std::min(next, to);
    if (first >= last || !batchBounds_[i].intersects(redrawn)) continue;
    if (!applied_ || *applied_ != batch.state) {
      apply(batch.state, canvas.size());
      setScissor(scissorPixels(batch.state.scissor, redrawn, viewport.origin, scale));
    }
    applied_ = &batch.state;
    if (!bind(batch.texture ? *batch.texture : *white_, std::span(canvas.vertices()).subspan(start, batch.vertexCount),
              scale)) {
      continue;
    }
    if (whole) {
      glDrawArrays(GL_TRIANGLES, first, last - first);
    } else {
      drawWithin(canvas.vertices(), first, last - first, redrawn);
    }
  }
}

Renderer::Backdrop& Renderer::backdropAt(const PixelBox& pixels, const Rect& viewport, Size canvasSize) {
  const auto found = std::ranges::find_if(backdrops_, [&](const Backdrop& backdrop) {
    return backdrop.pixels == pixels && backdrop.viewport == viewport && backdrop.canvasSize == canvasSize &&
           backdrop.withAlpha == withAlpha_;
  });
  Backdrop& backdrop =
      found != backdrops_.end()
          ? *found
          : backdrops_.emplace_back(
                Backdrop{.pixels = pixels, .viewport = viewport, .canvasSize = canvasSize, .withAlpha = withAlpha_});
  backdrop.seen = true;
  backdrop.lastSeen = drawnAt_;
  return backdrop;
}

// The box's pixels as they now stand, drawn by the first `count` triangles that reach it. They are read back and
// uploaded as any picture is: a texture that the software driver drew into makes it finish all that it has been given
// each time that the texture is read, where an uploaded one costs nothing to read.
void Renderer::keep(Backdrop& backdrop, const Canvas& canvas, std::size_t count) {
  const PixelBox& box = backdrop.pixels;
  const int width = box.right - box.left, height = box.top - box.bottom;
  keptPixels_.resize(static_cast<std::size_t>(width) * height);
  glReadPixels(box.left, box.bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, keptPixels_.data());
  if (backdrop.texture.get() == 0) {
    backdrop.texture.reset(newTexture(width, height, keptPixels_.data()));
    for (const GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
      glTexParameteri(GL_TEXTURE_2D, parameter, GL_NEAREST);
    }
  } else {
    glBindTexture(GL_TEXTURE_2D, backdrop.texture.get());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, keptPixels_.data());
  }
  backdrop.under.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Batch& batch = canvas.batches()[reaching_[i].batch];
    const Vertex* const corners = &canvas.vertices()[reaching_[i].corner];
    backdrop.under[i] = {batch.texture, batch.state, {corners[0], corners[1], corners[2]}};
  }
}

// Copied back pixel for pixel, in `part` of the kept box: each pixel reads the texel under its centre.
void Renderer::drawKept(const Backdrop& backdrop, const PixelBox& part, const Rect& viewport, Size canvasSize) {
  const PixelBox& box = backdrop.pixels;
  const float scale = viewport.size.width / canvasSize.width;
  const auto across = [&](int pixel) { return (static_cast<float>(pixel) - viewport.left()) / scale; };
  const auto up = [&](int pixel) { return (static_cast<float>(pixel) - viewport.bottom()) / scale; };
  const auto u = [&](int pixel) {
    return static_cast<float>(pixel - box.left) / static_cast<float>(box.right - box.left);
  };
  const auto v = [&](int pixel) {
    return static_cast<float>(pixel - box.bottom) / static_cast<float>(box.top - box.bottom);
  };
  // The copy's first row is the box's lowest.
  const Vertex low{{across(part.left), up(part.bottom)}, {u(part.left), v(part.bottom)}, kWhite};
  const Vertex high{{across(part.right), up(part.top)}, {u(part.right), v(part.top)}, kWhite};
  const Vertex right{{high.position.x, low.position.y}, {high.uv.x, low.uv.y}, kWhite};
  const Vertex left{{low.position.x, high.position.y}, {low.uv.x, high.uv.y}, kWhite};
  const std::array<Vertex, 6> corners{low, right, high, low, high, left};
  glBindBuffer(GL_ARRAY_BUFFER, backdropBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STREAM_DRAW);
  describeAttributes();
  const Program& program = programs_[kPlain];
  glUseProgram(program.handle);
  glUniform2f(program.canvasSize, canvasSize.width, canvasSize.height);
  glColorMask(true, true, true, true);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  setScissor(part);
  glBindTexture(GL_TEXTURE_2D, backdrop.texture.get());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
  glEnable(GL_BLEND);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  describeAttributes();
}

// The first vertex that can show in the area: that of the last quad that hides everything before it there, if any.
int Renderer::firstShown(const Canvas& canvas, const std::vector<Rect>& bounds, const Rect& area, float scale) const {
  const std::vector<Vertex>& vertices = canvas.vertices();
  int end = static_cast<int>(vertices.size());
  for (std::size_t i = canvas.batches().size(); i-- > 0;) {
    const Batch& batch = canvas.batches()[i];
    const int first = end - batch.vertexCount;
    if (bounds[i].intersects(area)) {
      const Texture& texture = batch.texture ? *batch.texture : *white_;
      for (int corner = end - 6; corner >= first; corner -= 3) {
        if (hides(batch, texture, &vertices[static_cast<std::size_t>(corner)], area, scale)) return corner;
      }
    }
    end = first;
  }
  return 0;
}

// Only the runs of triangles that reach the area: the driver would set up every triangle of the batch, to clip
// nearly all of them away.
void Renderer::drawWithin(const std::vector<Vertex>& vertices, int first, int count, const Rect& area) {
  // Triangles that miss the area are drawn anyway where that saves a call.
  constexpr int kLeastGap = 8 * 3;
  int runStart = -1, runEnd = -1;
  for (int corner = first; corner < first + count; corner += 3) {
    if (!boundsOf(std::span(vertices).subspan(corner, 3)).intersects(area)) continue;
    if (runStart >= 0 && corner - runEnd > kLeastGap) {
      glDrawArrays(GL_TRIANGLES, runStart, runEnd - runStart);
      runStart = -1;
    }
    if (runStart < 0) runStart = corner;
    runEnd = corner + 3;
  }
  if (runStart >= 0) glDrawArrays(GL_TRIANGLES, runStart, runEnd - runStart);
}

void Renderer::apply(const Batch::State& state, Size canvasSize) const {
  const bool colours = state.target == Batch::Target::kColour;
  const Program& program = programs_[!colours ? kMask : state.grey ? kGrey : kPlain];
  glUseProgram(program.handle);
  glUniform2f(program.canvasSize, canvasSize.width, canvasSize.height);
  glUniform1f(program.alphaThreshold, state.alphaThreshold);

  glColorMask(colours, colours, colours, colours);
  glBlendFunc(GL_ONE, state.blend == Blend::kAdditive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  (colours && state.level == 0 ? glDisable : glEnable)(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, state.level, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, colours ? GL_KEEP : state.target == Batch::Target::kRaiseMask ? GL_INCR : GL_DECR);
}

// A picture that is only drawn small holds only the levels that are read; drawn larger, it is read again.
bool Renderer::bind(Texture& texture, std::span<const Vertex> triangles, float scale) {
  const bool wantsMore = (texture.firstLevel_ > 0 &&
                          levelToHoldFrom(triangles, texture.width_, texture.height_, scale) < texture.firstLevel_) ||
                         (texture.heldWidth_ > 0 &&
                          (texelsPerPixel(triangles, texture.width_, texture.height_, scale) * texture.heldWidth_ <
                               static_cast<float>(texture.width_) * (1 - kShrinkMargin) ||
                           !onWholePixels(triangles, texture.heldWidth_, texture.heldHeight_, scale, 1)));
  if (wantsMore) {
    glDeleteTextures(1, &texture.handle_);
    texture.handle_ = 0;
    texture.firstLevel_ = 0;
    texture.heldWidth_ = texture.heldHeight_ = 0;
    texture.hasLevels_ = texture.mayHaveLevels_ = false;
  }
  if (texture.handle_ == 0 && texture.source_) upload(texture, triangles, scale);
  glBindTexture(GL_TEXTURE_2D, texture.handle_);
  // The smaller levels are made from the first once a draw may read them, as they would have been when it was uploaded.
  if (texture.mayHaveLevels_ && !texture.hasLevels_ && texture.handle_ != 0 &&
      readsSmallerLevels(triangles, texture.width_, texture.height_, scale)) {
    makeLevels();
    texture.hasLevels_ = true;
  }
  texture.lastDrawn_ = drawnAt_;
  return texture.handle_ != 0;
}

void Renderer::upload(Texture& texture, std::span<const Vertex> triangles, float scale) {
  const auto image = texture.canAskAgain_ ? texture.source_() : std::exchange(texture.source_, nullptr)();
  if (!image) {
    texture.source_ = nullptr;
    return;
  }
  texture.width_ = image->width;
  texture.height_ = image->height;
  opacities().insert_or_assign(&texture, Opacity(*image));
  // Backgrounds are never drawn small, and are what a software driver spends its time on.
  constexpr int kLargePicture = 1'000'000;
  if (!hasMipmaps_ || image->width * image->height >= kLargePicture) {
    // One of our own drawn at its own size with fewer pixels than it has, as a backdrop is in a window smaller than
    // the largest screens, and on whole pixels, is held at the size drawn. Drawn at any other size, as while it grows
    // into view, or between pixels, it is held whole; drawn larger or between pixels later, it is read again.
    const float ownSize = static_cast<float>(image->width) / texture.size().width / scale;
    const float texels = texture.canAskAgain_ ? texelsPerPixel(triangles, image->width, image->height, scale) : 0;
    if (ownSize > 1 + kShrinkMargin && std::abs(texels - ownSize) <= kShrinkMargin * ownSize &&
        onWholePixels(triangles, image->width, image->height, scale, texels)) {
      const auto fewer = [texels](int pixels) {
        return std::max(1, static_cast<int>(std::ceil(static_cast<float>(pixels) / texels - kShrinkMargin)));
      };
      {
        const Image smaller = shrunk(*image, fewer(image->width), fewer(image->height));
        texture.heldWidth_ = smaller.width;
        texture.heldHeight_ = smaller.height;
        texture.handle_ = newTexture(smaller.width, smaller.height, smaller.pixels.data());
      }
      // The smaller copy is megabytes under the size that has a mapping of its own, and the frames do not take all of
      // what it leaves free in the heap: that goes back to the system once, now.
#ifdef __GLIBC__
      malloc_trim(0);
#endif
      return;
    }
    texture.handle_ = newTexture(image->width, image->height, image->pixels.data());
    return;
  }
  // Only where it saves much, and from the third level on: held from its second, a picture came out a shade off (up to
  // 3 in 255) in a few pixels of some screens, for a reason not found.
  constexpr int kWorthReducing = 256 * 256;
  constexpr int kFirstReducedLevel = 2;
  const bool reduces = texture.canAskAgain_ && image->width * image->height >= kWorthReducing;
  int level = reduces ? levelToHoldFrom(triangles, image->width, image->height, scale) : 0;
  while (level > 0 && (image->width % (1 << level) != 0 || image->height % (1 << level) != 0)) --level;
  if (level >= kFirstReducedLevel && (texture.handle_ = levelsFrom(*image, level)) != 0) {
    texture.firstLevel_ = level;
    texture.hasLevels_ = texture.mayHaveLevels_ = true;
    return;
  }
  // Drawn at its own size, as most pictures and every text are, it reads only its first level: the others are made
  // once it is drawn smaller.
  texture.handle_ = newTexture(image->width, image->height, image->pixels.data());
  texture.mayHaveLevels_ = true;
}

std::optional<Image> Renderer::drawToImage(const Canvas& canvas, const Canvas* over) {
  const Size size = canvas.size() * canvas.pixelsPerUnit();
  Image image{static_cast<int>(size.width), static_cast<int>(size.height)};
  if (image.width <= 0 || image.height <= 0) return std::nullopt;
  const OffscreenTarget target(image.width, image.height);
  if (!target.isUsable()) return std::nullopt;
  const Rect viewport{0, 0, image.width, image.height};
  if (over && over->size() == canvas.size()) {
    drawFrame(*over, viewport, {}, nullptr);
    const std::vector<Rect> damage = damageBetween(*over, canvas);
    if (!damage.empty()) drawFrame(canvas, viewport, damage, over);
  } else {
    drawFrame(canvas, viewport, {}, nullptr);
  }

  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int row = 0; row < image.height; ++row) {
    Colour* const pixels = &image.pixels[static_cast<std::size_t>(row) * image.width];
    glReadPixels(0, image.height - 1 - row, image.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  }
  return image;
}

}  // namespace quorvel
