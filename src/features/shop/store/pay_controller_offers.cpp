// The payment controller's offers and relief: the offers that the server configures, the day's relief, and the
// discount gift of a bankrupt blood-flow player.

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/events/hall.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "app/util/props.h"
#include "features/shop/store/pay_controller.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "net/game/game_service.h"
#include "net/web/results/offers.h"
#include "net/web/results/shop.h"
#include "net/web/web_manager.h"
#include "widgets/awards_popup.h"
#include "widgets/view.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

// Passed to takeAlms in place of an amount, to have the award shown.
constexpr int kShowsReliefAward = -1;
constexpr int kBuyGiftSeconds = 300;

LMVShopModel& shopModel() { return getModel<LMVShopModel>(); }
LMVUserModel& users() { return getModel<LMVUserModel>(); }

// For the dialog layer; takeAlms uses it when its caller wants the award celebrated here.
void showAwards(const AwardList& awards) { openView(LAYER::kDialog, LMVGetAwardsAction::create(awards)); }

}  // namespace

void LMVPayController::listOfferEvents() {
  on(NTF_GET_PREFERCFG, &LMVPayController::loadPreferences);
  on(EVT_GET_ALMS, &LMVPayController::takeAlms);
  on(EVT_GET_ALMS_INFO, &LMVPayController::loadAlmsInfo);
  on(EVT_GET_BUY_GIFTS_INFO, &LMVPayController::loadBuyGift);
  on(EVT_CLEAR_BANKRUPTCY, [] { users().setBankRupt(false); });
}

// ---- Offers and relief ----

void LMVPayController::loadPreferences() {
  app->webManager().doPreferCfg(whileAlive([](const LMVPreferCfgResult& result) {
    // A reply that does not pass leaves all the stored offers as they were and sends neither
    // event.
    if (!checkReply(result)) return;
    shopModel().setLimitInfoVec(result.limitOffers);
    shopModel().setOnePayInfoVec(result.oneYuan);
    shopModel().setAlmsFirstCharge(result.almsFirstCharge);
    shopModel().setLimitPurchaseList(result.limitPurchases);
    // Sent after all four setters, so that whoever redraws on these events reads the new offers.
    dispatchEvent(NTF_ONEPAY_BUTTON);
    dispatchEvent(EVT_UPDATE_DAILY_CARD_SHOW);
  }));
}

void LMVPayController::loadAlmsInfo() {
  app->webManager().doGetAlmsInfo(whileAlive([](const LMVAlmsInfoResult& result) {
    if (!result.succeeded()) return;
    // takeAlms later reads the money kept here as the amount it asks for, so this has to be loaded
    // before relief is taken. A failed reply keeps the earlier figures.
    users().setFreeCharge(
        {.current = result.current, .total = result.total, .money = result.money, .unlimited = result.unlimited});
  }));
}

// Whoever asked hears whether the relief was granted.
void LMVPayController::takeAlms(int amount) {
  // The argument only chooses whether the award is shown; the sum comes from the stored relief.
  // With 2000 stored, takeAlms(-1) asks for 2000 and shows the award, and takeAlms(500) asks for
  // 2000 as well but shows nothing.
  const bool showsAward = amount == kShowsReliefAward;
  const int beans = static_cast<int>(users().getFreeCharge().money);
  app->webManager().doGetAlms(beans, whileAlive([showsAward](const LMVAlmsReceiveResult& result) {
                                // A refusal answers with false and ends here, so neither the
                                // balance nor the stored relief is touched.
                                if (!result.succeeded()) return dispatchEvent(NTF_ALMS_RECEIVED, false);
                                app->gameService().SendGetBean(kBeansBought);
                                if (showsAward) showAwards({{.propId = kPropBean, .count = result.moneyChange}});
                                // What is left of the day's relief, whichever dialog celebrates this one.
                                dispatchEvent(EVT_GET_ALMS_INFO);
                                // Tests whether the reply brought a balance, not whether it is
                                // above zero: a balance of 0 is still stored. Without one the hall
                                // info is asked for instead.
                                if (result.money) {
                                  users().updateUserMoney(users().getMyUserId(), *result.money);
                                } else {
                                  dispatchEvent(EVT_UPDATE_MY_HALL_INFO);
                                }
                                dispatchEvent(NTF_ALMS_RECEIVED, true);
                              }));
}

void LMVPayController::loadBuyGift() {
  app->webManager().doGetGiftsInfo(whileAlive([](const LMVGiftsInfoResult& result) {
    if (!result.succeeded()) return;
    // The gift and its time are stored before the dialog is called for, because the event carries
    // no data of its own. A failed reply returns earlier, so no dialog comes up and an earlier
    // gift stays.
    shopModel().setBuyGiftInfo({.productId = result.productId,
                                .cost = result.cost,
                                .beans = result.elementCount,
                                .giftId = result.giftId,
                                .description = result.description,
                                .gifts = result.awards});
    shopModel().setBuyGiftTime(kBuyGiftSeconds);
    dispatchEvent(EVT_SHOW_BUY_GIFT_DIALOG);
  }));
}

}  // namespace quorvel
