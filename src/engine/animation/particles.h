#pragma once

#include "engine/draw/texture.h"
#include "engine/scene/node.h"

namespace quorvel {

// An emitter of small pictures that fly, turn, shrink and fade. It starts by itself, and its particles move with it.
class Particles : public Node {
 public:
  // Each Point named as a range holds its low end in x and its high end in y.
  struct Design {
    Frame frame;
    int burst = 0;       // sent out at the start
    float rate = 0;      // and then so many a second
    float duration = 0;  // negative for ever
    Point lifeRange, speedRange, widthRange;
    Point area, gravity;
    float angle = 0, spread = 0;  // degrees, anticlockwise from the right
    float spin = 0;               // degrees a second at most, either way
    std::vector<Colour> colours;  // each particle has one of them
    bool additive = false;
  };

  // Null, with one log line, if the file is missing or corrupt. A file is read once: the hall and the table make the
  // same emitters every time they are built.
  static std::shared_ptr<Particles> create(std::string_view file);
  // Forgets what was read when the stage starts again.
  static void forgetLoaded();
  explicit Particles(Design design);

  void restart();
  void stop();  // those in the air fly on
  bool isFinished() const { return !emitting_ && particles_.empty(); }
  int count() const { return static_cast<int>(particles_.size()); }
  void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }

 protected:
  void update(float seconds) override;
  void draw(Canvas& canvas, const Paint& paint) override;

 private:
  struct Particle {
    Point position, velocity;
    float age, life, scale, rotation, spin;
    Colour colour;
  };

  void emit(float seconds);
  Particle launch();
  float random(float low, float high);

  Design design_;
  std::vector<Particle> particles_;
  std::uint32_t seed_;
  float elapsed_ = 0, due_ = 0;
  bool emitting_ = false, removeWhenFinished_ = false;
};

}  // namespace quorvel
