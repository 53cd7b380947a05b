#pragma once

#include "model/records/tasks.h"
#include "widgets/view.h"

namespace quorvel {

// The three states of a task row.
enum class TaskState { kOpen, kClaimable, kClaimed };
TaskState taskState(const KKTASKDATAINFO& task);
// As analytics names the state.
const char* stateReport(TaskState state);

// "（3 / 5）" in the hall, "（3/5）" at the table. Progress never reads beyond the target.
std::string progressText(const KKTASKDATAINFO& task, bool atTable);
// The pile of beans that a reward of that many shows, and its scale.
struct BeanPile {
  const char* picture;
  float scale;
};
BeanPile beanPile(int beans);
// "icon/" and the name, unless the name would leave the icon folder or there is no such picture.
std::string taskIconPath(const std::string& icon);

// One task of the task lists. In the table's dialog its parts are smaller, and an open task shows that it is under way
// in place of its button.
class LMVTaskItemCell : public Node {
 public:
  static constexpr float kTableScale = 0.85f;

  LMVTaskItemCell(KKTASKDATAINFO task, Size size, bool inTableDialog);
  KKTASKDATAINFO getData() const { return task_; }

 private:
  void addReward();
  void addActivePoints(const Label& title);
  void addStateParts();
  void onButton();

  KKTASKDATAINFO task_;
  bool atTable_;
  float scale_;
};

}  // namespace quorvel
