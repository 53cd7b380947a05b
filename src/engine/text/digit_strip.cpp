#include "engine/text/digit_strip.h"

#include "engine/draw/canvas.h"

namespace quorvel {

std::shared_ptr<DigitStrip> DigitStrip::create(std::string_view text, std::string_view picture, Size cell, char first) {
  auto strip = std::make_shared<DigitStrip>(textures::frame(picture), cell, first);
  strip->setText(text);
  return strip;
}

DigitStrip::DigitStrip(Frame strip, Size cell, char first) : strip_(std::move(strip)), cell_(cell), first_(first) {}

void DigitStrip::setText(std::string_view text) {
  text_ = text;
  cells_.clear();
  for (const char character : text_) {
    const int cell = character - first_;
    if (cell >= 0 && (cell + 0.5f) * cell_.width < strip_.area.size.width) cells_.push_back(cell);
  }
  setSize({cell_.width * cells_.size(), cell_.height});
}

void DigitStrip::draw(Canvas& canvas, const Paint& paint) {
  Point at;
  for (const int cell : cells_) {
    canvas.drawQuad(paint, {at, cell_}, strip_.texture, {strip_.area.origin + Point{cell * cell_.width, 0}, cell_});
    at.x += cell_.width;
  }
}

}  // namespace quorvel
