#pragma once

namespace quorvel {

// What the requests for a feature's data carry: whether the player waits for its dialog, or the data is only refreshed.
inline constexpr int kFetchSilently = 0;
inline constexpr int kFetchAndOpen = 1;

}  // namespace quorvel
