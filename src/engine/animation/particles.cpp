/*
 * Simulates and draws an emitter of short-lived pictures. A design is read from its file into a
 * map, and each new emitter gets a copy with a freshly looked-up frame. An update sends out what
 * has fallen due, moves and ages the particles, then drops those past their life. Drawing changes
 * none of this and derives size and opacity from a particle's age. Random values come from the
 * emitter's own seed, so the order in which they are taken decides what each particle gets.
 */
#include "engine/animation/particles.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/animation/effect_file.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/draw/canvas.h"

namespace quorvel {
namespace {

constexpr float kMostParticles = 500;

// A design that was read, but for its frame: the picture is looked up again for each emitter, so that a picture that
// nothing shows can still give its pixels back.
struct ReadDesign {
  std::string picture;
  Particles::Design design;
};
std::map<std::string, ReadDesign, std::less<>> loaded;

Particles::Design readDesign(const EffectValue& source) {
  // Clamped before the cast, so a negative count becomes 0 and a huge one 500.
  Particles::Design design{.burst = static_cast<int>(std::clamp(source["count"].number(), 0.f, kMostParticles)),
                           .rate = source["rate"].number(),
                           .duration = source["duration"].number(),
                           .lifeRange = source["life"].pair({1, 1}),
                           .speedRange = source["speed"].pair(),
                           .widthRange = source["size"].pair({20, 20}),
                           .area = source["area"].pair(),
                           .gravity = source["gravity"].pair(),
                           .angle = source["angle"].number(90),
                           .spread = source["spread"].number(),
                           .spin = source["spin"].number(),
                           .additive = source["additive"].flag()};
  for (const EffectValue& colour : source["colours"].elements()) design.colours.push_back(colour.colour());
  return design;
}

}  // namespace

std::shared_ptr<Particles> Particles::create(std::string_view file) {
  auto known = loaded.find(file);
  if (known == loaded.end()) {
    const EffectValue source = EffectValue::read(file);
    std::string picture = source["picture"].text();
    if (picture.empty()) {
      files::reportUnusable("particles", file);
      return nullptr;
    }
    known = loaded.try_emplace(std::string(file), ReadDesign{std::move(picture), readDesign(source)}).first;
  }
  Design design = known->second.design;
  design.frame = textures::frame(known->second.picture);
  // Without its picture there is no emitter, but the design stays known: the next call looks for
  // the picture again without reading the file.
  return design.frame ? std::make_shared<Particles>(std::move(design)) : nullptr;
}

void Particles::forgetLoaded() { loaded.clear(); }

Particles::Particles(Design design) : design_(std::move(design)), seed_(nextSeed()) {
  // launch takes a remainder by the number of colours, so the list must not be empty.
  if (design_.colours.empty()) design_.colours = {kWhite};
  setUpdating(true);
  restart();
}

void Particles::restart() {
  emitting_ = true;
  elapsed_ = 0;
  // The burst goes into the same account as the steady rate, and the next emit sends it out.
  // Particles already in the air stay.
  due_ = static_cast<float>(design_.burst);
}

void Particles::stop() { emitting_ = false; }

float Particles::random(float low, float high) {
  // A linear congruential step, which relies on unsigned arithmetic wrapping at 32 bits.
  seed_ = seed_ * 1664525 + 1013904223;
  // Uses the upper 24 bits, as the low bits of such a generator repeat soon. A float holds 24 bits
  // exactly, so the share is at least 0 and below 1.
  return std::lerp(low, high, static_cast<float>(seed_ >> 8) / (1 << 24));
}

Particles::Particle Particles::launch() {
  // The spread is the whole width of the fan: an angle of 90 with a spread of 40 gives 70 to 110
  // degrees.
  const float direction = radians(design_.angle + design_.spread * random(-0.5f, 0.5f));
  const float speed = random(design_.speedRange.x, design_.speedRange.y);
  const auto colour = static_cast<std::size_t>(random(0, static_cast<float>(design_.colours.size())));
  return {.position = {design_.area.x * random(-0.5f, 0.5f), design_.area.y * random(-0.5f, 0.5f)},
          .velocity = Point{std::cos(direction), std::sin(direction)} * speed,
          .age = 0,
          .life = random(design_.lifeRange.x, design_.lifeRange.y),
          .scale = random(0.7f, 1.15f),
          .rotation = design_.spin * random(-1, 1),
          .spin = design_.spin * random(-1, 1),
          .colour = design_.colours[colour % design_.colours.size()]};
}

void Particles::emit(float seconds) {
  const bool endless = design_.duration < 0;
  // Only the part of the frame before the end counts. With a duration of 0 that is nothing, and
  // the burst alone goes out.
  due_ += design_.rate * (endless ? seconds : std::min(seconds, design_.duration - elapsed_));
  // Capped by the room left below the limit; what does not fit is dropped, not saved up.
  for (due_ = std::min(due_, kMostParticles - static_cast<float>(count())); due_ >= 1; --due_) {
    particles_.push_back(launch());
  }
  elapsed_ += seconds;
  emitting_ = endless || elapsed_ < design_.duration;
}

void Particles::update(float seconds) {
  // Hidden, they go on aging but lay out no frame: showing them again is a change of its own.
  if ((emitting_ || !particles_.empty()) && isShown()) {
    const Changes::Decorating decoration;
    Changes::mark();
  }
  // Before the step, so new particles already move and age in this frame.
  if (emitting_) emit(seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += design_.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Whatever remains has an age below its life, so draw can divide by the life.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (removeWhenFinished_ && isFinished()) removeFromParent();
}

void Particles::draw(Canvas& canvas, const Paint& paint) {
  const Size picture = design_.frame.area.size;
  const Rect quad{-picture.centre(), picture};
  Paint own = paint;
  own.blend = design_.additive ? Blend::kAdditive : Blend::kNormal;
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.life;
    // Dividing by the picture's width turns the range into widths: a picture 64 wide at a width of
    // 16 is drawn at a quarter, times the particle's own scale.
    const float scale =
        particle.scale * std::lerp(design_.widthRange.x, design_.widthRange.y, progress) / picture.width;
    const float cosine = scale * std::cos(radians(particle.rotation)),
                sine = scale * std::sin(radians(particle.rotation));
    // Fades in over the first tenth of the life and out over the last third: 0.5 at a progress of
    // 0.05, and 0.3 at 0.9.
    const float opacity = std::min({1.f, progress * 10, (1 - progress) * 3});
    own.transform = paint.transform * Transform{cosine, -sine, sine, cosine, particle.position.x, particle.position.y};
    own.tint = paint.tint * particle.colour.withAlpha(static_cast<int>(opacity * 255));
    canvas.drawQuad(own, quad, design_.frame.texture, design_.frame.area);
  }
}

}  // namespace quorvel
