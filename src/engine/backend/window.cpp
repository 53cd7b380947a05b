#include "engine/backend/window.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/backend/renderer.h"
#include "engine/base/clock.h"
#include "engine/draw/damage.h"
#include "engine/scene/input_router.h"
#include "engine/scene/stage.h"

namespace quorvel {
namespace {

// After a stall the game goes on from where it was, and does not jump.
constexpr double kLongestFrame = 0.25;

// Without a display SDL falls back on a driver that shows nothing. That is only right if it was asked for.
bool hasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

std::optional<EditKey> editKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE:
      return EditKey::kBackspace;
    case SDLK_DELETE:
      return EditKey::kDelete;
    case SDLK_LEFT:
      return EditKey::kLeft;
    case SDLK_RIGHT:
      return EditKey::kRight;
    case SDLK_HOME:
      return EditKey::kHome;
    case SDLK_END:
      return EditKey::kEnd;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return EditKey::kReturn;
    default:
      return std::nullopt;
  }
}

// Under GLX, Mesa can put a part of the frame on the screen (GLX_MESA_copy_sub_buffer), so that a window whose frames
// are drawn over the last need not hand the whole frame to the X server each time. Nothing if the context is EGL's.
std::function<void(int, int, int, int)> boxCopier() {
  void* const library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (!library) return {};
  const auto find = [library]<class Function>(Function*, const char* name) {
    return reinterpret_cast<Function*>(dlsym(library, name));
  };
  using Current = void*();
  using Extensions = const char*(void*, int);
  using Address = void*(const unsigned char*);
  using Drawable = unsigned long();
  using CopyBox = void(void*, unsigned long, int, int, int, int);
  auto* const context = find(static_cast<Current*>(nullptr), "glXGetCurrentContext");
  auto* const display = find(static_cast<Current*>(nullptr), "glXGetCurrentDisplay");
  auto* const drawable = find(static_cast<Drawable*>(nullptr), "glXGetCurrentDrawable");
  auto* const extensions = find(static_cast<Extensions*>(nullptr), "glXQueryExtensionsString");
  auto* const address = find(static_cast<Address*>(nullptr), "glXGetProcAddressARB");
  if (!context || !display || !drawable || !extensions || !address || !context()) return {};
  void* const shown = display();
  const char* const offered = extensions(shown, 0);
  if (!offered || !std::strstr(offered, "GLX_MESA_copy_sub_buffer")) return {};
  auto* const copy =
      reinterpret_cast<CopyBox*>(address(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
  if (!copy) return {};
  return [copy, shown, target = drawable()](int left, int bottom, int width, int height) {
    copy(shown, target, left, bottom, width, height);
  };
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height, std::string& problem) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // On X11 the context comes through GLX where it offers OpenGL ES 2, and through EGL otherwise. Drawing in software,
  // Mesa's GLX hands each frame to the X server in shared memory, where its EGL writes the frame down the socket.
  // Wayland cannot work without this folder, and complains aloud when it is tried.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !hasDisplay()) {
    problem = "There is no display to open the game's window on.";
    return nullptr;
  }
  Renderer::requestContext();
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  auto renderer = window ? Renderer::create(window) : nullptr;
  if (!renderer) {
    problem = std::string("The display offers no OpenGL ES 2 window (") + SDL_GetError() + ").";
    if (window) SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  auto opened = std::unique_ptr<Window>(new Window(window, std::move(renderer)));
  if (opened->renderer_->keepsLastFrame()) opened->showBox_ = boxCopier();
  opened->longSide_ = std::max(width, height);
  opened->shortSide_ = std::min(width, height);
  return opened;
}

Window::Window(SDL_Window* window, std::unique_ptr<Renderer> renderer)
    : window_(window),
      renderer_(std::move(renderer)),
      canvas_(std::make_unique<Canvas>()),
      shown_(std::make_unique<Canvas>()) {}

Window::~Window() {
  renderer_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run(const Hooks& hooks, float frameSeconds) {
  double last = theClock().steadySeconds();
  while (!stage().isQuitting()) {
    SDL_Event event;
    while (!stage().isQuitting() && (minimised_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) handle(event, hooks);

    const double now = theClock().steadySeconds();
    stage().advance(static_cast<float>(std::min(now - std::exchange(last, now), kLongestFrame)));
    followFocus();
    present();
    const double spare = now + frameSeconds - theClock().steadySeconds();
    if (spare > 0) SDL_Delay(static_cast<Uint32>(spare * 1000));
  }
}

void Window::handle(const SDL_Event& event, const Hooks& hooks) {
  InputRouter& input = stage().input();
  switch (event.type) {
    case SDL_QUIT:
      return stage().quit();
    case SDL_WINDOWEVENT:
      return handleWindowEvent(event, hooks);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.touchBegan(toStage(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.touchEnded(toStage(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION:
      return input.touchMoved(toStage(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return input.wheel(toStage(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_DROPFILE:
      if (event.drop.file && hooks.droppedFile) hooks.droppedFile(event.drop.file);
      return SDL_free(event.drop.file);
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_PRINTSCREEN && hooks.printScreen) return hooks.printScreen();
      return handleKey(event);
    default:
      return handleKey(event);
  }
}

bool Window::losesTheFrame(std::uint8_t windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      return true;
    default:
      return false;
  }
}

void Window::handleWindowEvent(const SDL_Event& event, const Hooks& hooks) {
  const std::uint8_t what = event.window.event;
  damaged_ |= losesTheFrame(what);
  if (what == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(minimised_, true)) {
    stage().input().cancelTouch();
    if (hooks.enteredBackground) hooks.enteredBackground();
  } else if ((what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED) &&
             std::exchange(minimised_, false)) {
    if (hooks.enteredForeground) hooks.enteredForeground();
  }
}

void Window::handleKey(const SDL_Event& event) {
  if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE) return stage().input().backKey();
  TextReceiver* focus = stage().input().focus();
  if (!focus) return;
  if (event.type == SDL_TEXTINPUT) return focus->insertText(event.text.text);
  if (event.type == SDL_TEXTEDITING) return focus->setComposition(event.edit.text);
  if (event.type != SDL_KEYDOWN) return;
  if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) return focus->insertText(clipboard());
  if (const auto key = editKey(event.key.keysym.sym)) focus->pressKey(*key);
}

// The input method is on only while something has the keyboard, and shows its candidates beside that.
void Window::followFocus() {
  const TextReceiver* focus = stage().input().focus();
  if (!focus) {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    return;
  }
  const Point topLeft = toStage(0, 0);
  const float unitsPerPoint = toStage(1, 0).x - topLeft.x;
  const Rect box = focus->focusBox();
  const auto points = [&](float units) { return static_cast<int>(units / unitsPerPoint); };
  const SDL_Rect rect{points(box.left() - topLeft.x), points(topLeft.y - box.top()), points(box.size.width),
                      points(box.size.height)};
  SDL_SetTextInputRect(&rect);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

// A frame in which nothing changed is not even laid out. Laying one out is cheap and drawing it is not, so only what
// differs from the last one is drawn.
void Window::present() {
  const Rect area = viewport();
  const bool damaged = std::exchange(damaged_, false);
  if (!stage().drawIfDue(*canvas_, area.size.width / stage().size().width, damaged)) return;
  const bool afresh = damaged || canvas_->size() != shown_->size();
  const std::vector<Rect> damage = afresh ? std::vector<Rect>() : damageBetween(*shown_, *canvas_);
  if (damage.empty() && !afresh) return;
  renderer_->draw(*canvas_, area, damage, shown_.get());
  if (damage.empty() || !showBox_) {
    SDL_GL_SwapWindow(window_);
  } else {
    const float scale = area.size.width / canvas_->size().width;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    for (const Rect& box : damage) {
      const PixelBox pixels = pixelsOf(redrawnArea(box, scale), area.origin, scale);
      const int left = std::max(pixels.left, 0), bottom = std::max(pixels.bottom, 0);
      const int right = std::min(pixels.right, width), top = std::min(pixels.top, height);
      if (right > left && top > bottom) showBox_(left, bottom, right - left, top - bottom);
    }
  }
  std::swap(canvas_, shown_);
  // The frame before is not compared again. It lets go of its pictures now, not when the next frame is drawn, which on
  // a still screen may be long after: a picture of a screen that has gone could not give its pixels back until then.
  canvas_->begin(canvas_->size(), canvas_->pixelsPerUnit());
}

Rect Window::viewport() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  const Size window{std::max(width, 1), std::max(height, 1)};
  const Size design = stage().size();
  const Size fitted = design * std::min(window.width / design.width, window.height / design.height);
  const Point margin = window.centre() - fitted.centre();
  return {std::round(margin.x), std::round(margin.y), fitted.width, fitted.height};
}

Point Window::toStage(int x, int y) const {
  int width = 0, height = 0, pixelWidth = 0;
  SDL_GetWindowSize(window_, &width, &height);
  SDL_GL_GetDrawableSize(window_, &pixelWidth, nullptr);
  const Point pixel = Point{x, height - y} * (static_cast<float>(pixelWidth) / static_cast<float>(std::max(width, 1)));
  const Rect area = viewport();
  return (pixel - area.origin) * (stage().size().width / area.size.width);
}

std::pair<int, int> Window::turnedSize(int longSide, int shortSide, bool portrait, std::pair<int, int> screen) {
  const double width = portrait ? shortSide : longSide, height = portrait ? longSide : shortSide;
  const double fit = std::min({1.0, screen.first / width, screen.second / height});
  return {static_cast<int>(width * fit), static_cast<int>(height * fit)};
}

// From the size it was opened at, not the present one: a window made smaller to lie down on an upright screen grows
// back when it stands up again.
void Window::reshape(bool portrait) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if ((height > width) == portrait) return;
  // Stood on end, a window may be taller than the screen.
  SDL_Rect screen{0, 0, height, width};
  SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &screen);
  const auto [turnedWidth, turnedHeight] = turnedSize(longSide_, shortSide_, portrait, {screen.w, screen.h});
  SDL_SetWindowSize(window_, turnedWidth, turnedHeight);
  damaged_ = true;
}

std::string Window::clipboard() const {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

void Window::setClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace quorvel
