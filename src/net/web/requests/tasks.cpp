/*
 * Handles tasks, the prize chest and the ways to earn: it queries them, reports progress and
 * claims rewards. Task ids come from one request and are passed to the next as a bracketed list,
 * and the tasks that come back are filtered and adjusted before the result holds them. Reading a
 * task reply also has an effect outside the result, since it gives X5WebViewUtil the id of an
 * unfinished partner game task. The chest replies share readers for a drawn prize and for the pool
 * of possible prizes.
 */
#include "net/web/results/tasks.h"

#include "app/core/app_model.h"
#include "app/util/profile.h"
#include "engine/base/log.h"
#include "model/task_model.h"
#include "net/web/requests/request.h"
#include "net/web/web_view.h"

namespace quorvel {
namespace {

constexpr int kPartnerGameTarget = 10;

KKTASKDATAINFO readTask(Json json) {
  KKTASKDATAINFO task;
  const Members member(json);
  member("showtype", task.showtype);
  member("taskid", task.taskid);
  member("targettype", task.targettype);
  member("weight", task.weight);
  member("props", task.props);
  member("compelete", task.compelete);
  member("reward", task.reward);
  member("show_reward", task.show_reward);
  member("content", task.content);
  member("content_reward", task.content_reward);
  member("content_compelete", task.content_compelete);
  member("name", task.name);
  member("target", task.target);
  member("schedule", task.schedule);
  member("icon", task.icon);
  member("txt_normal", task.txt_normal);
  member("txt_compelete", task.txt_compelete);
  member("txt_reward", task.txt_reward);
  // An absent member reads as -1 here and for playtype below, so it can be told from a 0 that the
  // server sent.
  member("audit", task.audit, -1);
  member("activepoint", task.activepoint);
  member("playtype", task.playtype, -1);
  // Just the value 1 turns the progress display on; any other number leaves it off.
  task.showprocess = json["showprocess"].toInt32() == 1;
  // Overrides the showtype that was sent, so it must follow the reads of both showtype and
  // playtype.
  if (task.playtype == static_cast<int>(PLAYTYPE::kBloodFlow)) task.showtype = kBloodFlowTasks;

  const Members parameter(json["params"]);
  parameter("productid", task.productid);
  // allowgame and total are taken from params for one particular task each; in other tasks these
  // fields keep their defaults.
  if (task.taskid == kBankruptShareTask) parameter("allowgame", task.allowgame);
  if (task.taskid == kFirstChargeTask) parameter("total", task.total);
  return task;
}

KKCHESTAWARD chestAwardOf(const KKAWARDPROPINFO& item) { return {item.propId, item.count}; }

// A chest gives one prize, though the server sends it in a list.
KKCHESTAWARD readDrawnPrize(Json json) {
  const AwardList items = readAwards(json["award"]);
  // Takes the last item if there are several, and gives an empty prize if the list is empty or all
  // its amounts were refused.
  return items.empty() ? KKCHESTAWARD{} : chestAwardOf(items.back());
}

KKCHESTAWARD readPastPrize(Json json) {
  KKCHESTAWARD prize = readDrawnPrize(json);
  prize.time = json["time"].toString();
  return prize;
}

// Flattens a list of reward lists in order: [[a, b], [c]] becomes a, b, c. Items with a refused
// amount are missing from the pool.
std::vector<KKCHESTAWARD> readPrizePool(Json lists) {
  std::vector<KKCHESTAWARD> pool;
  for (Json list : lists.elements()) std::ranges::transform(readAwards(list), std::back_inserter(pool), chestAwardOf);
  return pool;
}

KKGETEARNDATA readWayToEarn(Json json) {
  KKGETEARNDATA way;
  const Members member(json);
  member("type", way.type);
  member("spare", way.spare);
  member("games", way.games);
  member("cnt", way.cnt);
  return way;
}

}  // namespace

void LMVTaskDataResult::read(Json reply) { taskIds = reply["tasklist"].toInts(); }

void LMVTaskQueryDatatResult::read(Json reply) {
  activePoint = reply["activepoint"].toInt32();
  // The vector made by map lives until the loop ends, which lets the tasks be moved out of it
  // below.
  for (KKTASKDATAINFO& task : reply["tasks"].map(readTask)) {
    const bool inPartnerGame = task.targettype == kPartnerGameTarget;
    // Comes before the id is handed over, so with H5 games switched off a partner task is neither
    // shown nor remembered.
    if (inPartnerGame && !profile::isH5GameEnabled()) continue;
    if (inPartnerGame && !task.compelete) {
      logInfo("记录VantorID");
      // A finished partner task is still listed, but its id is not passed on.
      X5WebViewUtil::getInstance()->setPartnerTaskId(task.taskid);
    }
    // Has to be the last use of task, since the move leaves its contents unspecified.
    tasks.push_back(std::move(task));
  }
}

void LMVTaskPostResult::read(Json reply) {
  const Members member(reply);
  // Without a taskid in the reply the result holds -1, not 0.
  member("taskid", taskId, -1);
  member("compelete", completed);
  member("schedule", schedule);
}

void LMVTaskRewardResult::read(Json reply) {
  const Members member(reply);
  member("props", awards);
  member("taskid", taskId, -1);
  member("activepoint", activePoint);
}

void LMVTaskRewardAllResult::read(Json reply) {
  const Members member(reply);
  member("props", awards);
  member("taskidlist", taskIds);
  member("activepoint", activePoint);
}

void LMVChestProgressResult::read(Json reply) {
  const Members member(reply);
  member("target", progress.target);
  member("schedule", progress.schedule);
  member("count", progress.count);
  member("cards", progress.cards);
}

void LMVChestRecordResult::read(Json reply) {
  records = reply["record"].mapObjects(readPastPrize);
  pool = readPrizePool(reply["list"]);
}

// The reply has the shape of one record plus the pool, so the prize and the list are read as in
// LMVChestRecordResult, but without a time.
void LMVGetChestAwardResult::read(Json reply) {
  award = readDrawnPrize(reply);
  pool = readPrizePool(reply["list"]);
}

void LMVEarnResult::read(Json reply) {
  earn.list = reply["list"].map(readWayToEarn);
  const Members member(reply);
  member("curGames", earn.curGames);
  member("sysGames", earn.sysGames);
  // Goes through setUserGames instead of a plain assignment, and comes last, when the list and the
  // other two counts are already in earn.
  setUserGames(earn, reply["userGames"].toInt32());
}

void LMVEarnReportResult::read(Json reply) { userGames = reply["userGames"].toInt32(); }

bool LMVWebManager::doGetTaskVec(Done<LMVTaskDataResult> done) { return get("/task/config", {}, std::move(done)); }

bool LMVWebManager::doQueryTaskData(const std::vector<int>& taskIds, Done<LMVTaskQueryDatatResult> done) {
  // The ids travel as a single text: 3 and 17 give "[3,17]", and an empty vector gives "[]".
  return get("/task/query", {{"tasklist", idList(taskIds)}}, std::move(done));
}

bool LMVWebManager::doPostTask(int taskId, Done<LMVTaskPostResult> done) {
  return post("/task/report", {{"taskid", taskId}}, std::move(done));
}

bool LMVWebManager::doGetTaskReward(int taskId, Done<LMVTaskRewardResult> done) {
  return post("/task/reward", {{"taskid", taskId}}, std::move(done));
}

// The list is called "taskidlist" here but "tasklist" in doQueryTaskData; the reply uses
// "taskidlist" as well, for the ids the result holds.
bool LMVWebManager::doGetTaskRewardAll(const std::vector<int>& taskIds, Done<LMVTaskRewardAllResult> done) {
  return post("/task/rewardtaskall", {{"taskidlist", idList(taskIds)}}, std::move(done));
}

bool LMVWebManager::doQueryComeBackTask(Done<LMVComeBackTaskResult> done) {
  return post("/comebacktask", {}, std::move(done));
}

bool LMVWebManager::doGetChestProgress(Done<LMVChestProgressResult> done) {
  return get("/tengamesbox/query", {}, std::move(done));
}

bool LMVWebManager::doGetChestRecord(Done<LMVChestRecordResult> done) {
  return post("/tengamesbox/record", {}, std::move(done));
}

bool LMVWebManager::doGetChestAward(Done<LMVGetChestAwardResult> done) {
  return post("/tengamesbox/receive", {}, std::move(done));
}

bool LMVWebManager::doGetEarnInfo(Done<LMVEarnResult> done) { return get("/earninginfo", {}, std::move(done)); }

// The reply brings back just userGames, so other earning data has to come from doGetEarnInfo.
bool LMVWebManager::doReportEarnInfo(int type, Done<LMVEarnReportResult> done) {
  return post("/earning/report", {{"type", type}}, std::move(done));
}

}  // namespace quorvel
