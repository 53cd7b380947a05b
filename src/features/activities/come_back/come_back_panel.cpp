/*
 * Builds the returning-player window: a layer the size of the stage, a centred root in design
 * size, a background with three tabs, and a holder with one page at a time. The pages read the
 * model when they are built. A click changes nothing in the model here but goes out as an event,
 * and the matching NTF_UPDATE event makes the page on show read the model again. A page that is
 * not on show needs no update, because choosing its tab builds it anew.
 */
#include "features/activities/come_back/come_back_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/rooms.h"
#include "app/util/props.h"
#include "engine/controls/scroll_view.h"
#include "model/come_back_model.h"
#include "model/lobby.h"

namespace quorvel {

namespace {

// Rows are 100 high, so this leaves a gap of 10 between them.
constexpr float kRowPitch = 110;
constexpr Colour kRowText{136, 67, 1};
constexpr Colour kTabText{250, 212, 162};
// The index is the tab number used throughout the panel: by selectBtn, by the tab arrays and by
// the model's list of red dots.
constexpr const char* kTabTitles[] = {"回归礼包", "七日登录", "回归任务"};

const LMVComeBackModel& comeBack() { return getModel<LMVComeBackModel>(); }

// The gift page, which upright is taller and holds its rows further apart, and the list of days or tasks.
struct Layout {
  const char* giftPicture;
  Size giftSize;
  Rect giftInsets;
  // Heights on the gift picture, measured from its bottom edge.
  float titleY, giftsY, claimY;
  float listWidth;  // as wide as its view, which starts 12 in from the left of the page
  float listHeight;
};
constexpr Layout kLandscape{.giftPicture = "bg/bg_comeback_gift.png",
                            .giftSize = {734, 441},
                            .giftInsets = {52, 108, 1, 1},
                            .titleY = 367,
                            .giftsY = 238,
                            .claimY = 86,
                            .listWidth = 710,
                            .listHeight = 342};
constexpr Layout kPortrait{.giftPicture = "vertical/bg/bg_comeback_gift_vertical.png",
                           .giftSize = {578, 737},
                           .giftInsets = {45, 368, 1, 1},
                           .titleY = 563,
                           .giftsY = 411,
                           .claimY = 221,
                           .listWidth = 554,
                           .listHeight = 592};

// What a row shows at its right end, and how high it stands there: the mark for a claimed reward
// sits at 47, the button pictures at 39.
struct DayButton {
  const char* picture;
  float y;
};
DayButton dayButton(int status) {
  switch (status) {
    case kDayClaimed:
      return {"icon/icon_comeback_got_small.png", 47};
    case kDayClaimable:
      return {"button/btn_comeback_award.png", 39};
    case kDayMissed:
      return {"button/btn_comeback_miss.png", 39};
    default:
      return {"button/btn_comeback_lose.png", 39};
  }
}

// The claimed mark needs both flags. A task that is not complete gets the go picture whatever its
// reward flag says, so the order of the tests matters only between the first two.
DayButton taskButton(const KKTASKDATAINFO& task) {
  if (task.compelete && task.reward) return {"icon/icon_comeback_got_small.png", 47};
  if (task.compelete) return {"button/btn_comeback_award.png", 39};
  return {"button/btn_comeback_go.png", 39};
}

// Where a row's button stands, and where its day ends: left of the ribbon that marks today in the top right corner.
struct RowLayout {
  float button, dayRight;
};
constexpr RowLayout kLandscapeRow{622, 640};
constexpr RowLayout kPortraitRow{466, 486};
RowLayout rowLayout() { return oriented(kLandscapeRow, kPortraitRow); }

float buttonX() { return rowLayout().button; }

}  // namespace

LMVComeBackGiftItem::LMVComeBackGiftItem(const KKAWARDPROPINFO& award) {
  setPicture("bg/bg_comeback_gift_item.png");
  add(sprite(config::getPropIcon(award.propId)), {.at = {width() / 2, 57}});
  add(util::GetZyLabel(30, fmt::format("×{}", award.count), {177, 93, 44}), {.at = {width() / 2 - 2, -21}});
}

LMVComeBackAwardItem::LMVComeBackAwardItem(const KKAWARDPROPINFO& award) {
  setPicture("bg/bg_comeback_award_item.png");
  add(sprite(config::getPropIcon(award.propId)), {.at = {52, 48}, .scale = 0.6f});
  add(util::GetZyLabel(22, fmt::format("×{}", award.count), {188, 0, 0}), {.at = {90, 12}, .anchor = anchor::kRight});
}

// Items stand 159 apart and the last one has no gap of 25 after it: three items give 3 * 159 - 25
// = 452. No items would give -25, which the lower bound turns into 0.
float giftRowWidth(int items) { return std::max(0.f, 159.f * items - 25); }

// Searches from the back: with rows 0, 2 and 3 claimable it returns 3. The result is a row index,
// not the number of the day.
int rowToClaim(const std::vector<KKCOMEBACKDAYSINFO>& days) {
  for (int i = static_cast<int>(days.size()) - 1; i >= 0; --i) {
    if (days[i].status == kDayClaimable) return i;
  }
  return -1;
}

// A complete task whose reward is already taken is passed over, so the result can lie behind
// finished tasks.
int rowToClaim(const std::vector<KKTASKDATAINFO>& tasks) {
  const auto found =
      std::ranges::find_if(tasks, [](const KKTASKDATAINFO& task) { return task.compelete && !task.reward; });
  return found == tasks.end() ? -1 : static_cast<int>(found - tasks.begin());
}

LMVComeBackGiftView::LMVComeBackGiftView() {
  const Layout& layout = oriented(kLandscape, kPortrait);
  const NodePtr background = util::GetScale9Sprite(layout.giftPicture, layout.giftSize, layout.giftInsets);
  setSize(background->size());
  add(background, {.anchor = anchor::kBottomLeft});
  const float width = background->width();
  background->add(sprite("txt/txt_comeback_gift.png"), {.at = {width / 2, layout.titleY}});
  const AwardList awards = comeBack().getComeBackGiftData().award;
  const auto row = background->add(Node::create(), {.at = {width / 2, layout.giftsY}, .anchor = anchor::kCentre});
  row->setSize({giftRowWidth(static_cast<int>(awards.size())), 152});
  // The first centre is half an item in, at 67. Three items stand at 67, 226 and 385 in a row 452
  // wide, which leaves the same 67 on the right and keeps the row centred.
  for (int k = 0; k < std::ssize(awards); ++k)
    row->add(std::make_shared<LMVComeBackGiftItem>(awards[k]), {.at = {159.f * k + 67, row->height() / 2}});
  const Point at{width / 2, layout.claimY};
  // Both buttons stand on the same point, so exactly one of them may be visible. The model's
  // received flag decides, here and again in onUpdateView.
  claim_ =
      background->add(button(kYellowButton, "立即领取", Click::silent([] { onClickAward(); })), {.at = at, .tag = 8});
  start_ =
      background->add(button(kYellowButton, "开始游戏", Click::silent([] { onClickStart(); })), {.at = at, .tag = 8});
  const bool received = comeBack().getComeBackGiftData().received;
  claim_->setVisible(!received);
  start_->setVisible(received);
}

void LMVComeBackGiftView::onEnter() {
  Listening::onEnter();
  addEventListener(NTF_UPDATE_COMEBACK_GIFT_VIEW, &LMVComeBackGiftView::onUpdateView);
}

// Only asks for the claim. The button changes later, when NTF_UPDATE_COMEBACK_GIFT_VIEW arrives
// and onUpdateView reads the model.
void LMVComeBackGiftView::onClickAward() {
  reportClick("回归礼包界面-点击领取");
  dispatchEvent(EVT_RECEIVE_COMEBACK_GIFTS);
}

void LMVComeBackGiftView::onClickStart() {
  reportClick("回归礼包界面-点击开始游戏");
  playClickSound();
  dispatchEvent(NTF_QUICK_START_GAME);
}

// Swaps the buttons after a claim. If the gift's play flag is set, it goes straight on as if the
// player had pressed start, click report and sound included, and then closes the panel. The close
// comes last because the mediator answers it by dropping the panel that holds this page.
void LMVComeBackGiftView::onUpdateView() {
  const KKCOMEBACKGIFT gift = comeBack().getComeBackGiftData();
  claim_->setVisible(!gift.received);
  start_->setVisible(gift.received);
  if (!gift.play) return;
  onClickStart();
  dispatchEvent(NTF_CLOSE_COMEBACK_PANEL);
}

LMVComeBackRow::LMVComeBackRow(float width, const AwardList& awards, const std::string& text) {
  setSize({width, 100});
  add(util::GetScale9Sprite("bg/bg_comeback_item.png", {width, 100}, {20, 49, 1, 1}), {.anchor = anchor::kBottomLeft});
  for (int k = 0; k < std::ssize(awards); ++k)
    add(std::make_shared<LMVComeBackAwardItem>(awards[k]), {.at = {66 + 106.f * k, 50}});
  // Anchored on the right, so a longer text grows to the left and stays clear of the corner where
  // the today ribbon goes.
  add(util::GetZyLabel(24, text, kRowText), {.at = {rowLayout().dayRight, 83}, .anchor = anchor::kRight});
}

void LMVComeBackRow::onEnter() { Node::onEnter(); }

// Replaces the row's button, so it can be called again whenever the state changes. An inactive row
// gets a plain picture that takes no click, though the action is stored all the same. The button's
// handler looks up action_ when it is pressed instead of holding its own copy.
void LMVComeBackRow::setButton(const char* picture, float y, bool active, std::function<void()> action) {
  if (button_) button_->removeFromParent();
  active_ = active;
  action_ = std::move(action);
  const Point at{buttonX(), y};
  button_ = active ? NodePtr(add(button(picture, [this] { action_(); }), {.at = at, .z = 2}))
                   : NodePtr(add(sprite(picture), {.at = at, .z = 2}));
}

LMVComeBackSevenItem::LMVComeBackSevenItem(float width, const KKCOMEBACKDAYSINFO& day, int today)
    : LMVComeBackRow(width, day.daysaward, fmt::format("第{}天", day.days)) {
  // The ribbon's z of 1 puts it over the row's picture and under the button, which has 2.
  if (day.days == today) {
    const auto ribbon =
        add(sprite("bg/bg_comeback_today.png"), {.at = {width, 100}, .anchor = anchor::kTopRight, .z = 1});
    ribbon->add(util::GetZyLabel(18, "当前"), {.at = {25, 41}})->setRotation(60);
  }
  upDateView(day);
}

// Changes only the button; the awards, the text and the ribbon stay as they were built. The claim
// event carries no day, so every claimable row sends the same request.
void LMVComeBackSevenItem::upDateView(const KKCOMEBACKDAYSINFO& day) {
  const DayButton look = dayButton(day.status);
  setButton(look.picture, look.y, day.status == kDayClaimable, [] { dispatchEvent(EVT_RECEIVE_COMEBACK_SEVEN); });
}

LMVComeBackTaskItem::LMVComeBackTaskItem(float width, const KKTASKDATAINFO& task)
    : LMVComeBackRow(width, task.props, fmt::format("{}（{}/{}）", task.name, task.schedule, task.target)) {
  const DayButton look = taskButton(task);
  // The button works until the reward is taken, so going to a task and claiming it send the same
  // event with the task inside. The task is captured by value because the row outlives the list it
  // was built from.
  setButton(look.picture, look.y, !task.reward, [task] { dispatchEvent(EVT_TASK_ITEM_CLICK, task); });
}

LMVComeBackListView::LMVComeBackListView(Kind kind) : kind_(kind) {
  const bool portrait = isPortraitLayout();
  if (portrait) {
    background_ = util::GetScale9Sprite("vertical/bg/bg_comeback_seven_vertical.png", {578, 738}, {20, 20, 1, 1});
  } else {
    // Landscape shows the seven-day picture in its own size, while the task page stretches the
    // same picture to 734 by 441. Portrait uses one stretched background for both.
    background_ = kind == kSevenDays ? NodePtr(sprite("bg/bg_comeback_seven.png"))
                                     : NodePtr(util::GetScale9Sprite("bg/bg_comeback_seven.png", {734, 441}));
  }
  setSize(background_->size());
  add(background_, {.anchor = anchor::kBottomLeft});
  if (portrait) {
    const auto plate = background_->add(sprite("vertical/bg/bg_comeback_seven_title_vertical.png"),
                                        {.at = {width() / 2, height()}, .anchor = anchor::kTop, .z = 2});
    plate->add(sprite(kind == kSevenDays ? "vertical/txt/txt_comeback_title_vertical.png"
                                         : "vertical/txt/txt_comeback_task_title_vertical.png"),
               {.at = plate->centre()});
  } else {
    background_->add(sprite(kind == kSevenDays ? "txt/txt_comeback_title.png" : "txt/txt_comeback_task_title.png"),
                     {.at = {383, 398}});
  }
  buildList(true);
}

void LMVComeBackListView::onEnter() {
  Listening::onEnter();
  // A task row has no way to be updated in place, so the whole list is built again, without the
  // jump to the claimable row that belongs to opening the page.
  if (kind_ == kTasks) return addEventListener(NTF_UPDATE_COMEBACK_TASK_VIEW, [this] { buildList(false); });
  addEventListener(NTF_UPDATE_COMEBACK_SEVEN_VIEW, [this] {
    const std::vector<KKCOMEBACKDAYSINFO> days = comeBack().getComeBackSevenData().content;
    // Day rows are kept and only their buttons change, so the list stays where the player scrolled
    // it. The double bound covers a model that now holds more or fewer days than there are rows.
    for (std::size_t i = 0; i < days.size() && i < days_.size(); ++i) days_[i]->upDateView(days[i]);
  });
}

// Builds the rows from the model, stacks them from the top down and, when asked, scrolls to the
// one to claim. It can run repeatedly: the old scroll view is taken out first, and days_ is
// cleared because it shares ownership of the old rows.
void LMVComeBackListView::buildList(bool scrollToClaim) {
  if (scroll_) scroll_->removeFromParent();
  days_.clear();
  const Layout& layout = oriented(kLandscape, kPortrait);
  const float width = layout.listWidth;
  const Size view{layout.listWidth, layout.listHeight};
  // With the top left anchor this lets the view reach from the bottom of the background up to
  // listHeight, which leaves the space above for the title.
  const Point topLeft{12, layout.listHeight};
  std::vector<NodePtr> rows;
  int target = -1;
  if (kind_ == kSevenDays) {
    const KKCOMEBACKSEVEN seven = comeBack().getComeBackSevenData();
    for (const KKCOMEBACKDAYSINFO& day : seven.content) {
      rows.push_back(days_.emplace_back(std::make_shared<LMVComeBackSevenItem>(width, day, seven.day)));
    }
    target = rowToClaim(seven.content);
  } else {
    const std::vector<KKTASKDATAINFO> tasks = comeBack().getComeBackTaskDeatilData();
    for (const KKTASKDATAINFO& task : tasks) rows.push_back(std::make_shared<LMVComeBackTaskItem>(width, task));
    target = rowToClaim(tasks);
  }
  const int count = static_cast<int>(rows.size());
  const float height = kRowPitch * count;
  scroll_ = background_->add(ScrollView::create(view), {.at = topLeft, .anchor = anchor::kTopLeft, .z = 1});
  const auto container = scroll_->content()->add(Node::create(), {.anchor = anchor::kBottomLeft});
  // Never lower than the view, so that a short list hangs from the top. Two rows in landscape need
  // 220, the container gets 342, and the first row's centre is at 292.
  container->setSize({width, std::max(height, view.height)});
  const float top = container->height();
  for (int i = 0; i < count; ++i) {
    container->add(rows[i], {.at = {width / 2, top - 50 - kRowPitch * i}, .anchor = anchor::kCentre});
  }
  scroll_->setContentSize(container->size());
  // Three rows take 330 and fit even the landscape view of 342, and row 0 is at the top already. A
  // target of -1, for nothing to claim, ends here too.
  if (!scrollToClaim || count < 4 || target < 1) return;
  if (target < count - 2) {
    const float rowY = top - 50 - kRowPitch * target;
    // Brings the row's centre to 50 below the top of the view. For row 3 of seven in landscape the
    // container is 770 high, rowY is 770 - 50 - 330 = 390, and the offset is 342 - 50 - 390 = -98.
    scroll_->setOffset({0, view.height - 50 - rowY});
  } else {
    // One of the last two rows cannot go to the top without a gap under the list: row 5 of seven
    // would need an offset of +122. Going to the end shows it as well.
    scroll_->scrollToEnd();
  }
}

LMVComeBackPanel::LMVComeBackPanel(int tab) {
  setSize(stage().size());
  root_ = add(Node::create(), {.at = centre()});
  root_->setSize(oriented(Size{1280, 720}, Size{720, 1280}));
  root_->setAnchor(anchor::kCentre);
  // Must come before the rest of the constructor, which uses the background, tabs, dots and page
  // holder made here.
  isPortraitLayout() ? initPortrait() : initLandscape();
  const KKCOMEBACKGIFT gift = comeBack().getComeBackGiftData();
  background_->add(
      util::GetZyLabel(oriented(30.f, 28.f), fmt::format("{}至{}", gift.startdate, gift.enddate), {205, 50, 56}),
      {.at = {background_->width() / 2, 57}});
  // The dots go on before the tab is chosen, because selectBtn takes away the dot of the tab that
  // opens.
  onUpdateRedDot();
  selectBtn(tab);
}

void LMVComeBackPanel::initLandscape() {
  root_->add(sprite("bg/bg_comeback_light.png"), {.at = {640, 66}, .anchor = anchor::kBottom});
  background_ = root_->add(sprite("bg/bg_comeback.png"), {.at = {640, 12}, .anchor = anchor::kBottom});
  pageHolder_ = background_->add(Node::create(), {.at = {704, 339}});
  pageHolder_->setSize({734, 441});
  pageHolder_->setAnchor(anchor::kCentre);
  root_->add(button("button/btn_comeback_close.png", Click::silent([] {
                      playClickSound();
                      dispatchEvent(NTF_CLOSE_COMEBACK_PANEL);
                    }),
                    30),
             {.at = {1168, 635}, .z = 10, .name = "close"});
  for (int i = 0; i < 3; ++i) {
    // The tabs run downwards, 80 apart: the dots stand at 545, 465 and 385, and the tab pictures
    // 25 lower.
    const float y = 545 - 80.f * i;
    tabs_[i] = background_->add(sprite("button/btn_comeback_normal.png"), {.at = {248, y - 25}});
    const auto caption = tabs_[i]->add(util::GetZyLabel(26, kTabTitles[i], kTabText), {.at = tabs_[i]->centre()});
    caption->setOutline(kTabText, 1);
    // Lies over the plain tab and is shown instead of its caption while the tab is chosen.
    selectedTabs_[i] =
        background_->add(sprite("button/btn_comeback_click.png"), {.at = {254, y - 25}, .z = 1, .visible = false});
    selectedTabs_[i]->add(styledLabel("fonts/fnt_21.fnt", kTabTitles[i]),
                          {.at = {selectedTabs_[i]->width() / 2 - 7, selectedTabs_[i]->height() / 2}});
    redDots_[i] =
        background_->add(sprite("icon/icon_red_dot.png"), {.at = {315, y}, .scale = 0.6f, .z = 2, .visible = false});
  }
}

void LMVComeBackPanel::initPortrait() {
  background_ = root_->add(sprite("vertical/bg/bg_comeback_vertical.png"), {.at = {360, 640}});
  pageHolder_ = background_->add(Node::create(), {.at = {background_->width() / 2, 479}});
  pageHolder_->setSize({578, 738});
  pageHolder_->setAnchor(anchor::kCentre);
  root_->add(button("vertical/button/btn_comeback_close_vertical.png", Click::silent([] {
                      playClickSound();
                      dispatchEvent(NTF_CLOSE_COMEBACK_PANEL);
                    }),
                    30),
             {.at = {660, 1105}, .z = 10, .name = "close"});
  const float y = background_->height() - 173;
  background_->add(util::GetScale9Sprite("vertical/bg/bg_comeback_title_vertical.png", {600, 87}, {18, 42, 1, 1}),
                   {.at = {background_->width() / 2, y}});
  for (int i = 0; i < 3; ++i) {
    // The tabs stand in the thirds of the title bar, which is centred on the background.
    const float x = background_->width() / 2 + 198.f * static_cast<float>(i - 1);
    // The title bar already draws the tabs, so a tab here is an empty area that carries the
    // caption and is tested for touches. The areas are 201 wide but 198 apart; onTouchBegan keeps
    // the last match, so the strip of 3 they share goes to the right-hand tab.
    const auto area = Node::create();
    area->setSize({201, 85});
    tabs_[i] = background_->add(area, {.at = {x, y}, .anchor = anchor::kCentre});
    tabs_[i]->add(util::GetZyLabel(26, kTabTitles[i], kTabText), {.at = {100.5f, 46.5f}, .scale = 1.1f});
    selectedTabs_[i] = background_->add(sprite("vertical/button/btn_comeback_click_vertical.png"),
                                        {.at = {x, y}, .z = 1, .visible = false});
    selectedTabs_[i]->add(styledLabel("fonts/fnt_21.fnt", kTabTitles[i]),
                          {.at = {selectedTabs_[i]->width() / 2, selectedTabs_[i]->height() / 2 + 4}, .scale = 1.1f});
    redDots_[i] = background_->add(sprite("icon/icon_red_dot.png"),
                                   {.at = {x + 78, y + 37}, .scale = 0.6f, .z = 2, .visible = false});
    // Half a tab's width to the right of its centre, so the line stands between neighbours; the
    // third tab has none after it.
    if (i < 2) background_->add(sprite("vertical/icon/icon_comeback_line_vertical.png"), {.at = {x + 100.5f, y}});
  }
}

// Only turns dots on; selectBtn turns them off. Numbers that match no tab are skipped.
void LMVComeBackPanel::onUpdateRedDot() {
  for (const int tab : comeBack().getRedDotShow()) {
    if (tab >= 0 && tab < 3) redDots_[tab]->setVisible(true);
  }
}

// Takes away the tab's dot even if the tab is already open, but builds a page only on a real
// change. currentTab_ starts at -1, so the first valid call always builds one. A number outside 0
// to 2 leaves everything as it is, which in the constructor means a panel without a page.
void LMVComeBackPanel::selectBtn(int tab) {
  if (tab < 0 || tab > 2) return;
  redDots_[tab]->setVisible(false);
  if (tab == currentTab_) return;
  currentTab_ = tab;
  for (int i = 0; i < 3; ++i) {
    selectedTabs_[i]->setVisible(i == tab);
    // The plain caption would show at the edges of the chosen tab's picture.
    for (const NodePtr& caption : tabs_[i]->children()) caption->setVisible(i != tab);
  }
  // The old page goes before the new one is added, so the holder has no more than one child.
  pageHolder_->removeAllChildren();
  NodePtr page;
  if (tab == 0) {
    page = std::make_shared<LMVComeBackGiftView>();
  } else {
    page =
        tab == 1 ? NodePtr(std::make_shared<LMVComeBackSevenView>()) : NodePtr(std::make_shared<LMVComeBackTaskView>());
  }
  pageHolder_->add(page, {.at = pageHolder_->centre(), .anchor = anchor::kCentre});
}

void LMVComeBackPanel::onEnter() {
  Listening::onEnter();
  playOpening(*this, *root_);
  dispatchEvent(EVT_COMEBACK_PANEL_SHOWN);
}

// Notes the tab under the finger, and returns true wherever the touch lands so that its end is
// reported to the panel as well.
bool LMVComeBackPanel::onTouchBegan(const Touch& touch) {
  for (int i = 0; i < 3; ++i) {
    if (Rect({}, tabs_[i]->size()).contains(tabs_[i]->toLocal(touch.position))) pressedTab_ = i;
  }
  return true;
}

// A tab is chosen on release, and only if the finger is still on the tab noted at the start.
// Releasing on the open tab makes no sound and builds nothing.
void LMVComeBackPanel::onTouchEnded(const Touch& touch) {
  const NodePtr& tab = tabs_[pressedTab_];
  if (!Rect({}, tab->size()).contains(tab->toLocal(touch.position)) || pressedTab_ == currentTab_) return;
  playClickSound();
  selectBtn(pressedTab_);
}

}  // namespace quorvel
