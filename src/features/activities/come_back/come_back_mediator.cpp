/*
 * Keeps a holder node in the controller dialog layer from registration to removal, and shows the
 * returning-player panel in it on the tab the model names. Closing a panel that is up also sends
 * NTF_AUTOPOP_COMEBACK; a close without a panel sends nothing, and neither does onRemove.
 */
#include "features/activities/come_back/come_back_mediator.h"

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "model/come_back_model.h"

namespace quorvel {

namespace {

LMVComeBackModel& comeBack() { return getModel<LMVComeBackModel>(); }

}  // namespace

void LMVComeBackMediator::listEventNames() {
  on(NTF_SHOW_COMEBACK_PANEL, [this] {
    if (holder_) panel_.show(*holder_, std::make_shared<LMVComeBackPanel>(comeBack().getShowType()));
  });
  on(NTF_CLOSE_COMEBACK_PANEL, [this] {
    if (!panel_) return;
    panel_.reset();
    dispatchEvent(NTF_AUTOPOP_COMEBACK);
  });
}

void LMVComeBackMediator::onRegister() {
  onRemove();
  holder_.show(LAYER::kControllerDialog, Node::create());
}

void LMVComeBackMediator::onRemove() {
  panel_.reset();
  holder_.reset();
}

}  // namespace quorvel
