#pragma once

#include <vector>

#include "app/core/controller.h"
#include "app/events/activities.h"

namespace quorvel {

struct KKINNERLINK;
struct LMVWebResult;
struct KKTASKDATAINFO;
struct LMVTaskDataResult;
struct LMVTaskQueryDatatResult;
struct LMVTaskPostResult;
struct LMVTaskRewardResult;
struct LMVTaskRewardAllResult;

// Fetches, reports and claims tasks, and follows a task row's or a web page's way onward.
class LMVTaskController : public LMVController {
 public:
  LMVTaskController() : LMVController("LMVTaskController") {}
  void listEventNames() override;

 private:
  void onQueryTaskInfo(const TaskQuery& query);
  void doGetTaskVec(bool silent);
  void onGetTaskVecBack(const LMVTaskDataResult& result, bool silent);
  void doQueryTaskData(const std::vector<int>& ids, int list, bool silent);
  void onQueryTaskData(const LMVTaskQueryDatatResult& result, int list, bool silent);
  void doPostTask(int taskId);
  void onPosttaskBack(const LMVTaskPostResult& result);
  void doGetTaskReward(int taskId);
  void onGetTaskRewardBack(const LMVTaskRewardResult& result);
  void doGetTaskRewardAll(const std::vector<int>& ids);
  void onGetTaskRewardAllBack(const LMVTaskRewardAllResult& result);
  // A failed query of the task list tells its reason only when nobody waits for the task screen.
  bool checkTaskReply(const LMVWebResult& result, bool silent) const;

  int taskType_ = -1;
  bool configLoaded_ = false;
  bool isOpen_ = false;
};

// Where a task row leads, in the state that the row shows.
void doTaskItemClick(const KKTASKDATAINFO& task);
// Where a link of the in-app web page leads.
void doWebviewTouched(const KKINNERLINK& link);
// The activity-point boxes and the first-charge and real-name offers follow the task list.
void updateShow();

}  // namespace quorvel
