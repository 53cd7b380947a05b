// The payment controller's orders: placing one and handing it to the platform's payment, then checking for its
// delivery and showing what arrived, once.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <sstream>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/hall.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "app/platform/platform_function.h"
#include "app/util/props.h"
#include "app/util/reader_writer.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "features/shop/store/pay_controller.h"
#include "features/shop/store/shop_dialog.h"
#include "model/remote_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "net/game/game_service.h"
#include "net/web/results/config.h"
#include "net/web/results/shop.h"
#include "net/web/web_manager.h"
#include "widgets/awards_popup.h"
#include "widgets/view.h"
#include "widgets/waiting_layer.h"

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

}  // namespace shop

namespace {

constexpr int kDeliveryChanged = 4;
constexpr int kOrderDelivered = 5;
constexpr int kReceiptRefused = 1204;
constexpr int kReceiptPending = 1205;
constexpr const char* kDeliveredKey = "DeliveredOrders";
constexpr const char* kPreBuysKey = "PreBuyOrders";
constexpr std::size_t kRememberedOrders = 20;

LMVShopModel& shopModel() { return getModel<LMVShopModel>(); }
LMVUserModel& users() { return getModel<LMVUserModel>(); }

void showAwards(const AwardList& awards) { openView(LAYER::kDialog, LMVGetAwardsAction::create(awards)); }

void clearGiftPurchase() {
  shopModel().setIsGiftPay(false);
  shopModel().setGiftId("");
}

std::string giftIdOfPurchase() { return shopModel().getIsGiftPay() ? shopModel().getGiftId() : std::string(); }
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

void LMVPayController::listOrderEvents() {
  // The button raises it with the purchase, and the shop turns it into an order.
  on(NTF_SHOP_MOREPAYMENT, [](const Purchase& purchase) { shopModel().startPurchase(purchase); });
  on(EVT_GET_ORDER, &LMVPayController::placeOrder);
  on(EVT_BUY_COINS_FOR_PROPS, &LMVPayController::buyCoinsForProps);
  on(EVT_CHECK_DELIVER, &LMVPayController::checkReceipt);
  on(EVT_COMMON_CHECK_DELIVER, &LMVPayController::startDeliveryCheck);
  on(NTF_MODIFY_INFO, [this](int kind) {
    if (kind == kDeliveryChanged) askDelivery();
  });
}

// ---- Orders ----

void LMVPayController::buyCoinsForProps(const CoinsForProps& purchase) {
  shopModel().settleGiftState();
  if (LMVUserModel::getPayPopRealnameEnable()) {
    auto& remote = getModel<LMVRemoteModel>();
    remote.setRealNameData({.closeByBuy = true, .productid = purchase.coinPackId, .quickBuy = true});
    remote.setQuickBuyData({.payType = purchase.payType, .propsPackId = purchase.propsPackId, .count = purchase.count});
    return dispatchEvent(EVT_REALNAME_REGISTER, std::nullopt);
  }
  shop::order(purchase.coinPackId, purchase.payType, purchase.propsPackId, purchase.count);
}

// The order goes with the purchase that is being started, and keeps it until it is delivered.
void LMVPayController::placeOrder(const OrderRequest& request) {
  showWaiting();
  const int asked = ++orderAsked_;
  const std::string session = getModel<LMVRemoteModel>().getSession();
  const double askedAt = theClock().steadySeconds();
  const Purchase purchase = shopModel().getPurchase();
  app->webManager().doGetOrder(
      request.payment, request.productid, shopModel().getShopLocaltion(), giftIdOfPurchase(), request.prebuyid,
      request.prebuynum,
      whileAlive([this, request, purchase, asked, session, askedAt](const LMVOrderInfoResult& result) {
        // The player has been told that the purchase failed, has bought again or has logged in again.
        if (asked != orderAsked_ || session != getModel<LMVRemoteModel>().getSession() || waitEnded(askedAt)) {
          return logWarning("LMVPayController::onOrder >>> the order {} came too late to be paid",
                            result.orderData.contains("orderid") ? result.orderData.at("orderid") : "");
        }
        onOrder(request, purchase, result);
      }));
}

void LMVPayController::onOrder(const OrderRequest& request, const Purchase& purchase,
                               const LMVOrderInfoResult& result) {
  hideWaiting();
  clearGiftPurchase();
  if (!result.succeeded()) return dispatchEvent(NTF_SHOP_GETORDERERROR, result.reason);
  // Every payment needs the order that it pays for.
  const auto orderId = result.orderData.find("orderid");
  if (orderId == result.orderData.end() || orderId->second.empty()) {
    return dispatchEvent(NTF_SHOP_GETORDERERROR, result.reason);
  }
  if (!request.prebuyid.empty() && request.prebuynum > 0) rememberPreBuy(orderId->second);
  rememberPurchase(orderId->second, purchase);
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
                                    users().storeGameInfo(result.users);
                                    completing_.erase(order.orderId);
                                    if (!result.succeeded()) return;
                                    rememberDelivered(order.orderId);
                                    showDelivered(order, takePurchase(order.orderId));
                                  }));
}

// An order that was not placed since the start, or so long ago that its purchase is forgotten, is taken for one of the
// purchase being started.
void LMVPayController::showDelivered(const KKPAYMENTORDERINFO& order, const std::optional<Purchase>& purchase) {
  for (const Event<> event : {NTF_CLOSE_WEBVIEW, NTF_MY_INFO_UPDATE, NTF_RECHARGE_SUCCESS, NTF_GET_PREFERCFG}) {
    dispatchEvent(event);
  }
  const int currency = shop::deliveredCurrency(order);
  if (currency == kPropBean) {
    const std::string origin = purchase ? LMVShopModel::originOf(purchase->place) : shopModel().getShopLocaltion();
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
  while (preBuys_.size() > kRememberedOrders) preBuys_.pop_front();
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

void LMVPayController::rememberPurchase(const std::string& orderId, const Purchase& purchase) {
  purchases_.emplace_back(orderId, purchase);
  while (purchases_.size() > kRememberedOrders) purchases_.pop_front();
}

std::optional<Purchase> LMVPayController::takePurchase(const std::string& orderId) {
  const auto found = std::ranges::find(purchases_, orderId, &std::pair<std::string, Purchase>::first);
  if (found == purchases_.end()) return std::nullopt;
  Purchase purchase = std::move(found->second);
  purchases_.erase(found);
  return purchase;
}

}  // namespace quorvel
