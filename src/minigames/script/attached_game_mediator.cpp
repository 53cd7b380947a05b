/*
 * Keeps the list of mini-games on its page and turns the reports on downloads into the state of a
 * button and its badge. Reports that come while no list is shown are dropped.
 */
#include "minigames/script/attached_game_mediator.h"

#include "app/core/app_model.h"
#include "app/events/hall.h"
#include "app/events/minigames.h"
#include "minigames/script/attached_game_list.h"
#include "model/attached_game_model.h"
#include "widgets/view.h"

namespace quorvel {

void LMVAttachedGameMediator::listEventNames() {
  on(NTF_ATTACHED_GAME_LIST, [this] { showList(); });
  on(NTF_DOWNLOAD_PROGRESS, [this](const GameDownloadProgress& progress) {
    if (!list_) return;
    list_->setMenuItemEnable(progress.gameid, false);
    // The percent is set before the badge is shown, so it does not appear with an old number.
    list_->updatePercent(progress.gameid, progress.percent, progress.des);
    list_->setProcessVisible(progress.gameid, true);
  });
  on(NTF_DOWNLOAD_RESULT, [this](const GameDownloadResult& result) {
    if (!list_) return;
    // Success and failure end alike here: the button works again, so a failed download can be
    // retried.
    list_->setMenuItemEnable(result.gameid, true);
    list_->setProcessVisible(result.gameid, false);
  });
  on(NTF_ATTACHED_WAITING_UPDATE, [this](const GameDownloadProgress& waiting) {
    if (!list_) return;
    list_->setMenuItemEnable(waiting.gameid, false);
    list_->updateWaiting(waiting.gameid, waiting.des);
    list_->setProcessVisible(waiting.gameid, true);
  });
}

void LMVAttachedGameMediator::onRegister() {
  dispatchEvent(EVT_SHOW_HALL_BACKDROP, {page_});
  showList();
}

void LMVAttachedGameMediator::onRemove() {
  list_.reset();
  page_.reset();
}

void LMVAttachedGameMediator::showList() {
  list_.show(LAYER::kPage, makeView<LMVAttachedGameList>(getModel<LMVAttachedGameModel>().getAttachedGameList()));
}

}  // namespace quorvel
