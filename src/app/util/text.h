#pragma once

#include <string>
#include <string_view>
#include <vector>

// Checks and cuts of UTF-8 text.
namespace quorvel {

constexpr bool IsInAlphabet(char byte) { return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'); }
constexpr bool IsNumeric(char byte) { return byte >= '0' && byte <= '9'; }

// True when the text holds a space or a control character.
bool HasSpecialChars(std::string_view text);

// Each of these judges the whole text, and refuses an empty one.
bool IsValidEmail(std::string_view text);
bool IsNumberAndChars(std::string_view text);
bool IsNumbers(std::string_view text);
bool IsInChinese(std::string_view text);
// An 18-character resident identity number with the right check character (GB 11643).
bool IsValidId(std::string_view text);

// The display length: a one-byte character counts 1, any other 2.
int GetStringLength(std::string_view text);

// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// Breaks a text into lines. A line is closed once it has grown wider than `width`, so it overhangs by a character.
std::vector<std::string> getCertainWidthTexts(std::string_view text, float width, float fontSize);

struct LMVCharsetUtil {
  // A character cut short by the end of the text keeps the bytes that remain.
  static std::vector<std::string> getUTF8CharVector(std::string_view text);
  // At most `maxCount` characters, without those of four or more bytes, which the server cannot store.
  static std::string getBlockedUniversalUTF8Text(std::string_view text, int maxCount);
};

namespace util {

// For printf patterns that are kept as data; code formats with fmt. Output beyond 102,399 bytes is cut.
[[gnu::format(printf, 1, 2)]] std::string str_format(const char* format, ...);

}  // namespace util
}  // namespace quorvel
