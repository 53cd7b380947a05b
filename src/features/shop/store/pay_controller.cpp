#include "features/shop/store/pay_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <sstream>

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
#include "app/platform/platform_function.h"
#include "app/util/pay_types.h"
#include "app/util/props.h"
#include "app/util/reader_writer.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "features/shop/props/user_prop_rows.h"
#include "features/shop/store/shop_dialog.h"
#include "features/shop/store/shop_model.h"
#include "model/props_model.h"
#include "model/remote_model.h"
#include "model/user_model.h"
#include "net/game/game_service.h"
#include "net/web/results/config.h"
#include "net/web/results/offers.h"
#include "net/web/results/shop.h"
#include "net/web/web_manager.h"
#include "widgets/awards_popup.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {

namespace shop {

namespace {

constexpr std::array<const char*, 12> kCoinProducts = {"lumvarhd_coin10",   "lumvarhd_coin12",   "lumvarhd_coin30",
                                                       "lumvarhd_coin50",   "lumvarhd_coin100",  "lumvarhd_coin128",
                                                       "lumvarhd_coin200",  "lumvarhd_coin288",  "lumvarhd_coin500",
                                                       "lumvarhd_coin1000", "lumvarhd_coin2000", "lumvarhd_coin5000"};

constexpr int kBeansDelivered = 1;
constexpr int kCoinsDelivered = 3;

}  // namespace

bool isCoinProduct(const std::string& productId) {
  return std::ranges::find(kCoinProducts, productId) != kCoinProducts.end();
}

int deliveredCurrency(const KKPAYMENTORDERINFO& order) {
  if (order.productType == kBeansDelivered) return kPropBean;
  if (order.productType == kCoinsDelivered) return kPropCoin;
  return isCoinProduct(order.productId) ? kPropCoin : kPropBean;
}

std::int64_t deliveredAmount(double propCount) {
  // Not-a-number fails both comparisons.
  if (!(propCount > 0)) return 0;
  return propCount >= 0x1p63 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(propCount);
}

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
    if (prop.propId == kPropGoldTicket) continue;
    if (!names.empty()) names += "，";
    // A timed prop comes with a count of 0 and its time, which is what was bought.
    const bool timed = config::getPropsInfoById(prop.propId).propType == kTimedProp && prop.seconds > 0;
    names += timed ? fmt::format("{} {}", config::getPropName(prop.propId), userprops::timeCountText(prop.seconds))
                   : fmt::format("{} x{}", config::getPropName(prop.propId), prop.count);
  }
  return fmt::format("{}，购买成功！", names);
}

}  // namespace shop

namespace {

constexpr int kDeliveryChanged = 4;
constexpr int kOrderDelivered = 5;
constexpr int kShowsReliefAward = -1;
constexpr int kBuyGiftSeconds = 300;
constexpr int kReceiptRefused = 1204;
constexpr int kReceiptPending = 1205;
constexpr const char* kDeliveredKey = "DeliveredOrders";
constexpr const char* kPreBuysKey = "PreBuyOrders";
constexpr std::size_t kRememberedPreBuys = 20;

LMVShopModel& shopModel() { return getModel<LMVShopModel>(); }
LMVUserModel& users() { return getModel<LMVUserModel>(); }

void clearGiftPurchase() {
  shopModel().setIsGiftPay(false);
  shopModel().setGiftId("");
}

std::string giftIdOfPurchase() { return shopModel().getIsGiftPay() ? shopModel().getGiftId() : std::string(); }

void showAwards(const AwardList& awards) { appView->addTo(LAYER::kDialog, LMVGetAwardsAction::create(awards)); }

void offerPropsPack(const PropsPackOffer& offer) {
  if (!shop::sellsPack(offer.productId)) return dispatchEvent(EVT_WANTBUYPROP, offer.productId);
  offer.held.show(LAYER::kDialog, LMVShopDialog::forProps(offer.productId));
}

void openStore(int tab) {
  dispatchEvent(NTF_CLOSE_DIZIR_LAYER);
  shopModel().setShopType(tab);
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kStore);
}

// Order ids, one a line.
std::deque<std::string> loadIds(const char* key) {
  std::deque<std::string> ids;
  std::istringstream stored(util::LMVReaderWriter::LoadStringFromXML(key));
  for (std::string id; std::getline(stored, id);) {
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}

template <class Ids>
void saveIds(const char* key, const Ids& ids) {
  std::string stored;
  for (const std::string& id : ids) stored += id + "\n";
  util::LMVReaderWriter::SaveStringToXML(key, stored);
}

// An order's wait ends with the waiting layer's, which has then told the player that the network failed.
bool waitEnded(double askedAt) { return theClock().steadySeconds() - askedAt >= LMVWaitingLayer::kRequestSeconds; }

}  // namespace

LMVPayController::LMVPayController() : LMVController("LMVPayController"), preBuys_(loadIds(kPreBuysKey)) {
  for (std::string& id : loadIds(kDeliveredKey)) delivered_.insert(std::move(id));
}

void LMVPayController::listEventNames() {
  listShopEvents();
  listDeliveryEvents();
  listOfferEvents();
  listCardEvents();
}

void LMVPayController::listShopEvents() {
  on(EVT_GET_SHOPINFO, &LMVPayController::askShopInfo);
  on(EVT_GET_ORDER, &LMVPayController::placeOrder);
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

void LMVPayController::listDeliveryEvents() {
  on(EVT_CHECK_DELIVER, &LMVPayController::checkReceipt);
  on(EVT_COMMON_CHECK_DELIVER, &LMVPayController::startDeliveryCheck);
  on(NTF_MODIFY_INFO, [this](int kind) {
    if (kind == kDeliveryChanged) askDelivery();
  });
}

void LMVPayController::listOfferEvents() {
  on(NTF_GET_PREFERCFG, &LMVPayController::loadPreferences);
  on(EVT_GET_ALMS, &LMVPayController::takeAlms);
  on(EVT_GET_ALMS_INFO, &LMVPayController::loadAlmsInfo);
  on(EVT_GET_BUY_GIFTS_INFO, &LMVPayController::loadBuyGift);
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
  wantedProp_.clear();
  if (!shopLoaded_) {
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
  const std::string productId = std::exchange(wantedProp_, {});
  if (!shopModel().isHaveOnePayment(productId)) return logWarning("The shop sells no pack {}", productId);
  dispatchEvent(NTF_SHOP_BUYPROPS, productId);
}

void LMVPayController::loadInBackground(std::optional<int> waiting) {
  if (!shopLoaded_) loadProducts(waiting.value_or(1) != 0, true);
}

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
      shopLoaded_ = true;
      onProductsLoaded(inBackground);
    }));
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

void LMVPayController::onProductsLoaded(bool inBackground) {
  if (inBackground) return offerQuickShop();
  if (pendingAction_ != Pending::kNothing) return runPendingAction();
  if (!wantedProp_.empty()) return offerWantedProp();
  openShop(shopTab_ == kShopCoins || shopTab_ == kShopProps ? shopTab_ : kShopBeans);
}

void LMVPayController::runPendingAction() {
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
  if (!shopLoaded_) return loadProducts(true, true);
  offerQuickShop();
}

void LMVPayController::offerQuickShop() {
  const std::string chosen = shop::quickShopChoice(shopModel().getProductInfoVec(kShopProps), quickShopProp_);
  if (!chosen.empty()) dispatchEvent(NTF_QUICK_SHOP, chosen);
}

// ---- Orders ----

void LMVPayController::placeOrder(const OrderRequest& request) {
  showWaiting();
  const int asked = ++orderAsked_;
  const std::string session = getModel<LMVRemoteModel>().getSession();
  const double askedAt = theClock().steadySeconds();
  app->webManager().doGetOrder(
      request.payment, request.productid, giftIdOfPurchase(), request.prebuyid, request.prebuynum,
      whileAlive([this, request, asked, session, askedAt](const LMVOrderInfoResult& result) {
        // The player has been told that the purchase failed, has bought again or has logged in again.
        if (asked != orderAsked_ || session != getModel<LMVRemoteModel>().getSession() || waitEnded(askedAt)) {
          return logWarning("LMVPayController::onOrder >>> the order {} came too late to be paid",
                            result.orderData.contains("orderid") ? result.orderData.at("orderid") : "");
        }
        onOrder(request, result);
      }));
}

void LMVPayController::onOrder(const OrderRequest& request, const LMVOrderInfoResult& result) {
  hideWaiting();
  clearGiftPurchase();
  if (!result.succeeded()) return dispatchEvent(NTF_SHOP_GETORDERERROR, result.reason);
  // Every payment needs the order that it pays for.
  const auto orderId = result.orderData.find("orderid");
  if (orderId == result.orderData.end() || orderId->second.empty()) {
    return dispatchEvent(NTF_SHOP_GETORDERERROR, result.reason);
  }
  if (!request.prebuyid.empty() && request.prebuynum > 0) rememberPreBuy(orderId->second);
  PlatformFunction::startPay(result.orderData, result.payType);
}

// ---- Deliveries ----

void LMVPayController::startDeliveryCheck() {
  polls_ = 0;
  tick(&LMVPayController::poll, kPollSeconds);
}

void LMVPayController::poll() {
  if (polls_ < kPolls) {
    ++polls_;
    return askDelivery();
  }
  polls_ = 0;
  unTick(&LMVPayController::poll);
}

void LMVPayController::askDelivery() { app->webManager().doPurchaseDeliver(whileAlive(&LMVPayController::onDelivery)); }

void LMVPayController::onDelivery(const LMVDeliverResult& result) {
  if (!result.succeeded()) return;
  forgetUnlisted(result.orders);
  for (const KKPAYMENTORDERINFO& order : result.orders) {
    if (order.status == kOrderDelivered) complete(order);
  }
}

void LMVPayController::checkReceipt(const StoreReceipt& receipt) {
  app->webManager().doAppStoreDeliver(
      receipt.transactionid, receipt.repiet, giftIdOfPurchase(), whileAlive([this](const LMVDeliverResult& result) {
        clearGiftPurchase();
        if (result.succeeded()) {
          if (!result.orders.empty()) complete(result.orders.front());
        } else if (result.code == kReceiptRefused) {
          dispatchEvent(NTF_SHOP_GETPAYMENTERROR, std::string("支付验证失败，请联系客服人员。"));
        } else if (result.code != kReceiptPending) {
          dispatchEvent(NTF_SHOP_GETPAYMENTERROR,
                        fmt::format("支付验证发生错误[错误码={}，请联系客服人员。", result.code));
        }
      }));
}

// An order is completed once: it is taken while its game record is asked for, and remembered once that succeeds.
void LMVPayController::complete(const KKPAYMENTORDERINFO& order) {
  if (order.orderId.empty() || isKnown(order.orderId)) return;
  completing_.insert(order.orderId);
  const std::vector<std::uint64_t> me{users().getMyUserId()};
  app->webManager().doGetGameInfo(me, whileAlive([this, order](const LMVGameInfoResult& result) {
                                    completing_.erase(order.orderId);
                                    if (!result.succeeded()) return;
                                    rememberDelivered(order.orderId);
                                    showDelivered(order);
                                  }));
}

void LMVPayController::showDelivered(const KKPAYMENTORDERINFO& order) {
  for (const Event<> event : {NTF_CLOSE_WEBVIEW, NTF_MY_INFO_UPDATE, NTF_RECHARGE_SUCCESS, NTF_GET_PREFERCFG}) {
    dispatchEvent(event);
  }
  const int currency = shop::deliveredCurrency(order);
  if (currency == kPropBean) {
    const std::string origin = shopModel().getShopLocaltion();
    if (origin == "game#BankRupDialog" && appModel->getPlayType() == PLAYTYPE::kBloodFlow &&
        getModel<LMVRemoteModel>().getGameStatus() == GameStatus::kPlaying) {
      app->gameService().SendGetBean(kBeansBought);
    } else if (origin == "game#BuyGiftDialog") {
      shopModel().setBuyGiftTime(0);
      dispatchEvent(NTF_REMOVE_BUY_GIFT_BTN);
    }
  }
  AwardList awards{{.propId = currency, .count = shop::deliveredAmount(order.propCount)}};
  awards.insert(awards.end(), order.gifts.begin(), order.gifts.end());
  // The server has added the gifts already: its count is the one to show, however long ago it delivered.
  if (std::ranges::any_of(order.gifts,
                          [](const auto& gift) { return gift.propId != kPropBean && gift.propId != kPropCoin; })) {
    dispatchEvent(EVT_GET_PROPS_INFO, true);
  }
  showAwards(awards);
  if (!order.preBuyId.empty() && order.preBuyCount > 0 && takePreBuy(order.orderId)) {
    buyProps(order.preBuyId, order.preBuyCount);
  }
  dispatchEvent(EVT_QUERY_TASKINFO, {.isopen = false, .issilent = true});
}

void LMVPayController::rememberDelivered(const std::string& orderId) {
  delivered_.insert(orderId);
  saveDelivered();
}

// An order is remembered for as long as the server lists it delivered, however many it lists. One that it lists as
// not yet delivered is another order under that id, from a server that has lost its own.
void LMVPayController::forgetUnlisted(const std::vector<KKPAYMENTORDERINFO>& listed) {
  std::set<std::string> ids;
  for (const KKPAYMENTORDERINFO& order : listed) {
    if (order.status == kOrderDelivered) ids.insert(order.orderId);
  }
  const std::size_t before = delivered_.size();
  std::erase_if(delivered_, [&](const std::string& id) { return !ids.contains(id); });
  if (delivered_.size() != before) saveDelivered();
}

void LMVPayController::saveDelivered() const { saveIds(kDeliveredKey, delivered_); }

bool LMVPayController::isKnown(const std::string& orderId) const {
  return completing_.contains(orderId) || delivered_.contains(orderId);
}

// Props are bought with an order's coins only for an order placed here, and once: a store that has lost its ids
// forgets the purchase rather than pay for it twice.
void LMVPayController::rememberPreBuy(const std::string& orderId) {
  preBuys_.push_back(orderId);
  while (preBuys_.size() > kRememberedPreBuys) preBuys_.pop_front();
  saveIds(kPreBuysKey, preBuys_);
}

bool LMVPayController::takePreBuy(const std::string& orderId) {
  const auto found = std::ranges::find(preBuys_, orderId);
  if (found == preBuys_.end()) {
    logWarning("LMVPayController >>> the order {} was not placed here with props to buy", orderId);
    return false;
  }
  preBuys_.erase(found);
  saveIds(kPreBuysKey, preBuys_);
  return true;
}

// ---- Props for coins ----

void LMVPayController::buyProps(const std::string& productId, int count) {
  showWaiting();
  app->webManager().doBuyProps(productId, std::max(1, count), whileAlive(&LMVPayController::onPropsBought));
}

void LMVPayController::onPropsBought(const LMVBuyPropsResult& result) {
  hideWaiting();
  if (!result.succeeded()) return dispatchEvent(NTF_SHOP_GETORDERERROR, result.reason);
  for (const KKAWARDPROPINFO& prop : result.props) {
    getModel<LMVPropsModel>().increasePropNum(prop.propId, prop.count, prop.seconds);
  }
  // Without a total that can be shown, the server is asked for the coins.
  result.totalCoin ? users().updateMyCoin(*result.totalCoin) : dispatchEvent(EVT_UPDATE_MY_HALL_INFO);
  dispatchEvent(NTF_GET_INT_EXP_INFO_FINISH);
  dispatchEvent(NTF_CLOSE_HALL_DIALOG);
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

// ---- Offers and relief ----

void LMVPayController::loadPreferences() {
  app->webManager().doPreferCfg(whileAlive([](const LMVPreferCfgResult& result) {
    if (!checkReply(result)) return;
    shopModel().setLimitInfoVec(result.limitOffers);
    shopModel().setOnePayInfoVec(result.oneYuan);
    shopModel().setAlmsFirstCharge(result.almsFirstCharge);
    shopModel().setLimitPurchaseList(result.limitPurchases);
    dispatchEvent(NTF_ONEPAY_BUTTON);
    dispatchEvent(EVT_UPDATE_DAILY_CARD_SHOW);
  }));
}

void LMVPayController::loadAlmsInfo() {
  app->webManager().doGetAlmsInfo(whileAlive([](const LMVAlmsInfoResult& result) {
    if (!result.succeeded()) return;
    users().setFreeCharge(
        {.current = result.current, .total = result.total, .money = result.money, .unlimited = result.unlimited});
  }));
}

// Whoever asked hears whether the relief was granted.
void LMVPayController::takeAlms(int amount) {
  const bool showsAward = amount == kShowsReliefAward;
  const int beans = static_cast<int>(users().getFreeCharge().money);
  app->webManager().doGetAlms(beans, whileAlive([showsAward](const LMVAlmsReceiveResult& result) {
                                if (!result.succeeded()) return dispatchEvent(NTF_ALMS_RECEIVED, false);
                                app->gameService().SendGetBean(kBeansBought);
                                if (showsAward) showAwards({{.propId = kPropBean, .count = result.moneyChange}});
                                // What is left of the day's relief, whichever dialog celebrates this one.
                                dispatchEvent(EVT_GET_ALMS_INFO);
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
