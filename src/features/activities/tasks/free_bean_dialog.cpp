/*
 * Shows the free-bean entries in two forms: a four-column grid in a scroll view, and a list of
 * wide rows in a table. In both, updateTable takes a new copy of the entries from the task model,
 * reports each one, switches the empty text and builds the look again. The empty text, and the
 * grid's scroll view, must exist before updateTable runs, so initContent calls it last. A tap on
 * an entry changes nothing here: it sends a copy of the entry out as EVT_TASK_ITEM_CLICK, and the
 * task controller decides what follows.
 */
#include "features/activities/tasks/free_bean_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/util/props.h"
#include "engine/controls/scroll_view.h"
#include "features/activities/tasks/task_row.h"
#include "model/auto_pop_model.h"
#include "model/task_model.h"
#include "widgets/scroll_notice.h"

namespace quorvel {

namespace {

constexpr int kColumns = 4;
// Two full rows of four stay fixed; the ninth entry starts a third row and turns scrolling on.
constexpr int kScrollsAbove = 8;
constexpr float kItemGap = 6;
constexpr Colour kRewardColour{160, 87, 36};

struct RowLayout {
  Size row;
  Rect view;  // lower left
  // Added to the row's height to make the cell's: 134 + 10 = 144 in landscape, 150 + 5 = 155
  // upright.
  float extraHeight;
  float divider, text;
  Colour titleColour, descriptionColour;
  float descriptionSize;
  // The button's place also limits the description, whose width is buttonX - 110 - text: 839 - 110
  // - 190 = 539 in landscape, 579 - 110 - 166 = 303 upright.
  float buttonX, buttonScale;
  const char* dividerPicture;
  float dividerRise, buttonRise;  // from the row's middle
};
constexpr RowLayout kRowsLandscape{
    {956, 134}, {28, 37, 960, 504},       10, 165, 190, {189, 95, 20}, {140, 85, 38}, 30, 956 - 117,
    0.9f,       "bg/bg_sharedivider.png", 0,  3};
// Upright the list fills the dialog below its title, and reaches under the frame's foot.
constexpr RowLayout kRowsPortrait{{684, 150},
                                  {8, 20 - 40 + 10, 700 - 16, 997 - 20 - 70},
                                  5,
                                  150,
                                  166,
                                  {187, 90, 11},
                                  {114, 67, 14},
                                  24,
                                  684 - 105,
                                  0.8f,
                                  "bg/bg_task_item_line.png",
                                  4,
                                  0};
RowLayout rowLayout() { return oriented(kRowsLandscape, kRowsPortrait); }

// Names the first prop only, with the count directly before the name. An entry without props must
// return early, as front() needs an element; it gets a prompt chosen by compelete instead.
std::string rewardLine(const KKTASKDATAINFO& entry) {
  if (entry.props.empty()) return entry.compelete ? "点击查看" : "点击前往";
  const KKAWARDPROPINFO& first = entry.props.front();
  return fmt::format("{}{}", first.count, config::getPropName(first.propId));
}

// The result refers to a string inside the entry, so the entry must outlive its use.
const std::string& description(const KKTASKDATAINFO& entry) {
  switch (taskState(entry)) {
    case TaskState::kClaimable:
      return entry.content_compelete;
    case TaskState::kClaimed:
      return entry.content_reward;
    case TaskState::kOpen:
      break;
  }
  return entry.content;
}

void openEntry(const KKTASKDATAINFO& entry) { dispatchEvent(EVT_TASK_ITEM_CLICK, entry); }

}  // namespace

// Works on UTF-8 bytes. In "ab\n，cd" the break is at 2 and the wide comma fills bytes 3 to 5, so
// end stops at 6 and four bytes go, leaving "abcd". Later breaks stay in the text.
std::string withoutFirstBreak(std::string text) {
  const auto at = text.find('\n');
  if (at == std::string::npos) return text;
  // The character after the break may be several bytes long.
  std::size_t end = at + 1;
  // A break at the very end has no character after it, so the break alone is erased.
  if (end < text.size()) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.erase(at, end - at);
}

void LMVFreeBeanDialog::initSize() {
  style_ = {.size = {1034, 625}, .frame = DialogFrame::kNone, .name = "LMVFreeBeanDialog"};
}

// The style asks for no frame and the base's initBg is not called, so the background, the title
// and the close button are all placed here.
void LMVFreeBeanDialog::initBg() {
  container_->add(util::GetScale9Sprite("bg/bg_freebean_di2.png", {1034, 594}, {34, 296, 1, 1}),
                  {.anchor = anchor::kBottomLeft});
  container_->add(sprite("bg/bg_freebean_di1.png"), {.at = {517, 594}, .anchor = anchor::kTop});
  container_->add(sprite("txt/txt_freebean_title.png"), {.at = {5, dialogHeight() + 15}, .anchor = anchor::kTopLeft});
  closeButton_ = container_->add(LMVLabelButton::createClickedGrayButton(
                                     "button/btn_freebean_close.png", [this] { close(); }, kTouchMargin),
                                 {.at = {dialogWidth() - 51, dialogHeight() - 71}, .z = 1000, .name = "close"});
}

void LMVFreeBeanDialog::initContent() {
  emptyText_ = container_->add(dialogText("您的领豆列表空空如也...", 35),
                               {.at = {dialogWidth() / 2, dialogHeight() / 2}, .z = 5, .visible = false});
  scroll_ = container_->add(ScrollView::create({940, 455}), {.at = {dialogWidth() / 2, 35}, .anchor = anchor::kBottom});
  updateTable();
}

// The task controller sends NTF_CLOSE_LINGDOU when a task leads elsewhere. updateTable is virtual,
// so the image event rebuilds whichever form is on screen.
void LMVFreeBeanDialog::onEnter() {
  LMVBaseDialog::onEnter();
  addEventListener(NTF_CLOSE_LINGDOU, [this] { close(); });
  addEventListener(NTF_FREE_BEAN_IMAGELOAD_COMPLETE, [this] { updateTable(); });
}

void LMVFreeBeanDialog::closeAttch() { getModel<LMVAutoPopModel>().doNextAutoPopPanel(); }

// Runs with each updateTable, so a rebuild reports the same entries again.
void LMVFreeBeanDialog::reportEntries() const {
  for (const KKTASKDATAINFO& entry : entries_) {
    reportClick(fmt::format("领豆-展示-大厅-{}-{}", entry.name, stateReport(taskState(entry))));
  }
}

void LMVFreeBeanDialog::showEmptyText(bool empty) { emptyText_->setVisible(empty); }

void LMVFreeBeanDialog::updateTable() {
  entries_ = getModel<LMVTaskModel>().getTaskDataVecByType(kFreeBeanTasks);
  reportEntries();
  showEmptyText(entries_.empty());
  const NodePtr& content = scroll_->content();
  content->removeAllChildren();
  const int count = static_cast<int>(entries_.size());
  // Rounds up: 9 entries give (9 + 3) / 4 = 3 rows, and none give 0.
  const int rows = (count + kColumns - 1) / kColumns;
  // A sprite made only to be measured; the 0.99 must match the scale given to the items below.
  const float itemHeight = sprite("bg/bg_freebean_item_di.png")->height() * 0.99f;
  // The 10 is the margin above the first row. With the view's height as the minimum, a few entries
  // still start at the top, since y is counted down from this height. The inner max keeps an empty
  // list from adding a negative gap.
  const float height = std::max(rows * itemHeight + std::max(0, rows - 1) * kItemGap + 10, scroll_->height());
  for (int i = 0; i < count; ++i) {
    // Entry 5 falls in column 1 of row 1, so x is 119 + 232 = 351 and y is one item and one gap
    // below the first row.
    const float x = 119 + (i % kColumns) * 232.f;
    const float y = height - (itemHeight + kItemGap) * (i / kColumns) - 10;
    content->add(makeItem(entries_[i]),
                 {.at = {x, y}, .anchor = anchor::kTop, .scale = 0.99f, .tag = entries_[i].taskid});
  }
  scroll_->setContentSize({940, height});
  scroll_->setTouchEnabled(count > kScrollsAbove);
}

NodePtr LMVFreeBeanDialog::makeItem(const KKTASKDATAINFO& entry) const {
  const NodePtr look = sprite("bg/bg_freebean_item_di.png");
  // The highlight marks entries that still have something to do or to claim.
  if (taskState(entry) != TaskState::kClaimed) {
    look->add(util::GetScale9Sprite("bg/bg_freebean_select.png", {240, 240}, {49, 49, 1, 1}), {.at = look->centre()});
  }
  look->add(util::GetZyLabel(25, entry.name), {.at = {look->width() / 2, look->height() - 24}});
  look->add(sprite(taskIconPath(entry.icon)), {.at = look->centre(), .z = 4});
  look->add(util::GetZyLabel(28, rewardLine(entry), kRewardColour), {.at = {look->width() / 2, 30}});
  // The handler keeps its own copy, because updateTable replaces entries_.
  return button(look, [entry] { openEntry(entry); });
}

void LMVFreeBeanDialogVertical::initSize() {
  style_ = {.size = oriented(Size{1012, 636}, Size{700, 997}), .title = "领 豆", .name = "LMVFreeBeanDialogVertical"};
}

void LMVFreeBeanDialogVertical::initBg() {
  LMVBaseDialog::initBg();
  if (!isPortraitLayout()) {
    container_->add(util::GetScale9Sprite("bg/bg_record_bottom.png", {970, 526}, {20, 20, 1, 1}),
                    {.at = {dialogWidth() / 2, 22}, .anchor = anchor::kBottom});
  } else {
    notice_.show(LAYER::kResult, LMVScrollNotice::create(kNoticeInLobby));
  }
}

// No table is made until there are entries. The base's scroll_ is never created in this form, so
// the base's updateTable must not be called on it.
void LMVFreeBeanDialogVertical::initContent() {
  emptyText_ = container_->add(dialogText("您的领豆列表空空如也...", 35),
                               {.at = {dialogWidth() / 2, dialogHeight() / 2}, .z = 5, .visible = false});
  updateTable();
}

void LMVFreeBeanDialogVertical::updateTable() {
  entries_ = getModel<LMVTaskModel>().getTaskDataVecByType(kFreeBeanTasks);
  reportEntries();
  showEmptyText(entries_.empty());
  if (entries_.empty()) return;
  // Each update makes a new table, so the former one has to leave the container first.
  if (table_) table_->removeFromParent();
  const RowLayout layout = rowLayout();
  const Rect view = layout.view;
  table_ = container_->add(
      TableView::create(view.size, {.count = [this] { return static_cast<int>(entries_.size()); },
                                    .cellSize =
                                        [layout](int) {
                                          // The layout is captured by value, as the table asks for
                                          // sizes after this function has returned.
                                          return Size{layout.row.width, layout.row.height + layout.extraHeight};
                                        },
                                    .fill = [this](Node& cell, int index) { fillRow(cell, index); }}),
      {.at = view.origin, .anchor = anchor::kBottomLeft});
  table_->reload();
}

void LMVFreeBeanDialogVertical::fillRow(Node& cell, int index) {
  // A cell may be filled more than once, so what it held goes first.
  cell.removeAllChildren();
  const KKTASKDATAINFO& entry = entries_[index];
  const RowLayout layout = rowLayout();
  const bool portrait = isPortraitLayout();
  // The row stands 8 above the cell's middle, but no higher than the cell's top: the first would run past the list.
  const float middle = std::min(cell.height() / 2 + 8, cell.height() - layout.row.height / 2);
  // In a landscape cell of 144 the middle is min(80, 77) = 77, so the row spans 10 to 144 and the
  // extra height lies below it.
  const auto row = cell.add(Node::create(), {.at = {0, middle - layout.row.height / 2}, .anchor = anchor::kBottomLeft});
  row->setSize(layout.row);
  if (portrait) {
    row->add(util::GetScale9Sprite("bg/bg_task_item_bg.png", layout.row, {40, 30, 1, 1}),
             {.at = {layout.row.width / 2, 0}, .anchor = anchor::kBottom});
  } else {
    row->add(util::GetScale9Sprite("bg/bg_scrollview_item.png", layout.row, {33, 63, 1, 1}), {.at = row->centre()});
  }
  const float y = layout.row.height / 2;
  row->add(sprite("bg/bg_sharelight.png"), {.at = {85, y}});
  row->add(sprite(taskIconPath(entry.icon)), {.at = {85, y}});
  row->add(sprite("bg/bg_sharelightpoint.png"), {.at = {85, y}});
  row->add(sprite(layout.dividerPicture), {.at = {layout.divider, y + layout.dividerRise}});

  std::string text = description(entry);
  if (portrait) text = withoutFirstBreak(text);
  // Tested after the upright form has lost its first break: there a text with a single break
  // counts as one line. Two lines push the title up and shrink the text a little.
  const bool twoLines = text.find('\n') != std::string::npos;
  const auto title = row->add(util::GetZyLabel(32, entry.name, layout.titleColour),
                              {.at = {layout.text, y + (twoLines ? 35.f : 25.f)}, .anchor = anchor::kLeft});
  row->add(
      paragraph(text, layout.descriptionSize, layout.buttonX - 110 - layout.text, 0, layout.descriptionColour),
      {.at = {layout.text, y - (twoLines ? 20.f : 26.f)}, .anchor = anchor::kLeft, .scale = twoLines ? 0.933f : 1});
  if (entry.showprocess) {
    // The title is anchored at its left, so its x plus its width is where the progress begins.
    row->add(util::GetZyLabel(32, progressText(entry, true), layout.titleColour),
             {.at = {title->x() + title->width(), title->y()}, .anchor = anchor::kLeft});
  }
  const TaskState state = taskState(entry);
  // Yellow marks a reward to claim; the sign-in entry stays yellow even once claimed.
  const bool yellow = state == TaskState::kClaimable || (state == TaskState::kClaimed && entry.taskid == kSignInEntry);
  const std::string& caption = state == TaskState::kOpen        ? entry.txt_normal
                               : state == TaskState::kClaimable ? entry.txt_compelete
                                                                : entry.txt_reward;
  // Chosen by compelete alone, not by the three states that pick the caption.
  const std::string report = fmt::format("领豆-{}-大厅-{}", entry.name, entry.compelete ? "领取" : "去完成");
  row->add(button(yellow ? kYellowButton : kBlueButton, caption, {report, [entry] { openEntry(entry); }}),
           {.at = {layout.buttonX, y + layout.buttonRise}, .scale = layout.buttonScale});
}

}  // namespace quorvel
