#pragma once

#include "engine/draw/texture.h"
#include "engine/scene/node.h"

namespace quorvel {

// Text in the cells of one picture, which stand for consecutive characters. Anchored at its bottom left corner.
class DigitStrip : public Node {
 public:
  static std::shared_ptr<DigitStrip> create(std::string_view text, std::string_view picture, Size cell, char first);
  DigitStrip(Frame strip, Size cell, char first);

  const std::string& text() const { return text_; }
  void setText(std::string_view text);  // a character without a cell is skipped

 protected:
  void draw(Canvas& canvas, const Paint& paint) override;

 private:
  Frame strip_;
  Size cell_;
  char first_;
  std::string text_;
  std::vector<int> cells_;
};

}  // namespace quorvel
