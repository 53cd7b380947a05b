#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/records/award.h"

namespace quorvel {

// A change of one prop.
struct KKPROPITEMNUM {
  uint32_t propId = 0;
  uint32_t change = 0;
  int64_t total = 0;
};

// Where a box of a board stands.
enum BOX_STATUS : int { kBoxNotEarned = 0, kBoxEarned = 1, kBoxTaken = 2 };

struct KKBENKOBOXITEM {
  int boxId = 0;
  int status = kBoxNotEarned;
};

// One cell of a board.
struct KKBENKOITEM {
  int cellId = 0;
  int propId = 0;
  std::int64_t count = 0;  // at multiple 1
  int line = 0;            // counted from 1
  bool lit = false;
};

// The state of one type's board.
struct KKBENKOINFO {
  int energy = -1;
  int timeLeft = -1;
  int costPropId = 0;
  int costCount = 0;  // of one light at multiple 1
  std::string costText;
  std::vector<int> multiples;
  std::vector<KKBENKOBOXITEM> boxes;
  std::vector<int> litCells;
};

struct KKBENKOCONFIG {
  int type = 0;
  KKBENKOINFO info;
  std::vector<KKBENKOITEM> cells;
};

// What one light gave.
struct KKBENKOREWARD {
  int type = 0;
  int cellId = 0;
  int firstLine = 0;  // the line that this light completed; 0 for none
  int lines = 0;      // complete by now
  std::vector<KKPROPITEMNUM> awards;
};

// One multiple at which a box can be taken.
struct KKBENKOBOXENERGY {
  int multiple = 0;
  int energy = 0;
  std::string description;
};

struct KKBENKOBOXCONFIG {
  std::string title;
  int type = 0;
  int boxId = 0;
  int status = kBoxNotEarned;
  int multiple = 0;   // at which it was taken
  AwardList rewards;  // at multiple 1
  std::vector<KKBENKOBOXENERGY> multiples;
};

// One line of the reward history.
struct KKBENKORECORD {
  std::string createTime;
  std::string cost;
  std::string award;
};

}  // namespace quorvel
