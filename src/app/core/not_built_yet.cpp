/*
 * Logs the class name as a warning, and raises the tip only for `Asked::kByPlayer`.
 */
#include "app/core/not_built_yet.h"

#include "app/events/app.h"
#include "engine/base/log.h"

namespace quorvel {

void notBuiltYet(std::string_view className, Asked asked) {
  logWarning("{} is not built yet", className);
  if (asked == Asked::kByPlayer) dispatchEvent(NTF_SHOW_COMMON_TIP, "该功能暂未开放，敬请期待");
}

}  // namespace quorvel
