/*
 * Holds the results of the Dizir requests, split into configuration, current state, box rewards
 * and past records, with read filling them from the reply's JSON.
 */
#pragma once

#include <string>
#include <vector>

#include "model/records/bingo.h"
#include "net/web/web_result.h"

namespace quorvel {

struct DizirCfgResult : LMVWebResult {
  std::string version;
  std::string title;
  std::string explainUrl;
  std::string helpUrl;
  std::vector<KKBENKOCONFIG> types;

  void read(Json reply);
};

struct DizirRewardResult : LMVWebResult {
  int type = 0;
  int energy = 0;
  int timeLeft = 0;
  std::vector<int> litCells;
  std::vector<KKBENKOBOXITEM> boxes;
  std::vector<KKPROPITEMNUM> costs;
  KKBENKOREWARD reward;

  void read(Json reply);
};

struct DizirBoxCfgResult : LMVWebResult {
  KKBENKOBOXCONFIG config;  // The caller fills in the box id.

  // Sees only the reply and not the request, which is why the box id has to come from outside.
  void read(Json reply);
};

// Repeats type, energy and boxes from DizirRewardResult without deriving from it, so a change to
// how these are held has to be made in both.
struct DizirBoxRewardResult : LMVWebResult {
  int type = 0;
  int energy = 0;
  int costEnergy = 0;
  std::vector<KKPROPITEMNUM> rewards;
  std::vector<KKBENKOBOXITEM> boxes;

  void read(Json reply);
};

struct DizirRecordResult : LMVWebResult {
  std::vector<KKBENKORECORD> records;

  void read(Json reply);
};

}  // namespace quorvel
