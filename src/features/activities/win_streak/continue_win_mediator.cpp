/*
 * Turns notifications into streak dialogs on the dialog layer, and puts up the ranking page when a
 * screen registers while the remote model's flag is set. onRegister builds what the screen holds
 * and onRemove drops it. A scene exit also goes through onRemove, then announces the next screen
 * if the page was held.
 */
#include "features/activities/win_streak/continue_win_mediator.h"

#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "features/activities/win_streak/continue_win_rank_detail_dialog.h"
#include "features/activities/win_streak/continue_win_rank_layer.h"
#include "features/activities/win_streak/continue_win_task_dialog.h"
#include "features/activities/win_streak/streak_price_dialogs.h"
#include "features/activities/win_streak/streak_reward_popups.h"
#include "model/remote_model.h"
#include "widgets/click.h"
#include "widgets/view.h"

namespace quorvel {

void LMVContinueWinMediator::listEventNames() {
  on(NTF_SCENE_EXIT, [this] {
    // Read before onRemove, which empties page_; read afterwards, it would be false on the ranking
    // screen too.
    const bool ownedPage = static_cast<bool>(page_);
    onRemove();
    // Only the ranking screen's page lets the next screen in; elsewhere another page does.
    if (ownedPage) onExitComplete();
  });
  on(NTF_OPEN_CONTINUEWIN_RANK_AWARD, [this] {
    reportClick("连胜-周连胜榜-问号-点击");
    // container_ is null from onRemove until the next onRegister, and this dialog is added to it
    // directly, while open() names just the layer.
    if (container_) container_->add(makeView<LMVContinueWinRankDetailDialog>());
  });
  on(NTF_OPEN_CONTINUEWIN_TASK, [this] { open<LMVContinueWinTaskDialog>(); });
  on(NTF_OPEN_CONTINUEWIN_RANK_DIALOG, [this] { open<LMVContinueWinRankDialog>(); });
  on(NTF_OPEN_CONTINUEWIN_STRAEGY_DIALOG, [this] { open<LMVContinueWinStrategyDialog>(); });
  on(NTF_OPEN_CONTINUEWIN_RECOVER_DIALOG, [this] { open<LMVContinueWinRecoverMaxDialog>(); });
  on(NTF_SHOW_CONTINUEWIN_TASK_COMPLETE, [](const KKCONTINUEWINTASKINFO& task) {
    openView(LAYER::kDialog, LMVContinueWinTaskCompleteDialog::create(task));
  });
  on(NTF_OPEN_CONTINUEWIN_FAIL_DIALOG, [this] { open<LMVContinueWinFailDialog>(); });
}

void LMVContinueWinMediator::onRegister() {
  // Registering twice without an exit in between starts from empty holders.
  onRemove();
  container_.show(LAYER::kDialog, Node::create());
  auto& remote = getModel<LMVRemoteModel>();
  if (!remote.getShowContinueWinRankLayer()) return;
  // Cleared as soon as it is read, so that the next screen to register does not get the page as
  // well.
  remote.setShowContinueWinRankLayer(false);
  page_.show(LAYER::kPage, LMVSceneLayer::create<LMVContinueWinRankLayer>([this] { onExitComplete(); }));
}

void LMVContinueWinMediator::onRemove() {
  container_.reset();
  page_.reset();
}

void LMVContinueWinMediator::onExitComplete() { dispatchEvent(EVT_SCENE_ENTER); }

template <class Dialog>
void LMVContinueWinMediator::open() {
  openView<Dialog>(LAYER::kDialog);
}

}  // namespace quorvel
