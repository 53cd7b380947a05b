/*
 * Converts between the program's UTF-8 and Java's UTF-16 in both directions, and wraps the
 * conversions for Java strings. Broken input never fails a conversion; it becomes replacement
 * characters.
 */
#include "android/jni_text.h"

#include "engine/text/utf8.h"

namespace quorvel::jni {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

// Above the basic plane a character takes two units: U+1F600 less 0x10000 is 0xF600, whose upper
// bits give 0xD83D and whose lower ten give 0xDE00.
void append(std::u16string& text, char32_t character) {
  if (character < 0x10000) {
    text += static_cast<char16_t>(character);
  } else {
    character -= 0x10000;
    text += static_cast<char16_t>(0xD800 + (character >> 10));
    text += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
  }
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

// A lead byte fixes how many bytes follow and, against overlong forms, surrogates and values above U+10FFFF, the range
// of the first of them. A sequence that breaks off is one replacement, and the byte that broke it starts afresh.
std::u16string toUtf16(std::string_view text) {
  std::u16string result;
  // Enough for any input, since no character or broken sequence yields more units than it had
  // bytes.
  result.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
      result += static_cast<char16_t>(lead);
      continue;
    }
    int following = 0;
    char32_t character = 0;
    unsigned char lowest = 0x80, highest = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      following = 1;
      character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      following = 2;
      character = lead & 0x0F;
      if (lead == 0xE0) lowest = 0xA0;
      if (lead == 0xED) highest = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      following = 3;
      character = lead & 0x07;
      if (lead == 0xF0) lowest = 0x90;
      if (lead == 0xF4) highest = 0x8F;
    }
    for (; following > 0; --following) {
      // At the end of the text the 0 lies below every `lowest`, so a cut-off sequence breaks like
      // a wrong byte.
      const auto next = at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
      if (next < lowest || next > highest) break;
      // E2 82 AC starts with 2, becomes 0x82 and ends as 0x20AC.
      character = character << 6 | (next & 0x3F);
      // Only the first following byte has a narrowed range.
      lowest = 0x80;
      highest = 0xBF;
      ++at;
    }
    // A byte that cannot lead leaves both values at 0, so the second test is what rejects it.
    if (following == 0 && character >= 0x80) {
      append(result, character);
    } else {
      result += kReplacement;
    }
  }
  return result;
}

std::string toUtf8(std::u16string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    const char16_t unit = text[at];
    if (isHighSurrogate(unit) && at + 1 < text.size() && isLowSurrogate(text[at + 1])) {
      // The increment consumes the low half, so the loop does not meet it again as a lone
      // surrogate.
      characters += 0x10000 + (static_cast<char32_t>(unit - 0xD800) << 10) + (text[++at] - 0xDC00);
    } else {
      characters += isHighSurrogate(unit) || isLowSurrogate(unit) ? kReplacement : unit;
    }
  }
  return encodeUtf8(characters);
}

jstring newText(JNIEnv* env, std::string_view text) {
  const std::u16string units = toUtf16(text);
  static_assert(sizeof(jchar) == sizeof(char16_t));
  // The length is passed along, so a zero character inside the text does not end it.
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string text(JNIEnv* env, jstring string) {
  if (!string) return {};
  std::u16string units(static_cast<size_t>(env->GetStringLength(string)), u'\0');
  // The units are copied into our own buffer, so there is nothing to release afterwards.
  env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
  return toUtf8(units);
}

}  // namespace quorvel::jni
