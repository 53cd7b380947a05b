/*
 * Wraps text greedily, measuring the growing line again before each UTF-8 character is added; an
 * empty text gives one empty line.
 */
#include "app/util/text.h"
#include "engine/text/label.h"

namespace quorvel {

std::vector<std::string> getCertainWidthTexts(std::string_view text, float width, float fontSize) {
  // Without a positive size nothing is measured, and the text stays whole.
  if (fontSize <= 0) return {std::string(text)};
  std::vector<std::string> lines(1);
  for (const std::string& character : LMVCharsetUtil::getUTF8CharVector(text)) {
    if (textWidth(lines.back(), {.size = fontSize}) > width) lines.emplace_back();
    lines.back() += character;
  }
  return lines;
}

}  // namespace quorvel
