/*
 * The shared flow of the task lists: choosing a tab marks it through selectTab, then updateContent
 * reads its tasks, reports them, builds a new table and sets the receive-all button and the red
 * dots. shown_ remembers the list so that taskInfoChange can run the same rebuild.
 */
#include "features/activities/tasks/task_tabs.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "engine/controls/scroll_view.h"
#include "features/activities/tasks/task_row.h"
#include "model/task_model.h"

namespace quorvel {

void TaskTabs::updateBtnSelect(int list) {
  selectTab(list);
  updateContent(list);
}

void TaskTabs::updateContent(int list) {
  shown_ = list;
  auto& model = getModel<LMVTaskModel>();
  // Kept in a member because the table's callbacks below read it by index whenever a cell is
  // filled.
  tasks_ = model.getTaskDataVecByType(list);
  const char* where = currentScene() == SCENE::kGame ? "游戏中" : "大厅";
  for (const KKTASKDATAINFO& task : tasks_) {
    reportClick(fmt::format("任务-展示-{}-{}-{}", where, task.name, stateReport(taskState(task))));
  }
  const ListPlace place = listPlace();
  if (table_) table_->removeFromParent();
  table_ = TableView::create(
      place.view.size, {.count = [this] { return static_cast<int>(tasks_.size()); },
                        .cellSize =
                            [place](int) {
                              // The larger wins: 140 over a row of 130 leaves a gap of 10, and the
                              // default 0 falls back to the row's height.
                              return Size{place.row.width, std::max(place.cellHeight, place.row.height)};
                            },
                        .fill =
                            [this, place](Node& cell, int index) {
                              // A cell may come back still holding another row, which has to go
                              // first.
                              cell.removeAllChildren();
                              cell.add(std::make_shared<LMVTaskItemCell>(tasks_[index], place.row, place.inTableDialog),
                                       {.anchor = anchor::kBottomLeft});
                            }});
  place.parent->add(table_, {.at = place.view.origin, .anchor = anchor::kBottomLeft, .z = place.z});
  table_->reload();
  claimable_ = model.getCanRewardTaskIdVecByType(list);
  if (receiveAll_) receiveAll_->setVisible(!claimable_.empty());
  updateRedPoint();
}

void TaskTabs::updateRedPoint() {
  auto& model = getModel<LMVTaskModel>();
  for (const auto& [list, dot] : redDots_) dot->setVisible(!model.getCanRewardTaskIdVecByType(list).empty());
}

void TaskTabs::receiveAll(std::string_view report) const {
  playClickSound();
  reportClick(std::string(report));
  // Sends the ids gathered at the last updateContent, the same ones that decided whether the
  // button shows.
  dispatchEvent(EVT_TASK_RECEIVE_ALL, claimable_);
}

}  // namespace quorvel
