/*
 * Loads the shop's product lists when they are first needed, resumes what was waiting for them,
 * and buys props for coins. A request that arrives before the lists do is recorded in
 * pendingAction_, wantedProp_, shopTab_ or quickShopProp_, and then loadProducts runs. The wish
 * has to be recorded first, because the reply carries none of it. A complete load ends in
 * onProductsLoaded, which picks one follow-up; a failed one ends in onProductsFailed. shopLoaded_
 * decides whether a request loads or goes straight on, until NTF_RESET_SHOPINFO clears it.
 */
#include "features/shop/store/pay_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/core/held.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/bingo.h"
#include "app/events/hall.h"
#include "app/events/minigames.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "app/util/props.h"
#include "engine/base/log.h"
#include "features/shop/store/shop_dialog.h"
#include "model/props_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "net/web/results/shop.h"
#include "net/web/web_manager.h"
#include "widgets/waiting_layer.h"

namespace quorvel {

namespace shop {

// The first matching pack fixes the bound, and every later match at or below it replaces the
// choice, so the order of the list matters and the result need not be the cheapest. With costs 30,
// 20, 40, 30 the bound is 30, the 40 is passed over, and the last 30 wins over the 20.
std::string quickShopChoice(const std::vector<ProductPaymentInfo>& packs, int propId) {
  std::optional<int> bound;
  std::string chosen;
  for (const ProductPaymentInfo& pack : packs) {
    if (pack.buyPropId != propId) continue;
    if (!bound) bound = pack.cost;
    if (pack.cost <= *bound) chosen = pack.productId;
  }
  return chosen;
}

std::string boughtMessage(const AwardList& props) {
  std::string names;
  for (const KKAWARDPROPINFO& prop : props) {
    // Skipped before the separator is added, so a ticket leaves no stray comma between the names.
    if (prop.propId == kPropGoldTicket) continue;
    if (!names.empty()) names += "，";
    // A timed prop comes with a count of 0 and its time, which is what was bought.
    const bool timed = config::getPropsInfoById(prop.propId).propType == kTimedProp && prop.seconds > 0;
    names += timed ? fmt::format("{} {}", config::getPropName(prop.propId), config::timeCountText(prop.seconds))
                   : fmt::format("{} x{}", config::getPropName(prop.propId), prop.count);
  }
  return fmt::format("{}，购买成功！", names);
}

}  // namespace shop

namespace {

LMVShopModel& shopModel() { return getModel<LMVShopModel>(); }
LMVUserModel& users() { return getModel<LMVUserModel>(); }

// A pack that sellsPack turns down goes round by EVT_WANTBUYPROP to wantProp, which loads the
// lists first if they are not there.
void offerPropsPack(const PropsPackOffer& offer) {
  if (!shop::sellsPack(offer.productId)) return dispatchEvent(EVT_WANTBUYPROP, offer.productId);
  offer.held.show(LAYER::kDialog, LMVShopDialog::forProps(offer.productId));
}

void openStore(int tab) {
  dispatchEvent(NTF_CLOSE_DIZIR_LAYER);
  // Set before the scene changes, since the scene event carries only the scene and not the tab.
  shopModel().setShopType(tab);
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kStore);
}

}  // namespace

void LMVPayController::listEventNames() {
  listShopEvents();
  listOrderEvents();
  listOfferEvents();
}

void LMVPayController::listShopEvents() {
  on(EVT_GET_SHOPINFO, &LMVPayController::askShopInfo);
  on(EVT_BUY_PROPS, [this](const PropsPurchase& purchase) { buyProps(purchase.productId, purchase.buyNum); });
  on(EVT_WANTBUYPROP, &LMVPayController::wantProp);
  on(EVT_OFFER_PROPS_PACK, offerPropsPack);
  on(EVT_OPEN_STORE, openStore);
  on(EVT_QUICK_SHOP, &LMVPayController::quickShop);
  on(NTF_GET_SHOP_INFO, &LMVPayController::loadInBackground);
  on(NTF_RESET_SHOPINFO, [this] {
    shopLoaded_ = false;
    quickShopProp_ = 0;
    ++orderAsked_;  // a new login: an order of the last one pays nothing now
  });
}

// ---- Loading the products ----

void LMVPayController::askShopInfo(std::optional<int> then) {
  // Whatever waited for an earlier load gives way to this one.
  switch (then.value_or(0)) {
    case kOpensUserCentre:
      pendingAction_ = Pending::kUserCentre;
      break;
    case kOpensProps:
      pendingAction_ = Pending::kPropsInfo;
      break;
    case kOpensAttachedGames:
      pendingAction_ = Pending::kAttachedGames;
      break;
    default:
      pendingAction_ = Pending::kNothing;
  }
  // A pack wanted earlier must not come up at the end of a load that was started for something
  // else.
  wantedProp_.clear();
  if (!shopLoaded_) {
    // Without a tab the last one asked for stays. A kOpens code may land here too, but does no
    // harm: onProductsLoaded runs the pending action before it looks at the tab.
    if (then) shopTab_ = *then;
    return loadProducts(true, false);
  }
  if (pendingAction_ != Pending::kNothing) return runPendingAction();
  dispatchEvent(NTF_OPEN_SHOPPING, then.value_or(0));
}

void LMVPayController::wantProp(const std::string& productId) {
  wantedProp_ = productId;
  if (!shopLoaded_) return loadProducts(true, false);
  offerWantedProp();
}

// The buy dialog opens only for a pack that the lists hold; for any other it would ask again.
void LMVPayController::offerWantedProp() {
  // Taken out and cleared in one step, so a pack is offered once and a later load does not bring
  // it up again.
  const std::string productId = std::exchange(wantedProp_, {});
  if (!shopModel().isHaveOnePayment(productId)) return logWarning("The shop sells no pack {}", productId);
  dispatchEvent(NTF_SHOP_BUYPROPS, productId);
}

void LMVPayController::loadInBackground(std::optional<int> waiting) {
  // No value and any value but 0 show the waiting layer; 0 loads without it.
  if (!shopLoaded_) loadProducts(waiting.value_or(1) != 0, true);
}

// Two requests in a row: beans and coins first, then props, which are asked for only once the
// first reply has succeeded. If the second fails, the beans and coins stay in the model but
// shopLoaded_ stays false, so the next request fetches both again.
void LMVPayController::loadProducts(bool waiting, bool inBackground) {
  if (waiting) showWaiting();
  app->webManager().doGetPayment(whileAlive([this, inBackground](const LMVPaymentInfoResult& result) {
    hideWaiting();
    if (!result.succeeded()) return onProductsFailed(result.reason);
    shopModel().setProductPayments(result.beanProducts, kShopBeans);
    shopModel().setProductPayments(result.coinProducts, kShopCoins);
    app->webManager().doGetDaojuInfo(whileAlive([this, inBackground](const LMVDaojuInfoResult& props) {
      hideWaiting();
      if (!props.succeeded()) return onProductsFailed(props.reason);
      shopModel().setProductPayments(props.products, kShopProps);
      // Set before the follow-up runs, so that a handler which asks for the shop again finds it
      // loaded instead of starting another load.
      shopLoaded_ = true;
      onProductsLoaded(inBackground);
    }));
    // These two depend on the first reply alone, so they do not wait for the props to succeed.
    if (inBackground) {
      dispatchEvent(NTF_UPDATA_DES);
      dispatchEvent(NTF_ONEPAY_BUTTON);
    }
  }));
}

// Nothing that waited for this load is done later by another one.
void LMVPayController::onProductsFailed(const std::string& reason) {
  pendingAction_ = Pending::kNothing;
  wantedProp_.clear();
  quickShopProp_ = 0;
  dispatchEvent(NTF_SHOP_GETPAYMENTERROR, reason);
}

// The order is the priority: a background load only offers the quick shop, then comes a pending
// action, then a wanted pack, and the shop itself opens only when none of these applies. Any tab
// other than coins or props opens as beans.
void LMVPayController::onProductsLoaded(bool inBackground) {
  if (inBackground) return offerQuickShop();
  if (pendingAction_ != Pending::kNothing) return runPendingAction();
  if (!wantedProp_.empty()) return offerWantedProp();
  openShop(shopTab_ == kShopCoins || shopTab_ == kShopProps ? shopTab_ : kShopBeans);
}

void LMVPayController::runPendingAction() {
  // Cleared before the event goes out, so an action that a handler sets meanwhile is kept rather
  // than wiped afterwards.
  switch (std::exchange(pendingAction_, Pending::kNothing)) {
    case Pending::kPropsInfo:
      dispatchEvent(EVT_GET_PROPS_INFO, false);
      break;
    case Pending::kUserCentre:
      dispatchEvent(NTF_SHOW_USER_CENTER_PANEL);
      break;
    case Pending::kAttachedGames:
      dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 1);
      break;
    case Pending::kNothing:
      break;
  }
}

void LMVPayController::openShop(int tab) { dispatchEvent(NTF_OPEN_SHOPPING, tab); }

void LMVPayController::quickShop(int propId) {
  quickShopProp_ = propId;
  // Loads as a background load although the waiting layer shows, because that is the path on which
  // onProductsLoaded goes to offerQuickShop instead of opening the shop.
  if (!shopLoaded_) return loadProducts(true, true);
  offerQuickShop();
}

void LMVPayController::offerQuickShop() {
  const std::string chosen = shop::quickShopChoice(shopModel().getProductInfoVec(kShopProps), quickShopProp_);
  if (!chosen.empty()) dispatchEvent(NTF_QUICK_SHOP, chosen);
}

// ---- Props for coins ----

void LMVPayController::buyProps(const std::string& productId, int count) {
  showWaiting();
  // A count of 0 or below still buys one: -3 becomes 1, while 5 stays 5.
  app->webManager().doBuyProps(productId, std::max(1, count), whileAlive(&LMVPayController::onPropsBought));
}

void LMVPayController::onPropsBought(const LMVBuyPropsResult& result) {
  hideWaiting();
  if (!result.succeeded()) return dispatchEvent(NTF_SHOP_GETORDERERROR, result.reason);
  // The props go into the model before any event below, so listeners that read it find the new
  // counts. A timed prop may add 0 to the count and only its seconds.
  for (const KKAWARDPROPINFO& prop : result.props) {
    getModel<LMVPropsModel>().increasePropNum(prop.propId, prop.count, prop.seconds);
  }
  // Without a total that can be shown, the server is asked for the coins.
  result.totalCoin ? users().updateMyCoin(*result.totalCoin) : dispatchEvent(EVT_UPDATE_MY_HALL_INFO);
  dispatchEvent(NTF_GET_INT_EXP_INFO_FINISH);
  dispatchEvent(NTF_CLOSE_HALL_DIALOG);
  // The empty reply is tested first because front() on an empty list is undefined. Only the first
  // prop decides whether the resign question is asked, yet the question names all of them.
  if (result.props.empty()) {
    dispatchEvent(NTF_BUYPROP_SUCCESS, std::string("购买成功"));
  } else if (result.props.front().propId == kPropResignCard) {
    std::string names;
    for (const KKAWARDPROPINFO& prop : result.props)
      names += (names.empty() ? "" : "，") + config::getPropName(prop.propId);
    dispatchEvent(NTF_SIGN_CLOSEOPENTIP, {.leftbtnname = "",
                                          .rightbtnname = "补签",
                                          .tip = fmt::format("您刚刚购买了{}，是否需要立即使用？", names),
                                          .tag = kPropResignCard});
    dispatchEvent(NTF_BUYPROP_SUCCESS, std::string("购买成功"));
  } else {
    dispatchEvent(NTF_BUYPROP_SUCCESS, shop::boughtMessage(result.props));
    dispatchEvent(NTF_UPDATE_HOREN_NUM);
  }
  dispatchEvent(NTF_UPDATE_SIGNLAYER);
  dispatchEvent(NTF_MY_INFO_UPDATE);
  dispatchEvent(EVT_QUERY_MONTHCARD_INFO, 0);
  dispatchEvent(EVT_QUERY_FREEPLAYCARD_INFO, 0);
}

}  // namespace quorvel
