#pragma once

#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace quorvel {

class Texture;
struct TextLayout;

enum class Align { kLeft, kCentre, kRight };
enum class VerticalAlign { kTop, kCentre, kBottom };

// Text, anchored at its centre. The node has the text's size as soon as anything is set.
class Label : public Node {
 public:
  static std::shared_ptr<Label> create(std::string_view text, const TextStyle& style);
  Label(std::string_view text, const TextStyle& style);

  const std::string& text() const { return text_; }
  void setText(std::string_view text);
  const TextStyle& style() const { return style_; }
  void setStyle(const TextStyle& style);
  void setFontSize(float size);
  // The fill alone; setColour() multiplies the outline too.
  void setTextColour(Colour colour);
  void setOutline(Colour colour, float width);

  // Lines wrap at the width, and the node is that wide. A height of 0 follows the text; a width of 0 does not wrap.
  void setBox(Size box);
  // Lines wrap at the width, and the node is as wide as the longest.
  void setMaxLineWidth(float width);
  void setAlign(Align align, VerticalAlign vertical = VerticalAlign::kTop);
  // Wrapped lines end together at the width (see TextLayout::Options::justify).
  void setJustified(bool justified);
  void setLineHeight(float height);
  void setLetterSpacing(float spacing);
  int lineCount() const { return lineCount_; }

 protected:
  void draw(Canvas& canvas, const Paint& paint) override;

 private:
  TextLayout layOut() const;
  void measure();

  std::string text_;
  TextStyle style_;
  Size box_;
  Align align_ = Align::kLeft;
  VerticalAlign verticalAlign_ = VerticalAlign::kTop;
  float maxLineWidth_ = 0, lineHeight_ = 0, letterSpacing_ = 0;
  bool justified_ = false;
  int lineCount_ = 0;

  std::shared_ptr<Texture> texture_;
  Rect textureRect_;
  float density_ = 0;
};

std::shared_ptr<Label> label(std::string_view text, float size, Colour colour = kWhite, Face face = Face::kSans);
// `style` is a ".fnt" resource.
std::shared_ptr<Label> styledLabel(std::string_view style, std::string_view text);

float textWidth(std::string_view text, const TextStyle& style);

}  // namespace quorvel
