/*
 * Converts between UTF-8 and code points, one character at a time and with no state kept between
 * calls.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace quorvel {

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  char32_t character = 0;
  int missing = 0;
  for (const unsigned char byte : text) {
    // The leading ones tell the kind of byte: none is ASCII, one a continuation, two to four the
    // start of a character of that many bytes.
    const int ones = std::countl_one(byte);
    if (ones == 0) {
      characters += byte;
      missing = 0;
    } else if (ones > 1) {
      character = byte & (0x7f >> ones);
      missing = ones <= 4 ? ones - 1 : 0;
    } else if (missing > 0) {
      character = character << 6 | (byte & 0x3f);
      // E6 AC A1 gathers 0x6, 0x1AC and then 0x6B21, added once nothing is missing. The lower
      // bound drops ASCII written in more bytes than it needs.
      if (--missing == 0 && character >= 0x80 && character <= 0x10ffff) characters += character;
    }
  }
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // With two bytes following this is 0x3FE0, whose low byte 0xE0 marks a three-byte character;
    // the cast drops the rest.
    const unsigned lead = following == 0 ? 0 : 0xff80u >> following;
    text += static_cast<char>(lead | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
  }
  return text;
}

}  // namespace quorvel
