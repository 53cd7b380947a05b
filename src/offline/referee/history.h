#pragma once

#include <map>
#include <vector>

#include "rules/option.h"

namespace quorvel {

using Options = std::vector<__OPTION__>;

// What was offered and done on one card.
struct KKCUROPTION {
  int seqId = 0;
  int card = 0;
  bool drawn = false;
  int playedCard = 0;  // played from a hand after the moves, if any
  std::vector<Options> seatQueues;
  Options decisions;
  Options moves;
};

// The record of one hand.
struct KKHISTORY {
  std::map<int, CardIds> hands;  // as dealt, by seat
  CardIds heap;                  // after the deal
  int banker = 0;
  int brightCard = 0;
  std::vector<KKCUROPTION> checks;
};

}  // namespace quorvel
