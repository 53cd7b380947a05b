/*
 * Draws pictures as nodes: whole, in nine stretched pieces, or only in part, and provides two
 * actions that animate them. The create functions that take a picture name look up its frame and
 * return null without one. A frame reaches the node through setFrame, which also resets the size,
 * so a stretched size has to be set after it. Each draw() then maps the node's box, whose y runs
 * upwards, onto a texture area whose y runs downwards.
 */
#include "engine/scene/sprite.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/draw/canvas.h"

namespace quorvel {
namespace {

// The four cuts through a stretched side. Caps that do not fit shrink together.
std::array<float, 4> cuts(float length, float firstCap, float lastCap) {
  // With caps of 30 and 50 on a side of 40, fit is 0.5 and the cuts are 0, 15, 15, 40, which
  // leaves the middle empty.
  const float fit = firstCap + lastCap > length ? length / (firstCap + lastCap) : 1;
  return {0, firstCap * fit, length - lastCap * fit, length};
}

}  // namespace

std::shared_ptr<Sprite> Sprite::create(std::string_view picture) {
  Frame frame = textures::frame(picture);
  return frame ? create(std::move(frame)) : nullptr;
}

std::shared_ptr<Sprite> Sprite::create(Frame frame) { return std::make_shared<Sprite>(std::move(frame)); }

Sprite::Sprite(Frame frame) {
  setAnchor(anchor::kCentre);
  setFrame(std::move(frame));
}

bool Sprite::setPicture(std::string_view picture) {
  Frame frame = textures::frame(picture);
  if (!frame) return false;
  setFrame(std::move(frame));
  return true;
}

void Sprite::setFrame(Frame frame) {
  frame_ = std::move(frame);
  Changes::mark();
  // An empty frame leaves the size alone; draw() then shows nothing.
  if (frame_) setSize(frame_.area.size);
}

void Sprite::draw(Canvas& canvas, const Paint& paint) {
  if (!frame_) return;
  Rect area = frame_.area;
  // Starts at the far edge with a negative width, so x 10 with width 30 becomes x 40 with width
  // -30. The next line keeps these x values, so both flips can apply together.
  if (flippedX_) area = {area.right(), area.origin.y, -area.size.width, area.size.height};
  if (flippedY_) area = {area.origin.x, area.top(), area.size.width, -area.size.height};
  Paint own = paint;
  if (additive_) own.blend = Blend::kAdditive;
  canvas.drawQuad(own, {{}, size()}, frame_.texture, area);
}

std::shared_ptr<NineSlice> NineSlice::create(std::string_view picture, Size size, Rect insets) {
  Frame frame = textures::frame(picture);
  return frame ? std::make_shared<NineSlice>(std::move(frame), size, insets) : nullptr;
}

NineSlice::NineSlice(Frame frame, Size size, Rect insets) : Sprite(std::move(frame)), insets_(insets) {
  if (!size.empty()) setSize(size);
}

void NineSlice::draw(Canvas& canvas, const Paint& paint) {
  if (!frame() || size().empty()) return;
  const Size whole = frame().area.size;
  Rect centre = insets_.intersection({{}, whole});
  // Insets that are empty, or lie wholly outside the picture, fall back to the middle third.
  if (centre.size.empty()) centre = {whole.at(1.f / 3, 1.f / 3), whole * (1.f / 3)};

  // Both sets of cuts count from the top left corner.
  const std::array us{0.f, centre.left(), centre.right(), whole.width};
  // In the picture's downward y, bottom() is the smaller value and so the upper cut.
  const std::array vs{0.f, centre.bottom(), centre.top(), whole.height};
  const auto xs = cuts(width(), us[1], us[3] - us[2]);
  const auto ys = cuts(height(), vs[1], vs[3] - vs[2]);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Turns the cuts from the top into upward y: with height 100 and cuts 0, 10, 90, 100, row 0
      // covers 90 to 100.
      const Rect piece{xs[column], height() - ys[row + 1], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      const Rect area{frame().area.origin + Point{us[column], vs[row]},
                      {us[column + 1] - us[column], vs[row + 1] - vs[row]}};
      if (!piece.size.empty()) canvas.drawQuad(paint, piece, frame().texture, area);
    }
  }
}

std::shared_ptr<Progress> Progress::create(std::string_view picture, Kind kind) {
  Frame frame = textures::frame(picture);
  return frame ? std::make_shared<Progress>(std::move(frame), kind) : nullptr;
}

// Written as `percent > 0` so that NaN also becomes 0.
void Progress::setPercent(float percent) { change(percent_, percent > 0 ? std::min(percent, 100.f) : 0); }

void Progress::draw(Canvas& canvas, const Paint& paint) {
  if (!frame() || percent_ <= 0) return;
  if (kind_ == Kind::kClockwise || kind_ == Kind::kAnticlockwise) return drawSector(canvas, paint);
  const float share = percent_ / 100;
  const Rect part = kind_ == Kind::kFromLeft    ? Rect{0, 0, share, 1}
                    : kind_ == Kind::kFromRight ? Rect{1 - share, 0, share, 1}
                                                : Rect{0, 0, 1, share};
  const Rect& area = frame().area;
  const auto extent = [&](Size whole) { return Size{whole.width * part.size.width, whole.height * part.size.height}; };
  // The upward share is turned over for the texture: 25 percent from the bottom takes the area
  // from 0.75 of its height down to its end.
  canvas.drawQuad(paint, {size().at(part.left(), 0), extent(size())}, frame().texture,
                  {area.origin + area.size.at(part.left(), 1 - part.top()), extent(area.size)});
}

// A fan from the centre that starts at twelve o'clock, with a spoke at every corner that it passes.
void Progress::drawSector(Canvas& canvas, const Paint& paint) const {
  const Rect& area = frame().area;
  const Size whole = frame().texture->size();
  const auto vertex = [&](Point unit) {
    const Point texel = area.origin + area.size.at(unit.x, 1 - unit.y);
    return Vertex{size().at(unit.x, unit.y), {texel.x / whole.width, texel.y / whole.height}};
  };
  const auto onEdge = [&](float degrees) {
    const Point ray{std::sin(radians(kind_ == Kind::kClockwise ? degrees : -degrees)), std::cos(radians(degrees))};
    // Scales the ray until its longer component is 0.5, which puts it on the edge of the unit
    // square: 45 degrees clockwise gives the corner (1, 1).
    return vertex(anchor::kCentre + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  std::vector<Vertex> fan;
  const float end = percent_ * 3.6f;
  // Steps of 45 degrees put a spoke on each corner passed, which a longer step could cut off. At
  // 30 percent, end is 108 and the triangles span 0-45, 45-90 and 90-108.
  for (float from = 0; from < end; from += 45) {
    fan.insert(fan.end(), {vertex(anchor::kCentre), onEdge(from), onEdge(std::min(from + 45, end))});
  }
  canvas.drawTriangles(paint, fan, frame().texture);
}

Action progressTo(float seconds, float percent) {
  return {seconds, [=](Action::Run run) -> Action::Seek {
            // Throws std::bad_cast if the node is not a Progress.
            auto& bar = dynamic_cast<Progress&>(run.node);
            return [=, &bar, from = bar.percent()](float time) {
              // Going from 20 to 80 in 2 seconds, time 0.5 gives 35. The comparison also keeps a
              // zero duration from being divided by.
              bar.setPercent(time < seconds ? std::lerp(from, percent, time / seconds) : percent);
            };
          }};
}

Action playFrames(std::vector<Frame> frames, float secondsPerFrame, bool restore) {
  // Dropped before the duration is worked out, so missing frames take up no time.
  std::erase_if(frames, [](const Frame& frame) { return !frame; });
  if (frames.empty()) return {};
  const float duration = secondsPerFrame * static_cast<float>(frames.size());
  return {duration, [=](Action::Run run) -> Action::Seek {
            auto& sprite = dynamic_cast<Sprite&>(run.node);
            return [=, &sprite, before = sprite.frame()](float time) {
              if (time >= duration) return sprite.setFrame(restore ? before : frames.back());
              // At 0.1 seconds a frame, time 0.25 shows index 2. The min keeps a quotient rounded
              // up to the frame count inside the list.
              sprite.setFrame(frames[std::min(static_cast<std::size_t>(time / secondsPerFrame), frames.size() - 1)]);
            };
          }};
}

}  // namespace quorvel
