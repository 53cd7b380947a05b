/*
 * Shows text as a single textured quad. Changes that can affect the measurements go through
 * measure(), which lays the text out, sizes the node and drops the texture; changes of colour,
 * outline or alignment only drop it. draw() makes the texture when it is missing or its density no
 * longer suits, from a layout of its own.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/canvas.h"
#include "engine/text/text_layout.h"

namespace quorvel {
namespace {

constexpr float kLongestTextureSide = 4000;

// The part of the spare room that goes before the text; the rest goes after it.
float share(Align align) { return align == Align::kLeft ? 0 : align == Align::kCentre ? 0.5f : 1; }

float share(VerticalAlign align) {
  return align == VerticalAlign::kBottom ? 0 : align == VerticalAlign::kCentre ? 0.5f : 1;
}

// Text is rasterised for the size that it has on the screen, in steps, so that a label which grows or shrinks is not
// rasterised in every frame.
float densityFor(const Canvas& canvas, const Transform& transform) {
  // The longer of the two transformed axes counts, so turning a label does not change its density.
  const float scale = std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
  // Steps are halves from 1 to 3, with a little tolerance: a scale of 1.04 still gives 1, while
  // 1.2 gives 1.5.
  return canvas.pixelsPerUnit() * std::clamp(std::ceil(scale * 2 - 0.1f) / 2, 1.f, 3.f);
}

// Moves text that is drawn at its own size onto whole pixels, where it is sharpest.
Paint snapped(Paint paint, Point corner, float pixelsPerUnit) {
  Transform& map = paint.transform;
  if (map.a != 1 || map.d != 1 || map.b != 0 || map.c != 0) return paint;
  const Point pixel = map.apply(corner) * pixelsPerUnit;
  // At 2 pixels a unit, a corner at 10.3 falls on pixel 20.6 and moves by 0.2 units to reach 21.
  map.tx += (std::round(pixel.x) - pixel.x) / pixelsPerUnit;
  map.ty += (std::round(pixel.y) - pixel.y) / pixelsPerUnit;
  return paint;
}

}  // namespace

std::shared_ptr<Label> Label::create(std::string_view text, const TextStyle& style) {
  return std::make_shared<Label>(text, style);
}

Label::Label(std::string_view text, const TextStyle& style) : text_(text), style_(style) {
  setAnchor(anchor::kCentre);
  measure();
}

void Label::setText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  measure();
}

void Label::setStyle(const TextStyle& style) {
  style_ = style;
  measure();
}

void Label::setFontSize(float size) {
  style_.size = size;
  measure();
}

void Label::setTextColour(Colour colour) {
  // With a second fill colour set, the same first colour is still a change, since the second is
  // cleared below.
  if (style_.fill == colour && !style_.fillBottom) return;
  style_.fill = colour;
  style_.fillBottom.reset();
  texture_.reset();
  Changes::mark();
}

void Label::setOutline(Colour colour, float width) {
  style_.outline = colour;
  style_.outlineWidth = width;
  // The node keeps its size: draw() makes room for the outline in the margin round the text.
  texture_.reset();
  Changes::mark();
}

void Label::setBox(Size box) {
  box_ = box;
  measure();
}

void Label::setMaxLineWidth(float width) {
  maxLineWidth_ = width;
  measure();
}

void Label::setAlign(Align align, VerticalAlign vertical) {
  align_ = align;
  verticalAlign_ = vertical;
  texture_.reset();
  Changes::mark();
}

void Label::setLineHeight(float height) {
  lineHeight_ = height;
  measure();
}

void Label::setLetterSpacing(float spacing) {
  letterSpacing_ = spacing;
  measure();
}

void Label::setJustified(bool justified) {
  justified_ = justified;
  measure();
}

TextLayout Label::layOut() const {
  TextLayout layout(text_, style_,
                    {box_.width > 0 ? box_.width : maxLineWidth_, lineHeight_, letterSpacing_, justified_});
  // Lines align within the widest, not within the box: a centred line of 60 in a layout of 100 is
  // indented by 20. draw() then places the whole block in the box.
  for (TextLayout::Line& line : layout.lines) line.indent = (layout.width - line.width) * share(align_);
  return layout;
}

void Label::measure() {
  const TextLayout layout = layOut();
  lineCount_ = static_cast<int>(layout.lines.size());
  texture_.reset();
  Changes::mark();
  setSize({box_.width > 0 ? box_.width : layout.width, box_.height > 0 ? box_.height : layout.size().height});
}

void Label::draw(Canvas& canvas, const Paint& paint) {
  if (text_.empty()) return;
  const float wanted = densityFor(canvas, paint.transform);
  // A texture made at density 3 serves down to 1, so a shrinking label keeps it.
  if (!texture_ || wanted > density_ || wanted * 3 < density_) {
    // Remembers the density before the limit below is applied; with the limited one, a very long
    // text would seem too coarse and be rasterised in every frame.
    density_ = wanted;
    TextLayout layout = layOut();
    const Size extent = layout.size();
    // A text 3000 units wide that wants density 2 gets 4000 / 3000, about 1.33. The 1 avoids a
    // division by zero.
    const float density = std::min(wanted, kLongestTextureSide / std::max({extent.width, extent.height, 1.f}));
    const int margin = static_cast<int>(std::ceil((style_.outlineWidth + style_.size / 5) * density));
    // Rounds to whole pixels, adds the margin on both sides and goes back to units: 50.3 at
    // density 2 with a margin of 12 is 125 pixels, or 62.5 units.
    const auto units = [&](float length) { return (std::round(length * density) + 2.f * margin) / density; };
    // Negative where the text is larger than the box, so that it sticks out according to its
    // alignment.
    const Point corner{(width() - extent.width) * share(align_), (height() - extent.height) * share(verticalAlign_)};
    textureRect_ = {corner - Point{margin, margin} / density, {units(extent.width), units(extent.height)}};
    // The function captures copies and not the label, so later changes to the label's style do not
    // reach it.
    texture_ =
        std::make_shared<Texture>(textureRect_.size, [layout = std::move(layout), style = style_, density, margin] {
          return std::optional(layout.rasterise(style, density, margin));
        });
  }
  canvas.drawQuad(snapped(paint, textureRect_.origin, canvas.pixelsPerUnit()), textureRect_, texture_,
                  {{}, textureRect_.size});
}

std::shared_ptr<Label> label(std::string_view text, float size, Colour colour, Face face) {
  return Label::create(text, {.face = face, .size = size, .fill = colour});
}

std::shared_ptr<Label> styledLabel(std::string_view style, std::string_view text) {
  return Label::create(text, TextStyle::load(style));
}

float textWidth(std::string_view text, const TextStyle& style) { return TextLayout(text, style, {}).width; }

}  // namespace quorvel
