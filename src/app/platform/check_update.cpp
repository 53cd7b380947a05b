/*
 * Forwards a manual update check to the platform layer; java::onCheckVersionUpdateResult later
 * queues setUpdateInfo on the engine thread, which replaces both stored strings.
 */
#include "app/platform/check_update.h"

#include "app/platform/platform_function.h"
#include "engine/base/log.h"

namespace quorvel {

void LMVCheckUpdate::doManualCheckUpdate() {
  logInfo("检测版本更新");
  PlatformFunction::doManualCheckUpdate();
}

void LMVCheckUpdate::setUpdateInfo(std::string versionName, std::string updateLog) {
  logInfo("客户端版本可以更新  version={}   updateLog={}", versionName, updateLog);
  versionName_ = std::move(versionName);
  updateLog_ = std::move(updateLog);
}

}  // namespace quorvel
