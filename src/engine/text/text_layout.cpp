/*
 * Breaks text into lines that fit a width and gives each character its place, in design units. The
 * TextLayout constructor asks charactersThatFit() how much the next line takes, sets that with
 * setLine() and, for justified text, widens it with spread(). The words kept whole are one list
 * for the whole program, read at each fit, so changing it affects only text laid out afterwards.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/backend/fonts.h"
#include "engine/text/utf8.h"

namespace quorvel {
namespace {

constexpr float kLineHeightInEms = 1.2f;
// A line shorter than the wrap by more than this stays as it is: spread, its characters would stand far apart.
constexpr float kMostSpreadInEms = 3;

// Gives no width for control characters other than the tab, or where the font has none: setLine()
// leaves such a character out, and charactersThatFit() counts it as 0 wide.
std::optional<float> advanceOf(char32_t character, const TextStyle& style) {
  if (character == U'\u3000') return style.size;
  if (character == '\t') return style.size;
  const auto ems = character < ' ' ? std::nullopt : fonts::advance(style.face, character);
  return ems ? std::optional(*ems * style.size) : std::nullopt;
}

std::vector<std::u32string>& wordsKeptWhole() {
  static std::vector<std::u32string> words;
  return words;
}

// For each place in the text, whether it lies inside one of the words kept whole.
std::vector<bool> insideWholeWords(std::u32string_view text) {
  std::vector<bool> inside(text.size(), false);
  for (const std::u32string& word : wordsKeptWhole()) {
    for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
      // The word's first place stays unmarked, so a line may still break before it: a word of
      // three found at 2 marks 3 and 4.
      std::fill(inside.begin() + static_cast<std::ptrdiff_t>(at + 1),
                inside.begin() + static_cast<std::ptrdiff_t>(at + word.size()), true);
    }
  }
  return inside;
}

constexpr std::u32string_view kClosing = U"，。、；：！？）》”’】…,.;:!?)% ";  // none starts a line

bool isClosing(char32_t character) { return kClosing.find(character) != kClosing.npos; }

bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kOpening = U"（《“‘【(";
  const auto inWord = [](char32_t character) { return character < 0x80 && std::isalnum(static_cast<int>(character)); };
  // A number keeps its unit: "3次", "10元".
  const bool unitOfNumber = before < 0x80 && std::isdigit(static_cast<int>(before)) && after >= 0x80;
  return !(inWord(before) && inWord(after)) && !unitOfNumber && !isClosing(after) &&
         kOpening.find(before) == kOpening.npos;
}

void spread(TextLayout::Line& line, float width) {
  const auto gaps = static_cast<float>(line.glyphs.size()) - 1;
  if (gaps < 1 || line.width >= width) return;
  const float each = (width - line.width) / gaps;
  // The first glyph stays put and the last ends at the width: five glyphs that fall 8 short move
  // by 0, 2, 4, 6 and 8.
  for (std::size_t i = 1; i < line.glyphs.size(); ++i) line.glyphs[i].x += each * static_cast<float>(i);
  line.width = width;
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

void keepWordsWhole(std::vector<std::string> words) {
  auto& kept = wordsKeptWhole();
  kept.clear();
  for (const std::string& word : words) {
    // A single character cannot be broken anyway, and an empty word would match at every place in
    // insideWholeWords().
    if (std::u32string decoded = decodeUtf8(word); decoded.size() > 1) kept.push_back(std::move(decoded));
  }
}

std::size_t charactersThatFit(std::u32string_view text, const TextStyle& style, float width, float letterSpacing,
                              bool lineIsEmpty) {
  constexpr float kRounding = 0.01f;
  // Without a width to keep to, a line runs to its end: there is no break to look for.
  if (width >= std::numeric_limits<float>::max()) return std::min(text.find(U'\n'), text.size());
  float used = 0;
  std::size_t lastBreak = 0;
  const std::vector<bool> inWord = insideWholeWords(text.substr(0, std::min(text.find(U'\n'), text.size())));
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Must come before inWord[i], which has no entries from the line feed on.
    if (text[i] == '\n') return i;
    if (i > 0 && !inWord[i] && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
    used += advanceOf(text[i], style).value_or(0);
    // At a width of 100, characters of 24 that may be parted reach 120 at i = 4, and the break
    // just noted gives 4. Without any break, a line already begun takes 0, so the word moves on
    // whole; an empty line cuts the word, or the caller would never get past it.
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
    std::size_t count = charactersThatFit(rest, style, wrapWidth, options.letterSpacing);
    if (options.justify) {
      // Set text lets a closing mark hang past the width rather than send the word before it to the next line.
      const std::size_t hanging = charactersThatFit(rest, style, wrapWidth + style.size, options.letterSpacing);
      // Only the mark itself may hang: the characters before it must fit the wrap on their own.
      if (hanging > count && isClosing(rest[hanging - 1]) &&
          setLine(rest.substr(0, hanging - 1), style, options.letterSpacing).width <= wrapWidth) {
        count = hanging;
      }
    }
    lines.push_back(setLine(rest.substr(0, count), style, options.letterSpacing));
    rest.remove_prefix(count);
    const bool wrapped = !rest.empty() && !rest.starts_with('\n');
    if (options.justify && wrapped && wrapWidth - lines.back().width <= kMostSpreadInEms * style.size) {
      spread(lines.back(), wrapWidth);
    }
    width = std::max(width, lines.back().width);
    // Drops the feed that ended the line, so "a\n" is one line and "a\n\n" two. Empty text has no
    // lines at all.
    if (rest.starts_with('\n')) rest.remove_prefix(1);
  }
}

}  // namespace quorvel
