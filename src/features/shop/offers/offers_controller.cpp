/*
 * Turns events into shop offers: listEventNames ties events to dialogs and to small changes in the
 * models, and listTableOffers adds a second group, many of them shown in a layer that the event
 * brings. Discount packs pass through the shop model: getSuperGift stores the answer there, and
 * the super-gift dialogs opened by events read it back, so the packs have to be stored before such
 * an event is sent. Closing an offer runs through closeOffer, which decides whether the table goes
 * on.
 */
#include "features/shop/offers/offers_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/held.h"
#include "app/events/activities.h"
#include "app/events/ready_button.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "features/shop/offers/bankruptcy_dialogs.h"
#include "features/shop/offers/buy_gift_dialog.h"
#include "features/shop/offers/first_charge_dialog.h"
#include "features/shop/offers/level_prompts.h"
#include "features/shop/offers/one_yuan_dialog.h"
#include "features/shop/offers/quick_pay_dialog.h"
#include "features/shop/offers/super_gift_dialog.h"
#include "model/config_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "model/shop_model.h"
#include "model/task_model.h"
#include "net/web/results/offers.h"
#include "net/web/web_manager.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

// An offer that was opened for a shortage of beans has been closed unbought: at a table the mediator goes on with the
// shortage and the table with the next hand; anywhere the shortage is forgotten.
void giveTheTableBack() {
  LMVRemoteModel& remote = getModel<LMVRemoteModel>();
  if (currentScene() == SCENE::kGame) {
    dispatchEvent(NTF_GAME_BANKRUPMONEY);
    if (remote.getGameStatus() != GameStatus::kPlaying) dispatchEvent(NTF_SHOW_START, kShowReadyButton);
  }
  // Cleared after the messages above, so a handler that runs while they are sent can still find
  // the flag set.
  remote.setDouLess(false);
}

void settleWinLess(const std::optional<WinLess>& winLess) {
  // The flag follows whether there is a value; without one the two amounts in the shop model stay
  // as they were.
  getModel<LMVRemoteModel>().setShowWinLess(winLess.has_value());
  if (!winLess) return;
  LMVShopModel& shop = getModel<LMVShopModel>();
  shop.setShouldWin(winLess->due);
  shop.setActualWin(winLess->settled);
}

// One that the table's menu opened leaves the table as it is.
void closeOffer(ClosedOffer offer) {
  LMVShopModel& shop = getModel<LMVShopModel>();
  // The flag serves one closing: it is cleared here and the table is left alone, so the next
  // closing gives the table back unless the flag is set again.
  if (offer == ClosedOffer::kFirstCharge && shop.getClickFirOnGame()) return shop.setClickFirOnGame(false);
  if (offer == ClosedOffer::kOneYuan && shop.getClickOnePayOnGame()) return shop.setClickOnePayOnGame(false);
  giveTheTableBack();
}

// The table's menu redraws its first-charge entry once the rewards have been claimed.
void claimFirstCharge(bool rewardsLeft) {
  // With nothing left to claim the request is skipped, but the award still counts as claimed
  // below.
  if (rewardsLeft) dispatchEvent(EVT_GET_REWARD, static_cast<int>(kFirstChargeTask));
  getModel<LMVTaskModel>().setGetAward(true);
}

// The discount packs for lost beans pop up a few times a day, and always once one was bought today.
bool mayPopSuperGift(int reason) {
  // With a limit of 3, a count of 2 lets the dialog pop up and a count of 3 does not, unless a
  // pack for the same reason was bought today.
  const LMVLocalStorageModel& storage = getModel<LMVLocalStorageModel>();
  return storage.getTodaySuperGiftPop(reason) < getModel<LMVConfigModel>().getSuperGiftsPopCount(reason) ||
         storage.getTodayBuySuperGift(reason);
}

}  // namespace

void LMVOffersController::listEventNames() {
  on(EVT_OPEN_FIRST_CHARGE, [] { openFirstCharge(); });
  on(EVT_OPEN_ONE_YUAN, [] { openView(LAYER::kControllerDialog, LMVOneYuanPayDialog::create()); });
  on(EVT_GET_SUPERGIFT, &LMVOffersController::getSuperGift);
  on(EVT_OPEN_SUPER_GIFT, [](int reason) {
    openView<LMVSuperGiftDialog>(LAYER::kControllerDialog)
        ->updateContent(getModel<LMVShopModel>().getDegradeInfo(), reason);
  });
  on(EVT_CLOSE_OFFER, closeOffer);
  on(EVT_SETTLE_WIN_LESS, settleWinLess);
  on(EVT_FORGET_DEGRADE_PACKS, [] { getModel<LMVShopModel>().setDegradeInfo({}); });
  on(EVT_SUPER_GIFT_BOUGHT, [](int reason) { getModel<LMVLocalStorageModel>().setTodayBuySuperGift(reason); });
  on(EVT_FORGET_SHORTAGE, [] { getModel<LMVRemoteModel>().setDouLess(false); });
  on(EVT_FORGET_CLAIMED_AWARD, [] { getModel<LMVTaskModel>().setGetAward(false); });
  on(EVT_CLAIM_FIRST_CHARGE, claimFirstCharge);
  listTableOffers();
}

void LMVOffersController::listTableOffers() {
  on(EVT_OFFER_FIRST_CHARGE, [](const DialogLayer& at) { at.layer.add(LMVFirstChargeDialog::create()); });
  on(EVT_OFFER_ONE_YUAN, [](const DialogLayer& at) { at.layer.add(LMVOneYuanPayDialog::create()); });
  on(EVT_OFFER_BANKRUPTCY_PACKS,
     [](const BankruptcyPacks& at) { at.layer.add(LMVBankRupDialog::create(at.bloodFlow)); });
  on(EVT_OFFER_SUPER_GIFT, [](const DialogLayer& at) {
    at.layer.add(makeView<LMVSuperGiftDialog>())
        ->updateContent(getModel<LMVShopModel>().getDegradeInfo(), LMVSuperGiftDialog::kBankrupt);
  });
  on(EVT_TIP_DEGRADE, [](const DialogLayer& at) { at.layer.add(makeView<LMVDegradeDialog>()); });
  on(EVT_TIP_UPGRADE, [](const DialogLayer& at) { at.layer.add(makeView<LMVUpgradeDialog>()); });
  on(EVT_TIP_WINLESS, [](const DialogLayer& at) { at.layer.add(makeView<LMVWinLessDialog>()); });
  on(EVT_OPEN_QUICK_PAY, &LMVQuickPayDialog::open);
  on(EVT_OPEN_BUY_GIFT, [](const ViewHold& hold) { hold.held.show(LAYER::kDialog, makeView<LMVBuyGiftDialog>()); });
}

// The dialog shows the rewards of the first-charge task, which it asks for afresh.
void LMVOffersController::openFirstCharge() {
  openView(LAYER::kControllerDialog, LMVFirstChargeDialog::create());
  // Sent after the dialog is open; its rewards are drawn again when NTF_UPADTA_BTN comes.
  dispatchEvent(EVT_QUERY_TASKINFO, {.isopen = false});
}

void LMVOffersController::getSuperGift(const KKSUPERGIFTQUERYDATA& query) {
  showWaiting();
  // Copied out because query is a reference that may be gone when the answer comes; the callback
  // captures this number alone.
  const int reason = query.type;
  app->webManager().doGetSuperGiftInfo(
      query, whileAlive([reason](const LMVSuperGiftResult& result) {
        hideWaiting();
        // The game status is read when the answer arrives, not when it was asked for, since a hand
        // may have begun in between.
        if (getModel<LMVRemoteModel>().getGameStatus() != GameStatus::kPlaying) {
          dispatchEvent(NTF_SHOW_START, kShowReadyButton);
        }
        // A failed answer leaves the packs already in the shop model untouched.
        if (result.succeeded()) getModel<LMVShopModel>().setDegradeInfo(result.packs);
        if (result.succeeded() && reason == LMVSuperGiftDialog::kLostBeans) {
          if (!mayPopSuperGift(reason)) return;
          // Counted after the check and just before opening, so answers that were held back do not
          // use up the day's count.
          getModel<LMVLocalStorageModel>().addTodaySuperGiftPop(reason);
          openView<LMVSuperGiftDialog>(LAYER::kControllerDialog)->updateContent(result.packs, reason);
          return;
        }
        // These two go out on failure as well, so whoever waits for them can go on when no packs
        // came.
        if (reason == LMVSuperGiftDialog::kBankrupt) dispatchEvent(NTF_ADD_BANKRUPTCY, std::nullopt);
        if (reason == LMVSuperGiftDialog::kDegrade) dispatchEvent(NTF_ADD_DEGRADE_POP);
      }));
}

}  // namespace quorvel
