/*
 * Files the reported tasks into one full list and five typed lists, and answers what can be
 * claimed or is still open. The typed lists hold copies, so progress and claims are applied to
 * both sides. Three built-in entries live only in the free-bean list; the state of two of them is
 * derived from the daily and blood-flow lists and has to be refreshed before it is read.
 */
#include "model/task_model.h"

#include <algorithm>
#include <array>

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/util/profile.h"
#include "model/local_storage_model.h"
#include "model/lookup.h"
#include "model/sign_model.h"

namespace quorvel {
namespace {

using Tasks = LMVTaskModel::Tasks;

// A list's position here is its index in typed_, so both need the same length. The list numbers
// themselves cannot serve as indexes: kBloodFlowTasks is 100 but sits at index 4.
constexpr std::array kTypedLists{kDailyTasks, kRechargeTasks, kBoxTasks, kFreeBeanTasks, kBloodFlowTasks};
constexpr std::array kNeverQueried{102, 103, 104, 105, 202, 203, 204, 205};

enum Audit { kNeedsSharing = 0, kNeedsComments = 1, kNeedsRealNameAward = 2, kNeedsInvitations = 3 };

// What the "go" button of a built-in entry opens.
enum Target { kOpensSignIn = 8, kOpensDailyTasks = 1000, kOpensBloodFlowTasks = 1001 };

// An unknown list gives the array's length, 5, which callers must rule out before indexing.
std::size_t indexOf(int list) { return std::ranges::find(kTypedLists, list) - kTypedLists.begin(); }

// A task that is complete but not yet claimed still counts as unfinished.
bool isUnfinished(const KKTASKDATAINFO& task) { return !task.compelete || !task.reward; }

bool isListed(const KKTASKDATAINFO& task) {
  // Claimed tasks drop out here under the same rule that claimTask applies later.
  if (task.reward && !task.show_reward) return false;
  switch (task.audit) {
    case kNeedsSharing:
      return profile::isShareEnabled();
    case kNeedsComments:
      return profile::isCommentsEnabled();
    case kNeedsRealNameAward:
      return getModel<LMVLocalStorageModel>().getCanGetRealNameAward();
    case kNeedsInvitations:
      return profile::isInviteEnabled();
    default:
      return true;
  }
}

KKTASKDATAINFO builtInEntry(TASKID id, Target target, const char* name, const char* icon) {
  KKTASKDATAINFO entry;
  entry.taskid = id;
  entry.showtype = kFreeBeanTasks;
  entry.targettype = target;
  entry.weight = 1000;
  entry.name = name;
  entry.icon = icon;
  entry.content = entry.content_reward = "完成相应游戏任务，即可获得奖励。";
  entry.txt_normal = entry.txt_compelete = entry.txt_reward = "前 往";
  entry.target = 1;
  entry.show_reward = true;
  // Matches no Audit value, so the entry is tied to no feature switch.
  entry.audit = -1;
  return entry;
}

KKTASKDATAINFO signInEntry(bool signedToday) {
  KKTASKDATAINFO entry = builtInEntry(kSignInEntry, kOpensSignIn, "每日签到", "icon_sign_day.png");
  entry.content = "您还有签到奖励未领取，快去领取吧。";
  entry.content_reward = "您已经签到了，记得明天再来吧。";
  entry.txt_reward = "查 看";
  // Both flags move together, so the entry is either open or claimed and isClaimable is false for
  // it in both states.
  entry.compelete = entry.reward = signedToday;
  entry.schedule = signedToday ? 1 : 0;
  return entry;
}

// Splits the list into claimable, open and claimed tasks; only the open ones are ordered by
// weight, lightest first, and the other two groups keep their order.
void sortTask(Tasks& tasks) {
  const auto open = std::stable_partition(tasks.begin(), tasks.end(), isClaimable);
  const auto claimed = std::stable_partition(open, tasks.end(), [](const auto& task) { return !task.reward; });
  // An exchange sort rather than a stable one: it decides the order of equal weights.
  for (auto place = open; place != claimed; ++place) {
    for (auto later = place + 1; later != claimed; ++later) {
      // A swap can reverse equal weights: A3, B3, C1 becomes C1, B3, A3, because A trades places
      // with C and lands behind B.
      if (later->weight < place->weight) std::iter_swap(place, later);
    }
  }
}

// Touches each task with the id and leaves its reward flag alone.
void setProgress(Tasks& tasks, int taskId, bool complete, int progress) {
  for (KKTASKDATAINFO& task : tasks) {
    if (task.taskid != taskId) continue;
    task.compelete = complete;
    task.schedule = progress;
  }
}

}  // namespace

bool claimTask(Tasks& tasks, int taskId) {
  const auto task = std::ranges::find(tasks, taskId, &KKTASKDATAINFO::taskid);
  if (task == tasks.end()) return false;
  task->reward = true;
  if (!task->show_reward) tasks.erase(task);
  return true;
}

void LMVTaskModel::reset() {
  taskIds_.clear();
  all_.clear();
  typed_ = {};
}

std::vector<int> LMVTaskModel::getTaskDataIdVec() const {
  return filtered(taskIds_, [](int id) { return std::ranges::count(kNeverQueried, id) == 0; });
}

void LMVTaskModel::setTaskDataVec(const Tasks& tasks) {
  all_ = filtered(tasks, isListed);
  typed_ = {};
  for (const KKTASKDATAINFO& task : all_) {
    // A task whose showtype names no typed list stays in all_ only.
    if (Tasks* list = typedList(task.showtype)) list->push_back(task);
  }
  // Must come after the filing, since the entries take their state from the daily and blood-flow
  // lists.
  addBuiltInEntries();
}

const Tasks& LMVTaskModel::getTaskDataVecByType(int list) {
  Tasks* tasks = list == kAllTasks ? &all_ : typedList(list);
  if (!tasks) return all_;
  // Sorted in place on each request, because updates change a task's group without moving it. The
  // returned reference is to the member itself, so its contents change with the next
  // setTaskDataVec.
  sortTask(*tasks);
  return *tasks;
}

KKTASKDATAINFO LMVTaskModel::getTaskData(int taskId) const { return firstBy(all_, &KKTASKDATAINFO::taskid, taskId); }

KKTASKDATAINFO LMVTaskModel::realNameTaskInfo() const {
  KKTASKDATAINFO none;
  none.taskid = -1;
  return firstBy(all_, &KKTASKDATAINFO::taskid, kRealNameTask, none);
}

void LMVTaskModel::updateTaskDataById(int taskId, bool complete, int progress, bool silent) {
  setProgress(all_, taskId, complete, progress);
  for (Tasks& list : typed_) setProgress(list, taskId, complete, progress);
  if (!silent) dispatchEvent(NTF_TASKINFO_CHANGE);
}

void LMVTaskModel::setRewardIsTrue(int taskId) {
  // The result is ignored because built-in entries are not in all_ and are found only in the typed
  // lists below.
  claimTask(all_, taskId);
  for (Tasks& list : typed_) {
    // A task is filed in one typed list, so the search ends at the first hit.
    if (claimTask(list, taskId)) return;
  }
}

void LMVTaskModel::refreshActiceTask() {
  for (const KKTASKDATAINFO& box : *typedList(kBoxTasks)) {
    // With 45 points, a box with target 30 becomes complete with progress 30. The update changes
    // tasks in place and adds none, so this loop over the same list stays valid. It is silent, so
    // no event goes out.
    if (!box.compelete && box.target <= dailyActiveNum_) updateTaskDataById(box.taskid, true, box.target, true);
  }
}

std::vector<int> LMVTaskModel::getCanRewardTaskIdVecByType(int list) const {
  std::vector<int> ids;
  for (const KKTASKDATAINFO& task : tasksOfTab(list)) {
    if (isClaimable(task)) ids.push_back(task.taskid);
  }
  return ids;
}

bool LMVTaskModel::hasTaskCanDoByType(int list) const { return std::ranges::any_of(tasksOfTab(list), isUnfinished); }

bool LMVTaskModel::hasGetBeenRedPoint() {
  // The daily and blood-flow entries may be stale after updates to the tasks they stand for.
  refreshBuiltInEntries();
  return std::ranges::any_of(*typedList(kFreeBeanTasks), isUnfinished);
}

bool LMVTaskModel::hasFirstCharge() const {
  const KKTASKDATAINFO* task = findBy(all_, &KKTASKDATAINFO::taskid, kFirstChargeTask);
  // Stays true while the reward waits to be claimed, whereas showFirstDialogs turns false as soon
  // as the task is complete.
  return task && isUnfinished(*task);
}

bool LMVTaskModel::showFirstDialogs() const {
  return std::ranges::any_of(all_, [](const auto& task) { return task.taskid == kFirstChargeTask && !task.compelete; });
}

TASKDATATYPE LMVTaskModel::getRecommandTag() const {
  // A tab set from outside wins. Otherwise the first tab with a claimable task is chosen, in the
  // order below, with blood flow as the fallback.
  if (mustShowTag_ != kNoTaskList) return mustShowTag_;
  for (const TASKDATATYPE tab : {kBloodFlowTasks, kRechargeTasks, kDailyTasks}) {
    if (!getCanRewardTaskIdVecByType(tab).empty()) return tab;
  }
  return kBloodFlowTasks;
}

Tasks* LMVTaskModel::typedList(int list) { return indexOf(list) < typed_.size() ? &typed_[indexOf(list)] : nullptr; }

// Boxes and free beans have no tab on the task page.
Tasks LMVTaskModel::tasksOfTab(int list) const {
  // Free beans are left out, but boxes remain part of this selection.
  if (list == kAllTasks) return filtered(all_, [](const auto& task) { return task.showtype != kFreeBeanTasks; });
  const bool hasTab = list == kDailyTasks || list == kRechargeTasks || list == kBloodFlowTasks;
  return hasTab ? typed_[indexOf(list)] : Tasks{};
}

// Appends without looking for existing entries, so the free-bean list must have been rebuilt just
// before.
void LMVTaskModel::addBuiltInEntries() {
  Tasks& freeBeans = *typedList(kFreeBeanTasks);
  freeBeans.push_back(signInEntry(getModel<LMVSignModel>().getSigned()));
  freeBeans.push_back(builtInEntry(kDailyTasksEntry, kOpensDailyTasks, "每日任务", "icon_everyday_task.png"));
  freeBeans.push_back(builtInEntry(kBloodFlowEntry, kOpensBloodFlowTasks, "体验血流字牌", "icon_xueliu_140.png"));
  refreshBuiltInEntries();
}

void LMVTaskModel::refreshBuiltInEntries() {
  for (KKTASKDATAINFO& entry : *typedList(kFreeBeanTasks)) {
    // An empty list has nothing left to do, so its entry reads as complete and claimed.
    if (entry.taskid == kDailyTasksEntry) entry.compelete = entry.reward = !hasTaskCanDoByType(kDailyTasks);
    if (entry.taskid == kBloodFlowEntry) entry.compelete = entry.reward = !hasTaskCanDoByType(kBloodFlowTasks);
  }
}

}  // namespace quorvel
