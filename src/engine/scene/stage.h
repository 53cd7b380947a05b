#pragma once

#include "engine/draw/texture.h"
#include "engine/scene/node.h"

namespace quorvel {

class InputRouter;

// The scene, with its size and its frames. It runs the same with a window and without.
class Stage {
 public:
  Stage();
  ~Stage();

  // In design units, whatever the window's size: 1280x720 at first.
  Size size() const { return size_; }
  void setSize(Size size);
  Point centre() const { return size_.centre(); }
  bool isPortrait() const { return size_.height > size_.width; }

  // Takes effect at once.
  void runScene(NodePtr scene);
  const NodePtr& scene() const { return scene_; }

  // One frame: actions, then timers, then the calls posted by other threads.
  void advance(float seconds);
  // While paused, advance() does nothing.
  void setPaused(bool paused) { paused_ = paused; }
  bool isPaused() const { return paused_; }

  void draw(Canvas& canvas, float pixelsPerUnit);
  // Lays the frame out only if it is due: at once after the game or a player changed what is drawn, at most 20 times a
  // second while only decoration moves, and always when `afresh`. Says whether it did.
  bool drawIfDue(Canvas& canvas, float pixelsPerUnit, bool afresh = false);
  // Draws a node, or the scene, into a picture of that size. Nothing where there is no GL.
  std::optional<Image> capture(Node* node = nullptr, std::optional<Size> size = {}, float pixelsPerUnit = 1);

  InputRouter& input() { return *input_; }

  // Asks the window's loop to end.
  void quit() { quitting_ = true; }
  bool isQuitting() const { return quitting_; }

  // Drops the scene, the timers and the caches, and is as new.
  void reset();

 private:
  friend class Node;

  Size size_;
  NodePtr scene_;
  // The nodes that have actions or updates, in the order in which they started to move. They leave once they stop.
  std::vector<std::weak_ptr<Node>> active_;
  float sinceDrawn_ = 0;
  double lastSweep_ = 0;        // when idle pictures were last let go
  std::size_t unreturned_ = 0;  // the bytes of pictures let go since memory was last given back to the system
  std::unique_ptr<InputRouter> input_;
  bool paused_ = false;
  bool quitting_ = false;
};

Stage& stage();

}  // namespace quorvel
