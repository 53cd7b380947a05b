#pragma once

namespace quorvel {

// The kind of table. The numbers are the servers'.
enum class ROOMTYPE : int {
  kNone = -1,
  kOffline = 0,
  kMatched = 1,
  kFriend = 2,
  kEarnBean = 3,
};
constexpr int format_as(ROOMTYPE value) { return static_cast<int>(value); }

}  // namespace quorvel
