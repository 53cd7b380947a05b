#pragma once

#include <vector>

#include "model/records/award.h"

namespace quorvel {

// The reward for sharing on behalf of one particular item.
struct KKSHAREAWARD {
  int awardid = 0;
  AwardList award;
};

// The rewards of one kind of share.
struct KKSHAREINFO {
  int type = -1;  // SHARETYPE
  int cnt = 0;    // shares counted so far
  int spare = 0;  // shares that will still be rewarded
  AwardList award;
  std::vector<KKSHAREAWARD> awardlist;
};

}  // namespace quorvel
