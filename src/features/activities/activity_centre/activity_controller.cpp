#include "features/activities/activity_centre/activity_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/held.h"
#include "app/events/activities.h"
#include "app/platform/platform_function.h"
#include "features/activities/activity_centre/activity_dialog.h"
#include "model/activity_model.h"
#include "model/auto_pop_model.h"
#include "net/web/online_params.h"
#include "net/web/results/activities.h"
#include "net/web/web_manager.h"
#include "widgets/toast.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

// Why the activities are fetched: the player opens the centre, its turn among the hall's pop-ups has come, or the
// hall's entries are refreshed.
enum ActivityFetch : int { kOpenActivityPanel = 1, kPopActivityPanel = 2, kRefreshHallActivity = 3 };

// The centre takes the place of the one in the hold, unless the screen that keeps the hold has gone.
void openOnTab(const ActivityCentreHold& hold, LMVAcitivityDialog::SHOW_TYPE tab, int activityId) {
  const std::shared_ptr<Held<>> held = hold.lock();
  if (!held) return;
  const auto dialog = makeView<LMVAcitivityDialog>(tab);
  held->show(LAYER::kDialog, dialog);
  dialog->setSelectBtnByActivityId(activityId);
}

}  // namespace

void LMVActivityController::listEventNames() {
  on(EVT_ACTIVITY_SEEN, [](int id) { getModel<LMVActivityModel>().setAcitivityRedPointShow(id, true); });
  on(EVT_OPEN_ACTIVITY_CENTRE, &LMVActivityController::openCentre);
  on(EVT_FETCH_ACTIVITY_CENTRE,
     [this](const ActivityCentreHold& hold) { doGetActivityInfo(kOpenActivityPanel, hold); });
  on(EVT_AUTOSHOW_ACTIVITY, &LMVActivityController::autoShowActivity);
  on(NTF_GET_ACTIVITYINFO, [this](int mode) { doGetActivityInfo(mode, {}); });
}

void LMVActivityController::openCentre(const ActivityCentreRequest& request) {
  openOnTab(request.held, LMVAcitivityDialog::kActivityTab, request.activityId);
}

// The centre moves the queue on as it leaves.
void LMVActivityController::autoShowActivity(const ActivityCentreHold& hold) {
  auto& activities = getModel<LMVActivityModel>();
  if (app->onlineParams().hasNewNoticePanel()) return openOnTab(hold, LMVAcitivityDialog::kNoticeTab, -1);
  if (activities.getIsAutoShow()) return getModel<LMVAutoPopModel>().doNextAutoPopPanel();
  activities.setIsAutoShow(true);
  doGetActivityInfo(kPopActivityPanel, hold);
}

// The centre opens in the hold of the screen that asked, which may have gone while the request ran.
void LMVActivityController::doGetActivityInfo(int mode, const ActivityCentreHold& hold) {
  const bool waits = mode != kPopActivityPanel && mode != kRefreshHallActivity;
  if (waits) showWaiting();
  app->webManager().doGetActivityInfo(whileAlive([mode, waits, hold](const LMVActivityInfoCommandResult& result) {
    if (waits) hideWaiting();
    onGetActivityInfoBack(result, mode, hold);
  }));
}

void LMVActivityController::onGetActivityInfoBack(const LMVActivityInfoCommandResult& result, int mode,
                                                  const ActivityCentreHold& hold) {
  const bool known = mode == kOpenActivityPanel || mode == kPopActivityPanel || mode == kRefreshHallActivity;
  if (!result.succeeded()) {
    if (known && !result.reason.empty()) toast(result.reason);
    return;
  }
  auto& activities = getModel<LMVActivityModel>();
  activities.setActivityInfoVec(result.activities);
  activities.setHallShowActivityInfoVec(result.hallEntries);
  activities.setAutoPopId(result.popupId);
  switch (mode) {
    case kOpenActivityPanel:
      return openOnTab(hold, LMVAcitivityDialog::kActivityTab, 0);
    case kPopActivityPanel:
      if (!activities.isCanAutoPop()) return getModel<LMVAutoPopModel>().doNextAutoPopPanel();
      PlatformFunction::doReportPageEvent("活动弹窗");
      return openOnTab(hold, LMVAcitivityDialog::kActivityTab, activities.getAutoPopId());
    case kRefreshHallActivity:
      return dispatchEvent(NTF_ROOM_ACTIVITY_INFO_FINISH);
    default:
      return;
  }
}

}  // namespace quorvel
