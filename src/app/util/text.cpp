/*
 * Tests text byte by byte and cuts it into UTF-8 characters. The whole-text checks hand a byte
 * predicate to consistsOf, while work on characters goes through getUTF8CharVector. That takes a
 * character's length from its lead byte and does not check the bytes after it, so isChinese looks
 * at them itself.
 */
#include "app/util/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdarg>
#include <cstdio>

namespace quorvel {
namespace {

bool isLetterOrDigit(char byte) { return IsInAlphabet(byte) || IsNumeric(byte); }

bool consistsOf(std::string_view text, bool (*allowed)(char)) {
  return !text.empty() && std::ranges::all_of(text, allowed);
}

// Counts the leading one bits: 0xE4 is 11100100, so 3 bytes. ASCII has none and a stray
// continuation byte has one; both give 1, so the loop in getUTF8CharVector moves on at each step.
size_t characterLength(char lead) {
  const int ones = std::countl_one(static_cast<unsigned char>(lead));
  return static_cast<size_t>(std::clamp(ones, 1, 6));
}

bool isContinuation(char byte) { return (byte & 0xC0) == 0x80; }

// UTF-8 sorts as its code points do, so the range can be checked on the bytes.
bool isChinese(const std::string& character) {
  // std::string compares its bytes as unsigned, which the range test needs, since the bytes of
  // these characters are above 0x7F.
  return character.size() == 3 && isContinuation(character[1]) && isContinuation(character[2]) && character >= "一" &&
         character <= "龥";
}

bool isMailbox(std::string_view name) {
  const auto allowed = [](char byte) { return isLetterOrDigit(byte) || byte == '_' || byte == '.' || byte == '-'; };
  return name.size() >= 2 && isLetterOrDigit(name.front()) && isLetterOrDigit(name.back()) && consistsOf(name, allowed);
}

bool isDomain(std::string_view domain) {
  const std::vector<std::string> labels = split(domain, ".");
  return labels.size() >= 2 && std::ranges::all_of(labels, IsNumberAndChars) && labels.back().size() >= 2 &&
         consistsOf(labels.back(), IsInAlphabet);
}

}  // namespace

bool HasSpecialChars(std::string_view text) {
  // Taken as unsigned, the bytes of multi-byte characters are 128 or more; as signed chars they
  // would be negative and count as control characters.
  return std::ranges::any_of(text, [](unsigned char byte) { return byte <= ' ' || byte == 127; });
}

bool IsValidEmail(std::string_view text) {
  const size_t at = text.find('@');
  return at != std::string_view::npos && isMailbox(text.substr(0, at)) && isDomain(text.substr(at + 1));
}

bool IsNumberAndChars(std::string_view text) { return consistsOf(text, isLetterOrDigit); }

bool IsNumbers(std::string_view text) { return consistsOf(text, IsNumeric); }

bool IsInChinese(std::string_view text) {
  return !text.empty() && std::ranges::all_of(LMVCharsetUtil::getUTF8CharVector(text), isChinese);
}

bool IsValidId(std::string_view text) {
  constexpr std::array kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  if (text.size() != kWeights.size() + 1 || !IsNumbers(text.substr(0, kWeights.size()))) return false;
  int sum = 0;
  for (size_t i = 0; i < kWeights.size(); ++i) sum += (text[i] - '0') * kWeights[i];
  // The remainder picks the check character: a 1 and sixteen zeros sum to 7, so the last must be
  // '5'. A remainder of 2 calls for a capital X.
  return text.back() == "10X98765432"[sum % 11];
}

int GetStringLength(std::string_view text) {
  int length = 0;
  for (const std::string& character : LMVCharsetUtil::getUTF8CharVector(text)) length += character.size() == 1 ? 1 : 2;
  return length;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 each time and loop forever, so it leaves the text in
  // one piece.
  for (size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> LMVCharsetUtil::getUTF8CharVector(std::string_view text) {
  std::vector<std::string> characters;
  while (!text.empty()) {
    characters.emplace_back(text.substr(0, characterLength(text.front())));
    // Advances by the bytes taken, since a cut character is shorter than its lead byte says.
    text.remove_prefix(characters.back().size());
  }
  return characters;
}

std::string LMVCharsetUtil::getBlockedUniversalUTF8Text(std::string_view text, int maxCount) {
  std::string kept;
  for (const std::string& character : getUTF8CharVector(text)) {
    if (character.size() >= 4) continue;
    if (maxCount-- <= 0) break;
    kept += character;
  }
  return kept;
}

std::string util::str_format(const char* format, ...) {
  constexpr size_t kLongest = 102'399;
  std::string text(kLongest, '\0');
  va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(text.data(), kLongest + 1, format, arguments);
  va_end(arguments);
  // vsnprintf returns the length the full output would have, or a negative number on failure.
  // substr stops at the buffer's end, and a failure gives an empty text.
  return text.substr(0, static_cast<size_t>(std::max(length, 0)));
}

}  // namespace quorvel
