/*
 * Draws one task as a row and holds the rules behind it: the state, the progress text, the bean
 * pile and the icon path. The constructor builds the parts once from its copy of the task, so a
 * changed task needs a new row. taskState decides both the description and the part on the right,
 * so a change of its rule reaches the two together. A click changes nothing in the row; it is
 * reported and the task dispatched.
 */
#include "features/activities/tasks/task_row.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/events/activities.h"
#include "app/util/props.h"
#include "engine/base/files.h"

namespace quorvel {

namespace {

struct RowLayout {
  // descriptionY counts up from the row's bottom; buttonX also places the claimed stamp and,
  // upright, the points line.
  float descriptionY, wrap, buttonX;
};
constexpr RowLayout kHallLandscape{36, 520, 794};
constexpr RowLayout kHallPortrait{52, 296, 572};
// The wraps for the table already hold the 0.85 scale, 340 and 238, so the constructor must not
// scale them again.
constexpr RowLayout kTableLandscape{46, 0.85f * 400, 595};
constexpr RowLayout kTablePortrait{46, 0.85f * 280, 485};

constexpr Colour kTitleColour{150, 62, 0};
constexpr Colour kDescriptionColour{114, 67, 14};
constexpr Colour kActivePointColour{184, 78, 18};
constexpr int kSmallPile = 200;
constexpr int kLargePile = 5000;

RowLayout rowLayout(bool atTable) {
  return atTable ? oriented(kTableLandscape, kTablePortrait) : oriented(kHallLandscape, kHallPortrait);
}

const std::string& description(const KKTASKDATAINFO& task) {
  switch (taskState(task)) {
    case TaskState::kOpen:
      return task.content;
    case TaskState::kClaimable:
      return task.content_compelete;
    case TaskState::kClaimed:
      return task.content_reward;
  }
  return task.content;
}

// A description too long for its line breaks after the last comma that fits, so each clause stays whole.
void breakAtClause(Label& text, float wrap) {
  constexpr std::string_view kComma = "，";
  const std::string& whole = text.text();
  if (textWidth(whole, text.style()) <= wrap) return;
  std::size_t cut = std::string::npos;
  for (std::size_t at = whole.find(kComma); at != std::string::npos; at = whole.find(kComma, at + kComma.size())) {
    // Each later comma makes the first line wider, so the first one that overruns ends the search
    // with cut just after the last that fit.
    if (textWidth(std::string_view(whole).substr(0, at + kComma.size()), text.style()) > wrap) break;
    cut = at + kComma.size();
  }
  // Without a fitting comma the text is left to the label's own wrapping. With room up to the
  // second comma, "A，B，C" becomes "A，B，", a break, then "C".
  if (cut != std::string::npos && cut < whole.size()) text.setText(whole.substr(0, cut) + "\n" + whole.substr(cut));
}

}  // namespace

TaskState taskState(const KKTASKDATAINFO& task) {
  // Tested first: a task with reward set counts as claimed whatever compelete says.
  if (task.reward) return TaskState::kClaimed;
  return task.compelete ? TaskState::kClaimable : TaskState::kOpen;
}

const char* stateReport(TaskState state) {
  switch (state) {
    case TaskState::kOpen:
      return "未完成";
    case TaskState::kClaimable:
      return "完成";
    case TaskState::kClaimed:
      return "已领取";
  }
  return "";
}

std::string progressText(const KKTASKDATAINFO& task, bool atTable) {
  const int done = std::min(task.schedule, task.target);
  return atTable ? fmt::format("（{}/{}）", done, task.target) : fmt::format("（{} / {}）", done, task.target);
}

BeanPile beanPile(int beans) {
  // Both limits belong to the outer piles: 200 is still small, 201 to 4999 is the middle, 5000 is
  // already large.
  if (beans <= kSmallPile) return {"icon/icon_doudou2.png", 0.8f};
  if (beans >= kLargePile) return {"icon/icon_doudou6.png", 0.65f};
  return {"icon/icon_doudou4.png", 0.8f};
}

std::string taskIconPath(const std::string& icon) {
  constexpr const char* kMissing = "icon/icon_prop_no.png";
  // An empty name is caught here too, before it could become the bare folder path.
  if (icon.empty() || icon.find('/') != std::string::npos || icon.find("..") != std::string::npos ||
      icon.find('\\') != std::string::npos) {
    return kMissing;
  }
  std::string path = "icon/" + icon;
  return files::exists(path) ? path : kMissing;
}

// scale_ is worked out from atTable_, so atTable_ must stay declared before it in the class.
LMVTaskItemCell::LMVTaskItemCell(KKTASKDATAINFO task, Size size, bool inTableDialog)
    : task_(std::move(task)), atTable_(inTableDialog), scale_(atTable_ ? kTableScale : 1) {
  setSize(size);
  add(util::GetScale9Sprite("bg/bg_task_item_bg.png", size, {40, 30, 1, 1}),
      {.at = {width() / 2, 0}, .anchor = anchor::kBottom});
  add(sprite("bg/bg_task_item_line.png"), {.at = {150 * scale_, height() / 2 + 4}});

  std::string name = task_.name;
  if (task_.showprocess) name += progressText(task_, atTable_);
  const auto title = add(util::GetZyLabel(32 * scale_, name, kTitleColour),
                         {.at = {166 * scale_, height() - 40 * scale_}, .anchor = anchor::kLeft});
  const RowLayout layout = rowLayout(atTable_);
  const auto text = paragraph(description(task_), 24 * scale_, layout.wrap, 30 * scale_, kDescriptionColour);
  breakAtClause(*text, layout.wrap);
  add(text, {.at = {166 * scale_, layout.descriptionY}, .anchor = anchor::kLeft});
  addReward();
  if (task_.activepoint > 0) addActivePoints(*title);
  addStateParts();
}

void LMVTaskItemCell::addReward() {
  // A task without props is drawn as a bean reward, since front() needs an element; with several
  // props the first one picks the picture.
  const KKAWARDPROPINFO first = task_.props.empty() ? KKAWARDPROPINFO{.propId = kPropBean} : task_.props.front();
  const Point at{77 * scale_, height() / 2 + 4};
  if (first.propId == kPropBean) {
    const BeanPile pile = beanPile(first.count);
    add(sprite(pile.picture), {.at = at, .scale = pile.scale * scale_});
  } else {
    add(sprite(config::getPropIcon(first.propId)), {.at = at, .scale = 0.8f * scale_});
  }
}

void LMVTaskItemCell::addActivePoints(const Label& title) {
  const std::string text = fmt::format("活跃度+{}", task_.activepoint);
  if (isPortraitLayout()) {
    add(util::GetZyLabel(20 * scale_, text, kActivePointColour), {.at = {rowLayout(atTable_).buttonX, 27}});
    return;
  }
  // The badge is scaled as a whole, so its label keeps the plain 20; the upright line above has no
  // scaled parent and multiplies the size itself.
  const auto badge = add(sprite("bg/bg_task_active_bg.png"),
                         {.at = {title.x() + title.width() + 20, title.y()}, .anchor = anchor::kLeft, .scale = scale_});
  badge->add(util::GetZyLabel(20, text, kActivePointColour), {.at = badge->centre()});
}

void LMVTaskItemCell::addStateParts() {
  const Point at{rowLayout(atTable_).buttonX, height() / 2 + 4};
  switch (taskState(task_)) {
    case TaskState::kOpen:
      if (atTable_) {
        add(sprite("icon/icon_task_doing.png"), {.at = at, .scale = 0.8f * scale_});
        return;
      }
      add(button(kBlueButton, task_.txt_normal, Click::silent([this] { onButton(); })),
          {.at = at, .scale = 0.8f * scale_});
      return;
    case TaskState::kClaimable:
      add(button(kYellowButton, task_.txt_compelete, Click::silent([this] { onButton(); })),
          {.at = at, .scale = 0.8f * scale_});
      return;
    case TaskState::kClaimed:
      add(util::GetScale9Sprite("bg/bg_task_received_mask.png", {width() - 8, height() - 8}, {40, 30, 1, 1}),
          {.at = centre()});
      // Upright the points line stands under the button's place: the stamp takes the button's size to leave it clear.
      add(sprite("icon/icon_task_received.png"), {.at = at, .scale = isPortraitLayout() ? 0.8f * scale_ : 1});
      return;
  }
}

void LMVTaskItemCell::onButton() {
  playClickSound();
  const char* where = atTable_ ? "游戏中" : "大厅";
  // An open row at the table has no button, so 去完成 is reported from the hall alone.
  reportClick(fmt::format("任务-{}-{}-{}", task_.name, where, task_.compelete ? "领取" : "去完成"));
  // Sends the whole record, so a receiver can tell a claim from an open task by its flags.
  dispatchEvent(EVT_TASK_ITEM_CLICK, task_);
}

}  // namespace quorvel
