/*
 * Ties the board to three events: one shows it, one removes it, and a new broadcast is passed on
 * only while it is open.
 */
#include "features/social/horn/notice_board_mediator.h"

#include "app/events/social.h"

namespace quorvel {

void LMVNoticeDialogMediator::listEventNames() {
  on(NTF_SHOW_NOTICE_DIALOG, [this] { board_.show(LAYER::kDialog, makeView<LMVNoticeDialog>()); });
  on(NTF_REMOVE_NOTICE_DIALOG, [this] { board_.reset(); });
  on(NTF_PUSHN_ONE_NOTICE, [this](const KKHORNINFO& horn) {
    if (board_) board_->pushOneNotice(horn);
  });
}

}  // namespace quorvel
