#pragma once

#include <array>
#include <utility>
#include <vector>

#include "app/core/model.h"
#include "model/records/tasks.h"

namespace quorvel {

// The lists that tasks are filed in. The numbers are the server's.
enum TASKDATATYPE : int {
  kNoTaskList = -1,
  kDailyTasks = 0,
  kRechargeTasks = 1,
  kBoxTasks = 2,  // The rewards for the day's activity points.
  kFreeBeanTasks = 3,
  kAllTasks = 4,
  kBloodFlowTasks = 100,
};

// The tasks that the app knows by name.
enum TASKID : int {
  kBankruptShareTask = 0,
  kCommentTask = 1,
  kFirstChargeTask = 2,
  kRealNameTask = 3,
  // The app adds these to the free-bean list itself.
  kSignInEntry = 100,
  kDailyTasksEntry = 103,
  kBloodFlowEntry = 104,
};

// The player's tasks as the server last reported them, and the red points that follow from them.
class LMVTaskModel : public LMVModel {
 public:
  using Tasks = std::vector<KKTASKDATAINFO>;

  LMVTaskModel() : LMVModel("LMVTaskModel") {}

  void reset() override;

  // As the server lists them.
  std::vector<int> getTaskIdVec() const { return taskIds_; }
  void setTaskIdVec(std::vector<int> value) { taskIds_ = std::move(value); }
  // Those of them whose state can be asked for.
  std::vector<int> getTaskDataIdVec() const;

  void setTaskDataVec(const Tasks& tasks);
  // Claimable tasks first, then open ones by weight, then claimed ones. An unknown list gives all tasks as they lie.
  const Tasks& getTaskDataVecByType(int list);
  // An empty record if there is no such task.
  KKTASKDATAINFO getTaskData(int taskId) const;
  // Has the id -1 if there is none.
  KKTASKDATAINFO realNameTaskInfo() const;

  void updateTaskDataById(int taskId, bool complete, int progress, bool silent);
  void setRewardIsTrue(int taskId);
  // Completes the boxes that today's activity points have reached.
  void refreshActiceTask();

  std::vector<int> getCanRewardTaskIdVecByType(int list) const;
  bool hasTaskCanDoByType(int list) const;
  bool hasTaskRedPoint() const { return !getCanRewardTaskIdVecByType(kAllTasks).empty(); }
  // The red point of the free beans.
  bool hasGetBeenRedPoint();
  bool hasFirstCharge() const;
  // Whether the first-charge offer may still pop up.
  bool showFirstDialogs() const;

  // The tab on which the task page opens.
  TASKDATATYPE getRecommandTag() const;
  TASKDATATYPE getMustShowTag() const { return mustShowTag_; }
  void setMustShowTag(TASKDATATYPE value) { mustShowTag_ = value; }
  // Today's activity points.
  int getDailyActiveNum() const { return dailyActiveNum_; }
  void setDailyActiveNum(int value) { dailyActiveNum_ = value; }
  bool getGetAward() const { return getAward_; }
  void setGetAward(bool value) { getAward_ = value; }

 private:
  Tasks* typedList(int list);
  Tasks tasksOfTab(int list) const;
  void addBuiltInEntries();
  void refreshBuiltInEntries();

  Tasks all_;
  std::array<Tasks, 5> typed_;
  std::vector<int> taskIds_;
  TASKDATATYPE mustShowTag_ = kNoTaskList;
  int dailyActiveNum_ = 0;
  bool getAward_ = false;
};

// Marks the first task with that id claimed, and drops it unless it is one that stays listed. False if there is none.
bool claimTask(std::vector<KKTASKDATAINFO>& tasks, int taskId);

inline bool isClaimable(const KKTASKDATAINFO& task) { return task.compelete && !task.reward; }

}  // namespace quorvel
