/*
 * Shows a player's card with identity, sign-in streak and statistics, and for anyone but the user
 * also a lower area with the prop strip and two throw options. The pieces of the card hang on a
 * node that is raised above that area, so one set of coordinates serves both kinds of card. The
 * strip and the dialog work together through events: a thrown prop comes back as
 * NTF_SEND_INTERACTION and is passed on as a chat record, and NTF_EXP_CLOSE_USER_INFO takes the
 * dialog away.
 */
#include "table/views/social/user_info_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "app/platform/platform_function.h"
#include "app/util/levels.h"
#include "app/util/number_text.h"
#include "model/local_storage_model.h"
#include "model/records/chat.h"
#include "model/records/pending_share.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "table/views/dialogs/panel_parts.h"
#include "table/views/social/prop_strip.h"
#include "widgets/head.h"

namespace quorvel {
namespace {

using util::GetScale9Sprite;
using util::GetSpriteFromFile;
using util::GetZyLabel;

constexpr float kRowFontSize = 32;

// The measures for one orientation. Positions count from the raised card node and not from the
// bottom of the paper, so they hold with and without the props area.
struct CardLayout {
  Size size, border;
  float propsHeight;  // what another player's card is higher by
  Point head;
  float headWidth;
  float streakY, streakScale;
  Point gender;
  float nameGap, nameSize;
  int nameLength;
  Point money, charm, score, winRate;
};
constexpr CardLayout kLandscape{{683, 314}, {28, 28}, 207, {123, 169}, 134,        265,        0.8f,     {272, 248},
                                12,         35,       9,   {252, 187}, {460, 190}, {252, 134}, {252, 74}};
constexpr CardLayout kPortrait{{544, 462}, {22, 26}, 173, {126, 323}, 140,        424,       1,        {231, 296},
                               8,          30,       8,   {57, 220},  {264, 220}, {60, 160}, {60, 100}};
CardLayout layout() { return oriented(kLandscape, kPortrait); }

// tenX and superX are where the middles of the two boxes go, because checkBox() anchors its button
// there and not at its edge.
struct PropsLayout {
  float width, y, lineWidth, tenX, superX, fontSize;
};
constexpr PropsLayout kLandscapeProps{598, 43, 561, 58, 265, 25}, kPortraitProps{486, 50, 402, 30, 182, 24};

// The seat counts only in landscape; in portrait the card is centred on the stage. Seat 2 gets the
// top middle only at a table of four. At a table of three it falls through to the top left, like
// the remaining seats.
Placement besideSeat(SEAT seat) {
  const float screenWidth = stage().size().width;
  const float margin = PlatformFunction::hasNotch() ? 190 : 150;
  constexpr float kTop = 660;
  if (isPortraitLayout()) return {.at = stage().centre() + Point{0, 10}};
  if (seat == kOwnSeat) return {.at = {margin, 80}, .anchor = anchor::kBottomLeft};
  if (seat == 1) return {.at = {screenWidth - margin, kTop}, .anchor = anchor::kTopRight};
  const bool opposite = seat == 2 && getModel<LMVSeatModel>().getSeats() == 4;
  if (opposite) return {.at = {screenWidth / 2 - 30, kTop}, .anchor = anchor::kTop};
  return {.at = {margin, kTop}, .anchor = anchor::kTopLeft};
}

const char* genderIcon(GENDER gender) {
  if (gender == GENDER::kFemale) return "icon/icon_gril.png";
  // Any value other than female or secret gets the boy's icon.
  return gender == GENDER::kSecret ? "icon/icon_secrecy.png" : "icon/icon_boy.png";
}

// Lays the pieces out from left to right.
void addRow(Node& card, Point start, float gap, std::initializer_list<NodePtr> pieces) {
  for (const NodePtr& piece : pieces) {
    card.add(piece, {.at = start, .anchor = anchor::kLeft});
    // start is a copy, so it can serve as the running position. A piece 30 wide at x = 252 with a
    // gap of 8 puts the next one at 290.
    start.x += piece->width() + gap;
  }
}

NodePtr value(std::string_view text) { return GetZyLabel(kRowFontSize, text, kDialogOrange); }

// A check box with a caption, anchored at the middle of the box. Ticking it is reported.
NodePtr checkBox(std::string_view caption, float fontSize, bool ticked, const char* report,
                 std::optional<bool> SettingsChoice::*store) {
  constexpr float kBoxWidth = 40, kHeight = 45;
  const auto text = dialogText(caption, fontSize);
  // The button's look spans box and caption, so the caption is part of it too. A caption 90 wide
  // gives 40 + 4 + 90 = 134.
  const NodePtr look = Node::create({kBoxWidth + 4 + text->width(), kHeight});
  const NodePtr box =
      look->add(GetSpriteFromFile("bg/bg_setting_kuang.png"), {.at = {kBoxWidth / 2, kHeight / 2}, .scale = 0.8f});
  const NodePtr mark = box->add(GetSpriteFromFile("icon/icon_duihao1.png"), {.at = box->centre(), .visible = ticked});
  look->add(text, {.at = {kBoxWidth + 4, kHeight / 2}, .anchor = anchor::kLeft});

  // The visibility of the mark is the box's state, so it is flipped first and then read for the
  // report and the choice. Only the field that store points to is set; the other stays empty,
  // which keeps one box from deciding the other's setting. The report text is held by pointer and
  // must outlive the button.
  const ButtonPtr toggle = button(look, [mark, report, store] {
    mark->setVisible(!mark->isVisible());
    if (mark->isVisible()) reportClick(report);
    SettingsChoice choice;
    choice.*store = mark->isVisible();
    dispatchEvent(EVT_CHOOSE_SETTINGS, choice);
  });
  // The anchor is a fraction of the whole width: with a look 134 wide it is 20 / 134, about 0.15.
  // The box thus stays on its spot however long the caption is.
  toggle->setAnchor({kBoxWidth / 2 / look->width(), 0.5f});
  return toggle;
}

}  // namespace

LMVUserInfoDialog::LMVUserInfoDialog(const KKDISPLAYEDINFO& info, SEAT seat)
    : info_(info), isOther_(info.userId != getModel<LMVUserModel>().getMyUserId()) {
  // Announces the target before the strip exists, with no prop chosen yet. An item that cannot
  // throw at once later sends the same event with the prop and the counts filled in.
  dispatchEvent(EVT_KEEP_EXPRESSION_THROW, {.toUser = info.userId, .owned = {}});
  // This creates container_, which the steps below build on, so it has to come first.
  initBg(seat);
  const NodePtr card = container_->add(Node::create(), {.at = {0, isOther_ ? layout().propsHeight : 0}});
  addIdentity(*card);
  addSignInStreak(*card);
  addStatistics(*card);
  if (isOther_) addInteraction();
}

void LMVUserInfoDialog::initBg(SEAT seat) {
  Size size = layout().size;
  // In landscape another player's card is 314 + 207 = 521 high, in portrait 462 + 173 = 635.
  if (isOther_) size.height += layout().propsHeight;
  container_ = add(paperPanel(size, layout().border), besideSeat(seat));
  if (isPortraitLayout()) return;
  container_->add(GetScale9Sprite("icon/icon_info_line.png", {3, 246}),
                  {.at = {225, isOther_ ? layout().propsHeight + 155 : 164}});
}

void LMVUserInfoDialog::addIdentity(Node& card) const {
  const CardLayout places = layout();
  const auto head = card.add(LMVHead::create(info_.faceId, info_.avatarUrl, {120, 120}),
                             {.at = places.head, .anchor = anchor::kCentre});
  // Scaling by the width that the head reports brings it to headWidth, whatever size it was
  // created with.
  head->setScale(places.headWidth / head->width());

  Point genderAt = places.gender;
  if (isOther_) {
    // Another player's id is not shown. In portrait that frees the line above the name, so gender
    // and name move up to the middle of the head, from 296 to 323.
    if (isPortraitLayout()) genderAt.y = places.head.y;
  } else if (isPortraitLayout()) {
    card.add(dialogText(fmt::format("Kestu号：{}", info_.userId), 30), {.at = {213, 357}, .anchor = anchor::kLeft});
  } else {
    card.add(dialogText(std::to_string(info_.userId), 32), {.at = {123, 73}});
  }

  const NodePtr gender = card.add(GetSpriteFromFile(genderIcon(info_.gender)), {.at = genderAt, .scale = 0.8f});
  const auto name = LMVNickname::create({}, places.nameSize, kDialogBrown);
  name->update(info_.nickname, places.nameLength);
  card.add(name, {.at = {gender->boundingBox().right() + places.nameGap, genderAt.y}, .anchor = anchor::kLeft});
  // A long name is shrunk to end 28 before the card's right edge; a short one is never enlarged.
  // In landscape a name at x = 310 has 683 - 28 - 310 = 345 left, so one 460 wide is scaled to
  // 0.75. The lower bound of 1 keeps an empty name from dividing by zero.
  name->setScale(std::min((places.size.width - 28 - name->x()) / std::max(name->width(), 1.f), 1.f));
}

void LMVUserInfoDialog::addSignInStreak(Node& card) const {
  // Without a streak there is no bubble at all, rather than one that says 0 days.
  if (info_.runningDays == 0) return;
  const auto text = util::GetZyLabel(35, fmt::format("连签{}天", info_.runningDays));
  // The bubble follows the text's width, 137.5 for a text of 100, and starts 5 to the left of the
  // card's edge.
  const NodePtr bubble =
      card.add(GetScale9Sprite("icon/icon_record_detail_tip.png", {text->width() + 37.5f, 52}),
               {.at = {-5, layout().streakY}, .anchor = anchor::kLeft, .scale = layout().streakScale});
  bubble->add(text, {.at = bubble->centre()});
}

void LMVUserInfoDialog::addStatistics(Node& card) const {
  // The rank is worked out from the score here, so the two in the row below always belong
  // together.
  const std::string rank = config::getDegreeName(config::getDegreeLevel(info_.score));
  addRow(card, layout().money, 8,
         {GetSpriteFromFile("icon/icon_money_small.png"), value(config::getCalculateMoney(info_.money))});
  addRow(card, layout().charm, 8, {GetSpriteFromFile("icon/icon_charm.png"), value(std::to_string(info_.charm))});
  addRow(card, layout().score, 0,
         {dialogText("积分：", kRowFontSize), value(fmt::format("{}({})", info_.score, rank))});
  // The text is cut into pieces only because one character has its own colour. The gap of 0 joins
  // them again, so that 12 wins read "(12胜)".
  addRow(card, layout().winRate, 0,
         {dialogText("胜率：", kRowFontSize), value(fmt::format("{}({}", info_.winRate, info_.wins)),
          GetZyLabel(kRowFontSize, "胜", {206, 51, 51}), value(")")});
}

void LMVUserInfoDialog::addInteraction() {
  const PropsLayout places = oriented(kLandscapeProps, kPortraitProps);
  const NodePtr box = container_->add(GetScale9Sprite("bg/bg_dialog_bottom.png", {places.width, 185}),
                                      {.at = {container_->width() / 2 - 4, places.y}, .anchor = anchor::kBottom});
  const auto strip = std::make_shared<LMVScrollInterActionDialog>();
  // Subtracting the strip's own centre turns a wanted middle into a position. In landscape the
  // box's centre is (299, 92.5) and the strip's (295, 60), so the strip goes to (4, 59.5).
  box->add(strip, {.at = box->centre() + Point{0, 27} - strip->centre()});
  box->add(GetScale9Sprite("bg/bg_info_line.png", {places.lineWidth, 2}), {.at = box->centre() - Point{0, 38}});

  // The boxes start from the stored options, the same two that an item of the strip reads when it
  // is tapped.
  auto& storage = getModel<LMVLocalStorageModel>();
  box->add(checkBox("10连发", places.fontSize, storage.getIsTenSend(), "玩家信息界面-勾选十连发",
                    &SettingsChoice::tenThrows),
           {.at = {places.tenX, 27}});
  box->add(checkBox("超级表情(每次消耗20个)", places.fontSize, storage.getIsSuperExp(), "玩家信息界面-勾选超级表情",
                    &SettingsChoice::superExpressions),
           {.at = {places.superX, 27}});
}

void LMVUserInfoDialog::onEnter() {
  // An item knows only the prop, the number and the super flag; sender and receiver are added
  // here. The target is captured by value, so the listener does not reach into the dialog for it.
  addEventListener(NTF_SEND_INTERACTION, [target = getUserId()](const Interaction& thrown) {
    dispatchEvent(EVT_SEND_CHAT, KKCHATINFO{.fromUser = getModel<LMVUserModel>().getMyUserId(),
                                            .toUser = target,
                                            .type = kChatProp,
                                            .id = thrown.propid,
                                            .num = thrown.propnum,
                                            .content = {},
                                            .superExps = thrown.propSuper});
  });
  // The strip raises this after the throw. The other way round, the dialog would be off the stage
  // before the throw was passed on.
  addEventListener(NTF_EXP_CLOSE_USER_INFO, [this] { removeFromParent(); });
  playOpening(*this, *container_);
}

void LMVUserInfoDialog::onTouchEnded(const Touch& touch) {
  // A touch that does not count as blank for the panel leaves the card open.
  if (!isBlankTouch(touch, *container_)) return;
  playClickSound();
  removeFromParent();
}

}  // namespace quorvel
