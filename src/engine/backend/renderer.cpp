#include "engine/backend/renderer.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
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
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
  describeAttribute(kColour, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colour));
  describeAttribute(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
  glEnable(GL_BLEND);
  glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() {
  current = nullptr;
  SDL_GL_DeleteContext(context_);
}

void Renderer::draw(const Canvas& canvas, const Rect& viewport, std::span<const Rect> damage) {
  drawFrame(canvas, viewport, keepsLastFrame_ ? damage : std::span<const Rect>());
}

// Each box is cleared and drawn again on its own, by the batches that reach it.
void Renderer::drawFrame(const Canvas& canvas, const Rect& viewport, std::span<const Rect> damage) {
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

  const Rect whole{{}, canvas.size()};
  for (std::size_t box = 0; box < std::max<std::size_t>(damage.size(), 1); ++box) {
    const Rect redrawn = damage.empty() ? whole : redrawnArea(damage[box], scale);
    clear(damage.empty() ? std::nullopt : std::optional(pixelsOf(redrawn, viewport.origin, scale)));
    const Batch::State* applied = nullptr;
    const int hiddenBefore = damage.empty() ? 0 : firstShown(canvas, redrawn, scale);
    next = 0;
    for (std::size_t i = 0; i < canvas.batches().size(); ++i) {
      const Batch& batch = canvas.batches()[i];
      int first = std::exchange(next, next + batch.vertexCount);
      if (next <= hiddenBefore || !batchBounds_[i].intersects(redrawn)) continue;
      first = std::max(first, hiddenBefore);
      if (!applied || *applied != batch.state) {
        apply(batch.state, canvas.size());
        setScissor(scissorPixels(batch.state.scissor, redrawn, viewport.origin, scale));
      }
      applied = &batch.state;
      const auto triangles = std::span(canvas.vertices()).subspan(next - batch.vertexCount, batch.vertexCount);
      if (!bind(batch.texture ? *batch.texture : *white_, triangles, scale)) continue;
      if (damage.empty()) {
        glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
        continue;
      }
      drawWithin(canvas.vertices(), first, next - first, redrawn);
    }
  }
}

// The first vertex that can show in the area: that of the last quad that hides everything before it there, if any.
int Renderer::firstShown(const Canvas& canvas, const Rect& area, float scale) const {
  const std::vector<Vertex>& vertices = canvas.vertices();
  int end = static_cast<int>(vertices.size());
  for (std::size_t i = canvas.batches().size(); i-- > 0;) {
    const Batch& batch = canvas.batches()[i];
    const int first = end - batch.vertexCount;
    if (batchBounds_[i].intersects(area)) {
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
    drawFrame(*over, viewport, {});
    const std::vector<Rect> damage = damageBetween(*over, canvas);
    if (!damage.empty()) drawFrame(canvas, viewport, damage);
  } else {
    drawFrame(canvas, viewport, {});
  }

  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int row = 0; row < image.height; ++row) {
    Colour* const pixels = &image.pixels[static_cast<std::size_t>(row) * image.width];
    glReadPixels(0, image.height - 1 - row, image.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  }
  return image;
}

}  // namespace quorvel
