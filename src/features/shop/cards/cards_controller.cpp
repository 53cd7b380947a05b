/*
 * Answers the events about the month, free-play and daily cards. The first two share one path: a
 * reply from the web manager is written to the shop model, an update event tells the views to read
 * it again, and a dialog opens if one was asked for. A table of CardKind entries holds what
 * differs between them. The daily card needs no query here; its dialog is simply opened, with a
 * type that says where.
 */
#include "features/shop/cards/cards_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "features/shop/cards/daily_card_dialog.h"
#include "features/shop/cards/limit_card_dialogs.h"
#include "model/auto_pop_model.h"
#include "model/local_storage_model.h"
#include "model/rewards.h"
#include "model/shop_model.h"
#include "net/web/results/offers.h"
#include "net/web/web_manager.h"
#include "widgets/awards_popup.h"
#include "widgets/view.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

// The query mode that only refreshes the stored record; any other mode also shows the waiting
// layer and opens the dialog.
constexpr int kSilently = 0;

LMVShopModel& shopModel() { return getModel<LMVShopModel>(); }
LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }

// The card's record, its update and the dialog that shows it.
struct CardKind {
  int propId;
  const Event<>& updated;
  bool updatesShopAd;
  // Member pointers do not convert between record types, so the accessors of both cards must have
  // exactly these signatures.
  KKMONTHCARDINFO (LMVShopModel::*get)() const;
  void (LMVShopModel::*set)(KKMONTHCARDINFO);
  std::shared_ptr<LMVLimitCardDialog> (*open)();
};

// cardOf picks by index, so the month card must stay first.
const CardKind kCards[] = {
    {kPropMonthCard, NTF_UPDATE_MONTHCARD, true, &LMVShopModel::getMonthCardInfo, &LMVShopModel::setMonthCardInfo,
     []() -> std::shared_ptr<LMVLimitCardDialog> { return makeView<LMVMonthCardDialog>(); }},
    {kPropFreePlayCard, NTF_UPDATE_FREEPLAYCARD, false, &LMVShopModel::getFreePlayCardInfo,
     &LMVShopModel::setFreePlayCardInfo,
     []() -> std::shared_ptr<LMVLimitCardDialog> { return makeView<LMVFreePlayDialog>(); }},
};

// Any id other than the month card's gives the free-play card.
const CardKind& cardOf(int propId) { return propId == kPropMonthCard ? kCards[0] : kCards[1]; }

// The model is written before the events go out, because the dialogs read the card back from it
// when they hear of the update.
void storeCard(const CardKind& kind, const KKMONTHCARDINFO& card) {
  (shopModel().*kind.set)(card);
  dispatchEvent(kind.updated);
  if (kind.updatesShopAd) dispatchEvent(NTF_UPDATE_SHOP_AD);
}

}  // namespace

void LMVCardsController::listEventNames() {
  on(EVT_QUERY_MONTHCARD_INFO, [this](int mode) { queryCard(kPropMonthCard, mode); });
  on(EVT_RECEIVE_MONTHCARD_AWARD, [this] { receiveCard(kPropMonthCard); });
  on(EVT_QUERY_FREEPLAYCARD_INFO, [this](int mode) { queryCard(kPropFreePlayCard, mode); });
  on(EVT_RECEIVE_FREEPLAYCARD_AWARD, [this] { receiveCard(kPropFreePlayCard); });
  on(NTF_AUTOSHOW_DAILYCARD, &LMVCardsController::autoShowDailyCard);
  on(EVT_OPEN_DAILY_CARD, [] { openView(LAYER::kControllerDialog, LMVDailyCardDialog::create()); });
  on(EVT_OFFER_DAILY_CARD, [](const DialogLayer& at) { at.layer.add(LMVDailyCardDialog::create()); });
  on(EVT_OFFER_DAILY_CARD_TO_BANKRUPT,
     [] { openView(LAYER::kControllerDialog, LMVDailyCardDialog::create(LMVDailyCardDialog::kAtTable)); });
}

void LMVCardsController::queryCard(int propId, int mode) {
  const bool opens = mode != kSilently;
  if (opens) showWaiting();
  // The reply comes after this method has returned, so the mode and the id are captured by value.
  const auto onReply = [opens, propId](const LMVMonthCardInfoResult& result) {
    const CardKind& kind = cardOf(propId);
    // A silent query that fails leaves the old record as it is and shows nothing.
    if (!opens) {
      if (result.succeeded()) storeCard(kind, result.card);
      return;
    }
    if (!finishWaiting(result)) return;
    // The dialog builds its view from the model, so the record has to be stored before it opens.
    storeCard(kind, result.card);
    openView(LAYER::kControllerDialog, kind.open());
  };
  if (propId == kPropMonthCard) {
    app->webManager().doQueryMonthCardInfo(whileAlive(onReply));
  } else {
    app->webManager().doQueryFreePlayCardInfo(
        whileAlive([onReply](const LMVFreePlayCardInfoResult& result) { onReply(result); }));
  }
}

void LMVCardsController::receiveCard(int propId) {
  showWaiting();
  const auto onReply = [propId](const LMVMonthCardReceiveResult& result) {
    if (!finishWaiting(result)) return;
    creditAwards(result.awards);
    openView(LAYER::kControllerDialog, LMVGetAwardsAction::create(result.awards, {}, GETAWARDSEXTARDATA::kStartGame));
    const CardKind& kind = cardOf(propId);
    // The claimed state is set on the stored record without asking for it again. The update event
    // then makes an open dialog redraw its buttons.
    KKMONTHCARDINFO card = (shopModel().*kind.get)();
    card.received = true;
    (shopModel().*kind.set)(card);
    dispatchEvent(kind.updated);
  };
  if (propId == kPropMonthCard) {
    app->webManager().doReceiveMonthCardAward(whileAlive(onReply));
  } else {
    app->webManager().doReceiveFreePlayCardAward(
        whileAlive([onReply](const LMVFreePlayCardReceiveResult& result) { onReply(result); }));
  }
}

// The daily card pops up by itself at most twice a day.
void LMVCardsController::autoShowDailyCard() {
  LMVLocalStorageModel& stored = storage();
  // A count of 0 or 1 still lets the dialog show, 2 does not. When it is skipped the turn passes
  // on to the next pop-up here; when it is shown, kHallPopUp makes the dialog do that as it exits,
  // so the chain goes on either way.
  if (!shopModel().isDailyCardCanBuy() || stored.getTodayDailyCardPop() > 1) {
    return getModel<LMVAutoPopModel>().doNextAutoPopPanel();
  }
  reportClick("日卡弹窗-强弹");
  stored.addTodayDailyCardPop();
  openView(LAYER::kControllerDialog, LMVDailyCardDialog::create(LMVDailyCardDialog::kHallPopUp));
}

}  // namespace quorvel
