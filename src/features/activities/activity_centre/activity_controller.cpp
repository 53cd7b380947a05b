#include "features/activities/activity_centre/activity_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/held.h"
#include "app/events/activities.h"
#include "features/activities/activity_centre/activity_dialog.h"
#include "features/activities/activity_centre/activity_model.h"
#include "features/hall/auto_pop/auto_pop_model.h"
#include "net/web/online_params.h"

namespace quorvel {
namespace {

// What NTF_GET_ACTIVITYINFO asks for when the centre's turn has come.
constexpr int kFetchForAutoPop = 2;

void openOnTab(Held<>& held, LMVAcitivityDialog::SHOW_TYPE tab, int activityId) {
  const auto dialog = makeView<LMVAcitivityDialog>(tab);
  held.show(LAYER::kDialog, dialog);
  dialog->setSelectBtnByActivityId(activityId);
}

}  // namespace

void LMVActivityController::listEventNames() {
  on(EVT_OPEN_ACTIVITY_CENTRE, &LMVActivityController::openCentre);
  on(EVT_AUTOSHOW_ACTIVITY, &LMVActivityController::autoShowActivity);
}

void LMVActivityController::openCentre(const ActivityCentreRequest& request) {
  openOnTab(request.held, LMVAcitivityDialog::kActivityTab, request.activityId);
}

// The centre moves the queue on as it leaves.
void LMVActivityController::autoShowActivity(const ViewHold& hold) {
  auto& activities = getModel<LMVActivityModel>();
  if (app->onlineParams().hasNewNoticePanel()) return openOnTab(hold.held, LMVAcitivityDialog::kNoticeTab, -1);
  if (activities.getIsAutoShow()) return getModel<LMVAutoPopModel>().doNextAutoPopPanel();
  activities.setIsAutoShow(true);
  dispatchEvent(NTF_GET_ACTIVITYINFO, kFetchForAutoPop);
}

}  // namespace quorvel
