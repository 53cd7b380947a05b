/*
 * Shows a friends' room as four captioned facts and its rules, with a button to join it.
 * initContent() copies the information from LMVFriendModel into room_ before anything else, since
 * the facts, the rules and the click all read that copy. The player therefore joins the room on
 * display, even if the model has taken in another one meanwhile.
 */
#include "features/results/friend_room/room_info_dialog.h"

#include <fmt/core.h>

#include "app/core/app_model.h"
#include "app/events/rooms.h"
#include "model/friend_model.h"

namespace quorvel {
namespace {

struct Layout {
  Size size;
  DialogFrame frame;
  // Each point is the left middle of a caption; addFact() puts the value's box 8 to the right of
  // it.
  Point number, hands, ruleSet, seats;
  float boxWidth;
  Point rulesCaption, rules;
  float rulesWidth, rulesFontSize;
  const char* rulesIndent;  // leaves room for the caption in the first line
  float buttonY;
};
// Lying down the rules hang beside their caption, as they do upright, in place of a first line indented under it.
constexpr Layout kLandscape{{908, 636}, DialogFrame::kCommon, {79, 448}, {474, 448}, {79, 344}, {474, 344}, 186,
                            {79, 250},  {245, 250},           586,       36,         "",        92};
constexpr Layout kPortrait{{615, 665}, DialogFrame::kLeaf, {54, 540}, {54, 460}, {54, 380}, {54, 300}, 320,
                           {54, 250},  {225, 250},         350,       32,        "",        102};
Layout layout() { return oriented(kLandscape, kPortrait); }

}  // namespace

void LMVRoomInfoDialog::initSize() { style_ = {.size = layout().size, .frame = layout().frame, .title = "房间信息"}; }

void LMVRoomInfoDialog::initContent() {
  room_ = getModel<LMVFriendModel>().getFriendRoomInfo();
  addFact("进入房间:", std::to_string(room_.tableNumber), layout().number);
  addFact("游戏局数:", fmt::format("{}局", room_.games), layout().hands);
  addFact("游戏玩法:", room_.playName, layout().ruleSet);
  addFact("游戏人数:", fmt::format("{}人", room_.players), layout().seats);
  addRules();
  container_->add(button(kYellowButton, "进入房间", [this] { onEnterRoomClick(); }), {.at = midX(layout().buttonY)});
}

void LMVRoomInfoDialog::addFact(std::string_view caption, std::string_view value, Point at) {
  const auto label = container_->add(dialogText(caption, 36), {.at = at, .anchor = anchor::kLeft});
  const auto box =
      container_->add(util::GetScale9Sprite("bg/bg_room_info.png", {layout().boxWidth, 60}, {24, 24, 1, 1}),
                      {.at = at + Point{label->width() + 8, 0}, .anchor = anchor::kLeft});
  const auto text = box->add(dialogText(value, 36), {.at = box->centre()});
  // A single step down from 36, without measuring again. The limit is 178 in landscape and 312
  // upright.
  if (text->width() > box->width() - 8) text->setFontSize(26);
}

// Long rules are set smaller, until they end a little above the button.
void LMVRoomInfoDialog::addRules() {
  constexpr float kSmallestFont = 18, kButtonHalfHeight = 40, kGap = 12;
  // The height between the top of the rules and a gap above the button: 250 - 92 - 40 - 12 = 106
  // in landscape and 96 upright. The font shrinks by 2 at a time and stops at 18, even if the text
  // is still too high.
  const float room = layout().rules.y - layout().buttonY - kButtonHalfHeight - kGap;
  float size = layout().rulesFontSize;
  const auto rules = paragraph(layout().rulesIndent + room_.ruleText, size, layout().rulesWidth);
  while (rules->height() > room && size > kSmallestFont) rules->setFontSize(size -= 2);

  container_->add(rules, {.at = layout().rules, .anchor = anchor::kTopLeft});
  // In landscape the caption shrinks along with the rules beside it; upright it keeps its full
  // size.
  container_->add(util::GetZyLabel(oriented(size, layout().rulesFontSize), "规则说明:", kDialogOrange),
                  {.at = layout().rulesCaption, .anchor = anchor::kTopLeft});
}

void LMVRoomInfoDialog::onEnterRoomClick() {
  // Four-player rooms are turned away before any request is sent, and the dialog stays open for a
  // try in landscape.
  if (isPortraitLayout() && room_.players == 4) return toast("竖版暂不支持四人玩法，请切换为横屏再试～");
  dispatchEvent(EVT_JOIN_FRIEND_ROOM, room_.tableNumber);
}

}  // namespace quorvel
