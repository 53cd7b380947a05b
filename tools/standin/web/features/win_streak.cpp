#include "standin/web/features/win_streak.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"

namespace quorvel::standin {

namespace {

constexpr int kBeans = 800;

struct Item {
  int type;
  int value;
};
struct Task {
  int taskid;
  int target;
  std::vector<Item> award;
};
const Task kTasks[] = {
    {1, 3, {{kBeans, 500}, {1010, 1}}}, {2, 5, {{kBeans, 1000}, {1015, 1}}}, {3, 8, {{kBeans, 2000}, {2001, 1}}}};

struct Rival {
  std::int64_t userid;
  const char* nick;
  int conwin;
};
const Rival kRivals[] = {{90'001, "常胜将军", 15}, {90'002, "字牌高手", 12}, {90'003, "湘西老王", 10},
                         {90'004, "一路顺风", 8},  {90'005, "小李飞刀", 6},  {90'006, "跑胡子", 5},
                         {90'007, "开心就好", 4},  {90'008, "新手上路", 2},  {90'009, "随便玩玩", 1}};

struct Range {
  int left;
  int right;
  std::vector<Item> award;
};
const Range kRanges[] = {
    {1, 1, {{kBeans, 50'000}, {1010, 5}, {1015, 5}, {2001, 3}, {1006, 2}, {1020, 1}}},
    {2, 3, {{kBeans, 20'000}, {1010, 3}, {1015, 2}}},
    {4, 10, {{kBeans, 10'000}, {1010, 1}}},
    {11, 50, {{kBeans, 5'000}}},
};

void writeItems(JsonOut& out, std::string_view name, const std::vector<Item>& items) {
  out.array(name, [&] {
    for (const Item& item : items) out.object([&] { out("type", item.type)("value", item.value); });
  });
}

void writeStreaks(JsonOut& out, const GameAccount& account) {
  out.object("conwininfo", [&] { out("week_curwin", account.streak)("week_maxcurwin", account.bestStreak); });
}

// The player's place among the computer players by the week's best, or -1 without a streak.
int rankOf(const GameAccount& account) {
  if (account.bestStreak <= 0) return -1;
  return 1 + static_cast<int>(
                 std::ranges::count_if(kRivals, [&](const Rival& rival) { return rival.conwin > account.bestStreak; }));
}

int statusOf(const Task& task, const WinStreakReplies::Week& week, const GameAccount& account) {
  if (week.claimed.contains(task.taskid)) return 2;
  return account.bestStreak >= task.target ? 1 : 0;
}

std::string weekInfo(const WinStreakReplies::Week& week, const GameAccount& account) {
  return jsonObject([&](JsonOut& out) {
    int differ = 0;
    out("code", 0).array("tasklist", [&] {
      for (const Task& task : kTasks) {
        out.object([&] {
          out("taskid", task.taskid)("target", task.target)("status", statusOf(task, week, account));
          writeItems(out, "award", task.award);
        });
        if (differ == 0 && task.target > account.streak) differ = task.target - account.streak;
      }
    });
    writeStreaks(out, account);
    out("differ", differ)("selfrank", rankOf(account))("recoverline", WinStreakReplies::kRecoverLine);
    out("continue_need", WinStreakReplies::kContinueCost)("recover_need", WinStreakReplies::kRecoverCost);
  });
}

std::string ranking(std::int64_t user, const GameAccount& account) {
  struct Row {
    std::int64_t userid;
    std::string nick;
    int conwin;
  };
  std::vector<Row> rows;
  for (const Rival& rival : kRivals) rows.push_back({rival.userid, rival.nick, rival.conwin});
  if (rankOf(account) > 0) {
    rows.insert(rows.begin() + rankOf(account) - 1, {user, account.nick, account.bestStreak});
  }
  return jsonObject([&](JsonOut& out) {
    out("code", 0).array("userlist", [&] {
      for (std::size_t place = 0; place < rows.size(); ++place) {
        out.object([&] {
          out("userid", rows[place].userid)("nick", rows[place].nick)("avatarurl", "")("rank_number", place + 1);
          out("conwin", rows[place].conwin);
        });
      }
    });
    out("selfrank", rankOf(account));
    writeStreaks(out, account);
  });
}

std::string rewardRanges() {
  return jsonObject([](JsonOut& out) {
    out("code", 0).array("conf", [&] {
      for (const Range& range : kRanges) {
        out.object([&] {
          out("range_left", range.left)("range_right", range.right);
          writeItems(out, "award", range.award);
        });
      }
    });
  });
}

std::string claim(int taskid, WinStreakReplies::Week& week, GameAccount& account) {
  const auto task = std::ranges::find(kTasks, taskid, &Task::taskid);
  if (task == std::end(kTasks) || statusOf(*task, week, account) != 1) return refusal(1, "任务未完成");
  week.claimed.insert(taskid);
  for (const Item& item : task->award) {
    account.holding(item.type) += item.value;
  }
  return jsonObject([&](JsonOut& out) { writeItems(out("code", 0), "awardlist", task->award); });
}

// Gives the player the streak back for its price, which the purse holds.
std::string buyBack(int streak, int cost, GameAccount& account, bool withStreaks) {
  account.beans -= cost;
  account.streak = streak;
  account.bestStreak = std::max(account.bestStreak, streak);
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("leftmoney", account.beans);
    if (!withStreaks) return;
    out("selfrank", rankOf(account));
    writeStreaks(out, account);
  });
}

}  // namespace

StreakAfterHand WinStreakReplies::noteHand(GameAccount& account, std::optional<bool> won, bool protect) {
  int spent = 0;
  if (won == true) {
    account.bestStreak = std::max(account.bestStreak, ++account.streak);
    account.brokenStreak = 0;
  } else if (won == false && account.streak > 0) {
    if (protect && account.beans >= kContinueCost) {
      account.beans -= kContinueCost;
      spent = kContinueCost;
    } else {
      account.brokenStreak = std::exchange(account.streak, 0);
    }
  }
  return {.current = account.streak, .best = account.bestStreak, .spent = spent};
}

std::optional<std::string> WinStreakReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (!path.starts_with("/rank/week/conwin/")) return std::nullopt;
  GameAccount& account = call.account;
  Week& week = weeks_[call.user];
  if (path == "/rank/week/conwin/info") return weekInfo(week, account);
  if (path == "/rank/week/conwin/rankinfo") return ranking(call.user, account);
  if (path == "/rank/week/conwin/config") return rewardRanges();
  if (path == "/rank/week/conwin/award") return claim(std::atoi(call.request.value("taskid").c_str()), week, account);
  if (path == "/rank/week/conwin/continue") {
    if (account.brokenStreak <= kRecoverLine) return refusal(1, "没有可以保持的连胜");
    if (account.beans < kContinueCost) return refusal(1, "金豆不足");
    const int broken = account.brokenStreak;
    account.brokenStreak = 0;
    return buyBack(broken, kContinueCost, account, false);
  }
  if (path == "/rank/week/conwin/recover") {
    if (account.bestStreak <= kRecoverLine || account.bestStreak <= account.streak) {
      return refusal(1, "没有可以恢复的连胜");
    }
    if (account.beans < kRecoverCost) return refusal(1, "金豆不足");
    return buyBack(account.bestStreak, kRecoverCost, account, true);
  }
  return std::nullopt;
}

// What is shown is what the account holds; a decided hand moves it.
void WinStreakReplies::onHandPlayed(HandReport& report, std::map<std::int64_t, GameAccount>& accounts) {
  using Moment = HandReport::Moment;
  const auto account = accounts.find(report.userId);
  if ((report.moment != Moment::kShown && report.moment != Moment::kDecided) || account == accounts.end()) return;
  const std::optional<bool> won = report.outcome == HandOutcome::kWon    ? std::optional(true)
                                  : report.outcome == HandOutcome::kLost ? std::optional(false)
                                                                         : std::nullopt;
  report.reply.streak = noteHand(account->second, won, report.protectStreak);
}

}  // namespace quorvel::standin
