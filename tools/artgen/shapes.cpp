/*
 * Paints the shapes, repeating patterns and small symbols that recipes ask for, using cairo. For a
 * shape, one outline function is chosen by name and traced again at different insets for the
 * shadow, face, gloss, rim and inner line, so that the layers follow one edge. Tracing only adds
 * to the canvas's current path; the clip, fill, stroke or shadow after it uses that path, so the
 * order of path and paint calls matters. The face paints its pattern while its own clip is in
 * force, which trims tiles that hang over the edge.
 */
#include <cmath>

#include "painters.h"

namespace quorvel::artgen {
namespace {

// An outline adds its path for a box that lies `inset` inside the shape's edge.
using Outline = void (*)(Canvas&, const Value& recipe, const Box& edge, double inset);

// The radius may be one length for all corners or a list with one entry for each corner.
void addRectangle(Canvas& canvas, const Value& recipe, const Box& edge, double inset) {
  const Value& radius = recipe["radius"];
  std::array<double, 4> radii{};
  for (size_t i = 0; i < radii.size(); ++i) {
    const double outer = length(radius.isList() ? radius.at(i) : radius, edge.shortSide());
    // Taking the inset off keeps inner corners concentric with outer ones, and the floor of 30 per
    // cent keeps them from turning sharp: an outer radius of 10 becomes 6 at inset 4, but 3 at
    // inset 9.
    radii[i] = std::max(outer - inset, outer * 0.3);
  }
  canvas.addRounded(edge.inset(inset), radii);
}

void addRibbon(Canvas& canvas, const Value&, const Box& edge, double inset) {
  // The slanted ends need a larger inset sideways than the flat sides, or the rim would look
  // thinner there.
  const Box box{edge.x + inset * 1.3, edge.y + inset, edge.width - inset * 2.6, edge.height - inset * 2};
  // The tip is a share of the width but is derived from the height, so its slope stays the same as
  // the ribbon gets longer. A 200 by 40 box gives 0.084, or 16.8 units; the cap of 0.3 leaves a
  // flat middle in narrow boxes.
  const double tip = std::min(0.3, box.height * 0.42 / box.width);
  canvas.addPolyline(box, {{0, 0.5}, {tip, 0}, {1 - tip, 0}, {1, 0.5}, {1 - tip, 1}, {tip, 1}});
}

void addSwallowtail(Canvas& canvas, const Value&, const Box& edge, double inset) {
  const Box box{edge.x + inset * 2, edge.y + inset, edge.width - inset * 4, edge.height - inset * 2};
  // Both ends are notched, so the cap also keeps the two notches from meeting.
  const double notch = std::min(0.3, box.height * 0.32 / box.width);
  canvas.addPolyline(box, {{0, 0}, {1, 0}, {1 - notch, 0.5}, {1, 1}, {0, 1}, {notch, 0.5}});
}

// A door plaque: a rectangle whose corners are scooped out.
void addPlaque(Canvas& canvas, const Value& recipe, const Box& edge, double inset) {
  // The arcs are centred on the corners of the outer edge whatever the inset, so the radius has to
  // grow for the shape to shrink.
  const double radius = length(recipe["radius"], edge.shortSide(), 12) + inset;
  // Trims both ends of each arc to where it meets the inset sides. With a radius of 12 and an
  // inset of 3 the arc has radius 15, and its ends lie 15 * (3 / 15) = 3 inside the edge.
  const double skip = std::asin(inset / radius);
  const std::array<double, 2> corners[] = {
      {edge.x, edge.y}, {edge.right(), edge.y}, {edge.right(), edge.bottom()}, {edge.x, edge.bottom()}};
  // Keeps cairo from drawing a line to this outline from an earlier one in the same path, as when
  // the rim traces two.
  cairo_new_sub_path(canvas);
  for (int i = 0; i < 4; ++i) {
    // Each arc runs backwards while the corners go clockwise; cairo joins one arc to the next with
    // a straight side.
    cairo_arc_negative(canvas, corners[i][0], corners[i][1], radius, (i + 1) * kPi / 2 - skip, i * kPi / 2 + skip);
  }
}

void addStar(Canvas& canvas, const Value& recipe, const Box& edge, double inset) {
  const int corners = 2 * static_cast<int>(recipe["points"].number(5));
  std::vector<std::array<double, 2>> outline;
  for (int i = 0; i < corners; ++i) {
    // Even corners are the points and odd ones the waist. Five points give ten corners 36 degrees
    // apart, the first straight up, with reaches of 0.5 and, by default, 0.25.
    const double reach = i % 2 ? recipe["waist"].number(0.5) / 2 : 0.5, angle = 2 * kPi * i / corners;
    outline.push_back({0.5 + reach * std::sin(angle), 0.5 - reach * std::cos(angle)});
  }
  canvas.addPolyline(edge.inset(inset * 1.4), outline);
}

// Height kept free at the bottom of the edge for the bubble's tail. The outline and the box
// returned by paint both take it off, so they must agree.
constexpr double kTail = 12;

void addBubble(Canvas& canvas, const Value& recipe, const Box& edge, double inset) {
  const Box box = Box{edge.x, edge.y, edge.width, edge.height - kTail}.inset(inset);
  // The upper bound stops opposite corners from overlapping, and the lower one stops a deep inset
  // from making the radius negative.
  const double radius = std::clamp(length(recipe["radius"], edge.shortSide()) - inset, 0.0, box.shortSide() / 2);
  // The tail's position is measured from the left edge and defaults to the middle. Its base
  // narrows with the inset so that the inner outline stays inside the outer one: at inset 4 the
  // half width is 8.4 instead of 10.
  const double tail = edge.x + length(recipe["tail"], edge.width, edge.width / 2), half = 10 - inset * 0.4;
  cairo_new_sub_path(canvas);
  cairo_arc(canvas, box.x + radius, box.bottom() - radius, radius, kPi / 2, kPi);
  cairo_arc(canvas, box.x + radius, box.y + radius, radius, kPi, 1.5 * kPi);
  cairo_arc(canvas, box.right() - radius, box.y + radius, radius, 1.5 * kPi, 2 * kPi);
  cairo_arc(canvas, box.right() - radius, box.bottom() - radius, radius, 0, kPi / 2);
  cairo_line_to(canvas, tail + half, box.bottom());
  cairo_line_to(canvas, tail, edge.bottom() - inset * 1.5);
  cairo_line_to(canvas, tail - half, box.bottom());
}

// The keys are what a recipe's "shape" may say. "bubble" and "ellipse" are also compared by name
// in ShapePainter, so renaming them here means changing them there.
const std::map<std::string, Outline> kOutlines{
    {"rectangle", addRectangle},
    {"ribbon", addRibbon},
    {"swallowtail", addSwallowtail},
    {"plaque", addPlaque},
    {"star", addStar},
    {"bubble", addBubble},
    {"ellipse", [](Canvas& canvas, const Value&, const Box& edge, double by) { canvas.addEllipse(edge.inset(by)); }},
    {"diamond",
     [](Canvas& canvas, const Value&, const Box& edge, double by) {
       // A diamond in a square has sides at 45 degrees, which move by only about 0.7 of the box's
       // inset; the factor 1.4 makes up for that.
       canvas.addPolyline(edge.inset(by * 1.4), {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}});
     }},
    {"triangle",
     [](Canvas& canvas, const Value&, const Box& edge, double by) {
       canvas.addPolyline(edge.inset(by * 1.4), {{0.5, 0}, {1, 1}, {0, 1}});
     }},
    // A pennant that fills the top left corner.
    {"corner",
     [](Canvas& canvas, const Value&, const Box& edge, double by) {
       canvas.addPolyline(edge.inset(by * 1.4), {{0, 0}, {1, 0}, {0, 1}});
     }},
};

class ShapePainter {
 public:
  // The edge is shrunk to leave room for the shadow, with more below than above: a shadow of 10
  // leaves 7 at each side, 3.5 above and 10.5 below. Members are initialised in the order of their
  // declaration, so shadow_ must stay declared before edge_. A rim with no width is 2 wide; a
  // width with no rim colour takes the dark tone.
  ShapePainter(Canvas& canvas, const Value& recipe, const Box& box)
      : canvas_(canvas),
        recipe_(recipe),
        outline_(lookUp(kOutlines, recipe["shape"].text("rectangle"), "shape")),
        tone_(parseTone(recipe["colour"].orElse("paper"))),
        shadow_(length(recipe["shadow"], box.shortSide())),
        edge_{box.x + shadow_ * 0.7, box.y + shadow_ * 0.35, box.width - shadow_ * 1.4, box.height - shadow_ * 1.4},
        rim_(length(recipe["rimWidth"], box.shortSide(), recipe["rim"].exists() ? 2 : 0)) {}

  // Paints from back to front, since the rim has to cover the face's border. Returns the area
  // inside the rim, without a bubble's tail.
  Box paint() {
    if (shadow_ > 0) paintShadow();
    paintFace();
    if (rim_ > 0) paintRim();
    if (recipe_["line"].exists()) paintInnerLine();
    Box face = edge_.inset(rim_);
    if (recipe_["shape"].text() == "bubble") face.height -= kTail;
    return face;
  }

 private:
  void trace(double inset) {
    outline_(canvas_, recipe_, edge_, inset);
    // The outlines leave their last side open; closing it here gives strokes a proper join at the
    // starting point.
    cairo_close_path(canvas_);
  }

  void paintShadow() {
    trace(0);
    canvas_.castShadow({0.1, 0.04, 0, 0.42}, shadow_ * 0.7, shadow_ * 0.35);
    cairo_new_path(canvas_);
  }

  void paintFace() {
    const Saved saved(canvas_);
    // With a rim, the face begins slightly inside the edge so that its colour does not fringe the
    // rim, yet it still reaches under the rim and leaves no gap.
    trace(std::min(rim_, 0.6));
    cairo_clip(canvas_);
    if (recipe_["radial"].flag()) {
      canvas_.useRadial(edge_.scaled(1.35, 1.45),
                        {{0, tone_.top}, {0.3, tone_.top.towards(tone_.bottom, 0.13)}, {1, tone_.bottom}});
    } else {
      canvas_.use(tone_, edge_.inset(rim_));
    }
    cairo_paint(canvas_);
    if (recipe_["pattern"].exists()) paintPattern(canvas_, recipe_, edge_);
    if (recipe_["gloss"].flag()) paintGloss();
    if (recipe_["sunken"].flag()) {
      trace(rim_);
      canvas_.castShadow(tone_.dark.towards(kBlack, 0.3).faded(0.4), 4, 1.5);
      cairo_new_path(canvas_);
    }
  }

  // A sheen on the upper half and a line of light inside the edge make the face look lacquered.
  void paintGloss() {
    const Box face = edge_.inset(rim_);
    {
      // The sheen's tighter clip must end with this block, or it would cut away the line of light
      // stroked below.
      const Saved saved(canvas_);
      const double margin = std::min(face.shortSide() * 0.06, 5.0);
      trace(rim_ + margin);
      cairo_clip(canvas_);
      const Box sheen{face.x, face.y + margin, face.width, std::min(face.height * 0.44, 60.0)};
      canvas_.useLinear(0, sheen.y, 0, sheen.bottom(), {{0, kWhite.faded(0.36)}, {1, kWhite.faded(0.05)}});
      if (recipe_["shape"].text() == "ellipse") {
        canvas_.addEllipse(sheen.scaled(0.78, 1));
      } else {
        // A list of radii cannot be read as one length, so the sheen then gets square corners and
        // relies on the clip for its shape.
        const double radius = recipe_["radius"].isList() ? 0 : length(recipe_["radius"], sheen.height);
        canvas_.addRounded(sheen.scaled(1 - 2 * margin / sheen.width, 1), radius);
      }
      cairo_fill(canvas_);
    }
    // The stroke straddles this outline. Its outer half is covered by the rim painted later or,
    // without a rim, cut off by the face's clip.
    trace(rim_);
    canvas_.useLinear(
        0, face.y, 0, face.bottom(),
        {{0, kWhite.faded(0.5)}, {0.5, kWhite.faded(0)}, {0.6, tone_.dark.faded(0)}, {1, tone_.dark.faded(0.35)}});
    canvas_.stroke(std::min(face.shortSide() * 0.07, 4.0));
  }

  void paintRim() {
    const Tone rim = recipe_["rim"].exists() ? parseTone(recipe_["rim"]) : Tone{tone_.dark, tone_.dark, tone_.dark};
    const Saved saved(canvas_);
    trace(0);
    trace(rim_);
    // Both outlines run the same way round, so the default winding rule would fill the whole
    // shape; even-odd fills just the ring between them.
    cairo_set_fill_rule(canvas_, CAIRO_FILL_RULE_EVEN_ODD);
    canvas_.use(rim, edge_);
    cairo_fill(canvas_);
    if (rim_ < 3) return;
    // An inset of 0.4 is half the line's width, which keeps the outer line wholly inside the edge.
    trace(0.4);
    trace(rim_);
    canvas_.use(rim.dark.faded(0.45));
    canvas_.stroke(0.8);
  }

  void paintInnerLine() {
    trace(rim_ + length(recipe_["lineInset"], edge_.shortSide(), 4));
    canvas_.use(parseTone(recipe_["line"]).middle());
    canvas_.stroke(1.3);
  }

  Canvas& canvas_;
  const Value& recipe_;
  Outline outline_;
  Tone tone_;
  double shadow_;
  Box edge_;
  double rim_;
};

// A motif adds the lines of one square tile.
using Motif = void (*)(Canvas&, const Box& tile);

void addWave(Canvas& canvas, const Box& tile) {
  for (const double shift : {0.0, 0.5}) {
    for (const double share : {0.5, 0.36, 0.22}) {
      cairo_new_sub_path(canvas);
      // Upper half circles. The widest spans the tile, so neighbours meet end to end; the second
      // set sits half a tile across and down.
      cairo_arc(canvas, tile.x + shift * tile.width, tile.y + shift * tile.height, share * tile.width, kPi, 2 * kPi);
    }
  }
}

const std::map<std::string, Motif> kMotifs{
    {"waves", addWave},
    {"lattice",
     [](Canvas& canvas, const Box& tile) {
       for (const Box& box : {tile, tile.scaled(0.4, 0.4)}) {
         // The first point is repeated because nothing closes a motif's path before it is stroked.
         canvas.addPolyline(box, {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}, {0.5, 0}});
       }
     }},
    {"coins",
     [](Canvas& canvas, const Box& tile) {
       canvas.addEllipse(tile);
       canvas.addEllipse({tile.midX(), tile.midY(), tile.width, tile.height});
     }},
    {"stripes",
     [](Canvas& canvas, const Box& tile) {
       canvas.addPolyline(tile, {{0, 1}, {1, 0}});
     }},
};

using Strokes = std::vector<std::vector<std::array<double, 2>>>;

// Each inner list is one unbroken line in a unit square whose y grows downwards.
const std::map<std::string, Strokes> kSymbols{
    {"close", {{{0.1, 0.1}, {0.9, 0.9}}, {{0.9, 0.1}, {0.1, 0.9}}}},
    {"tick", {{{0, 0.55}, {0.36, 0.9}, {1, 0.12}}}},
    {"plus", {{{0, 0.5}, {1, 0.5}}, {{0.5, 0}, {0.5, 1}}}},
    {"minus", {{{0, 0.5}, {1, 0.5}}}},
    {"left", {{{0.7, 0}, {0.2, 0.5}, {0.7, 1}}}},
    {"right", {{{0.3, 0}, {0.8, 0.5}, {0.3, 1}}}},
    {"up", {{{0, 0.7}, {0.5, 0.2}, {1, 0.7}}}},
    {"down", {{{0, 0.3}, {0.5, 0.8}, {1, 0.3}}}},
    {"back", {{{0.42, 0.08}, {0, 0.5}, {0.42, 0.92}}, {{0, 0.5}, {1, 0.5}}}},
    {"menu", {{{0, 0.12}, {1, 0.12}}, {{0, 0.5}, {1, 0.5}}, {{0, 0.88}, {1, 0.88}}}},
    {"swap", {{{0, 0.32}, {1, 0.32}, {0.7, 0.02}}, {{1, 0.68}, {0, 0.68}, {0.3, 0.98}}}},
};

}  // namespace

Box paintShape(Canvas& canvas, const Value& recipe, const Box& box) {
  return ShapePainter(canvas, recipe, box).paint();
}

void paintPattern(Canvas& canvas, const Value& recipe, const Box& box) {
  const Motif motif = lookUp(kMotifs, recipe["pattern"].text(), "pattern");
  // The minimum keeps a zero or tiny size from asking for a huge number of tiles.
  const double side = std::max(4.0, recipe["patternSize"].number(36));
  // Tiles are counted each way from the middle, with spares to overhang the box: a width of 100
  // and a side of 36 give 1 + 2 = 3, so columns run from -3 to 3.
  const int across = static_cast<int>(box.width / side / 2) + 2, down = static_cast<int>(box.height / side / 2) + 2;
  canvas.use(parseTone(recipe["patternColour"].orElse("white/10")).top);
  for (int row = -down; row <= down; ++row) {
    for (int column = -across; column <= across; ++column) {
      motif(canvas, Box::around(box.midX() + column * side, box.midY() + row * side, side, side));
    }
    // One stroke for a whole row keeps translucent lines from darkening where they cross within
    // it.
    canvas.stroke(1.1);
  }
}

void paintSymbol(Canvas& canvas, const Value& recipe, const Box& box) {
  const double side = length(recipe["symbolSize"], box.shortSide(), box.shortSide() * 0.46);
  const Box area = Box::around(box.midX(), box.midY(), side, side);
  for (const auto& line : lookUp(kSymbols, recipe["symbol"].text(), "symbol")) canvas.addPolyline(area, line);
  canvas.use(parseTone(recipe["outline"].orElse(recipe["colour"]).orElse("none")).dark);
  // The outline lies under the ink and shows on both sides, hence twice its width. For a side of
  // 50 the ink is 11 wide and the default outline 3, so this stroke is 17. The path is preserved
  // for the ink.
  cairo_set_line_width(canvas, side * 0.22 + 2 * recipe["outlineWidth"].number(side * 0.06));
  cairo_stroke_preserve(canvas);
  canvas.use(parseTone(recipe["ink"].orElse("paper")), area);
  canvas.stroke(side * 0.22);
}

}  // namespace quorvel::artgen
