/*
 * Draws the loading page and moves its progress bar. initView builds everything once, for the
 * layout in force at that moment, and keeps the label, the bar and the glow; updateProcess then
 * changes those three and nothing else. It relies on them, so initView must have run before it.
 */
#include "boot/splash_layer.h"

#include <fmt/format.h>

#include "app/util/node_factories.h"
#include "app/util/window_util.h"

namespace quorvel {
namespace {

constexpr const char* kLogo = "logo/logo_lmv_loading.png";
constexpr float kFontSize = 30;
// Below this filled width the glow stays hidden.
constexpr float kGlowFromWidth = 35;

// Heights of the three parts that both layouts share; their x is the page's centre.
struct Layout {
  float barY, tipY, labelY;
};
constexpr Layout kLandscape{93, 49, 160};
constexpr Layout kPortrait{205, 155, 272};

// Rounds to a whole number, so 49.6 reads as 50%.
std::string progressText(float percent) { return fmt::format("正在加载中{:.0f}%...", percent); }

}  // namespace

void LMVSplashLayer::initView() {
  const Layout layout = oriented(kLandscape, kPortrait);
  // Chosen only here, so a turn of the screen needs a new page.
  isPortraitLayout() ? addPortraitScenery() : addLandscapeScenery();
  addTip({centre().x, layout.tipY});
  addBar({centre().x, layout.barY});
  label_ = add(util::GetZyLabel(kFontSize, progressText(0)), {.at = Point{centre().x, layout.labelY}});
  label_->setOutline(rgb(0x5e3016), 2);
}

void LMVSplashLayer::addLandscapeScenery() {
  add(sprite("baseRes/bg_loading_bg.jpg"), {.at = centre()});
  add(sprite("baseRes/bg_loading_dragon.png"), {.anchor = anchor::kBottomLeft});
  add(sprite("baseRes/bg_loading_woman.png"), {.at = Point{width(), 0}, .anchor = anchor::kBottomRight});
  add(sprite("baseRes/bg_loading_cat.png"), {.at = Point{width(), 0}, .anchor = anchor::kBottomRight});
  add(sprite(kLogo), {.at = Point{630, 265}, .anchor = anchor::kBottom});
}

void LMVSplashLayer::addPortraitScenery() {
  add(sprite("vertical/bg/bg_loading_vertical.jpg"), {.at = centre()});
  add(sprite("vertical/bg/bg_loading_hunam_vertical.png"),
      {.at = Point{centre().x, 0}, .anchor = anchor::kBottom, .scale = 0.81f});
  add(sprite(kLogo), {.at = Point{centre().x, 1000}, .scale = 0.9f});
}

void LMVSplashLayer::addTip(Point at) {
  const auto plate = add(util::GetScale9Sprite("baseRes/bg_loading_tip_bg.png", {520, 50}), {.at = at});
  plate->add(util::GetZyLabel(kFontSize, "字牌在手，轻轻松松开一局"), {.at = plate->centre()});
}

void LMVSplashLayer::addBar(Point at) {
  const auto groove =
      add(util::GetSpriteFromFile("baseRes/bg_loading_progress_bg.png"), {.at = at, .anchor = anchor::kBottom});
  const auto bar = util::GetScale9Sprite("baseRes/bg_loading_progress_bar.png", {});
  // The bar's size before any progress is applied counts as 100 percent; updateProcess scales from
  // it, so it is read before the bar is resized.
  fullBar_ = bar->size();
  bar->setInsets({6, 0, 562, fullBar_.height});
  // Anchored at its left edge, so a wider bar grows to the right. Bar and glow stay hidden until
  // the first updateProcess.
  bar_ = groove->add(bar, {.at = Point{8, groove->centre().y}, .anchor = anchor::kLeft, .visible = false});
  glow_ = groove->add(util::GetSpriteFromFile("baseRes/bg_progress_light.png"),
                      {.anchor = anchor::kRight, .visible = false});
}

void LMVSplashLayer::updateProcess(float percent) {
  // Expects 0 to 100, as the width is not clamped. If the full width were 500, 6 percent would
  // fill 30 and show no glow, while 7 percent would fill 35 and show it.
  const float filled = percent * fullBar_.width / 100;
  label_->setText(progressText(percent));
  bar_->setVisible(true);
  bar_->setSize({filled, fullBar_.height});
  glow_->setVisible(filled >= kGlowFromWidth);
  // In the groove's coordinates, where the bar begins at x 8. With 35 filled, the bar ends at 43
  // and the glow's right edge lies at 52, 9 beyond it.
  glow_->setPosition({filled + 17, 16});
}

}  // namespace quorvel
