/*
 * Starts the requests about the weekly winning streak and turns their replies into typed results.
 * The do methods hand a path, the request's own variables and the caller's callback to get or
 * post, and the read method of the callback's result type holds the parsing. The two streak counts
 * sit in a nested object that three of the replies share, so one helper reads them for all three.
 */
#include "net/web/results/win_streak.h"

#include "net/web/requests/request.h"

namespace quorvel {
namespace {

void readStreaks(Json reply, int& current, int& best) {
  // Without a conwininfo object both counts keep what they held before. A fresh week-info result
  // then stays at 1 and -1, and the other two results stay at 0 and 0.
  if (!reply["conwininfo"].isObject()) return;
  const Members member(reply["conwininfo"]);
  member("week_curwin", current);
  member("week_maxcurwin", best);
}

KKCONTINUEWINTASKINFO readStreakTask(Json json) {
  KKCONTINUEWINTASKINFO task;
  const Members member(json);
  member("target", task.target);
  member("award", task.award);
  member("status", task.status);
  member("taskid", task.taskid);
  return task;
}

KKCONTINUEWINRANKINFO readRankRow(Json json) {
  KKCONTINUEWINRANKINFO row;
  const Members member(json);
  member("userid", row.userid);
  member("nick", row.nick);
  member("avatarurl", row.avatarurl);
  member("rank_number", row.rank_number);
  member("conwin", row.conwin);
  return row;
}

KKCONTINUEWINRANKAWARDINFO readRankRange(Json json) {
  // The inner braces are needed because the two bounds form one nested member that comes before
  // the awards.
  return {{json["range_left"].toInt32(), json["range_right"].toInt32()}, readAwards(json["award"])};
}

}  // namespace

void LMVContinueWinWeekInfoResult::read(Json reply) {
  tasks = reply["tasklist"].map(readStreakTask);
  readStreaks(reply, currentStreak, bestStreak);
  const Members member(reply);
  member("selfrank", selfRank);
  member("differ", differ);
  member("recoverline", recoverLine);
  member("recover_need", recoverNeed);
  member("continue_need", continueNeed);
}

void LMVRecoverMaxContinueWinResult::read(Json reply) {
  readStreaks(reply, currentStreak, bestStreak);
  const Members member(reply);
  member("selfrank", selfRank);
  // Goes through readAmount because leftMoney is optional: an amount that cannot be shown has to
  // stay distinct from a balance of 0.
  leftMoney = readAmount(reply["leftmoney"]);
}

void LMVUseBeanContinueWinResult::read(Json reply) { leftMoney = readAmount(reply["leftmoney"]); }

void LMVContinueRankInfoResult::read(Json reply) {
  ranking = reply["userlist"].map(readRankRow);
  selfRank = reply["selfrank"].toInt32();
  readStreaks(reply, currentStreak, bestStreak);
}

void LMVContinueWinRankAwardResult::read(Json reply) { ranges = reply["conf"].map(readRankRange); }

void LMVContinueWinTaskRewardResult::read(Json reply) { awards = readAwards(reply["awardlist"]); }

bool LMVWebManager::doQueryContinueWinWeekInfo(Done<LMVContinueWinWeekInfoResult> done) {
  return get("/rank/week/conwin/info", {}, std::move(done));
}

bool LMVWebManager::doRecoverMaxContinueWin(Done<LMVRecoverMaxContinueWinResult> done) {
  return post("/rank/week/conwin/recover", {}, std::move(done));
}

bool LMVWebManager::doUseBeanContinueWin(Done<LMVUseBeanContinueWinResult> done) {
  return post("/rank/week/conwin/continue", {}, std::move(done));
}

bool LMVWebManager::doQueryContinueWinRankInfo(Done<LMVContinueRankInfoResult> done) {
  return get("/rank/week/conwin/rankinfo", {}, std::move(done));
}

bool LMVWebManager::doQueryContinueWinRankRewardInfo(Done<LMVContinueWinRankAwardResult> done) {
  return get("/rank/week/conwin/config", {}, std::move(done));
}

bool LMVWebManager::doGetContinueWinTaskReward(int taskId, Done<LMVContinueWinTaskRewardResult> done) {
  // Unlike the other requests here, this one sends a variable of its own, the id that
  // readStreakTask takes from "taskid".
  return get("/rank/week/conwin/award", {{"taskid", taskId}}, std::move(done));
}

}  // namespace quorvel
