#include "engine/backend/renderer.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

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
  if (handle_ != 0 && current) glDeleteTextures(1, &handle_);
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
    next = 0;
    for (std::size_t i = 0; i < canvas.batches().size(); ++i) {
      const Batch& batch = canvas.batches()[i];
      const int first = std::exchange(next, next + batch.vertexCount);
      if (!batchBounds_[i].intersects(redrawn)) continue;
      if (!applied || *applied != batch.state) {
        apply(batch.state, canvas.size());
        setScissor(scissorPixels(batch.state.scissor, redrawn, viewport.origin, scale));
      }
      applied = &batch.state;
      if (bind(batch.texture ? *batch.texture : *white_)) glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
    }
  }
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

bool Renderer::bind(Texture& texture) {
  if (const auto image = texture.source_ ? std::exchange(texture.source_, nullptr)() : std::nullopt) {
    texture.handle_ = newTexture(image->width, image->height, image->pixels.data());
    // Backgrounds are never drawn small, and are what a software driver spends its time on.
    constexpr int kLargePicture = 1'000'000;
    if (hasMipmaps_ && image->width * image->height < kLargePicture) {
      glGenerateMipmap(GL_TEXTURE_2D);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
  }
  glBindTexture(GL_TEXTURE_2D, texture.handle_);
  texture.lastDrawn_ = drawnAt_;
  return texture.handle_ != 0;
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
