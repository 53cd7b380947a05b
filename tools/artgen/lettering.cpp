/*
 * Paints text, rows of figures and emoji from recipes. Words lays a string out with Pango at a
 * fixed size; its ink box is measured, and it is then traced as a path scaled into place or, for
 * emoji, drawn to a bitmap. Inking strokes and fills a traced path, and its margin must be known
 * before the final size, since outline and halo need room around the letters. Boxes are matched by
 * visible ink, not by font metrics.
 */
#include <pango/pangocairo.h>

#include <cmath>

#include "owned.h"
#include "painters.h"

namespace quorvel::artgen {
namespace {

// Words are laid out at one size and scaled as outlines. This is the size of the emoji font's bitmaps.
constexpr double kEm = 109;

const std::map<std::string, const char*> kFaces{{"sans", "Noto Sans CJK SC"},
                                                {"bold", "Noto Sans CJK SC Bold"},
                                                {"serif", "Noto Serif CJK SC Bold"},
                                                {"brush", "LXGW WenKai Bold"},
                                                {"emoji", "Noto Color Emoji"}};

class Words {
 public:
  Words(const std::string& text, const std::string& face, double spacing = 0) {
    const Owned<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    layout_.reset(pango_layout_new(context.get()));
    g_autoptr(PangoFontDescription) font = pango_font_description_from_string(lookUp(kFaces, face, "face"));
    // An absolute size is not affected by the font map's resolution.
    pango_font_description_set_absolute_size(font, kEm * PANGO_SCALE);
    pango_layout_set_font_description(layout_.get(), font);
    g_autoptr(PangoAttrList) attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(static_cast<int>(spacing * kEm * PANGO_SCALE)));
    // A fixed line height, about 124 units, keeps the lines of a column evenly spaced whichever
    // font supplies the characters.
    pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(static_cast<int>(1.14 * kEm * PANGO_SCALE)));
    pango_layout_set_attributes(layout_.get(), attributes);
    pango_layout_set_alignment(layout_.get(), PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout_.get(), text.c_str(), -1);
    // Stops the resource rather than painting placeholder boxes.
    if (pango_layout_get_unknown_glyphs_count(layout_.get()) > 0) throw RecipeError("no font can show " + text);
  }

  Box ink() const {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout_.get(), &ink, nullptr);
    // Text without ink, such as a space, still measures 1 by 1, because callers divide by these
    // sizes.
    return {1.0 * ink.x, 1.0 * ink.y, std::max(1.0, 1.0 * ink.width), std::max(1.0, 1.0 * ink.height)};
  }

  // Adds the outlines so that the rectangle `from` of the layout lands on `to`.
  void trace(Canvas& canvas, const Box& from, const Box& to, double slant = 0) const {
    // Only the path survives this scope, so later strokes have their width in the caller's units
    // and are not stretched with the letters.
    const Saved saved(canvas);
    // Calls apply to points in reverse: the centre of `from` moves to the origin, is scaled, then
    // leaned and placed. With a slant of 0.18 a point 50 above the centre shifts 9 to the right.
    const cairo_matrix_t lean{1, 0, -slant, 1, to.midX(), to.midY()};
    cairo_transform(canvas, &lean);
    cairo_scale(canvas, to.width / from.width, to.height / from.height);
    cairo_move_to(canvas, -from.midX(), -from.midY());
    pango_cairo_layout_path(canvas, layout_.get());
  }

  Surface bitmap() const {
    const Box area = ink();
    Surface surface = makeSurface(static_cast<int>(area.width), static_cast<int>(area.height));
    const Canvas canvas(surface.get());
    cairo_move_to(canvas, -area.x, -area.y);
    // Colour emoji are bitmaps without outlines, so the layout is shown instead of traced.
    pango_cairo_show_layout(canvas, layout_.get());
    return surface;
  }

 private:
  Owned<PangoLayout> layout_;
};

// How traced words are inked: from the outside in, a halo, an outline and the fill.
struct Inking {
  // Widths count outwards from the letter's edge on each side, hence half of "weight". At size 40
  // an outline defaults to 2.8 and a halo to 1.4; one that is fully transparent takes no room.
  Inking(const Value& recipe, double size)
      : fill(parseTone(recipe["ink"].orElse("paper"))),
        outline(parseTone(recipe["outline"].orElse(recipe["colour"]).orElse("none")).dark),
        halo(parseTone(recipe["halo"].orElse("none"))),
        weight(length(recipe["weight"], size) / 2),
        outlineWidth(outline.alpha > 0 ? length(recipe["outlineWidth"], size, std::clamp(size * 0.07, 1.2, 6.0)) : 0),
        haloWidth(halo.top.alpha > 0 ? std::clamp(size * 0.035, 1.0, 4.0) : 0) {}

  double margin() const { return weight + outlineWidth + haloWidth; }

  // Expects the traced words as the current path and uses it up. The widest stroke goes first and
  // each narrower one covers its middle: weight 1, outline 3 and halo 1.5 give line widths 11, 8
  // and 2.
  void apply(Canvas& canvas, const Box& area) const {
    const auto widen = [&](double by) {
      // Half of a stroke falls inside the path, so the line is twice as wide as its reach.
      cairo_set_line_width(canvas, 2 * by);
      if (by > 0) cairo_stroke_preserve(canvas);
    };
    if (outlineWidth > 0) canvas.castShadow(kBlack.faded(0.3), margin() * 1.25, outlineWidth * 0.45);
    canvas.use(halo, area);
    if (haloWidth > 0) widen(margin());
    canvas.use(outline);
    if (outlineWidth > 0) widen(weight + outlineWidth);
    canvas.use(fill, area);
    widen(weight);
    cairo_fill(canvas);
  }

  // The constructor initialises in this order; the widths read the colours, so these must stay
  // above them.
  Tone fill;
  Colour outline;
  Tone halo;
  double weight, outlineWidth, haloWidth;
};

std::string inOneColumn(const std::string& text) {
  std::string column;
  for (const std::string& character : splitCharacters(text)) column += (column.empty() ? "" : "\n") + character;
  return column;
}

void stamp(Canvas& canvas, cairo_surface_t* bitmap, const Box& box, double angle) {
  const double width = cairo_image_surface_get_width(bitmap), height = cairo_image_surface_get_height(bitmap);
  // The smaller ratio keeps the bitmap's proportions and fits it inside the box.
  const double scale = std::min(box.width / width, box.height / height);
  const Saved saved(canvas);
  cairo_translate(canvas, box.midX(), box.midY());
  cairo_rotate(canvas, angle);
  cairo_scale(canvas, scale, scale);
  canvas.use(kBlack.faded(0.09));
  // The bitmap serves as a mask here, so only its silhouette is painted. The drops are in bitmap
  // pixels and turn and scale with it.
  for (const double drop : {1.5, 3.0, 4.5}) cairo_mask_surface(canvas, bitmap, -width / 2, drop - height / 2);
  cairo_set_source_surface(canvas, bitmap, -width / 2, -height / 2);
  // The filter belongs to the source pattern, so it has to be set after the source.
  cairo_pattern_set_filter(cairo_get_source(canvas), scale > 0.5 ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD);
  cairo_paint(canvas);
}

// A pyramid, filled from its lowest row and painted from its top.
void stampHeap(Canvas& canvas, cairo_surface_t* bitmap, const Box& box, int count) {
  std::vector<int> rows;
  // The smallest base whose full pyramid holds the count: 5 gives 2.7, rounded up to 3, and rows
  // of 3 and 2.
  const int base = static_cast<int>(std::ceil((std::sqrt(8.0 * count + 1) - 1) / 2));
  for (int left = count, room = base; left > 0; left -= room--) rows.push_back(std::min(left, room));
  // Neighbours are 0.55 of a side apart, so a base of 3 spans 2.1 sides; dividing by 2.18 leaves a
  // little over.
  const double side = box.shortSide() / (1.08 + 0.55 * (base - 1));
  // Seeding with the count gives the same tilts on every build, so equal recipes paint equal
  // heaps.
  Dice dice(count);
  // Row 0 is the lowest and comes last, so it overlaps the rows above it.
  for (size_t row = rows.size(); row-- > 0;) {
    const double y = box.midY() + ((rows.size() - 1) / 2.0 - row) * side * 0.45;
    for (int i = 0; i < rows[row]; ++i) {
      const double x = box.midX() + (i - (rows[row] - 1) / 2.0) * side * 0.55;
      stamp(canvas, bitmap, Box::around(x, y, side, side), dice.between(-0.3, 0.3));
    }
  }
}

}  // namespace

// Splits valid UTF-8 by code point: a Chinese character stays whole, but an emoji joined from
// several code points comes apart.
std::vector<std::string> splitCharacters(const std::string& text) {
  std::vector<std::string> characters;
  for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
    characters.emplace_back(at, static_cast<const char*>(g_utf8_next_char(at)));
  }
  return characters;
}

void paintText(Canvas& canvas, const Value& recipe, const Box& box) {
  const std::string text = recipe["vertical"].flag() ? inOneColumn(recipe["text"].text()) : recipe["text"].text();
  if (text.empty()) return;
  const Words words(text, recipe["face"].text("bold"), recipe["spacing"].number());
  const Box ink = words.ink();
  const double slant = recipe["italic"].flag() ? 0.18 : 0;
  const auto fitting = [&](const Box& room) {
    // The font size at which the ink fills `room`; leaning widens it by the slant times its
    // height.
    return kEm * std::min(room.width / (ink.width + slant * ink.height), room.height / ink.height);
  };
  const double wanted = length(recipe["textSize"], box.shortSide(), box.shortSide() * 0.54);
  const double fit = recipe["textFit"].number(0.86);
  const Box room = box.scaled(fit, std::max(fit, 0.9));
  // Margins depend on the size and the size on the margins, so a first estimate without margins
  // sets them and the next line shrinks the text. Ink of 218 by 109 in a 100-unit square starts at
  // 43; an outline of about 3 brings it to about 38.5.
  const Inking inking(recipe, std::min(wanted, fitting(room)));
  const double scale = std::min(wanted, fitting(room.inset(inking.margin() * 1.5))) / kEm;
  if (scale <= 0) throw RecipeError("there is no room for " + text);
  const Box area = Box::around(box.midX(), box.midY(), ink.width * scale, ink.height * scale);
  words.trace(canvas, ink, area, slant);
  inking.apply(canvas, area);
}

// Figures share the height and base line of the zero, and are condensed to their cell where they must be.
void paintDigits(Canvas& canvas, const Value& recipe, const Box& box) {
  const std::vector<std::string> characters = splitCharacters(recipe["characters"].text("0123456789"));
  const std::string face = recipe["face"].text("bold");
  const Box zero = Words("0", face).ink();
  const double width = box.width / characters.size();
  const Inking inking(recipe, std::min(box.height, width * 1.5));
  for (size_t i = 0; i < characters.size(); ++i) {
    // A space still takes up its cell.
    if (characters[i] == " ") continue;
    const Words words(characters[i], face);
    const Box ink = words.ink();
    // Using the zero's height keeps a low or short character at its natural place instead of
    // stretching it to full height. Only ink over 5% taller than the zero is fitted by its own
    // box.
    const Box from = ink.height > zero.height * 1.05 ? ink : Box{ink.x, zero.y, ink.width, zero.height};
    const Box cell{box.x + i * width, box.y, width, box.height};
    const Box room = cell.inset(inking.margin() + 0.5);
    // `textSize` sets the figures' height in the cell, to match the words that a picture writes beside them.
    const double height = recipe["textSize"].exists() ? length(recipe["textSize"], room.height)
                                                      : std::min(room.height * 0.92, room.width * 1.9);
    const Box area =
        Box::around(room.midX(), room.midY(), std::min(room.width, from.width * height / from.height), height);
    const Saved saved(canvas);
    canvas.addRounded(cell, 0);
    // Clipping keeps shadows out of neighbouring cells. It also clears the path, so the trace
    // starts afresh, and `saved` lifts the clip before the next cell.
    cairo_clip(canvas);
    words.trace(canvas, from, area);
    inking.apply(canvas, area);
  }
}

void paintGlyph(Canvas& canvas, const Value& recipe, const Box& box) {
  if (recipe["glyph"].text().empty()) return;
  const Surface bitmap = Words(recipe["glyph"].text(), "emoji").bitmap();
  const double side = length(recipe["glyphSize"], box.shortSide(), box.shortSide() * 0.74);
  const Box area = Box::around(box.midX(), box.midY(), side, side);
  // Fractions are cut off, and a count below 2 paints a single glyph.
  const int count = static_cast<int>(recipe["count"].number(1));
  if (count > 1) return stampHeap(canvas, bitmap.get(), area, count);
  stamp(canvas, bitmap.get(), area, 0);
}

}  // namespace quorvel::artgen
