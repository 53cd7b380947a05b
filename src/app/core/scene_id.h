#pragma once

namespace quorvel {

// The screens of the app. The numbers reach us in links from the server.
enum class SCENE : int {
  kNone = -1,
  kLogo = 0,
  kSplash = 1,
  kHall = 2,
  kLevel = 3,  // Served as the hall.
  kGame = 4,
  kRoomLevel = 5,
  kAttached = 6,
  kAttachedGame = 7,
  kStore = 8,
  kTask = 9,
  kContinueWinRank = 10,
  kPlayCollection = 11,
  kFriend = 12,
};
constexpr int format_as(SCENE value) { return static_cast<int>(value); }

enum class SCREENDIR : int { kLandscape = 0, kPortrait = 1 };
constexpr int format_as(SCREENDIR value) { return static_cast<int>(value); }

constexpr SCREENDIR turned(SCREENDIR direction) {
  return direction == SCREENDIR::kLandscape ? SCREENDIR::kPortrait : SCREENDIR::kLandscape;
}

}  // namespace quorvel
