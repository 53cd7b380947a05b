/*
 * Decides by `kind` which files a recipe stands for and how their bytes are made. splitIntoFiles
 * runs while the manifests are completed and rewrites fonts, particles and sheets as resources of
 * kind "json", a sheet with a picture besides. produce later takes one such resource and returns
 * the content of its file. A kind that is handled in neither place goes to paintPicture.
 */
#include "recipes.h"

#include <cmath>

#include "colour.h"

namespace quorvel::artgen {
namespace {

// The content sits under a key of its own, so that produce can write it out unchanged, without
// `kind` or `loose` mixed in.
Resource jsonFile(const Resource& resource, Value content) {
  return {resource.name, Value::Table{{"kind", "json"}, {"content", content}, {"loose", resource.recipe["loose"]}},
          resource.origin};
}

Value textStyle(const Value& recipe) {
  const Tone fill = parseTone(recipe["colour"].orElse("white"));
  Value style = Value::Table{{"face", recipe["face"].text("bold")},
                             {"size", recipe["size"].number(28)},
                             {"fill", Value::List{fill.top.hex(), fill.bottom.hex()}}};
  const bool outlined = recipe["outline"].exists();
  style.set("outline", outlined ? parseTone(recipe["outline"]).dark.hex() : "#000000");
  // Without `outline` the width is 0, even if the recipe gives an `outlineWidth`.
  style.set("outlineWidth", outlined ? recipe["outlineWidth"].number(2) : 0);
  return style;
}

// Works on its own copy of the recipe. Each colour is reduced to the top of its tone, written as
// hex; apart from `kind`, the other keys pass into the file as they are.
Value particles(Value recipe) {
  Value::List colours;
  for (const Value& colour : recipe["colours"].list()) colours.push_back(parseTone(colour).top.hex());
  recipe.set("colours", colours);
  recipe.editTable().erase("kind");
  return recipe;
}

// Every frame gets a cell of the sheet's `size`, in a square grid with a gutter against bleeding.
std::vector<Resource> splitSheet(const Resource& sheet) {
  constexpr double kGutter = 2;
  std::vector<Resource> frames;
  for (const auto& [name, recipe] : sheet.recipe["frames"].table()) {
    for (Resource& frame : expandFamily({name, recipe, sheet.origin})) frames.push_back(std::move(frame));
  }
  const double width = sheet.recipe["size"].at(0).number(), height = sheet.recipe["size"].at(1).number();
  // Ten frames give ceil(3.16) = 4 columns and so 3 rows. With cells of 64x64 the sheet measures 4
  // * 66 = 264 by 3 * 66 = 198, and frame 5 lies at 66, 66.
  const auto columns = static_cast<size_t>(std::max(1.0, std::ceil(std::sqrt(frames.size()))));
  Value::Table places;
  Value::List layers;
  double bottom = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    const double x = (i % columns) * (width + kGutter), y = (i / columns) * (height + kGutter);
    places[frames[i].name] = Value::List{x, y, width, height};
    layers.push_back(Value::Table{{"size", sheet.recipe["size"]},
                                  {"align", "top left"},
                                  {"at", Value::List{x, -y}},
                                  {"layers", Value::List{frames[i].recipe}}});
    // Frames run row by row, so the last one leaves the lower edge of the sheet here.
    bottom = y + height + kGutter;
  }
  const std::string picture = Path(sheet.name).replace_extension(".png").string();
  const Value::List size{columns * (width + kGutter), bottom};
  // The picture has no kind, so produce sends it to paintPicture, where it counts as "blank" and
  // shows its layers alone.
  return {jsonFile(sheet, Value::Table{{"picture", picture}, {"frames", places}}),
          {picture, Value::Table{{"size", size}, {"layers", layers}, {"loose", sheet.recipe["loose"]}}, sheet.origin}};
}

}  // namespace

std::vector<Resource> splitIntoFiles(const Resource& resource) {
  const std::string kind = resource.recipe["kind"].text();
  if (kind == "font") return {jsonFile(resource, textStyle(resource.recipe))};
  if (kind == "particles") return {jsonFile(resource, particles(resource.recipe))};
  if (kind == "sheet") return splitSheet(resource);
  if (kind == "animation") return splitAnimation(resource);
  return {resource};
}

std::string produce(const Resource& resource, const Path& assets) {
  const std::string kind = resource.recipe["kind"].text();
  if (kind == "json") return resource.recipe["content"].toJson();
  if (kind == "copy") return readFile(assets / resource.recipe["file"].text());
  if (kind == "sound") return synthesiseSound(resource);
  if (kind == "speech") return speakWords(resource);
  return paintPicture(resource, assets);
}

}  // namespace quorvel::artgen
