/*
 * Shows a modal tip: a bubble with two lines of text, an arrow, and a button that asks for the
 * screen change through the menu event. All pieces hang on content_, so the opening animation
 * moves them as one. A finished touch only raises NTF_CLEAR_SCREEN_CHANGE_TIP; the panel does not
 * remove itself here.
 */
#include "table/views/social/screen_change_panel.h"

#include "app/events/app.h"
#include "app/events/table.h"
#include "widgets/view.h"

namespace quorvel {

LMVSceenChangePanel::LMVSceenChangePanel() : content_(add(Node::create(size()))) {
  constexpr Colour kInk{217, 108, 38};
  const NodePtr bubble =
      content_->add(util::GetScale9Sprite("bg/bg_raradire_bg.png", {422, 125}, {20, 20, 1, 1}), {.at = {977, 537}});
  // The negative horizontal scale mirrors the picture.
  bubble->add(util::GetSpriteFromFile("icon/icon_raradire_mm.png"), {.at = {61, 2}, .anchor = anchor::kBottom})
      ->setScale(-0.9f, 0.9f);
  bubble->add(util::GetZyLabel(26, "竖版全新升级", kInk), {.at = {152, 86}, .anchor = anchor::kLeft});
  bubble->add(util::GetZyLabel(26, "解放双手体验升级", kInk), {.at = {152, 43}, .anchor = anchor::kLeft});
  content_->add(util::GetSpriteFromFile("icon/icon_raradire_arrow.png"), {.at = {1143, 612}})->setRotation(90);
  content_->add(
      button("vertical/button/btn_screen_change.png", [] { dispatchEvent(NTF_MENU_CLICK, MENU::kTableScreenChange); }),
      {.at = {1142, height() - 52}});
}

void LMVSceenChangePanel::onEnter() { playOpening(*this, *content_); }

void LMVSceenChangePanel::onTouchEnded(const Touch&) { dispatchEvent(NTF_CLEAR_SCREEN_CHANGE_TIP); }

}  // namespace quorvel
