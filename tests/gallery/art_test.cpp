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

// Puts what `make` gives for each resource in a grid, shrunk to its cell, with the resource's name below.
void showGrid(const std::set<std::string>& names, int columns, const std::function<NodePtr(const std::string&)>& make) {
  const NodePtr page = Node::create();
  appView->addTo(LAYER::kPage, page);
  const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
  const Size cell{stage().size().width / columns, stage().size().height / rows};
  int index = 0;
  for (const std::string& name : names) {
    const Point corner{cell.width * (index % columns), cell.height * (rows - 1 - index / columns)};
    ++index;
    const NodePtr node =
        page->add(make(name), {.at = corner + cell.centre() + Point{0, 12}, .anchor = anchor::kCentre});
    ASSERT_TRUE(node) << name;
    if (!node->size().empty()) {
      node->setScale(std::min({1.f, (cell.width - 8) / node->width(), (cell.height - 32) / node->height()}));
    }
    page->add(label(std::filesystem::path(name).stem().string(), 20), {.at = corner + Point{cell.width / 2, 16}});
  }
}

GALLERY_LANDSCAPE(recipes) {
  setBackdrop("bg/bg_blue_gradient.jpg");
  showGrid(resourcesIn("samples/", ".png"), 10, sprite);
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

// A style without an outline is made for a ground of its own: one that reads poorly on the cloth is shown on a cream
// panel or on a wood one, whichever sets it off better.
NodePtr onItsGround(NodePtr words, const TextStyle& style) {
  constexpr Colour kCloth = rgb(0x2f8f74), kPaper = rgb(0xfffdf4), kWood = rgb(0x5e3016);
  const auto against = [&](Colour ground) {
    return std::min(contrast(style.fill, ground), contrast(style.fillBottom.value_or(style.fill), ground));
  };
  if (style.outlineWidth > 0 || against(kCloth) >= 3) return words;
  const Colour ground = against(kPaper) > against(kWood) ? kPaper : kWood;
  const NodePtr plate = util::GetRoundRect({words->width() + 24, words->height() + 12}, 10, ground);
  plate->add(words, {.at = plate->centre()});
  return plate;
}

GALLERY_LANDSCAPE(text_styles) {
  setBackdrop("bg/bg_blue_gradient.jpg");
  showGrid(resourcesIn("fonts/", ".fnt"), 6, [](const std::string& style) {
    const auto words = styledLabel(style, "胡牌 88");
    return onItsGround(words, words->style());
  });
}

GALLERY_LANDSCAPE(animations) {
  setBackdrop("bg/bg_blue_gradient.jpg");
  std::set<std::string> effects = resourcesIn("samples/", ".anim");
  effects.merge(resourcesIn("samples/", ".plist"));
  effects.erase("samples/faces.plist");
  showGrid(effects, 4, [](const std::string& file) -> NodePtr {
    if (file.ends_with(".plist")) return Particles::create(file);
    const auto armature = Armature::create(file);
    if (armature) armature->play();
    return armature;
  });
  settleSeconds = 0.35f;
}

}  // namespace
}  // namespace quorvel
