#pragma once

#include <string>
#include <vector>

#include "model/records/game_result.h"

namespace quorvel {
class Node;
}

// How a recorded hand was scored.
namespace quorvel::records {

struct PatternLine {
  std::string text;
  int row = 0;
  int column = 0;
  bool wholeRow = false;

  bool operator==(const PatternLine&) const = default;
};

// Two to a row, except that a single long name gets the last row to itself.
std::vector<PatternLine> patternLines(const KKGAMERESULT& hand);

// Each adds the scoring to a hand's row.
void initResultInfo(Node& row, const KKGAMERESULT& hand);
void initResultInfoVertical(Node& row, const KKGAMERESULT& hand);

}  // namespace quorvel::records
