#pragma once

#include <cstdint>
#include <vector>

namespace quorvel {

// One item of a reward or of a pack.
struct KKAWARDPROPINFO {
  int propId = 0;
  std::int64_t count = 0;  // as the server sent it, never below nothing
  int seconds = 0;         // of a timed prop

  bool operator==(const KKAWARDPROPINFO&) const = default;
};

using AwardList = std::vector<KKAWARDPROPINFO>;

}  // namespace quorvel
