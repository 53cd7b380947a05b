#pragma once

#include <string>
#include <vector>

#include "engine/draw/texture.h"
#include "engine/text/text_style.h"

namespace quorvel {

// Text broken into lines, in design units.
struct TextLayout {
  struct Glyph {
    char32_t character;
    float x;
  };
  struct Line {
    std::vector<Glyph> glyphs;
    float width = 0;
    float indent = 0;
  };
  struct Options {
    float wrapWidth = 0;
    float lineHeight = 0;
    float letterSpacing = 0;
    // A line that the wrap ended, not a line feed or the end, is spread to the wrap width when it falls short by no
    // more than a few characters, as a column of set text reads; a closing mark may hang past the width.
    bool justify = false;
  };

  TextLayout(std::string_view text, const TextStyle& style, const Options& options);

  Size size() const { return {width, lineHeight * static_cast<float>(lines.size())}; }
  // The picture reaches `margin` pixels beyond the size on every side.
  Image rasterise(const TextStyle& style, float pixelsPerUnit, int margin) const;

  std::vector<Line> lines;
  float width = 0;
  float lineHeight = 0;
};

// How many of the characters go on a line of that width: up to the first line feed, not breaking a word, one of the
// words kept whole or before closing punctuation. An empty line always takes at least one.
std::size_t charactersThatFit(std::u32string_view text, const TextStyle& style, float width, float letterSpacing = 0,
                              bool lineIsEmpty = true);

// Words that a line never breaks inside, such as the names of the game's things. Set once, before any text is laid out.
void keepWordsWhole(std::vector<std::string> words);

}  // namespace quorvel
