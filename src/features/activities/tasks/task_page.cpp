/*
 * Builds the task screen in two layouts that share one flow. initView lays down the background,
 * the tabs, the receive-all button and the activity bar with the help of virtual methods, then
 * selects the recommended tab; the upright class overrides the pieces and the positions but not
 * the order. From then on a click goes through onClicked to updateBtnSelect, which calls selectTab
 * for the tabs and listPlace for the rows.
 */
#include "features/activities/tasks/task_page.h"

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/platform/platform_function.h"
#include "features/activities/tasks/activity_bar.h"
#include "model/task_model.h"

namespace quorvel {

namespace {

constexpr Colour kPressedTint{166, 166, 166};
constexpr float kTabPitch = 95;
constexpr float kSliderPitch = 232;

}  // namespace

void LMVTaskLayer::initView() {
  PlatformFunction::doReportPageEvent("进入任务界面");
  onBackKey(*this, [] { dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall); });
  // The background goes before the tabs: the upright addTabs places its parts on panel_, which
  // addBackground creates.
  addBackground();
  addTabs();
  receiveAll_ = add(LMVLabelButton::createClickedGrayButton("button/btn_task_receiveall.png",
                                                            Click::silent([this] { onClicked(kReceiveAllTag); })),
                    {.at = receiveAllAt(), .scale = receiveAllScale(), .tag = kReceiveAllTag, .visible = false});
  add(std::make_shared<LMVTaskActive>(false), {.at = barAt(), .z = 3});
  // Last, because selecting a tab uses the buttons, red dots and receiveAll_ made above.
  updateBtnSelect(getModel<LMVTaskModel>().getRecommandTag());
}

void LMVTaskLayer::addBackground() {
  add(sprite("bg/bg_subpage.jpg"), {.at = centre()});
  add(util::GetScale9Sprite("bg/bg_task_bottom.png", {1220, 546}, {1, 1, 1, 545}), {.at = {640, 333}});
  add(sprite("bg/bg_shop_roller.png"), {.at = {31, 330}});
  add(sprite("bg/bg_shop_roller.png"), {.at = {width() - 31, 330}});
  add(sprite("bg/bg_shop_left_cloud.png"), {.at = {0, 60}, .anchor = anchor::kBottomLeft});
  add(sprite("bg/bg_shop_flower.png"), {.at = {width() - 16, 588}, .anchor = anchor::kTopRight});
  add(util::GetScale9Sprite("bg/bg_shop_right_bottom.png", {934, 428}, {35, 35, 2, 2}), {.at = {748, 233}});
}

void LMVTaskLayer::addTabs() {
  for (int index = 0; index < std::ssize(kTabs); ++index) {
    const Tab tab = kTabs[index];
    // The left edge is at 71 and each tab stands 95 below the one before: 508, 413, 318.
    const Point at{160 - 89, 508 - kTabPitch * index};
    const NodePtr look = sprite("button/btn_store_unselect.png");
    look->add(styledLabel("fonts/fnt_lmv_11.fnt", tab.title), {.at = look->centre() - Point{0, 2}, .name = "title"});
    // Keyed by tag here, so list 0 is found under 10; redDots_ below stays keyed by list, as
    // updateRedPoint expects.
    tabButtons_[tagOf(tab.list)] = add(button(look, Click::silent([this, tab] { onClicked(tagOf(tab.list)); })),
                                       {.at = at, .anchor = anchor::kLeft, .tag = tagOf(tab.list)});
    redDots_[tab.list] =
        add(sprite("icon/icon_red_dot.png"), {.at = at + Point{157, 30}, .scale = 0.6f, .z = 2, .visible = false});
  }
}

void LMVTaskLayer::selectTab(int list) {
  selectedTag_ = tagOf(list);
  for (const Tab& tab : kTabs) {
    const bool selected = tagOf(tab.list) == selectedTag_;
    // Called twice below, so that the normal and the disabled look are separate nodes with the
    // same picture.
    const auto look = [&] {
      const NodePtr picture = sprite(selected ? "button/btn_store_select.png" : "button/btn_store_unselect.png");
      picture->add(styledLabel(selected ? "fonts/fnt_lmv_10.fnt" : "fonts/fnt_lmv_11.fnt", tab.title),
                   {.at = picture->centre() - Point{0, 2}});
      return picture;
    };
    const ButtonPtr& tabButton = tabButtons_[tagOf(tab.list)];
    tabButton->setLooks({.normal = look(), .disabled = look()});
    tabButton->setEnabled(!selected);
  }
}

TaskTabs::ListPlace LMVTaskLayer::listPlace() const {
  // The list becomes a child of this layer, hence a mutable parent out of a const method.
  // cellHeight stays 0, which gives the cells the row's 126.
  return {.parent = const_cast<LMVTaskLayer*>(this), .view = {291, 233 - 195, 914, 396}, .row = {914, 126}, .z = 2};
}

void LMVTaskLayer::onClicked(int tag) {
  if (tag == kReceiveAllTag) return receiveAll("任务-一键领取-大厅");
  if (tag == selectedTag_) return;
  playClickSound();
  updateBtnSelect(tag - 10);
}

void LMVTaskLayerVertical::addBackground() {
  add(sprite("vertical/bg/bg_subpage_vertical.jpg"), {.at = centre()});
  panel_ = add(util::GetScale9Sprite("vertical/bg/bg_subpage_bottom_vertical.png", {694, 916}, {119, 300, 1, 50}),
               {.at = {width() / 2, 1096}, .anchor = anchor::kTop});
}

void LMVTaskLayerVertical::addTabs() {
  const Point top{panel_->width() / 2, panel_->height() - 36};
  slider_ = panel_->add(util::GetScale9Sprite("vertical/bg/bg_btn_select_vertical.png", {232, 51}, {100, 25, 1, 1}),
                        {.at = top, .z = 1});
  slider_->add(sprite("vertical/bg/bg_btn_select_angle_vertical.png"),
               {.at = {slider_->width() / 2, 0}, .anchor = anchor::kTop});
  sliderTitle_ = slider_->add(styledLabel("fonts/fnt_lmv_10.fnt", ""), {.at = slider_->centre()});
  for (int index = 0; index < std::ssize(kTabs); ++index) {
    const Tab tab = kTabs[index];
    // The middle tab sits on the panel's centre: with a width of 694 the tabs stand at 115, 347
    // and 579.
    const Point at = top + Point{(index - 1) * kSliderPitch, 0};
    const auto look = Node::create();
    // Sets the button's area, as the look has no picture to give it one; a width of 222 leaves 10
    // between neighbours.
    look->setSize({kSliderPitch - 10, 51});
    look->add(styledLabel("fonts/fnt_lmv_11.fnt", tab.title), {.at = look->centre()});
    tabButtons_[tagOf(tab.list)] =
        panel_->add(button(look, Click::silent([this, tab] { onClicked(tagOf(tab.list)); })), {.at = at});
    redDots_[tab.list] = panel_->add(sprite("icon/icon_red_dot.png"),
                                     {.at = at + Point{80, 22}, .scale = 0.6f, .z = 2, .visible = false});
  }
}

// Moves the one slider over the chosen tab and writes its title there instead of swapping the
// buttons' pictures.
void LMVTaskLayerVertical::selectTab(int list) {
  selectedTag_ = tagOf(list);
  for (int index = 0; index < std::ssize(kTabs); ++index) {
    const bool selected = tagOf(kTabs[index].list) == selectedTag_;
    tabButtons_[tagOf(kTabs[index].list)]->setEnabled(!selected);
    if (!selected) continue;
    // The same formula as in addTabs; changed in one place, it must change in the other.
    slider_->setX(panel_->width() / 2 + (index - 1) * kSliderPitch);
    sliderTitle_->setText(kTabs[index].title);
  }
}

TaskTabs::ListPlace LMVTaskLayerVertical::listPlace() const {
  return {.parent = const_cast<LMVTaskLayerVertical*>(this), .view = {23, 260, 674, 600}, .row = {674, 156}, .z = 2};
}

}  // namespace quorvel
