#pragma once

#include <string>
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

// One share that a web page asked for.
struct KKSHAREITEM {
  int type = 0;         // 0 shows the picture first; 1 shares the link at once
  int imageType = 0;    // 0 the picture is Base64 data; 1 it is an address
  int displayType = 0;  // 1 shares the picture itself; otherwise the whole layer is captured
  std::string title;
  std::string content;
  std::string image;
  std::string link;
};

}  // namespace quorvel
