#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

struct SDL_Window;
union SDL_Event;

namespace quorvel {

class Canvas;
class Renderer;
struct Point;
struct Rect;

// The window that shows the stage, in the stage's proportions, and feeds it the mouse and the keyboard.
class Window {
 public:
  struct Hooks {
    std::function<void()> enteredBackground;  // minimised; no frame runs until the window is back
    std::function<void()> enteredForeground;
    std::function<void(const std::string& path)> droppedFile;
    std::function<void()> printScreen;  // the key was pressed
  };

  // Null, with a sentence for the user in `problem`, if there is no display or no GL.
  static std::unique_ptr<Window> open(const std::string& title, int width, int height, std::string& problem);
  ~Window();

  // Runs frames until the window is closed or the stage quits.
  void run(const Hooks& hooks, float frameSeconds = 1.f / 60);

  // Swaps the window's sides if they are the other way round.
  void reshape(bool portrait);
  // The opening size `longSide` by `shortSide`, stood upright or laid down, and made smaller until it fits `screen`.
  static std::pair<int, int> turnedSize(int longSide, int shortSide, bool portrait, std::pair<int, int> screen);
  // Whether what the window showed may be gone after that SDL window event, so that the next frame is drawn whole; the
  // pointer coming or going and the focus leave it as it was.
  static bool losesTheFrame(std::uint8_t windowEvent);
  std::string clipboard() const;
  void setClipboard(const std::string& text);

 private:
  Window(SDL_Window* window, std::unique_ptr<Renderer> renderer);
  void handle(const SDL_Event& event, const Hooks& hooks);
  void handleWindowEvent(const SDL_Event& event, const Hooks& hooks);
  void handleKey(const SDL_Event& event);
  void followFocus();
  void present();
  Rect viewport() const;
  Point toStage(int x, int y) const;

  SDL_Window* window_;
  int longSide_ = 0, shortSide_ = 0;  // of the size it was opened at, which every turn fits to the screen again
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Canvas> canvas_, shown_;
  // Puts a box of the frame, in pixels from the bottom left corner, on the screen; null where only whole frames go.
  std::function<void(int left, int bottom, int width, int height)> showBox_;
  bool damaged_ = true, minimised_ = false;
};

}  // namespace quorvel
