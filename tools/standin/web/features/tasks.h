#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "standin/web/feature.h"

namespace quorvel::standin {

class JsonOut;

// The daily tasks, recharge tasks, activity boxes and free-bean entries, with what each account has done of them today.
class TaskReplies : public WebFeature {
 public:
  struct Task {
    int id = 0;
    int showtype = 0;
    int targettype = 1;
    int target = 1;
    std::string name;
    std::vector<std::pair<int, std::int64_t>> props;  // prop id, count
    int activepoint = 0;
    int audit = -1;
    int playtype = -1;
    std::string productid{};  // a recharge task's: done by a delivery of it; without one, by any
    bool allowgame = false;
    std::string icon{};
    int weight = 0;
  };
  struct Progress {
    int hands = 0;  // today's
    int points = 0;
    std::set<int> reported, claimed;
    std::set<std::string> paidFor;  // the products delivered
  };

  TaskReplies();

  std::optional<std::string> answer(WebCall& call) override;
  void onHandPlayed(HandReport& report, std::map<std::int64_t, GameAccount>& accounts) override;

  std::string_view savedAs() const override { return "tasks"; }
  std::string save(std::int64_t user) const override;
  void load(std::int64_t user, const std::string& saved) override;

  // Counts a finished hand; the play tasks that it completes.
  std::vector<int> noteHand(std::int64_t user);
  // A purchase of the product has been delivered: the recharge tasks that it completes are done.
  void notePaid(std::int64_t user, const std::string& productId) { progress_[user].paidFor.insert(productId); }
  Progress& progressOf(std::int64_t user) { return progress_[user]; }
  const std::vector<Task>& catalogue() const { return tasks_; }
  // The ids that the task list gives; a few more are known only to those who ask for them.
  std::vector<int> listedIds() const;

 private:
  const Task* find(int id) const;
  bool isComplete(const Task& task, const Progress& progress) const;
  void writeTask(JsonOut& out, const Task& task, const Progress& progress) const;
  std::string query(const WebCall& call);
  std::string report(const WebCall& call);
  std::string reward(WebCall& call);
  std::string rewardAll(WebCall& call);
  // Adds the task's props to the purse; the JSON list of them.
  void pay(const Task& task, GameAccount& account, Progress& progress);

  std::vector<Task> tasks_;
  std::map<std::int64_t, Progress> progress_;
};

// The ids of a list such as "[1,2,3]".
std::vector<int> idsOf(const std::string& list);

}  // namespace quorvel::standin
