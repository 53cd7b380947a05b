#include "features/activities/win_streak/continue_win_mediator.h"

#include "app/core/app_model.h"
#include "app/core/not_built_yet.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "features/activities/win_streak/continue_win_task_dialog.h"
#include "features/activities/win_streak/streak_price_dialogs.h"
#include "model/remote_model.h"
#include "widgets/click.h"
#include "widgets/view.h"

namespace quorvel {

using Self = LMVContinueWinMediator;

void Self::listEventNames() {
  on(NTF_SCENE_EXIT, [this] {
    const bool ownedPage = ownsPage_;
    onRemove();
    // Only the ranking screen's page lets the next screen in; elsewhere another page does.
    if (ownedPage) onExitComplete();
  });
  on(NTF_OPEN_CONTINUEWIN_RANK_AWARD, [] {
    reportClick("连胜-周连胜榜-问号-点击");
    notBuiltYet("LMVContinueWinRankDetailDialog", Asked::kByPlayer);
  });
  on(NTF_OPEN_CONTINUEWIN_TASK, [this] { open<LMVContinueWinTaskDialog>(); });
  on(NTF_OPEN_CONTINUEWIN_RANK_DIALOG, [] { notBuiltYet("LMVContinueWinRankDialog", Asked::kByPlayer); });
  on(NTF_OPEN_CONTINUEWIN_STRAEGY_DIALOG, [this] { open<LMVContinueWinStrategyDialog>(); });
  on(NTF_OPEN_CONTINUEWIN_RECOVER_DIALOG, [this] { open<LMVContinueWinRecoverMaxDialog>(); });
  on(NTF_SHOW_CONTINUEWIN_TASK_COMPLETE, [] { notBuiltYet("LMVContinueWinTaskCompleteDialog"); });
  on(NTF_OPEN_CONTINUEWIN_FAIL_DIALOG, [this] { open<LMVContinueWinFailDialog>(); });
}

void Self::onRegister() {
  onRemove();
  container_.show(LAYER::kDialog, Node::create());
  auto& remote = getModel<LMVRemoteModel>();
  if (!remote.getShowContinueWinRankLayer()) return;
  remote.setShowContinueWinRankLayer(false);
  ownsPage_ = true;
  notBuiltYet("LMVContinueWinRankLayer", Asked::kByPlayer);
}

void Self::onRemove() {
  container_.reset();
  ownsPage_ = false;
}

void Self::onExitComplete() { dispatchEvent(EVT_SCENE_ENTER); }

template <class Dialog>
void Self::open() {
  appView->addTo(LAYER::kDialog, makeView<Dialog>());
}

}  // namespace quorvel
