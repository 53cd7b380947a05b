#include <cmath>
#include <filesystem>
#include <set>

#include "app/util/node_factories.h"
#include "engine/animation/armature.h"
#include "engine/animation/particles.h"
#include "engine/base/files.h"
#include "engine/text/label.h"
#include "gallery/gallery.h"

namespace quorvel {
namespace {

std::set<std::string> resourcesIn(const std::string& folder, std::string_view ending) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(files::bundleFolder() + folder)) {
    if (entry.path().extension() == ending) names.insert(folder + entry.path().filename().string());
  }
  return names;
}

std::string stem(const std::string& name) { return std::filesystem::path(name).stem().string(); }

struct Shown {
  std::string file, caption;
  float rise = 0.5f;  // its centre's height in the room above its caption, as a share of that room
};

// Lays the samples over the whole screen, a short last row in the middle: each shrunk to the room above its caption,
// so that none runs into the next row or off the screen.
void showGrid(const std::vector<Shown>& shown, int columns, const std::function<NodePtr(const std::string&)>& make) {
  constexpr float kCaptionBand = 32, kMargin = 6;
  const NodePtr page = Node::create();
  appView->addTo(LAYER::kPage, page);
  const Size screen = stage().size();
  const int count = static_cast<int>(shown.size());
  const int rows = (count + columns - 1) / columns;
  const Size cell{screen.width / static_cast<float>(columns), screen.height / static_cast<float>(rows)};
  const Size room{cell.width - 2 * kMargin, cell.height - kCaptionBand - 2 * kMargin};
  for (int index = 0; index < count; ++index) {
    const int row = index / columns, inRow = std::min(columns, count - row * columns);
    const float x = cell.width * (static_cast<float>(index % columns) + 0.5f + static_cast<float>(columns - inRow) / 2);
    const float foot = screen.height - cell.height * static_cast<float>(row + 1);
    const NodePtr node = page->add(
        make(shown[index].file),
        {.at = Point{x, foot + kCaptionBand + kMargin + shown[index].rise * room.height}, .anchor = anchor::kCentre});
    ASSERT_TRUE(node) << shown[index].file;
    if (!node->size().empty()) {
      node->setScale(std::min({1.f, room.width / node->width(), room.height / node->height()}));
    }
    page->add(label(shown[index].caption, 20), {.at = Point{x, foot + kCaptionBand / 2}});
  }
}

// A resource sheet is captioned with the names that the recipes give, which are what a developer looks them up by.
std::vector<Shown> byName(const std::set<std::string>& names) {
  std::vector<Shown> shown;
  for (const std::string& name : names) shown.push_back({.file = name, .caption = stem(name)});
  return shown;
}

GALLERY_LANDSCAPE(recipes) {
  setBackdrop("bg/bg_blue_gradient.jpg");
  showGrid(byName(resourcesIn("samples/", ".png")), 10, sprite);
}

double luminance(Colour colour) {
  const auto channel = [](std::uint8_t value) {
    const double share = value / 255.0;
    return share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b);
}

double contrast(Colour one, Colour other) {
  const double a = luminance(one), b = luminance(other);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A style whose letters read poorly on the cloth is made for a ground of its own, a thin outline or none being no
// help there: it is shown on a cream panel or on a wood one, whichever sets it off better.
NodePtr onItsGround(NodePtr words, const TextStyle& style) {
  constexpr Colour kCloth = rgb(0x2f8f74), kPaper = rgb(0xfffdf4), kWood = rgb(0x5e3016);
  const auto against = [&](Colour ground) {
    return std::min(contrast(style.fill, ground), contrast(style.fillBottom.value_or(style.fill), ground));
  };
  if (style.outlineWidth > 2 || against(kCloth) >= 3) return words;
  const Colour ground = against(kPaper) > against(kWood) ? kPaper : kWood;
  const NodePtr plate = util::GetRoundRect({words->width() + 24, words->height() + 12}, 10, ground);
  plate->add(words, {.at = plate->centre()});
  return plate;
}

GALLERY_LANDSCAPE(text_styles) {
  setBackdrop("bg/bg_blue_gradient.jpg");
  showGrid(byName(resourcesIn("fonts/", ".fnt")), 6, [](const std::string& style) {
    const auto words = styledLabel(style, "胡牌 88");
    return onItsGround(words, words->style());
  });
}

// The effects in words, the bursts first. Confetti and embers rise from where they start, so they start low.
GALLERY_LANDSCAPE(animations) {
  setBackdrop("bg/bg_blue_gradient.jpg");
  const std::vector<Shown> shown = {
      {"samples/sample_pop.anim", "弹出"},     {"samples/sample_pulse.anim", "脉动"},
      {"samples/sample_burst.anim", "迸发"},   {"samples/sparks.plist", "火花"},
      {"samples/twinkle.plist", "闪烁"},       {"samples/confetti.plist", "彩纸", 0.15f},
      {"samples/embers.plist", "余烬", 0.25f},
  };
  std::set<std::string> effects = resourcesIn("samples/", ".anim");
  effects.merge(resourcesIn("samples/", ".plist"));
  effects.erase("samples/faces.plist");
  std::set<std::string> captioned;
  for (const Shown& one : shown) captioned.insert(one.file);
  ASSERT_EQ(captioned, effects) << "each sample effect is shown once, with its caption";
  showGrid(shown, 4, [](const std::string& file) -> NodePtr {
    if (file.ends_with(".plist")) return Particles::create(file);
    const auto armature = Armature::create(file);
    if (armature) armature->play();
    return armature;
  });
  settleSeconds = 0.35f;
}

}  // namespace
}  // namespace quorvel
