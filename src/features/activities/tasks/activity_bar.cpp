/*
 * Shows the day's activity points as a bar with reward boxes along it. LMVTaskActive reads points
 * and box tasks from the task model and rebuilds all boxes whenever the task information changes;
 * each LMVTaskActiveBox keeps a copy of its task and so shows the state it was built with. A click
 * on a box either claims its reward or shows what it holds. The boxes have no links to each other
 * and use a notification to keep only one tip open.
 */
#include "features/activities/tasks/activity_bar.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/util/props.h"
#include "features/activities/tasks/task_row.h"
#include "model/task_model.h"

namespace quorvel {

namespace {

struct BarLayout {
  float length, boxScale, iconScale, startX;
};
constexpr BarLayout kTableLandscape{460, 0.9f, 0.9f, 90};
constexpr BarLayout kTablePortrait{390, 0.9f, 0.9f, 60};
constexpr BarLayout kHallLandscape{642, 1, 1, 90};
constexpr BarLayout kHallPortrait{460, 0.9f, 0.9f, 90};

constexpr Colour kPointsColour{255, 255, 173};
constexpr Colour kPointsOutline{94, 48, 22};
constexpr Colour kBoxTextColour{140, 85, 38};

bool atTable() { return currentScene() == SCENE::kGame; }

BarLayout barLayout(bool inTableDialog) {
  return inTableDialog ? oriented(kTableLandscape, kTablePortrait) : oriented(kHallLandscape, kHallPortrait);
}

Action boxShake() {
  return forever(sequence(delay(1), rotateTo(0.1f, 15), rotateTo(0.2f, -15), rotateTo(0.2f, 15), rotateTo(0.2f, -15),
                          rotateTo(0.2f, 15), rotateTo(0.2f, -2.5f), rotateTo(0.1f, 0), delay(0.5f)));
}

const char* boxPicture(TaskState state) {
  switch (state) {
    case TaskState::kOpen:
      return "button/btn_task_activebox_close.png";
    case TaskState::kClaimable:
      return "button/btn_task_activebox_open.png";
    case TaskState::kClaimed:
      return "button/btn_task_activebox_empty.png";
  }
  return "";
}

}  // namespace

// Boxes are spaced by their targets, with the highest at the bar's end: target 60 of 100 on a bar
// of 460 stands at 276. Without a positive highest target the result is 0, which avoids a division
// by zero.
float boxPosition(int target, int highest, float barLength) {
  return highest > 0 ? static_cast<float>(target) * barLength / static_cast<float>(highest) : 0;
}

float fillLength(int points, int highest, float barLength) {
  if (points < 1 || highest <= 0) return 0;
  // Points above the highest target fill the bar and no more: 150 of 100 on a bar of 460 gives
  // 460.
  return static_cast<float>(std::min(points, highest)) * barLength / static_cast<float>(highest);
}

std::string LMVTaskActiveBox::getAwardDesc(const KKTASKDATAINFO& task) {
  std::string text;
  for (const KKAWARDPROPINFO& prop : task.props) {
    // The break goes before each entry but the first, so the text has no empty line at its end,
    // which would make the tip taller.
    if (!text.empty()) text += "\n";
    text += fmt::format("{}x{}", config::getPropName(prop.propId), prop.count);
  }
  return text;
}

LMVTaskActiveBox::LMVTaskActiveBox(KKTASKDATAINFO task) : task_(std::move(task)) {
  const TaskState state = taskState(task_);
  const ButtonPtr box = add(button(boxPicture(state), Click::silent([this] { onTouched(); })));
  if (state == TaskState::kClaimable) box->run(boxShake());
  const auto plate = add(sprite("bg/bg_task_activebox_num.png"), {.at = {0, -49}});
  plate->add(util::GetZyLabel(22, std::to_string(task_.target), kBoxTextColour), {.at = {plate->width() / 2, 17}});

  const auto text = util::GetZyLabel(18, getAwardDesc(task_), kBoxTextColour);
  // The tip is sized from its text, so the text has to be made first. It starts hidden.
  tip_ = add(
      util::GetScale9Sprite("bg/bg_task_active_desc_bg.png", {text->width() + 40, text->height() + 27}, {20, 20, 1, 1}),
      {.at = {0, 16}, .anchor = anchor::kBottom, .z = 10, .visible = false});
  tip_->add(text, {.at = tip_->centre() + Point{0, 3}});
}

void LMVTaskActiveBox::onEnter() {
  Listening::onEnter();
  addEventListener(NTF_TASK_ACTIVEBOX_HIDETIP, [this](int taskId) {
    // The sender gets its own notification too and must leave its tip alone, or the toggle in
    // onTouched() would always find it hidden and could not close it.
    if (taskId != task_.taskid) tip_->setVisible(false);
  });
}

void LMVTaskActiveBox::onTouched() {
  playClickSound();
  dispatchEvent(NTF_TASK_ACTIVEBOX_HIDETIP, task_.taskid);
  if (taskState(task_) != TaskState::kClaimable) return tip_->setVisible(!tip_->isVisible());
  dispatchEvent(EVT_GET_REWARD, task_.taskid);
  reportClick(fmt::format("任务-{}-{}-领取", task_.name, atTable() ? "游戏中" : "大厅"));
}

LMVTaskActive::LMVTaskActive(bool inTableDialog) : inTableDialog_(inTableDialog) {
  const BarLayout layout = barLayout(inTableDialog);
  barLength_ = layout.length;
  boxScale_ = layout.boxScale;
  startX_ = layout.startX;
  const auto icon = add(sprite("icon/icon_task_active.png"), {.at = {0, -5}, .scale = layout.iconScale});
  points_ = icon->add(util::GetZyLabel(33, "0", kPointsColour), {.at = {icon->width() / 2 - 1, 75}});
  points_->setOutline(kPointsOutline, 2);
  icon->add(util::GetZyLabel(18, "今日活跃度"), {.at = {icon->width() / 2 - 1, 42}});
  background_ = add(util::GetScale9Sprite("bg/bg_task_progress_bg.png", {barLength_, 23}, {11, 11, 1, 1}),
                    {.at = {startX_, 0}, .anchor = anchor::kLeft});
  fill_ = background_->add(util::GetScale9Sprite("bg/bg_task_progress_bar.png", {barLength_, 15}, {6, 1, 11, 13}),
                           {.at = {2, background_->height() / 2}, .anchor = anchor::kLeft});
  boxes_ = background_->add(Node::create());
  addEventListener(NTF_TASKINFO_CHANGE, &LMVTaskActive::onRefresh);
  // The listener reports only later changes, so the first filling is done here, after the nodes it
  // writes to exist.
  onRefresh();
}

// Listens while it exists, not only while it is shown.
void LMVTaskActive::onRefresh() {
  auto& model = getModel<LMVTaskModel>();
  const int points = model.getDailyActiveNum();
  points_->setText(std::to_string(points));
  int highest = 0;
  for (const KKTASKDATAINFO& box : model.getTaskDataVecByType(kBoxTasks)) {
    // Announces a box whose target is reached but which is not marked complete. The same pass
    // finds the highest target, which must be known before any box can be placed.
    if (box.target <= points && !box.compelete) dispatchEvent(EVT_ACTIVE_BOX_REACHED, box);
    highest = std::max(highest, box.target);
  }
  // Read again after the events, so that a change a listener makes to the tasks is already in the
  // boxes drawn below.
  const std::vector<KKTASKDATAINFO> boxes = model.getTaskDataVecByType(kBoxTasks);
  const char* where = inTableDialog_ ? "游戏中" : "大厅";
  boxes_->removeAllChildren();
  for (const KKTASKDATAINFO& box : boxes) {
    reportClick(fmt::format("任务-展示-{}-{}-{}", where, box.name, stateReport(taskState(box))));
    boxes_->add(std::make_shared<LMVTaskActiveBox>(box),
                {.at = {boxPosition(box.target, highest, barLength_), 11}, .scale = boxScale_});
  }
  const float length = fillLength(points, highest, barLength_);
  fill_->setVisible(length > 0);
  // The fill starts 2 inside the background and ends 2 before its end: a full bar of 460 gets 456.
  // One point of 100 would leave 4.6 - 4 = 0.6, so the width is held at 12 or more.
  if (length > 0) fill_->setSize({std::max(length - 4, 12.f), fill_->height()});
}

}  // namespace quorvel
