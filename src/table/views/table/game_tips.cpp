/*
 * Shows one banner at a time on the table, either with a tip drawn from the configuration or with
 * a text handed in. Both entry points record their mode, empty the node and build a new banner. A
 * change of screen is answered by that mode: a random tip is laid out afresh, a given text just
 * moves.
 */
#include "table/views/table/game_tips.h"

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/util/json.h"
#include "app/util/random.h"
#include "engine/base/files.h"

namespace quorvel {
namespace {

struct Layout {
  float givenTextY, tipY;
  Size tipSize;
  float iconGap;
};
constexpr Layout kLandscape{52, 45, {880, 60}, 30}, kPortrait{145, 145, {720, 64}, 10};

Point givenTextPosition() { return {stage().centre().x, oriented(kLandscape, kPortrait).givenTextY}; }

std::string randomTip() {
  const JsonDocument file(files::read("config/smallTips.json").value_or(""));
  std::vector<std::string> tips;
  for (const std::string& list : {std::string("common"), fmt::format("PLAYTYPE_{}", appModel->getPlayType())}) {
    for (const Json tip : file.root()[list].objects()) tips.push_back(tip["text"].toString());
  }
  // An empty list would make the upper bound -1, so it is answered first. With 12 common tips and
  // 5 for the play type, the index runs from 0 to 16.
  return tips.empty() ? "" : tips[util::LMVRandomUtil::RandomNumber(0, static_cast<int>(tips.size()) - 1)];
}

}  // namespace

void LMVGameTips::onEnter() { addEventListener(NTF_OFFLINE_GAME_SCREENCHANGE, &LMVGameTips::followScreen); }

void LMVGameTips::onTips() {
  const Layout layout = oriented(kLandscape, kPortrait);
  mode_ = Mode::kRandomTip;
  removeAllChildren();
  banner_ = add(util::GetScale9Sprite("bg/bg_game_tips.png", layout.tipSize, {75, 30, 75, 30}),
                {.at = {stage().centre().x, layout.tipY}});
  const auto text = util::GetZyLabel(25, randomTip());
  const float scale = isPortraitLayout() && text->width() > 530 ? 0.8f : 1;
  banner_->add(text, {.at = banner_->centre() + Point{25, 0}, .scale = scale});
  // In portrait a text 600 wide shrinks to 480, which puts the icon 480 / 2 + 10 = 250 to the left
  // of the centre.
  banner_->add(sprite("icon/icon_game_tips.png"),
               {.at = banner_->centre() - Point{text->width() * scale / 2 + layout.iconGap, 0}, .scale = scale});
}

void LMVGameTips::onRunTips(const std::string& text) {
  mode_ = Mode::kGivenText;
  removeAllChildren();
  const auto words = styledLabel("fonts/fnt_lmv_29.fnt", text);
  banner_ = add(util::GetScale9Sprite("bg/bg_game_tip.png", {words->width() + 220, 69}, {110, 30, 75, 30}),
                {.at = givenTextPosition()});
  banner_->add(words, {.at = banner_->centre()});
}

void LMVGameTips::followScreen() {
  // The tip is drawn again here, so its words may change with the screen.
  if (mode_ == Mode::kRandomTip) onTips();
  // The banner's width depends on the text alone, so a new position is enough. This mode is set in
  // onRunTips, which also sets banner_.
  if (mode_ == Mode::kGivenText) banner_->setPosition(givenTextPosition());
}

}  // namespace quorvel
