/*
 * Keeps the catalogue of tasks and each user's progress through it, and answers the app's requests
 * to list, query, report and claim. Progress has separate sources: finished hands come in through
 * onHandPlayed(), reports are noted by report(), and claims add activity points that in turn open
 * the boxes. isComplete() is the one place that decides whether a task is done, and both ways of
 * claiming go through it and then through pay(). A claimed id is remembered, so a task pays once
 * for as long as that progress is kept.
 */
#include "standin/web/features/tasks.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"

namespace quorvel::standin {

namespace {

// These numbers go out to the app as they are. The catalogue also uses show types 5 and 100, which
// have no name here.
enum ShowType { kDaily = 0, kRecharge = 1, kBox = 2, kFreeBean = 3 };
enum TargetType { kPlay = 1, kPay = 3, kShare = 4, kComment = 5, kRealName = 6, kInvite = 7, kInviteCode = 9 };
constexpr int kBloodFlow = 12;
constexpr int kBean = 800;

// Tasks 22 and 2 both name this product, so one purchase of it completes both.
constexpr std::string_view kSixYuanBeans = "lumvarhd_dou6";

// The returning player's two tasks are not in the day's list.
constexpr int kFirstUnlisted = 71;

// Ids must be unique, as find() stops at the first match and progress is kept by id. A target
// counts hands for a play task and activity points for a box. Tasks 11, 12 and 31 give 30 + 30 +
// 40 = 100 points, just what box 43 asks for.
std::vector<TaskReplies::Task> makeCatalogue() {
  return {
      {.id = 11,
       .showtype = kDaily,
       .target = 1,
       .name = "初试身手",
       .props = {{kBean, 300}},
       .activepoint = 30,
       .weight = 1},
      {.id = 12,
       .showtype = kDaily,
       .target = 3,
       .name = "小试牛刀",
       .props = {{kBean, 800}, {1006, 1}},
       .activepoint = 30,
       .weight = 2},
      {.id = 21,
       .showtype = kRecharge,
       .targettype = kPay,
       .name = "充值任意金额",
       .props = {{kBean, 2000}},
       .weight = 1},
      {.id = 22,
       .showtype = kRecharge,
       .targettype = kPay,
       .name = "购买6元礼包",
       .props = {{kBean, 6000}},
       .productid = std::string(kSixYuanBeans),
       .weight = 2},
      // The first charge's 6-yuan beans, which its offer sells.
      {.id = 2,
       .showtype = kRecharge,
       .targettype = kPay,
       .name = "首次充值",
       .props = {{kBean, 10000}},
       .productid = std::string(kSixYuanBeans),
       .weight = 0},
      {.id = 31,
       .showtype = 100,
       .target = 2,
       .name = "血流对局",
       .props = {{kBean, 1000}},
       .activepoint = 40,
       .playtype = kBloodFlow},
      {.id = 41, .showtype = kBox, .target = 30, .name = "活跃宝箱一", .props = {{kBean, 200}}},
      {.id = 42, .showtype = kBox, .target = 60, .name = "活跃宝箱二", .props = {{kBean, 500}, {1010, 1}}},
      {.id = 43, .showtype = kBox, .target = 100, .name = "活跃宝箱三", .props = {{kBean, 1000}}},
      // The only share task: the app reports every share of the free-bean list and of a bankrupt player as task 0.
      {.id = 0,
       .showtype = kFreeBean,
       .targettype = kShare,
       .name = "破产分享",
       .props = {{kBean, 1500}},
       .audit = 0,
       .allowgame = true,
       .icon = "icon_freebean_share.png"},
      {.id = 1,
       .showtype = kFreeBean,
       .targettype = kComment,
       .name = "评论有礼",
       .props = {{kBean, 888}},
       .audit = 1,
       .icon = "icon_freebean_comment.png"},
      {.id = 3,
       .showtype = kFreeBean,
       .targettype = kRealName,
       .name = "实名认证",
       .props = {{kBean, 1000}},
       .audit = 2,
       .icon = "icon_freebean_realname.png"},
      {.id = 61,
       .showtype = kFreeBean,
       .targettype = kInvite,
       .name = "邀请好友",
       .props = {{kBean, 2000}},
       .audit = 3,
       .icon = "icon_freebean_invite.png"},
      {.id = 62,
       .showtype = kFreeBean,
       .targettype = kInviteCode,
       .name = "填写口令",
       .props = {},
       .audit = 3,
       .icon = "icon_freebean_code.png"},
      {.id = 71, .showtype = 5, .target = 1, .name = "回归对局", .props = {{kBean, 600}}},
      {.id = 72, .showtype = 5, .target = 3, .name = "回归三局", .props = {{kBean, 1200}, {2001, 2}}},
  };
}

void writeProps(JsonOut& out, const std::vector<std::pair<int, std::int64_t>>& props) {
  out.array("props", [&] {
    for (const auto& [id, count] : props) out.object([&] { out("type", id)("value", count); });
  });
}

// Boxes are ruled out by show type because their target is in points; without that test, hands
// could be measured against it.
bool isPlayTask(const TaskReplies::Task& task) { return task.targettype == kPlay && task.showtype != kBox; }

}  // namespace

// Reads a list such as "[11,12]" by turning brackets and commas into spaces. Reading stops at the
// first piece that is not a number, so "11,x,12" gives only 11, and an empty text gives no ids.
std::vector<int> idsOf(const std::string& list) {
  std::string spaced = list;
  std::ranges::replace_if(
      spaced, [](char c) { return c == '[' || c == ']' || c == ','; }, ' ');
  std::istringstream stream(spaced);
  std::vector<int> ids;
  for (int id = 0; stream >> id;) ids.push_back(id);
  return ids;
}

TaskReplies::TaskReplies() : tasks_(makeCatalogue()) {}

// Ids come in catalogue order. The tasks left out here are still found by find(), so they can be
// queried and claimed by id.
std::vector<int> TaskReplies::listedIds() const {
  std::vector<int> ids;
  for (const Task& task : tasks_) {
    if (task.id < kFirstUnlisted) ids.push_back(task.id);
  }
  return ids;
}

// The pointer leads into tasks_ and holds only as long as that vector is not changed. Null means
// no such task.
const TaskReplies::Task* TaskReplies::find(int id) const {
  const auto found = std::ranges::find(tasks_, id, &Task::id);
  return found == tasks_.end() ? nullptr : &*found;
}

// The order of the tests matters: boxes go by points, play tasks by hands and payment tasks by
// products paid for, and only what remains goes by the player's own report.
bool TaskReplies::isComplete(const Task& task, const Progress& progress) const {
  if (task.showtype == kBox) return progress.points >= task.target;
  if (isPlayTask(task)) return progress.hands >= task.target;
  if (task.targettype == kPay) {
    // A payment task without a product is met by any payment, one with a product only by that
    // product.
    return task.productid.empty() ? !progress.paidFor.empty() : progress.paidFor.contains(task.productid);
  }
  return progress.reported.contains(task.id);
}

void TaskReplies::writeTask(JsonOut& out, const Task& task, const Progress& progress) const {
  const bool complete = isComplete(task, progress);
  // Only play tasks show partial progress, capped at the target: 5 hands of 3 show as 3. The
  // others jump from 0 to the target, so box 42 shows 0 at 45 points and 60 once it is open.
  const int schedule = isPlayTask(task) ? std::min(progress.hands, task.target) : (complete ? task.target : 0);
  out.object([&] {
    out("taskid", task.id)("showtype", task.showtype)("targettype", task.targettype)("weight", task.weight);
    out("name", task.name)("content", fmt::format("完成{}即可领取奖励", task.name));
    out("content_compelete", "已完成，快去领取吧")("content_reward", "明天再来吧")("target", task.target);
    out("schedule", schedule)("showprocess", isPlayTask(task) ? 1 : 0)("compelete", complete);
    out("reward", progress.claimed.contains(task.id))("show_reward", true)("audit", task.audit);
    out("playtype", task.playtype)("activepoint", task.activepoint)("icon", task.icon)("txt_normal", "去完成");
    out("txt_compelete", "领 取")("txt_reward", "已领取");
    writeProps(out, task.props);
    out.object("params", [&] {
      // Task 0 is the one that tells the app about "allowgame"; a task with neither this nor a
      // product gets an empty object.
      if (task.id == 0) {
        out("allowgame", task.allowgame);
      } else if (!task.productid.empty()) {
        out("productid", task.productid);
      }
    });
  });
}

std::optional<std::string> TaskReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (path == "/task/config") return jsonObject([&](JsonOut& out) { out("code", 0).list("tasklist", listedIds()); });
  if (path == "/task/query") return query(call);
  if (path == "/task/report") return report(call);
  if (path == "/task/reward") return reward(call);
  if (path == "/task/rewardtaskall") return rewardAll(call);
  return std::nullopt;
}

std::string TaskReplies::query(const WebCall& call) {
  // The index adds an empty progress for a user seen for the first time.
  const Progress& progress = progress_[call.user];
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("activepoint", progress.points).array("tasks", [&] {
      for (const int id : idsOf(call.request.value("tasklist"))) {
        // Unknown ids are left out of the reply without an error.
        if (const Task* task = find(id)) writeTask(out, *task, progress);
      }
    });
  });
}

std::string TaskReplies::report(const WebCall& call) {
  const int id = std::atoi(call.request.value("taskid").c_str());
  const Task* task = find(id);
  if (!task) return refusal(1, "没有这个任务");
  Progress& progress = progress_[call.user];
  // What the player says of a game or a payment is not taken: the hands and the deliveries count.
  if (!isPlayTask(*task) && task->showtype != kBox && task->targettype != kPay) progress.reported.insert(id);
  // Worked out after the report is noted, so a share or comment comes back complete at once. For a
  // play, payment or box task the reply just tells where it stands.
  const bool complete = isComplete(*task, progress);
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("taskid", id)("compelete", complete)("schedule", complete ? task->target : 0);
  });
}

// Does not check anything itself: the caller must have made sure that the task is complete and not
// yet claimed.
void TaskReplies::pay(const Task& task, GameAccount& account, Progress& progress) {
  progress.claimed.insert(task.id);
  // The points count toward the boxes at once, which rewardAll() relies on within a single
  // request.
  progress.points += task.activepoint;
  for (const auto& [id, count] : task.props) {
    account.holding(id) += count;
  }
}

std::string TaskReplies::reward(WebCall& call) {
  const int id = std::atoi(call.request.value("taskid").c_str());
  const Task* task = find(id);
  Progress& progress = progress_[call.user];
  // An unknown, unfinished or already claimed task gets the same refusal, and nothing is paid.
  if (!task || !isComplete(*task, progress) || progress.claimed.contains(id)) {
    return refusal(1, "任务还未完成");
  }
  pay(*task, call.account, progress);
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("taskid", id)("activepoint", progress.points);
    writeProps(out, task->props);
  });
}

// Claims in the order asked for, and that order can matter. With 11 and 12 complete, "11,12,42"
// brings the points to 60 and box 42 pays too, while "42,11,12" tests the box before those points
// are there and skips it.
std::string TaskReplies::rewardAll(WebCall& call) {
  Progress& progress = progress_[call.user];
  std::vector<int> claimed;
  // Sums the rewards by prop for the reply; the account has been paid task by task. For 11, 12 and
  // 42 the beans come to 300 + 800 + 500 = 1600 in one entry.
  std::map<int, std::int64_t> total;
  for (const int id : idsOf(call.request.value("taskidlist"))) {
    const Task* task = find(id);
    // Skips instead of refusing, so one bad id does not spoil the rest. An id listed twice pays
    // once, because pay() has marked it as claimed by then.
    if (!task || !isComplete(*task, progress) || progress.claimed.contains(id)) continue;
    pay(*task, call.account, progress);
    claimed.push_back(id);
    for (const auto& [prop, count] : task->props) total[prop] += count;
  }
  const std::vector<std::pair<int, std::int64_t>> props(total.begin(), total.end());
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("activepoint", progress.points).list("taskidlist", claimed);
    writeProps(out, props);
  });
}

// Counts one finished hand and returns the listed play tasks that it completes; it pays nothing,
// as rewards wait for a claim.
std::vector<int> TaskReplies::noteHand(std::int64_t user) {
  Progress& progress = progress_[user];
  std::vector<int> completed;
  ++progress.hands;
  for (const Task& task : tasks_) {
    // Equality, not "at least", so each task is announced only by the hand that reaches its
    // target: the third hand names task 12, the fourth does not.
    if (isPlayTask(task) && task.id < kFirstUnlisted && progress.hands == task.target) completed.push_back(task.id);
  }
  return completed;
}

void TaskReplies::onHandPlayed(HandReport& report, std::map<std::int64_t, GameAccount>& /*accounts*/) {
  // Only the end of a hand counts, so reports of its other moments do not add to the total, and
  // computer players gather no progress.
  if (report.moment == HandReport::Moment::kOver && !report.computer)
    report.reply.tasksCompleted = noteHand(report.userId);
}

}  // namespace quorvel::standin
