/*
 * Shows text as a row of quads cut from one picture. setText turns characters into cell numbers
 * and sizes the node; draw walks those numbers, taking the same advances, so that the row fills
 * that size.
 */
#include "engine/text/digit_strip.h"

#include "engine/draw/canvas.h"

namespace quorvel {
namespace {

// The share of its cell that a character takes up in a row. Cells have room for an outline, and neighbours share it.
float advanceOf(int character) { return character == '.' || character == ',' || character == '/' ? 0.46f : 0.84f; }

}  // namespace

std::shared_ptr<DigitStrip> DigitStrip::create(std::string_view text, std::string_view picture, Size cell, char first) {
  auto strip = std::make_shared<DigitStrip>(textures::frame(picture), cell, first);
  strip->setText(text);
  return strip;
}

DigitStrip::DigitStrip(Frame strip, Size cell, char first) : strip_(std::move(strip)), cell_(cell), first_(first) {}

void DigitStrip::setText(std::string_view text) {
  Changes::mark();
  text_ = text;
  cells_.clear();
  float advance = 0;
  for (const char character : text_) {
    const int cell = character - first_;
    // A cell counts if its middle lies inside the picture: with cells 20 wide and a picture of
    // 195, cell 9 is kept and cell 10 is not.
    if (cell < 0 || (cell + 0.5f) * cell_.width >= strip_.area.size.width) continue;
    cells_.push_back(cell);
    advance += advanceOf(character);
  }
  setSize({cell_.width * advance, cell_.height});
}

void DigitStrip::draw(Canvas& canvas, const Paint& paint) {
  float x = 0;
  for (const int cell : cells_) {
    const float advance = cell_.width * advanceOf(first_ + cell);
    // Centres the whole cell on its narrower advance: a digit's cell 100 wide advances 84 and
    // starts 8 to the left.
    const Point at{x + (advance - cell_.width) / 2, 0};
    canvas.drawQuad(paint, {at, cell_}, strip_.texture, {strip_.area.origin + Point{cell * cell_.width, 0}, cell_});
    x += advance;
  }
}

}  // namespace quorvel
