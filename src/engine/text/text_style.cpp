/*
 * Reads text styles from JSON files and keeps each one that loaded for the rest of the run.
 * TextStyle::load() looks in its table first and calls read() only on a miss; read() starts from a
 * default TextStyle, so a field that is absent or of the wrong type keeps its default.
 */
#include "engine/text/text_style.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

#include <cstdlib>
#include <map>
#include <string>

#include "engine/base/files.h"

namespace quorvel {
namespace {

// "#rrggbb" or "#rrggbbaa"
std::optional<Colour> colourAt(const rapidjson::Value& style, const char* path) {
  const rapidjson::Value* value = rapidjson::Pointer(path).Get(style);
  if (!value || !value->IsString() || value->GetString()[0] != '#') return std::nullopt;
  const auto hex = static_cast<std::uint32_t>(std::strtoul(value->GetString() + 1, nullptr, 16));
  // Nine characters include an alpha pair: "#80402080" gives the colour 0x804020 with alpha 128.
  return value->GetStringLength() == 9 ? rgb(hex >> 8).withAlpha(hex & 0xff) : rgb(hex);
}

float numberAt(const rapidjson::Value& style, const char* name, float otherwise) {
  // HasMember() has to come first, as operator[] asserts on a missing name.
  return style.HasMember(name) && style[name].IsNumber() ? style[name].GetFloat() : otherwise;
}

std::optional<TextStyle> read(std::string_view file) {
  rapidjson::Document json;
  json.Parse<rapidjson::kParseIterativeFlag>(files::read(file).value_or("").c_str());
  // JSON that fails to parse also ends here, since it leaves a null document.
  if (!json.IsObject()) return std::nullopt;
  TextStyle style;
  if (json.HasMember("face")) {
    style.face = json["face"] == "brush" ? Face::kBrush : json["face"] == "bold" ? Face::kBold : Face::kSans;
  }
  style.size = numberAt(json, "size", style.size);
  style.fill = colourAt(json, "/fill/0").value_or(style.fill);
  style.fillBottom = colourAt(json, "/fill/1");
  style.outline = colourAt(json, "/outline").value_or(style.outline);
  style.outlineWidth = numberAt(json, "outlineWidth", 0);
  return style;
}

}  // namespace

TextStyle TextStyle::load(std::string_view file) {
  static std::map<std::string, TextStyle, std::less<>> loaded;
  if (const auto found = loaded.find(file); found != loaded.end()) return found->second;
  // Only a success is stored, so an unusable file is read and reported again at the next load.
  if (const auto style = read(file)) return loaded[std::string(file)] = *style;
  files::reportUnusable("text style", file);
  return {};
}

}  // namespace quorvel
