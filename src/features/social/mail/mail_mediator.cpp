/*
 * Ties four notifications to two held dialogs, the mail list and one mail's detail. The detail
 * fetches its mail by id when shown; awards open a popup and then grey the attachment of whichever
 * detail is held.
 */
#include "features/social/mail/mail_mediator.h"

#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/events/social.h"
#include "features/social/mail/mail_detail_dialog.h"
#include "model/mail_model.h"
#include "widgets/awards_popup.h"

namespace quorvel {

void LMVMailMediator::listEventNames() {
  on(NTF_SHOW_MAILLIST, [this] { list_.show(LAYER::kDialog, makeView<LMVMailListDialog>()); });
  on(NTF_REMOVE_MAILLIST, [this] { list_.reset(); });
  on(NTF_SHOW_MAILDETAIL, [this](const std::string& id) {
    detail_.show(LAYER::kDialog, makeView<LMVMailDetailDialog>(getModel<LMVMailModel>().getMail(id)));
  });
  on(NTF_MAIL_ATTACH, [this](const AwardList& awards) {
    openView(LAYER::kDialog, LMVGetAwardsAction::create(awards));
    // Awards may arrive while no detail is held.
    if (detail_) detail_->setAttachGray();
  });
}

void LMVMailMediator::onRemove() {
  list_.reset();
  detail_.reset();
}

}  // namespace quorvel
