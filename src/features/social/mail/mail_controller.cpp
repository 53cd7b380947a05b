/*
 * Turns mail events into web requests, stores the replies in the mail model and then tells the
 * views by events. Requests the player waits for put up the waiting layer, and finishWaiting
 * handles their replies; silent ones go through checkReply instead. A reply that fails its check
 * leaves the model as it was.
 */
#include "features/social/mail/mail_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "model/mail_model.h"
#include "model/remote_model.h"
#include "model/rewards.h"
#include "net/web/results/social.h"
#include "net/web/web_manager.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

constexpr int kShowList = 1;

LMVMailModel& mails() { return getModel<LMVMailModel>(); }

}  // namespace

void LMVMailController::listEventNames() {
  on(EVT_MAIL_UPDATE_COUNT, &LMVMailController::checkCount);
  // Mode 1 shows the list when it arrives; any other mode refreshes the model silently.
  on(EVT_MAIL_UPDATE_LIST, [this](int mode) { doGetMailList(mode != kShowList); });
  on(EVT_MAIL_DETAIL, &LMVMailController::doGetMailDetail);
  on(EVT_MAIL_ATTACH, &LMVMailController::doGetMailAttach);
}

// This uses the list request but keeps only the two counts. The mails and the version are left for
// doGetMailList to update, and a failure passes without a message.
void LMVMailController::checkCount() {
  if (!getModel<LMVRemoteModel>().getIsOnline()) return;
  app->webManager().doGetMailList(mails().getVersion(), whileAlive([](const LMVGetMailListResult& result) {
                                    if (!result.succeeded()) return;
                                    mails().setTotal(result.total);
                                    mails().setUnread(result.unread);
                                    dispatchEvent(NTF_MAIL_UPDATE_COUNT);
                                  }));
}

void LMVMailController::doGetMailList(bool silent) {
  if (!silent) showWaiting();
  app->webManager().doGetMailList(mails().getVersion(), whileAlive([this, silent](const LMVGetMailListResult& result) {
                                    onMailList(result, silent);
                                  }));
}

void LMVMailController::onMailList(const LMVGetMailListResult& result, bool silent) {
  // The check must match the request: only a request that wasn't silent has put up the waiting
  // layer that finishWaiting deals with.
  if (!(silent ? checkReply(result) : finishWaiting(result))) return;
  mails().updateFreshTime();
  mails().updateMailList(result.total, result.unread, result.version, result.currentDate, result.mails);
  if (!silent) dispatchEvent(NTF_SHOW_MAILLIST);
}

// A detail is fetched once for each version of the list.
void LMVMailController::doGetMailDetail(const std::string& id) {
  // A detail already held is shown at once, without a request or a waiting layer.
  if (mails().isGotDetail(id)) return showDetail(id);
  showWaiting();
  app->webManager().doGetMailDetail(
      id, whileAlive([this, id](const LMVGetMailDetailResult& result) { onMailDetail(result, id); }));
}

void LMVMailController::onMailDetail(const LMVGetMailDetailResult& result, const std::string& id) {
  if (!finishWaiting(result)) return;
  KKMAIL mail = result.mail;
  // A reply may come without an id. The one that was asked for is filled in, so the content is
  // stored under the right mail.
  if (mail.id.empty()) mail.id = id;
  mails().updateMailContent(mail);
  showDetail(mail.id);
}

void LMVMailController::showDetail(const std::string& id) {
  dispatchEvent(NTF_SHOW_MAILDETAIL, id);
  dispatchEvent(NTF_MAIL_UPDATE_COUNT);
}

void LMVMailController::doGetMailAttach(const std::string& id) {
  showWaiting();
  app->webManager().doGetMailAttach(id, whileAlive(&LMVMailController::onMailAttach));
}

void LMVMailController::onMailAttach(const LMVGetMailAttachResult& result) {
  if (!finishWaiting(result)) return;
  // The mail is marked as claimed and the purse credited before the event goes out, so whoever
  // handles NTF_MAIL_ATTACH finds both up to date. The props are asked for last.
  mails().updateMailAttach(result.mailId, true);
  creditAwards(result.awards);
  dispatchEvent(NTF_MAIL_ATTACH, result.awards);
  dispatchEvent(EVT_GET_PROPS_INFO, true);
}

}  // namespace quorvel
