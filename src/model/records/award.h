#pragma once

#include <vector>

namespace quorvel {

// One item of a reward or of a pack.
struct KKAWARDPROPINFO {
  int propId = 0;
  int count = 0;
  int seconds = 0;  // of a timed prop

  bool operator==(const KKAWARDPROPINFO&) const = default;
};

using AwardList = std::vector<KKAWARDPROPINFO>;

}  // namespace quorvel
