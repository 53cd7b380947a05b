/*
 * Paints the backdrops: a valley of hills, a glow, a star of rays and SVG drawings. The valley is
 * built up from back to front, each step covering part of the last, and takes its variety from
 * dice that the recipe's `seed` sets up. Adding or moving a roll therefore changes what is painted
 * after it for the same seed. Rays finish with a glow of their own, and drawings are left to
 * librsvg.
 */
#include <librsvg/rsvg.h>

#include <cmath>

#include "owned.h"
#include "painters.h"

namespace quorvel::artgen {
namespace {

// A river valley in the manner of an ink wash: ranges of peaks that pale with distance and sink into mist.
class Valley {
 public:
  Valley(Canvas& canvas, const Value& recipe, const Box& box)
      : canvas_(canvas),
        box_(box),
        sky_(parseTone(recipe["sky"].orElse(Value::List{"#f9e9c6", "#d5e4cc"}))),
        hills_(parseTone(recipe["colour"].orElse("cloth"))),
        sun_(parseTone(recipe["sun"].orElse("#e8654a"))),
        unit_(box.shortSide()),
        shore_(box.y + box.height * 0.8),
        dice_(recipe["seed"].number(1)) {}

  void paint() {
    // The sky's tone runs its whole course above the shore, as the river tints what lies below.
    canvas_.use(sky_, {box_.x, box_.y, box_.width, shore_ - box_.y});
    cairo_paint(canvas_);
    paintSun();
    constexpr int kRanges = 4;
    // Nearness goes 0, 1/3, 2/3, 1, from the farthest range to the nearest. The 1.0 keeps the
    // division from being one of integers.
    for (int range = 0; range < kRanges; ++range) paintRange(range / (kRanges - 1.0));
    paintRiver();
    paintBoat(box_.x + box_.width * 0.3, shore_ + box_.height * 0.055, unit_ * 0.05);
    paintBirds();
  }

 private:
  void paintSun() {
    const Box disc = Box::around(box_.x + box_.width * 0.76, box_.y + box_.height * 0.22, unit_ * 0.19, unit_ * 0.19);
    // The halo is five times as wide as the disc and reaches zero at its rim, so painting the
    // whole clip leaves no edge.
    canvas_.useRadial(disc.scaled(5, 5),
                      {{0, sun_.top.faded(0.22)}, {0.4, sun_.top.faded(0.07)}, {1, sun_.top.faded(0)}});
    cairo_paint(canvas_);
    canvas_.use({sun_.top.faded(0.85), sun_.bottom.faded(0.45), {}}, disc);
    canvas_.addEllipse(disc);
    cairo_fill(canvas_);
  }

  // Peaks stand taller towards the sides, which leaves the middle of the screen quiet.
  void paintRange(double nearness) {
    // The farthest range stands at 62% of the height and the nearest just below the shore.
    const double foot = std::lerp(box_.y + box_.height * 0.62, shore_ + unit_ * 0.02, nearness);
    const Colour colour = sky_.bottom.towards(hills_.middle(), 0.3 + 0.62 * nearness);
    // Peaks start a little left of the box and run on past its right side, so the range has no gap
    // at the edges. x moves on inside the loop by 24 to 62% of a peak's width, which makes
    // neighbours overlap. A peak is at least 0.2 units wide, so the loop ends.
    for (double x = box_.x - unit_ * dice_.between(0, 0.1); x < box_.right() + unit_ * 0.1;) {
      const double fromMiddle = std::abs(x - box_.midX()) / (box_.width / 2);
      // The root tempers tall boxes: 1920x1080 gives 1080, but 1080x1920 gives 1440 instead of
      // 1920. The last factor grows from the middle to the side, from 0.3 to 0.5 for the farthest
      // range and from 0.05 to 0.41 for the nearest.
      const double height = std::sqrt(unit_ * box_.height) * dice_.between(0.4, 1) *
                            std::lerp(0.3 + 0.2 * fromMiddle, 0.05 + 0.36 * fromMiddle * fromMiddle, nearness);
      const double width = height * dice_.between(0.6, 1.3) + unit_ * dice_.between(0.2, 0.42);
      paintPeak({x - width / 2, foot - height, width, height}, colour);
      x += width * dice_.between(0.24, 0.62);
    }
    // Mist is laid after each range and before the next, so it veils the feet of this one while
    // the next rises in front of it.
    const Colour mist = sky_.bottom.towards(sky_.top, 0.5);
    canvas_.useLinear(0, foot - unit_ * 0.14, 0, foot + unit_ * 0.1,
                      {{0, mist.faded(0)}, {0.58, mist.faded(0.55)}, {1, mist.faded(0)}});
    cairo_paint(canvas_);
  }

  // The ridge is given in shares of the peak's box, with 0 at the top. The bell is 1 in the middle
  // and about 0.005 at the ends. Lean and crags are multiplied by it, so the crest shifts and
  // roughens while the feet stay almost flat.
  void paintPeak(const Box& peak, const Colour& colour) {
    constexpr int kSteps = 90;
    const double lean = dice_.between(-0.25, 0.25), phase = dice_.between(0, 9), crags = dice_.between(7, 12);
    std::vector<std::array<double, 2>> ridge;
    for (int step = 0; step <= kSteps; ++step) {
      const double along = 1.0 * step / kSteps, side = 2 * along - 1;
      const double bell = std::exp(-std::pow(std::abs(side) * 2.05, 2.3));
      const double rough = 0.06 * std::sin(side * crags + phase) + 0.012 * std::sin(side * crags * 3.1 + phase * 2);
      ridge.push_back({along + lean * bell * 0.2, 1 - bell * (1 + rough)});
    }
    canvas_.addPolyline(peak, ridge);
    const Colour pale = colour.towards(sky_.bottom, 0.55);
    // The fill is clear at the foot, so the base of the peak shows no line.
    canvas_.useLinear(0, peak.y, 0, peak.bottom(), {{0, colour}, {0.7, pale.faded(0.9)}, {1, pale.faded(0)}});
    // The path is kept for the gilt stroke, which fades out three quarters of the way down.
    cairo_fill_preserve(canvas_);
    const Colour gilt = parseTone("gold").top;
    canvas_.useLinear(0, peak.y, 0, peak.bottom(), {{0, gilt.faded(0.55)}, {0.75, gilt.faded(0)}});
    canvas_.stroke(1.2);
  }

  void paintRiver() {
    const Colour water = sky_.bottom.towards(hills_.top, 0.62);
    canvas_.useLinear(0, shore_ - unit_ * 0.02, 0, box_.bottom(), {{0, water.faded(0)}, {1, water}});
    cairo_paint(canvas_);
    // Depth is the share of the way from the shore to the bottom. Near ripples are wider and
    // thicker than far ones: the thickness grows from 1.12 to 2.5.
    for (int ripple = 0; ripple < 46; ++ripple) {
      const double depth = dice_.between(0.08, 1), x = dice_.between(box_.x, box_.right());
      const double width = unit_ * dice_.between(0.06, 0.2) * (0.5 + depth);
      canvas_.addEllipse(Box::around(x, std::lerp(shore_, box_.bottom(), depth), width, 1 + 1.5 * depth));
      canvas_.use(sky_.top.faded(0.3));
      cairo_fill(canvas_);
    }
  }

  void paintBoat(double x, double y, double size) {
    const Box boat = Box::around(x, y, size * 2, size);
    canvas_.use(hills_.bottom.faded(0.75));
    canvas_.addPolyline(boat, {{0, 0.36},
                               {0.2, 0.48},
                               {0.28, 0.48},
                               {0.32, 0.26},
                               {0.42, 0.2},
                               {0.54, 0.26},
                               {0.58, 0.48},
                               {0.82, 0.47},
                               {1, 0.32},
                               {0.84, 0.64},
                               {0.18, 0.64}});
    // Hull and mast form one path and wind the same way, so one fill lays the translucent ink
    // evenly where they meet. Points outside 0 to 1 lie beyond the box.
    canvas_.addPolyline(
        boat, {{0.7, 0.48}, {0.72, 0.08}, {0.66, 0.08}, {0.735, -0.06}, {0.81, 0.08}, {0.75, 0.08}, {0.77, 0.48}});
    cairo_fill(canvas_);
    canvas_.addPolyline(boat, {{0.72, 0.1}, {1.02, 0.8}});
    canvas_.stroke(1);
  }

  // Each bird sits 0.042 units to the right of the last and 0.016 higher, give or take the dice.
  // They are gathered in one path and stroked together.
  void paintBirds() {
    canvas_.use(hills_.bottom.faded(0.55));
    for (int bird = 0; bird < 5; ++bird) {
      const double x = box_.x + box_.width * 0.56 + unit_ * (0.042 * bird + dice_.between(-0.01, 0.01));
      const double y = box_.y + box_.height * 0.2 - unit_ * (0.016 * bird + dice_.between(-0.025, 0.025));
      const double span = unit_ * dice_.between(0.018, 0.03);
      canvas_.addPolyline(Box::around(x, y, span, span * 0.3), {{0, 0.2}, {0.25, 0.1}, {0.5, 1}, {0.72, 0}, {1, -0.2}});
    }
    canvas_.stroke(1.4);
  }

  Canvas& canvas_;
  Box box_;
  Tone sky_, hills_, sun_;
  // Sizes are mostly shares of unit_, the box's shorter side, so the scene keeps its proportions
  // at other resolutions. shore_ is the height at which the river begins.
  double unit_, shore_;
  Dice dice_;
};

}  // namespace

void paintHills(Canvas& canvas, const Value& recipe, const Box& box) {
  const Saved saved(canvas);
  canvas.addRounded(box, recipe["radius"].number());
  // Valley uses cairo_paint, which fills the whole clip whatever the box, so without this it would
  // cover the rest of the picture.
  cairo_clip(canvas);
  Valley(canvas, recipe, box).paint();
}

void paintGlow(Canvas& canvas, const Value& recipe, const Box& box) {
  const Tone tone = parseTone(recipe["colour"].orElse("gold"));
  // The last stop is clear, so the edge of the ellipse does not show.
  canvas.useRadial(box, {{0, tone.top},
                         {0.35, tone.top.towards(tone.bottom, 0.3).faded(0.6)},
                         {0.7, tone.middle().faded(0.16)},
                         {1, tone.middle().faded(0)}});
  canvas.addEllipse(box);
  cairo_fill(canvas);
}

void paintRays(Canvas& canvas, const Value& recipe, const Box& box) {
  const Tone tone = parseTone(recipe["colour"].orElse("gold"));
  const int count = static_cast<int>(recipe["points"].number(16));
  for (int ray = 0; ray < count; ++ray) {
    // Broad and narrow rays take turns. With 16 the pitch is 22.5 degrees, and they are about 12.4
    // and 6.3 degrees wide, which leaves gaps between them. An odd count puts two broad rays side
    // by side where the circle closes. With a count of 0 or less the loop does not run and just
    // the glow is painted.
    const double angle = 2 * kPi * ray / count, half = kPi / count * (ray % 2 ? 0.28 : 0.55);
    const auto tip = [](double at) { return std::array{0.5 + 0.5 * std::cos(at), 0.5 + 0.5 * std::sin(at)}; };
    canvas.addPolyline(box, {{0.5, 0.5}, tip(angle - half), tip(angle + half)});
  }
  canvas.useRadial(
      box, {{0, tone.top}, {0.5, tone.top.towards(tone.bottom, 0.3).faded(0.5)}, {0.97, tone.middle().faded(0)}});
  cairo_fill(canvas);
  paintGlow(canvas, recipe, box.scaled(0.7, 0.7));
}

// A drawing takes the recipe's colour wherever it says currentColor.
void paintSvg(Canvas& canvas, const Value& recipe, const Box& box) {
  // Inline markup gets a viewBox of the box's size, so its coordinates are design units from the
  // top left corner of the box.
  const std::string source = recipe["file"].exists()
                                 ? readFile(canvas.assets() / recipe["file"].text())
                                 : "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + std::to_string(box.width) +
                                       " " + std::to_string(box.height) + "'>" + recipe["svg"].text() + "</svg>";
  const std::string style = "svg { color: " + parseTone(recipe["colour"].orElse("gold")).middle().hex() + " }";
  const auto bytes = [](const std::string& text) { return reinterpret_cast<const guint8*>(text.data()); };
  const RsvgRectangle viewport{box.x, box.y, box.width, box.height};
  g_autoptr(GError) error = nullptr;
  const Owned<RsvgHandle> drawing(rsvg_handle_new_from_data(bytes(source), source.size(), &error));
  // The stylesheet needs a loaded drawing and has to be set before rendering. The chain stops at
  // the first step that fails, and that step has filled `error`.
  if (!drawing || !rsvg_handle_set_stylesheet(drawing.get(), bytes(style), style.size(), &error) ||
      !rsvg_handle_render_document(drawing.get(), canvas, &viewport, &error)) {
    throw RecipeError(error->message);
  }
}

}  // namespace quorvel::artgen
