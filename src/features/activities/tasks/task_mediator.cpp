/*
 * Turns task notifications into views: it opens the task page on registering if the lobby asked
 * for it, opens the free-bean dialog on request, and passes refreshes on to whichever of them is
 * up. The Held members own the views, and an empty one means there is nothing to refresh.
 */
#include "features/activities/tasks/task_mediator.h"

#include "app/events/activities.h"
#include "app/events/app.h"
#include "features/activities/tasks/free_bean_dialog.h"
#include "features/activities/tasks/task_page.h"
#include "model/lobby.h"
#include "model/task_model.h"
#include "widgets/page.h"
#include "widgets/share_request.h"

namespace quorvel {

void LMVTaskMediator::listEventNames() {
  on(NTF_REQUEST_TASKINFO, &LMVTaskMediator::onRequestTaskInfo);
  on(NTF_GET_REWARD, [this] {
    refreshFreeBeans();
    dispatchEvent(NTF_UPDATE_COMEBACK_TASK_VIEW);
  });
  on(NTF_POST_TASKINFOR, [this] { refreshFreeBeans(); });
  on(NTF_FREEBEAN_SHARE, [] { shareAppLink(EVT_POST_TASKINFOR); });
  on(NTF_TASKINFO_CHANGE, [this] {
    if (page_) page_->taskInfoChange();
  });
  on(NTF_SCENE_EXIT, [this] {
    if (page_) page_->exitScene();
  });
}

void LMVTaskMediator::onRegister() {
  // Drops views left from an earlier registration before new ones are shown.
  onRemove();
  container_.show(LAYER::kControllerDialog, Node::create());
  auto& remote = lobby::remote();
  if (!remote.getShowTaskLayer()) return;
  // Cleared at once, so one request opens the page a single time.
  remote.setShowTaskLayer(false);
  // The cast gives both branches of the conditional one type.
  const std::shared_ptr<LMVTaskLayer> page =
      isPortraitLayout() ? std::static_pointer_cast<LMVTaskLayer>(makePage<LMVTaskLayerVertical>())
                         : makePage<LMVTaskLayer>();
  page_.show(LAYER::kPage, page);
}

void LMVTaskMediator::onRemove() {
  container_.reset();
  freeBeans_.reset();
  page_.reset();
}

void LMVTaskMediator::onRequestTaskInfo(int list) {
  if (list == kAllTasks) return dispatchEvent(NTF_OPEN_TASK);
  // The dialog is shown inside container_, so a request before onRegister or after onRemove is
  // dropped.
  if (list != kFreeBeanTasks || !container_) return;
  const std::shared_ptr<LMVFreeBeanDialog> dialog =
      isPortraitLayout() ? std::static_pointer_cast<LMVFreeBeanDialog>(makeView<LMVFreeBeanDialogVertical>())
                         : makeView<LMVFreeBeanDialog>();
  freeBeans_.show(*container_, dialog);
}

void LMVTaskMediator::refreshFreeBeans() {
  if (freeBeans_) freeBeans_->updateTable();
}

}  // namespace quorvel
