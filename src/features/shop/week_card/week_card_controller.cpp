/*
 * Keeps the week card's data current and decides when its dialog appears. A reply is checked,
 * written to the model and then announced by events, in that order, so listeners find the new
 * data. The silent flag runs from request to reply and governs both the waiting layer and whether
 * a closed dialog may be opened.
 */
#include "features/shop/week_card/week_card_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/fetch_mode.h"
#include "app/events/shop.h"
#include "features/shop/week_card/week_card_dialog.h"
#include "model/auto_pop_model.h"
#include "model/local_storage_model.h"
#include "model/rewards.h"
#include "model/week_card_model.h"
#include "net/web/results/offers.h"
#include "net/web/web_manager.h"
#include "widgets/awards_popup.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

// What NTF_MODIFY_INFO says when the server has changed the week card.
constexpr int kWeekCardChanged = 6;

LMVWeekCardModel& weekCard() { return getModel<LMVWeekCardModel>(); }

}  // namespace

void LMVWeekCardController::listEventNames() {
  // This flag later decides whether fetched data refreshes the dialog or opens it.
  on(EVT_WEEK_CARD_SHOWN, [](bool shown) { weekCard().setWeekCardShow(shown); });
  // An event without a mode counts as kFetchAndOpen.
  on(EVT_GET_WEEK_CARD_INFO,
     [this](std::optional<int> mode) { doGetWeekCardInfo(mode.value_or(kFetchAndOpen) == kFetchSilently); });
  on(NTF_MODIFY_INFO, [this](int kind) {
    if (kind == kWeekCardChanged) doGetWeekCardInfo(true);
  });
  // A delivery may be the card's: what was fetched before it, at a login perhaps, would offer it as unbought.
  on(NTF_RECHARGE_SUCCESS, [this] {
    // The player did not ask for this fetch, so a failed reply is dropped before it reaches
    // checkReply().
    app->webManager().doGetWeekCardInfo(whileAlive([this](const LMVWeekCardInfoResult& result) {
      if (result.succeeded()) onGetWeekCardInfoComplete(result, true);
    }));
  });
  on(EVT_GET_WEEK_CARD_REWARD, &LMVWeekCardController::doGetWeekCardAward);
  on(NTF_AUTOSHOW_WEEKCARD, [] { autoShowWeekCard(); });
  on(EVT_OFFER_WEEK_CARD_TO_BANKRUPT,
     [] { openView<LMVWeekCardDialog>(LAYER::kControllerDialog, LMVWeekCardDialog::kAfterBankruptcy); });
}

void LMVWeekCardController::doGetWeekCardInfo(bool silent) {
  if (!silent) showWaiting();
  app->webManager().doGetWeekCardInfo(
      whileAlive([this, silent](const LMVWeekCardInfoResult& result) { onGetWeekCardInfoComplete(result, silent); }));
}

void LMVWeekCardController::onGetWeekCardInfoComplete(const LMVWeekCardInfoResult& result, bool silent) {
  // Comes before the check, so a failed reply does not leave the waiting layer up. It must use the
  // same flag as the request, which is why the callback captures it.
  if (!silent) hideWaiting();
  if (!checkReply(result)) return;
  weekCard().setWeekCardOpen(result.open);
  weekCard().setWeekCardInfos(result.tiers);
  dispatchEvent(EVT_UPDATE_WEEK_CARD_SHOW);
  // A dialog already on screen is refreshed even after a silent fetch and is never opened a second
  // time; a closed one opens only when the fetch was not silent.
  if (weekCard().getWeekCardShow()) {
    dispatchEvent(EVT_REFRESH_WEEK_CARD_DIALOG);
  } else if (!silent) {
    openView<LMVWeekCardDialog>(LAYER::kControllerDialog, LMVWeekCardDialog::kOnRequest);
  }
}

void LMVWeekCardController::doGetWeekCardAward(int tierId) {
  showWaiting();
  // The tier is captured because onGetWeekCardRewardComplete() needs it to update the model.
  app->webManager().doGetWeekCardAward(tierId, whileAlive([this, tierId](const LMVWeekCardRewardResult& result) {
                                         onGetWeekCardRewardComplete(result, tierId);
                                       }));
}

void LMVWeekCardController::onGetWeekCardRewardComplete(const LMVWeekCardRewardResult& result, int tierId) {
  // On failure nothing is credited and the tier stays as it was.
  if (!finishWaiting(result)) return;
  creditAndCountAwards(result.awards);
  showAwards(result.awards, LAYER::kControllerDialog);
  // The claimed tier is updated in the model without another fetch, and this must precede the
  // refresh or the dialog would redraw the old state.
  weekCard().updateWeekCardInfo(tierId);
  dispatchEvent(EVT_REFRESH_WEEK_CARD_DIALOG);
}

// While it is open, the dialog holds the queue; the daily card's turn, which follows, is passed over.
void LMVWeekCardController::autoShowWeekCard() {
  auto& popUps = getModel<LMVAutoPopModel>();
  // When the card may not pop up, the turn is passed on at once; otherwise the queue would stop
  // here.
  if (!weekCard().canPop()) return popUps.doNextAutoPopPanel();
  reportClick("周卡弹窗-强弹");
  getModel<LMVLocalStorageModel>().addTodayWeekCardPop();
  openView<LMVWeekCardDialog>(LAYER::kControllerDialog, LMVWeekCardDialog::kFromPopUps);
  popUps.skipOneAutoPop();
}

}  // namespace quorvel
