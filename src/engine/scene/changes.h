#pragma once

namespace quorvel {

// Whether what the stage draws may have changed since its last frame was laid out. Whatever changes a node's looks says
// so, and a frame in which nothing did is neither laid out nor compared with the one before.
//
// Decoration (the endless loops of actions, particles, the looping movements of animations) marks its changes apart:
// they are drawn at a lower rate, while those of the game and the player are drawn at once.
class Changes {
 public:
  static void mark() { (decorating_ > 0 ? decoration_ : scene_) = true; }
  static bool ofScene() { return scene_; }
  static bool ofDecoration() { return decoration_; }
  static void clear() { scene_ = decoration_ = false; }

  // While one lives, what is changed is decoration.
  class Decorating {
   public:
    Decorating() { ++decorating_; }
    ~Decorating() { --decorating_; }
    Decorating(const Decorating&) = delete;
    Decorating& operator=(const Decorating&) = delete;
  };

 private:
  static inline bool scene_ = true, decoration_ = false;
  static inline int decorating_ = 0;
};

}  // namespace quorvel
