/*
 * Offers the rule sets as a scrolling list in landscape and as a drop-down in portrait. In both, a
 * tap goes through pick(), which only asks for the options of the rule set. The mark moves when
 * select() is called from outside, and showSelection() then repaints the entries from `selected_`.
 */
#include "features/results/create_room/rule_set_choosers.h"

#include "app/events/rooms.h"
#include "engine/controls/scroll_view.h"
#include "features/results/create_room/room_options_panel.h"

namespace quorvel {
namespace {

using enum PLAYTYPE;
using util::GetScale9Sprite;
using util::GetSpriteFromFile;

// The order here is the order on the screen.
constexpr PLAYTYPE kLandscapeRuleSets[] = {kChangde,  kChangsha,    kChenzhou, kShaoyang, kYueyang,
                                           kYongzhou, kHengyangTen, kQuorvel,  kQidong,   kXiangxiang};
// An upright table has no room for four.
constexpr PLAYTYPE kPortraitRuleSets[] = {kChangde,  kChangsha,    kChenzhou, kShaoyang,  kYueyang,
                                          kYongzhou, kHengyangTen, kQuorvel,  kXiangxiang};

constexpr const char* kPlainPlate = "button/button_223_85_1.png";
constexpr const char* kSelectedPlate = "button/button_260_91_1.png";
constexpr Rect kDropDownInsets{12, 12, 1, 1};
constexpr float kDropDownY = 792;

}  // namespace

void RuleSetChooser::select(PLAYTYPE playType) {
  selected_ = playType;
  showSelection();
}

bool RuleSetChooser::pick(PLAYTYPE playType) const {
  // False means that this rule set is already selected and nothing was asked for. True means that
  // the request is out, while `selected_` still names the old one.
  if (isSelected(playType)) return false;
  playClickSound();
  dispatchEvent(EVT_FRIEND_CONFIG, playType);
  return true;
}

RuleSetList::RuleSetList(Size size, PLAYTYPE scrolledTo) {
  setSize(size);
  const auto scroll = add(ScrollView::create(size));
  // Measured from the picture, so the list follows a plate of another height.
  const float pitch = GetSpriteFromFile(kPlainPlate)->height() + 11;
  const float listHeight = pitch * std::size(kLandscapeRuleSets);
  scroll->setContentSize({size.width, listHeight});

  // Heights grow upwards, so the first entry starts at the full height of the list and the rest
  // count down.
  float top = listHeight;
  for (const PLAYTYPE playType : kLandscapeRuleSets) {
    const auto plate = GetSpriteFromFile(kPlainPlate);
    entries_[playType] = {plate, plate->add(util::GetZyLabel(30, PlayTypeName[playType]), {.at = plate->centre()})};
    // Silent because pick() plays the sound itself, and does so only for a new rule set.
    scroll->content()->add(button(plate, Click::silent([this, playType] { pick(playType); })),
                           {.at = {0, top - pitch / 2}, .anchor = anchor::kLeft});
    // Brings the top of the entry to the top of the view, but never past the end of the list. With
    // a pitch of 96 and a view of 518, the third of ten entries has its top at 768 and gives -250;
    // the last has 96, and 422 is cut to 0.
    if (playType == scrolledTo) scroll->setOffset({0, std::min(size.height - top, 0.f)});
    top -= pitch;
  }
  setCascading(true);
}

void RuleSetList::showSelection() {
  // Repaints every entry, so the one selected before loses its mark without being remembered.
  for (const auto& [playType, entry] : entries_) {
    entry.plate->setPicture(isSelected(playType) ? kSelectedPlate : kPlainPlate);
    entry.name->setTextColour(isSelected(playType) ? Colour{142, 41, 2} : Colour{201, 105, 49});
  }
}

RuleSetDropDown::RuleSetDropDown() {
  add(util::GetZyLabel(26, "玩法选择:", kRoomCaptionColour), {.at = {108, kDropDownY}});
  const auto rule =
      add(GetSpriteFromFile("icon/icon_friend_line.png"), {.at = {48, 754}, .anchor = anchor::kBottomLeft});
  rule->setScaleX(19);
  addOpener();
  addList();
  setCascading(true);
}

void RuleSetDropDown::addOpener() {
  const auto look = GetScale9Sprite("vertical/bg/bg_friend_button_bg.png", {188, 54}, kDropDownInsets);
  look->add(sprite("vertical/bg/bg_friend_button_triangle.png"), {.at = {170, look->height() / 2}});
  // Empty until the first showSelection() fills in the name.
  currentName_ = look->add(util::GetZyLabel(26, ""), {.at = look->centre() - Point{12, 0}});
  opener_ = add(button(look, [this] { list_->setVisible(!list_->isVisible()); }), {.at = {266, kDropDownY}});
}

void RuleSetDropDown::addList() {
  constexpr Size kEntry{174, 56};
  const Size size{kEntry.width, kEntry.height * std::size(kPortraitRuleSets)};
  list_ = add(GetScale9Sprite("vertical/bg/bg_friend_playtype_bg.png", size, kDropDownInsets),
              {.at = {374, 819}, .anchor = anchor::kTopLeft, .visible = false});
  // The centre of the first entry: nine entries of 56 make 504, so it lies at 476, and the next at
  // 420.
  Point at{size.width / 2, size.height - kEntry.height / 2};
  list_->add(sprite("vertical/bg/bg_friend_playtype_triangle.png"), {.at = {0, at.y}, .anchor = anchor::kRight});
  highlight_ = list_->add(GetScale9Sprite("vertical/bg/bg_friend_playtype_select.png", {162, 50}), {.name = "select"});

  for (const PLAYTYPE playType : kPortraitRuleSets) {
    const NodePtr look = Node::create(kEntry);
    const auto name =
        look->add(util::GetZyLabel(26, PlayTypeName[playType]), {.at = look->centre(), .name = "playtype"});
    // A new rule set closes the list; a tap on the one already selected leaves it open.
    const auto choose = [this, playType] { list_->setVisible(!pick(playType)); };
    entries_[playType] = {list_->add(button(look, Click::silent(choose)), {.at = at}), name};
    at.y -= kEntry.height;
  }

  // The opener is left out, or its click would open the list again.
  list_->listenToTouches({.began = [this](const Touch& touch) {
    // A touch inside the list is left to its entries, whose click decides whether it closes.
    if (!list_->contains(touch.position) && !opener_->contains(touch.position)) list_->setVisible(false);
    return false;
  }});
}

void RuleSetDropDown::showSelection() {
  currentName_->setText(PlayTypeName[selected_]);
  // The selected rule set may be missing from the portrait list, as kQidong is. The opener still
  // names it, but no entry is highlighted.
  highlight_->setVisible(entries_.contains(selected_));
  for (const auto& [playType, entry] : entries_) {
    entry.name->setTextColour(isSelected(playType) ? Colour{255, 216, 87} : kWhite);
    if (isSelected(playType)) highlight_->setPosition(entry.button->position());
  }
}

}  // namespace quorvel
