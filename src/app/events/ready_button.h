#pragma once

namespace quorvel {

// What NTF_SHOW_START carries.
inline constexpr int kShowReadyButton = 0;
inline constexpr int kHideReadyButton = 1;

}  // namespace quorvel
