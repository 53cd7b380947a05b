/*
 * Draws the entry to the bingo game and the bubble that announces a prize while the board is
 * hidden. A click either brings a hidden board back or asks DizirController for the configuration,
 * whose reply opens the board. The bubble is added above the layers, not to the button, so it
 * takes its place from the position kept in DizirModel.
 */
#include "minigames/bingo/dizir_button.h"

#include "app/core/app_model.h"
#include "app/events/bingo.h"
#include "app/events/table.h"
#include "engine/animation/armature.h"
#include "model/dizir_model.h"

namespace quorvel {
namespace {

constexpr Colour kPressedTint{166, 166, 166};
constexpr Colour kTipColour{255, 252, 0};
constexpr float kRise = 12, kRiseSeconds = 0.2f, kStaySeconds = 3, kFadeSeconds = 0.1f;

DizirModel& bingo() { return getModel<DizirModel>(); }

NodePtr icon() {
  const auto look = Armature::create("Ani_dizir_icon");
  // An empty node stands in for a missing animation, because the constructor uses the result
  // without a null check.
  if (!look) return Node::create();
  look->play(0);
  return look;
}

}  // namespace

DizirButton::DizirButton() {
  ButtonPtr entry;
  if (currentScene() == SCENE::kGame) {
    entry =
        LMVLabelButton::createClickedGrayButton("dizir/bh_btn_dizir_ingame.png", Click::silent([this] { onClick(); }));
  } else {
    const NodePtr pressed = icon();
    pressed->setCascadeColour(true);
    pressed->setColour(kPressedTint);
    entry = Button::create({icon(), pressed}, [this] { onClick(); });
  }
  setSize(entry->size());
  add(entry, {.at = centre(), .name = "dizir"});
}

void DizirButton::onClick() const {
  playClickSound();
  const bool atTable = currentScene() == SCENE::kGame;
  // A hidden board already has its data, so it is reopened without a request. The 1 sent otherwise
  // makes the controller show the waiting layer and then open the board.
  if (bingo().getHidden()) {
    reportClick("对局-Tessolo-点击");
    dispatchEvent(NTF_OPEN_DIZIR_LAYER);
  } else {
    reportClick(atTable ? "对局-Tessolo-点击" : "大厅-Tessolo-点击");
    dispatchEvent(EVT_DIZIR_CONFIG, 1);
  }
  dispatchEvent(NTF_MENUSHRINDHIDE);
}

void DizirButton::onEnter() { addEventListener(NTF_DIZIR_HIDDEN_POP, &DizirButton::onHiddenDizir); }

void DizirButton::onHiddenDizir(const std::string& tip) const {
  if (tip.empty()) return;
  addAboveLayers(std::make_shared<DizirPop>(tip));
}

DizirPop::DizirPop(std::string_view text) {
  setCascadeOpacity(true);
  const auto words = util::GetZyLabel(26, text, kTipColour);
  const auto background = util::GetSpriteFromFile("dizir/bg_tip_label.png");
  // The 30 extra leaves 15 on each side of the words: the bubble ends at x -55 and the words at
  // -70.
  const Size bubble{static_cast<float>(static_cast<int>(words->width())) + 30, background->height() + 30};
  const Point stretch{(background->width() - 7) / 2 - 1, background->height() / 2 - 1};
  add(util::GetScale9Sprite("dizir/bg_tip_label.png", bubble, {stretch.x, stretch.y, 3, 3}),
      {.at = Point{-55, 0}, .anchor = anchor::kRight});
  add(util::GetSpriteFromFile("dizir/bg_tip_label_arrow.png"), {.at = Point{-57, 0}, .anchor = anchor::kLeft});
  add(words, {.at = Point{-70, 0}, .anchor = anchor::kRight});
  setAnchor(anchor::kBottomLeft);
  setPosition(bingo().getButtonPos());
}

void DizirPop::onEnter() {
  setOpacity(0);
  // Starts 12 units lower, times the scale, so that the rise ends exactly at the set position. The
  // steps last 0.2 + 3 + 0.1 = 3.3 s, which kShownSeconds must match.
  setY(y() - kRise * scale());
  run(sequence(together(moveBy(kRiseSeconds, {0, kRise * scale()}), fadeIn(kRiseSeconds)), delay(kStaySeconds),
               fadeOut(kFadeSeconds), removeSelf()));
}

}  // namespace quorvel
