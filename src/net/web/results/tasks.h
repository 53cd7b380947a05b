/*
 * Holds the results for tasks, treasure chests and the games earned by sharing, filled from the
 * reply's JSON by read. Several of them carry activePoint or a list of awards, but they share no
 * common base for these, so such a field has to be changed in each type.
 */
#pragma once

#include <vector>

#include "model/records/tasks.h"
#include "net/web/web_result.h"

namespace quorvel {

struct LMVTaskDataResult : LMVWebResult {
  std::vector<int> taskIds;

  void read(Json reply);
};

struct LMVComeBackTaskResult : LMVTaskDataResult {};

// Reading it tells the web view which of the partner game's tasks is open.
struct LMVTaskQueryDatatResult : LMVWebResult {
  int activePoint = 0;
  std::vector<KKTASKDATAINFO> tasks;

  void read(Json reply);
};

struct LMVTaskPostResult : LMVWebResult {
  // Starts at -1, as in LMVTaskRewardResult, so that a result without a task differs from one for
  // a task with id 0.
  int taskId = -1;
  bool completed = false;
  int schedule = 0;

  void read(Json reply);
};

struct LMVTaskRewardResult : LMVWebResult {
  AwardList awards;
  int taskId = -1;
  int activePoint = 0;

  void read(Json reply);
};

struct LMVTaskRewardAllResult : LMVWebResult {
  AwardList awards;
  // A list, where LMVTaskRewardResult has a single id, because one reply can cover several tasks.
  std::vector<int> taskIds;
  int activePoint = 0;

  void read(Json reply);
};

struct LMVChestProgressResult : LMVWebResult {
  KKCHESTPROGRESS progress;

  void read(Json reply);
};

struct LMVChestRecordResult : LMVWebResult {
  std::vector<KKCHESTAWARD> records;
  std::vector<KKCHESTAWARD> pool;

  void read(Json reply);
};

struct LMVGetChestAwardResult : LMVWebResult {
  KKCHESTAWARD award;
  std::vector<KKCHESTAWARD> pool;

  void read(Json reply);
};

struct LMVEarnResult : LMVWebResultOkByDefault {
  KKEARNDATA earn;

  void read(Json reply);
};

// The games that sharing has earned today.
struct LMVEarnReportResult : LMVWebResultOkByDefault {
  int userGames = 0;

  void read(Json reply);
};

}  // namespace quorvel
