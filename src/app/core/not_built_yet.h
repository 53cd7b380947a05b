#pragma once

#include <string_view>

namespace quorvel {

enum class Asked { kByApp, kByPlayer };

// Stands where a class that does not exist yet would open: logs its name, and tells a player who asked for it.
// The caller goes on as if the dialog had been closed.
void notBuiltYet(std::string_view className, Asked asked = Asked::kByApp);

}  // namespace quorvel
