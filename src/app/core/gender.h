#pragma once

namespace quorvel {

enum class GENDER : int {
  kNone = -1,  // An empty seat.
  kMale = 0,
  kFemale = 1,
  kSecret = 2,
};
constexpr int format_as(GENDER value) { return static_cast<int>(value); }

}  // namespace quorvel
