/*
 * Paints a completed recipe and returns the bytes of its picture file. paintPicture chooses the
 * pixel size, sets up a canvas that is measured in design units and hands the recipe to
 * paintLayer, which calls itself for the layers inside. Each layer paints its backdrop, then its
 * sublayers, then its emblem and words, so later steps cover earlier ones. Opacity, fading and
 * greying work on a Cairo group that holds the whole layer, and what is pushed there must be
 * popped again before paintLayer returns.
 */
#include <cmath>
#include <set>

#include "painters.h"
#include "recipes.h"

namespace quorvel::artgen {
namespace {

using Painter = void (*)(Canvas&, const Value&, const Box&);

// "shape" is missing here because paintShape returns the face, which paintLayer needs for the
// content.
const std::map<std::string, Painter> kBackdrops{
    {"blank", [](Canvas&, const Value&, const Box&) {}},
    {"glow", paintGlow},
    {"rays", paintRays},
    {"hills", paintHills},
    {"svg", paintSvg},
    {"digits", paintDigits},
};

// Where a layer lies in its parent. Manifests count y upwards, as the views do.
Box place(const Value& layer, const Box& parent) {
  const double width = length(layer["size"].at(0), parent.width, parent.width);
  const double height = length(layer["size"].at(1), parent.height, parent.height);
  const std::string align = layer["align"].text();
  // Gives -1, 0 or 1 for the low edge, the middle or the high edge; a text with neither word means
  // the middle. A layer 50 wide at the "right" of a parent 200 wide moves by (200 - 50) / 2 = 75,
  // which brings its right edge to the parent's.
  const auto side = [&](const char* low, const char* high) {
    return (align.find(high) != std::string::npos) - (align.find(low) != std::string::npos);
  };
  const double x = side("left", "right") * (parent.width - width) / 2 + length(layer["at"].at(0), parent.width);
  const double y = side("top", "bottom") * (parent.height - height) / 2 - length(layer["at"].at(1), parent.height);
  return Box::around(parent.midX() + x, parent.midY() + y, width, height);
}

// The origin moves to the middle of the box and back, so that turning and scaling leave the middle
// where it is. Cairo applies the last call first: a point is flipped and scaled before it is
// turned.
void transform(Canvas& canvas, const Value& recipe, const Box& box) {
  const std::string flip = recipe["flip"].text();
  const double scale = recipe["scale"].number(1);
  cairo_translate(canvas, box.midX(), box.midY());
  cairo_rotate(canvas, recipe["rotate"].number() * kPi / 180);
  cairo_scale(canvas, flip == "x" ? -scale : scale, flip == "y" ? -scale : scale);
  cairo_translate(canvas, -box.midX(), -box.midY());
}

// paintText reads its words from `text`, so the caption is passed in a small recipe of its own.
// The size and fit of the picture's `text` do not carry over to it. The outline falls back to the
// picture's colour and then to wood.
void paintCaption(Canvas& canvas, const Value& recipe, const Box& box) {
  const Value words = Value::Table{{"text", recipe["caption"]},
                                   {"textSize", "80%"},
                                   {"textFit", 1},
                                   {"ink", recipe["ink"]},
                                   {"face", recipe["face"]},
                                   {"outline", recipe["outline"].orElse(recipe["colour"]).orElse("wood")}};
  paintText(canvas, words, box);
}

// An emblem and words share the face: side by side with `text`, one above the other with `caption`.
void paintContent(Canvas& canvas, const Value& recipe, const Box& face) {
  Box emblem = face, words = face;
  const bool hasEmblem = recipe["glyph"].exists() || recipe["symbol"].exists();
  // The emblem takes the upper 80% and the caption starts at 68%, so on a face 100 high they share
  // the strip from 68 to 80.
  if (recipe["caption"].exists()) {
    emblem.height *= 0.8;
  } else if (hasEmblem && recipe["text"].exists() && face.width > face.height * 1.5) {
    emblem = {face.x + face.height * 0.18, face.y, face.height, face.height};
    words = {face.x + face.height, face.y, face.width - face.height * 1.15, face.height};
  }
  // `textAt` shifts `text` alone, after the boxes are shared out; emblem and caption stay. Its y
  // counts upwards, hence the minus.
  words.x += length(recipe["textAt"].at(0), face.width);
  words.y -= length(recipe["textAt"].at(1), face.height);
  if (recipe["glyph"].exists()) paintGlyph(canvas, recipe, emblem);
  if (recipe["symbol"].exists()) paintSymbol(canvas, recipe, emblem);
  if (recipe["text"].exists()) paintText(canvas, recipe, words);
  if (recipe["caption"].exists()) {
    paintCaption(canvas, recipe, {face.x, face.y + face.height * 0.68, face.width, face.height * 0.32});
  }
}

// `where` names the side that vanishes: "left" is clear at the left edge and solid from 60% of the
// width on. DEST_IN multiplies what is already painted by the alpha of the mask, so this has to
// run inside the layer's own group, or it would erase what lies behind the layer too.
void fadeOut(Canvas& canvas, const std::string& where, const Box& box) {
  const Colour clear = kBlack.faded(0);
  const std::map<std::string, std::vector<std::pair<double, Colour>>> masks{
      {"ends", {{0, clear}, {0.25, kBlack}, {0.75, kBlack}, {1, clear}}},
      {"left", {{0, clear}, {0.6, kBlack}}},
      {"right", {{0.4, kBlack}, {1, clear}}},
      {"top", {{0, clear}, {0.8, kBlack}}},
      {"bottom", {{0.2, kBlack}, {1, clear}}}};
  const bool down = where == "top" || where == "bottom";
  canvas.useLinear(box.x, box.y, down ? box.x : box.right(), down ? box.bottom() : box.y, lookUp(masks, where, "fade"));
  cairo_set_operator(canvas, CAIRO_OPERATOR_DEST_IN);
  cairo_paint(canvas);
}

// Black has no saturation, so this blend keeps the hue and lightness of the painting but takes its
// saturation away. The painting is also the mask, which keeps black off the clear parts. One group
// is popped and another pushed, so the caller still finds one open group.
void drainColour(Canvas& canvas) {
  cairo_pattern_t* painted = cairo_pop_group(canvas);
  cairo_push_group(canvas);
  cairo_set_source(canvas, painted);
  cairo_paint(canvas);
  canvas.use(kBlack);
  cairo_set_operator(canvas, CAIRO_OPERATOR_HSL_SATURATION);
  cairo_mask(canvas, painted);
  cairo_pattern_destroy(painted);
}

void paintLayer(Canvas& canvas, const Value& recipe, const Box& frame) {
  for (const auto& member : recipe.table()) {
    // A misspelt key becomes an error here instead of having no effect.
    if (!isPictureKey(member.first)) throw RecipeError("unknown key \"" + member.first + "\"");
  }
  const Saved saved(canvas);
  const Box box = frame.inset(length(recipe["inset"], frame.shortSide()));
  transform(canvas, recipe, box);
  // The group makes the layer one flat picture before it is faded. Without it, sublayers at half
  // opacity would show through each other where they overlap.
  const bool filtered = recipe["opacity"].exists() || recipe["fade"].exists() || recipe["grey"].flag();
  if (filtered) cairo_push_group(canvas);

  const std::string kind = recipe["kind"].text("blank");
  if (kind != "shape") lookUp(kBackdrops, kind, "kind (besides those of recipes.toml)")(canvas, recipe, box);
  const Box face = kind == "shape" ? paintShape(canvas, recipe, box) : box;
  // Sublayers are placed in the full box and the content in the face, so a wider rim moves the
  // words but not the sublayers.
  for (const Value& layer : recipe["layers"].list()) paintLayer(canvas, layer, place(layer, box));
  paintContent(canvas, recipe, face);

  // Without a filter no group was pushed, so there is none to pop.
  if (!filtered) return;
  if (recipe["grey"].flag()) drainColour(canvas);
  if (recipe["fade"].exists()) fadeOut(canvas, recipe["fade"].text(), box);
  cairo_pop_group_to_source(canvas);
  cairo_paint_with_alpha(canvas, recipe["opacity"].number(1));
}

Box designSize(const Value& recipe) {
  Box size{0, 0, recipe["size"].at(0).number(), recipe["size"].at(1).number()};
  if (size.shortSide() < 1) throw RecipeError("a picture needs size = [width, height]");
  // For digits `size` is the cell of one character: [20, 30] with the ten default characters makes
  // a picture of 200x30.
  if (recipe["kind"].text() == "digits") size.width *= splitCharacters(recipe["characters"].text("0123456789")).size();
  return size;
}

}  // namespace

// A key that a painter newly reads has to be listed here, or paintLayer refuses it. ManifestReader
// also asks this to decide which keys survive after filling blanks.
bool isPictureKey(const std::string& key) {
  static const std::set<std::string> kKeys{
      "kind",       "size",        "loose",         "layers",  "at",        "align",        "inset",  "rotate",
      "scale",      "flip",        "opacity",       "fade",    "grey",      "shape",        "colour", "radial",
      "radius",     "rim",         "rimWidth",      "line",    "lineInset", "gloss",        "sunken", "shadow",
      "pattern",    "patternSize", "patternColour", "points",  "waist",     "tail",         "text",   "textSize",
      "textFit",    "textAt",      "face",          "ink",     "outline",   "outlineWidth", "halo",   "weight",
      "spacing",    "italic",      "vertical",      "caption", "glyph",     "glyphSize",    "count",  "symbol",
      "symbolSize", "characters",  "file",          "svg",     "sky",       "sun",          "seed"};
  return kKeys.contains(key);
}

std::string paintPicture(const Resource& resource, const Path& assets) {
  // A 1920x1080 window shows a design unit as 1.5 pixels. Small pictures are often enlarged, so they get more.
  constexpr double kLargeArea = 300 * 300;
  const Box size = designSize(resource.recipe);
  // 300x300 is not above the limit and becomes 600x600; 400x300 is, and becomes 600x450.
  const double density = size.width * size.height > kLargeArea ? 1.5 : 2;
  const double width = std::ceil(size.width * density), height = std::ceil(size.height * density);
  const Surface surface = makeSurface(static_cast<int>(width), static_cast<int>(height));
  Canvas canvas(surface.get(), assets);
  // The scale comes from the rounded pixel size and not from the density, so the drawing fills the
  // surface to its edge. A width of 401 gives 602 pixels, a scale of about 1.501.
  cairo_scale(canvas, width / size.width, height / size.height);
  paintLayer(canvas, resource.recipe, size);
  // Cairo keeps its first error in the context and ignores later drawing, so one test at the end
  // covers the whole painting. A `scale` of 0 is caught this way.
  if (const cairo_status_t status = cairo_status(canvas)) throw RecipeError(cairo_status_to_string(status));
  // Cairo asks for a flush before the pixels are read directly, as the encoders do.
  cairo_surface_flush(surface.get());
  // Pixel counts alone do not tell the density, so the note records the size in design units.
  const std::string note = "quorvel-size=" + Value(size.width).toJson() + "x" + Value(size.height).toJson();
  return (resource.name.ends_with(".jpg") ? encodeJpeg : encodePng)(surface.get(), note);
}

}  // namespace quorvel::artgen
