#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/backend/fonts.h"
#include "engine/text/utf8.h"

namespace quorvel {
namespace {

constexpr float kLineHeightInEms = 1.2f;

std::optional<float> advanceOf(char32_t character, const TextStyle& style) {
  if (character == U'\u3000') return style.size;
  if (character == '\t') return style.size;
  const auto ems = character < ' ' ? std::nullopt : fonts::advance(style.face, character);
  return ems ? std::optional(*ems * style.size) : std::nullopt;
}

bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kClosing = U"，。、；：！？）》”’】…,.;:!?)%";
  constexpr std::u32string_view kOpening = U"（《“‘【(";
  const auto inWord = [](char32_t character) { return character < 0x80 && std::isalnum(static_cast<int>(character)); };
  return !(inWord(before) && inWord(after)) && kClosing.find(after) == kClosing.npos &&
         kOpening.find(before) == kOpening.npos;
}

TextLayout::Line setLine(std::u32string_view text, const TextStyle& style, float letterSpacing) {
  TextLayout::Line line;
  for (const char32_t character : text) {
    const auto advance = advanceOf(character, style);
    if (!advance) continue;
    if (!line.glyphs.empty()) line.width += letterSpacing;
    line.glyphs.push_back({character, line.width});
    line.width += *advance;
  }
  return line;
}

}  // namespace

std::size_t charactersThatFit(std::u32string_view text, const TextStyle& style, float width, float letterSpacing,
                              bool lineIsEmpty) {
  constexpr float kRounding = 0.01f;
  float used = 0;
  std::size_t lastBreak = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') return i;
    if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
    used += advanceOf(text[i], style).value_or(0);
    if (used > width + kRounding) return lastBreak > 0 || !lineIsEmpty ? lastBreak : std::max<std::size_t>(i, 1);
    used += letterSpacing;
  }
  return text.size();
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Options& options)
    : lineHeight(options.lineHeight > 0 ? options.lineHeight : std::round(style.size * kLineHeightInEms)) {
  const float wrapWidth = options.wrapWidth > 0 ? options.wrapWidth : std::numeric_limits<float>::max();
  const std::u32string characters = decodeUtf8(text);
  for (std::u32string_view rest = characters; !rest.empty();) {
    const std::size_t count = charactersThatFit(rest, style, wrapWidth, options.letterSpacing);
    lines.push_back(setLine(rest.substr(0, count), style, options.letterSpacing));
    width = std::max(width, lines.back().width);
    rest.remove_prefix(count);
    if (rest.starts_with('\n')) rest.remove_prefix(1);
  }
}

}  // namespace quorvel
