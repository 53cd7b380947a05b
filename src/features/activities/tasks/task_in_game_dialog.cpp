/*
 * Builds the task dialog shown at the table and supplies TaskTabs with what is particular to it:
 * how a tab looks when selected and where the list goes. A click on a tab arrives as a tag in
 * onClicked, which calls updateBtnSelect; that calls back into selectTab for the tab pictures and
 * listPlace for the rows. The maps of buttons and red dots are keyed by list, while clicks travel
 * as tagOf(list).
 */
#include "features/activities/tasks/task_in_game_dialog.h"

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "features/activities/tasks/activity_bar.h"
#include "model/task_model.h"

namespace quorvel {

namespace {

// Lying down the tabs stand in a column left of the list; upright they make a row above it.
struct Tabs {
  // Tab number i stands at first + i * step: lying down, the third is at (27, 514 - 2 * 95) = (27,
  // 324).
  Point first, step;
  Point anchor;
  float scale;
  Point redDot;  // from the tab's place
};

struct Layout {
  Size size;
  Point receiveAll;
  float receiveAllScale;
  Rect panel;  // lower left
  Point bar;
  Rect list;
  Size row;
  Tabs tabs;
};
constexpr Layout kLandscape{
    {1012, 644}, {137, 100},          0.75f,      {264, 37, 716, 516},
    {371, 480},  {275, 54, 694, 370}, {694, 130}, {{27, 514}, {0, -95}, anchor::kLeft, 1, {182, 25}}};
// The first tab's x is 322 - 190 = 132, so the three stand at 132, 322 and 512 and the middle one
// is on the dialog's centre line.
constexpr Layout kPortrait{
    {644, 1064}, {318, 92},           1,          {23, 170, 590, 728},
    {112, 818},  {31, 184, 574, 580}, {574, 128}, {{644 / 2 - 190, 959}, {190, 0}, anchor::kTop, 0.8f, {70, -10}}};
Layout layout() { return oriented(kLandscape, kPortrait); }

constexpr Colour kSelectedColour{142, 41, 2};
constexpr Colour kOtherColour{201, 105, 49};

}  // namespace

void LMVTaskInGameDialog::initSize() {
  style_ = {.size = layout().size, .frame = DialogFrame::kLeaf, .title = "任 务", .name = "tipdialog"};
}

void LMVTaskInGameDialog::initContent() {
  for (int index = 0; index < std::ssize(kTabs); ++index) {
    const Tab tab = kTabs[index];
    const Tabs tabs = layout().tabs;
    const Point at = tabs.first + tabs.step * static_cast<float>(index);
    tabButtons_[tab.list] =
        container_->add(button(tabLook(tab, false), Click::silent([this, tab] { onClicked(tagOf(tab.list)); })),
                        {.at = at, .anchor = tabs.anchor, .scale = tabs.scale, .tag = tagOf(tab.list)});
    redDots_[tab.list] =
        container_->add(sprite("icon/icon_red_dot.png"), {.at = at + tabs.redDot, .z = 3, .visible = false});
  }
  // Starts hidden; updateContent shows it when the list has something to claim.
  receiveAll_ = container_->add(
      LMVLabelButton::createClickedGrayButton("button/btn_task_receiveall.png",
                                              Click::silent([this] { onClicked(kReceiveAllTag); })),
      {.at = layout().receiveAll, .scale = layout().receiveAllScale, .tag = kReceiveAllTag, .visible = false});
  container_->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", layout().panel.size, {20, 20, 1, 1}),
                  {.at = layout().panel.origin, .anchor = anchor::kBottomLeft});
  container_->add(std::make_shared<LMVTaskActive>(true), {.at = layout().bar, .z = 3});
  addEventListener(NTF_TASKINFO_CHANGE, [this] { taskInfoChange(); });
  // Stays last: it reaches selectTab and updateContent, which use the tab buttons, the red dots
  // and receiveAll_ filled in above.
  updateBtnSelect(getModel<LMVTaskModel>().getRecommandTag());
}

NodePtr LMVTaskInGameDialog::tabLook(const Tab& tab, bool selected) const {
  if (isPortraitLayout()) {
    const NodePtr look = sprite(selected ? "button/btn_new_click.png" : "button/btn_new_normal.png");
    look->add(styledLabel(selected ? "fonts/fnt_lmv_15.fnt" : "fonts/fnt_lmv_16.fnt", tab.title),
              {.at = {look->width() / 2, selected ? 49.f : 38.f}, .scale = 1.25f});
    return look;
  }
  const NodePtr look = sprite(selected ? "button/button_260_91_1.png" : "button/button_223_85_1.png");
  look->add(util::GetZyLabel(28, tab.title, selected ? kSelectedColour : kOtherColour), {.at = look->centre()});
  return look;
}

void LMVTaskInGameDialog::selectTab(int list) {
  selected_ = list;
  for (const Tab& tab : kTabs) {
    const bool selected = tab.list == list;
    // A selected tab is disabled, so the disabled look must be the selected picture too; each look
    // is built as a node of its own.
    tabButtons_[tab.list]->setLooks({.normal = tabLook(tab, selected), .disabled = tabLook(tab, selected)});
    tabButtons_[tab.list]->setEnabled(!selected);
  }
}

TaskTabs::ListPlace LMVTaskInGameDialog::listPlace() const {
  return {.parent = container_.get(),
          .view = layout().list,
          .row = layout().row,
          .z = 2,
          .cellHeight = 140,
          .inTableDialog = true};
}

void LMVTaskInGameDialog::onClicked(int tag) {
  if (tag == kReceiveAllTag) return receiveAll("任务-一键领取-游戏中");
  // Undoes tagOf: tag 110 is list 100. A click on the tab already shown stops here, before the
  // sound and a rebuild of the list.
  if (tag - 10 == selected_) return;
  playClickSound();
  updateBtnSelect(tag - 10);
}

}  // namespace quorvel
