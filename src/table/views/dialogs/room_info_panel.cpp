/*
 * Shows the room's rules as a scrolling list of one-line texts. Offline and matched rooms use
 * fixed texts for the play type, other rooms the details in the room model. The lines are gathered
 * once, in the constructor, so a later change of the room does not show. The panel does not remove
 * itself: touches and the back key are passed on as events.
 */
#include "table/views/dialogs/room_info_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/events/table.h"
#include "app/util/rule_set_texts.h"
#include "app/util/text.h"
#include "engine/controls/scroll_view.h"
#include "model/room_model.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

constexpr Size kPanel{287, 422};

// Empty texts and zero counts are left out, but the line about the cap is always there: -1 gives
// 不封顶, 8 gives 8倍封顶. The play name is inserted after the split, so that it stands before the
// rules.
std::vector<std::string> friendRoomLines(const KKCURROOMINFO& room) {
  std::vector<std::string> lines;
  if (!room.ruleText.empty()) lines = split(room.ruleText, "，");
  if (!room.playName.empty()) lines.insert(lines.begin(), room.playName);
  if (room.games != 0) lines.push_back(fmt::format("总局数:{}", room.games));
  if (room.players != 0) lines.push_back(fmt::format("人数:{}", room.players));
  lines.push_back(room.limitValue == -1 ? "不封顶" : fmt::format("{}倍封顶", room.limitValue));
  for (const KKREASONWINTYPE& pattern : room.patterns) lines.push_back(pattern.name);
  return lines;
}

std::vector<std::string> ruleLines() {
  const ROOMTYPE type = appModel->getRoomType();
  if (type != ROOMTYPE::kOffline && type != ROOMTYPE::kMatched) {
    return friendRoomLines(getModel<LMVRoomModel>().getCurRoomInfo());
  }
  const auto fixed = config::getRoomInfo(appModel->getPlayType());
  return {fixed.begin(), fixed.end()};
}

}  // namespace

LMVRoomInfoPanel::LMVRoomInfoPanel() {
  background_ = add(util::GetScale9Sprite("bg/bg_room_back.png", kPanel, {20, 20, 2, 2}),
                    {.at = {width() - 6, 0}, .anchor = anchor::kBottomRight});
  background_->add(sprite("txt/txt_room_rule.png"), {.at = {kPanel.width / 2, 390}});
  background_->add(util::GetScale9Sprite("bg/bg_room_line.png", {235, 2}), {.at = {kPanel.width / 2, 362}});
  addLines(ruleLines());

  onBackKey(*this, [] { dispatchEvent(NTF_MENU_CLICK, MENU::kBack); });
  // Claims every touch, wherever it begins, so that a tap beside the panel also reaches
  // onTouchEnded().
  listenToTouches({.began = [](const Touch&) { return true; },
                   .ended = [this](const Touch& touch) { onTouchEnded(touch); },
                   .swallow = true});
}

void LMVRoomInfoPanel::addLines(const std::vector<std::string>& lines) {
  constexpr float kPitch = 40;
  const auto list = background_->add(ScrollView::create({kPanel.width, 310}), {.at = {0, 40}, .z = 1});
  list->setContentSize({kPanel.width, kPitch * static_cast<float>(lines.size())});
  // Lines run down from the top of the content: ten of them need 400, so y goes from 385 to 25.
  float y = list->content()->height() - 15;
  for (const std::string& text : lines) {
    const auto line = list->content()->add(util::GetZyLabel(28, text, {249, 230, 185}), {.at = {kPanel.width / 2, y}});
    line->setScale((kPanel.width - 20) / std::max(line->width(), kPanel.width - 20));
    y -= kPitch;
  }
}

void LMVRoomInfoPanel::onTouchEnded(const Touch& touch) {
  // Tested before the first event goes out, so that nothing a listener does to the panel can
  // change the answer.
  const bool beside = isBlankTouch(touch, *background_);
  dispatchEvent(NTF_MENUSHRINDHIDE);
  if (beside) dispatchEvent(NTF_ROOMINFO_SHOW_HIDE, false);
}

}  // namespace quorvel
