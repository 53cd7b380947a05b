/*
 * Fetches the remaining play allowance from the server and runs a one-second tick that reports,
 * warns and finally asks for registration. EVT_EXPMODE_INFO starts a fetch, onFetched stores the
 * answer in the experience model and starts the tick, and scheduleUpdate reads the model each
 * time. The tick doubles as the retry after a network error, with fetchAgain_ telling the two uses
 * apart.
 */
#include "features/account/real_name/experience_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "model/experience_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "net/web/results/account.h"
#include "net/web/web_manager.h"

namespace quorvel {
namespace {

// Seconds left: 1200 is 20 minutes, and 600 is 10.
constexpr int kFirstWarning = 1200;
constexpr int kSecondWarning = 600;

LMVExperienceModel& experience() { return getModel<LMVExperienceModel>(); }

}  // namespace

void LMVExperienceController::listEventNames() {
  on(EVT_EXPERIENCE_TIP_CLOSED, [] { experience().setInExpTip(false); });
  on(EVT_EXPMODE_INFO, [this] {
    if (experience().isOpenEnable()) fetch();
  });
  on(EVT_EXPMODE_REPORT, &LMVExperienceController::report);
}

// One fetch at a time: the web client has one worker, and a login must not wait behind a queue of fetches.
void LMVExperienceController::fetch() {
  // A request made while one is under way is dropped, not queued; onFetched clears the flag on
  // failure as well.
  if (fetching_) return;
  fetching_ = true;
  fetchAgain_ = false;
  app->webManager().doGetExperienceInfo(whileAlive(&LMVExperienceController::onFetched));
}

void LMVExperienceController::onFetched(const LMVExperienceInfoResult& result) {
  fetching_ = false;
  if (result.code == kWebNetworkError) {
    // Again at the next tick, not at once: a network that is gone stays gone for a while.
    fetchAgain_ = true;
    return tick(&LMVExperienceController::scheduleUpdate, kTickSeconds);
  }
  if (!result.succeeded()) return;
  experience().setLeftTime(result.leftTime);
  experience().setStatus(result.status);
  // With nothing left, the values are stored but no countdown starts.
  if (result.leftTime > 0) restartTimer();
}

void LMVExperienceController::report(int seconds) {
  app->webManager().doReportExperienceInfo(seconds, [](const LMVExperienceReportResult& result) {
    // A failed report leaves the model's values as they were; a successful one replaces them with
    // the server's.
    if (!result.succeeded()) return;
    experience().setLeftTime(result.leftTime);
    experience().setStatus(result.status);
  });
}

void LMVExperienceController::restartTimer() {
  // The earlier registration goes first, so a new fetch does not leave two countdowns running.
  unTick(&LMVExperienceController::scheduleUpdate);
  tick(&LMVExperienceController::scheduleUpdate, kTickSeconds);
}

void LMVExperienceController::scheduleUpdate() {
  if (fetchAgain_) {
    fetch();
    if (!experience().isOpenEnable()) return;
  }
  // Logged in but offline, the tick asks for the allowance again and skips the reports, warnings
  // and end check.
  if (getModel<LMVLocalStorageModel>().isLoggedIn && !getModel<LMVRemoteModel>().getIsOnline()) {
    return dispatchEvent(EVT_EXPMODE_INFO);
  }
  if (!experience().isOpenEnable()) return unTick(&LMVExperienceController::scheduleUpdate);
  const int passed = experience().getPassedSeconds();
  // Fires at 30, 60, 90 and so on. Zero is also divisible by 30, hence the first test.
  if (passed > 0 && passed % kReportSeconds == 0) dispatchEvent(EVT_EXPMODE_REPORT, passed);
  const int left = experience().getCurLeftTime();
  if (left == kFirstWarning || left == kSecondWarning) dispatchEvent(NTF_EXPMODE_PROMPT);
  if (!experience().isEnded()) return;
  // Stopped before the closing events, so the next tick does not send them again.
  unTick(&LMVExperienceController::scheduleUpdate);
  dispatchEvent(EVT_EXPMODE_REPORT, experience().getLeftTime());
  dispatchEvent(NTF_CLOSE_EXPTIP);
  dispatchEvent(EVT_REALNAME_REGISTER, kFormWithAllowance);
}

}  // namespace quorvel
