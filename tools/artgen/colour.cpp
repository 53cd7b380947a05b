/*
 * Turns the colour notations of recipes into tones of three shades. parseTone calls itself for the
 * two ends of a pair and for the part before a slash, until it reaches a hex value, which fills
 * the three shades alike, or a palette name, which has its own three.
 */
#include "colour.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace quorvel::artgen {
namespace {

// Top, bottom, dark.
const std::map<std::string, std::array<const char*, 3>> kPalette{
    {"paper", {"#fffdf4", "#f1e4c4", "#b9a377"}},      {"cream", {"#fbf1d8", "#f5e6c2", "#c9ab73"}},
    {"sand", {"#efdcb0", "#ead3a0", "#c9a869"}},       {"ink", {"#1d1a17", "#1d1a17", "#1d1a17"}},
    {"red", {"#c4261d", "#c4261d", "#c4261d"}},        {"brown", {"#8c5526", "#8c5526", "#5a3212"}},
    {"cinnabar", {"#ee6a4d", "#ad2419", "#64130b"}},   {"gold", {"#fff0b0", "#dd9128", "#7c4512"}},
    {"jade", {"#6fd0a0", "#1f8560", "#0f4a35"}},       {"cloth", {"#2f8f74", "#14493e", "#0b2c25"}},
    {"wood", {"#9a5a2c", "#5e3016", "#381a09"}},       {"blue", {"#74b4e6", "#2c62a0", "#16365e"}},
    {"navy", {"#2f6396", "#142c4d", "#0b1a30"}},       {"purple", {"#bb8fe0", "#6a3aa0", "#3a1d5e"}},
    {"orange", {"#ffb95a", "#e0661a", "#7a3008"}},     {"pink", {"#ffb0bd", "#e0577a", "#7d2140"}},
    {"silver", {"#ffffff", "#aab6c4", "#3c4856"}},     {"grey", {"#c4c0b8", "#85817a", "#45423d"}},
    {"white", {"#ffffff", "#ffffff", "#ffffff"}},      {"black", {"#000000", "#000000", "#000000"}},
    {"none", {"#00000000", "#00000000", "#00000000"}},
};

Colour parseHex(const std::string& text) {
  unsigned red = 0, green = 0, blue = 0, alpha = 255;
  const int count = std::sscanf(text.c_str(), "#%2x%2x%2x%2x", &red, &green, &blue, &alpha);
  // The length must match the pairs read: 7 characters for three, 9 for four. "#1f85608" reads as
  // four but has 8 characters, so it is refused. Without a fourth pair alpha stays at 255.
  if (count < 3 || text.size() != 1 + 2 * static_cast<size_t>(count)) throw RecipeError("bad colour " + text);
  return {red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0};
}

}  // namespace

// Mixes the colour channels only; the alpha stays that of this colour, not of `other`.
Colour Colour::towards(const Colour& other, double share) const {
  return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
          alpha};
}

std::string Colour::hex() const {
  const auto byte = [](double share) { return static_cast<unsigned char>(std::lround(share * 255)); };
  // Room for the hash sign, six digits and the closing null. Alpha is dropped.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(red), byte(green), byte(blue));
  return text;
}

Tone parseTone(const Value& value) {
  if (value.isList()) {
    // The ends may be names: ["jade", "navy"] takes jade's top and navy's bottom. The dark shade
    // is then that bottom mixed halfway with black.
    const Colour bottom = parseTone(value.at(1)).bottom;
    return {parseTone(value.at(0)).top, bottom, bottom.towards(kBlack, 0.5)};
  }
  const std::string text = value.text();
  // This comes before the hex test, as parseHex would refuse "#1f8560/40" for its length. The
  // share multiplies the alpha already there, so "#1f856080/50" ends at about a quarter.
  if (const size_t slash = text.find('/'); slash != std::string::npos) {
    const Tone tone = parseTone(text.substr(0, slash));
    const double share = std::atof(text.c_str() + slash + 1) / 100;
    return {tone.top.faded(share), tone.bottom.faded(share), tone.dark.faded(share)};
  }
  if (text.starts_with('#')) return {parseHex(text), parseHex(text), parseHex(text)};
  const auto& shades = lookUp(kPalette, text, "colour");
  return {parseHex(shades[0]), parseHex(shades[1]), parseHex(shades[2])};
}

}  // namespace quorvel::artgen
