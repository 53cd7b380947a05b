#pragma once

#include <cairo.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numbers>
#include <random>

#include "colour.h"
#include "files.h"

namespace quorvel::artgen {

inline constexpr double kPi = std::numbers::pi;

// A rectangle in design units; y runs down, as in Cairo.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;

  static Box around(double x, double y, double width, double height) {
    return {x - width / 2, y - height / 2, width, height};
  }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  double midX() const { return x + width / 2; }
  double midY() const { return y + height / 2; }
  double shortSide() const { return std::min(width, height); }
  Box inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
  Box scaled(double across, double down) const { return around(midX(), midY(), width * across, height * down); }
};

// A number, or a share of `whole` written as "40%".
double length(const Value& value, double whole, double fallback = 0);

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
Surface makeSurface(int width, int height);

// Something to paint on. It passes for a Cairo context, and adds the strokes that every painter needs.
class Canvas {
 public:
  explicit Canvas(cairo_surface_t* target, Path assets = {});
  operator cairo_t*() const { return context_.get(); }
  const Path& assets() const { return assets_; }

  void use(const Colour& colour);
  void useLinear(double x0, double y0, double x1, double y1, const std::vector<std::pair<double, Colour>>& stops);
  void useRadial(const Box& ellipse, const std::vector<std::pair<double, Colour>>& stops);
  void use(const Tone& tone, const Box& box) {
    useLinear(0, box.y, 0, box.bottom(), {{0, tone.top}, {1, tone.bottom}});
  }

  void addEllipse(const Box& box);
  // Radii from the top left, clockwise.
  void addRounded(const Box& box, const std::array<double, 4>& radii);
  void addRounded(const Box& box, double radius) { addRounded(box, {radius, radius, radius, radius}); }
  // Corners as shares of the box.
  void addPolyline(const Box& box, const std::vector<std::array<double, 2>>& corners);

  void stroke(double width);
  // Paints a blurred copy of the current path, `drop` lower, and keeps the path.
  void castShadow(const Colour& colour, double blur, double drop);

 private:
  void usePattern(cairo_pattern_t* pattern, const std::vector<std::pair<double, Colour>>& stops);

  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
  Path assets_;
};

// Restores the canvas's clip, source and transformation at the end of the scope.
class Saved {
 public:
  explicit Saved(cairo_t* context) : context_(context) { cairo_save(context_); }
  ~Saved() { cairo_restore(context_); }
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;

 private:
  cairo_t* context_;
};

// Random numbers that are the same with every standard library.
class Dice {
 public:
  explicit Dice(double seed) : engine_(static_cast<unsigned>(seed)) {}
  double between(double low, double high) { return low + (high - low) * (engine_() / 4294967296.0); }

 private:
  std::mt19937 engine_;
};

}  // namespace quorvel::artgen
