#pragma once

#include "engine/draw/texture.h"
#include "engine/scene/node.h"

namespace quorvel {

// A picture, anchored at its centre and stretched to the node's size.
class Sprite : public Node {
 public:
  // A file or a frame of a loaded sheet. Null, with one log line, if there is no such picture.
  static std::shared_ptr<Sprite> create(std::string_view picture);
  static std::shared_ptr<Sprite> create(Frame frame = {});
  explicit Sprite(Frame frame = {});

  // These also give the sprite the picture's size. A missing picture changes nothing.
  bool setPicture(std::string_view picture);
  void setFrame(Frame frame);
  const Frame& frame() const { return frame_; }
  const std::string& picture() const { return frame_.pictureName(); }

  // Mirrors the picture, not the children.
  void setFlippedX(bool flipped) { change(flippedX_, flipped); }
  void setFlippedY(bool flipped) { change(flippedY_, flipped); }
  void setAdditive(bool additive) { change(additive_, additive); }
  bool isAdditive() const { return additive_; }

 protected:
  void draw(Canvas& canvas, const Paint& paint) override;

 private:
  Frame frame_;
  bool flippedX_ = false, flippedY_ = false, additive_ = false;
};

// A picture whose corners keep their size while the rest stretches.
class NineSlice : public Sprite {
 public:
  // `insets` is the centre rectangle, from the picture's top left corner; without one it is the middle third. An empty
  // size is the picture's own. Null if there is no such picture.
  static std::shared_ptr<NineSlice> create(std::string_view picture, Size size = {}, Rect insets = {});
  explicit NineSlice(Frame frame = {}, Size size = {}, Rect insets = {});

  void setInsets(Rect insets) { change(insets_, insets); }

 protected:
  void draw(Canvas& canvas, const Paint& paint) override;

 private:
  Rect insets_;
};

// A picture of which only a share is shown.
class Progress : public Sprite {
 public:
  enum class Kind { kFromLeft, kFromRight, kFromBottom, kClockwise, kAnticlockwise };
  static std::shared_ptr<Progress> create(std::string_view picture, Kind kind = Kind::kFromLeft);
  Progress(Frame frame, Kind kind) : Sprite(std::move(frame)), kind_(kind) {}

  float percent() const { return percent_; }
  void setPercent(float percent);  // 0 at first

 protected:
  void draw(Canvas& canvas, const Paint& paint) override;

 private:
  void drawSector(Canvas& canvas, const Paint& paint) const;

  Kind kind_;
  float percent_ = 0;
};

inline std::shared_ptr<Sprite> sprite(std::string_view picture) { return Sprite::create(picture); }

// For a Progress.
Action progressTo(float seconds, float percent);
// For a Sprite: shows the frames in turn, and if asked puts back the one from before.
Action playFrames(std::vector<Frame> frames, float secondsPerFrame, bool restore = false);

}  // namespace quorvel
