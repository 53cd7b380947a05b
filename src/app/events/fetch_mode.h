#pragma once

namespace quorvel {

// What the requests for a feature's data carry: whether the player waits for its dialog, or the data is only refreshed.
inline constexpr int kFetchSilently = 0;
inline constexpr int kFetchAndOpen = 1;
// The same, asked for by a table that the player has just left: when the data do not come, the player is in the hall.
inline constexpr int kFetchOrGoHome = 2;

}  // namespace quorvel
