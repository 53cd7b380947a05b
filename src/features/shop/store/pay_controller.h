#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/core/controller.h"
#include "model/records/shop.h"

namespace quorvel {

struct LMVBuyPropsResult;
struct LMVDeliverResult;
struct LMVOrderInfoResult;
struct CoinsForProps;
struct OrderRequest;
struct StoreReceipt;

namespace shop {

// The products that count as coins, whatever type an order names.
bool isCoinProduct(const std::string& productId);
// The currency that an order delivers: kPropBean or kPropCoin.
int deliveredCurrency(const KKPAYMENTORDERINFO& order);
// The delivered amount as a count of beans or coins; nonsense counts as nothing, and too much as the largest.
std::int64_t deliveredAmount(double propCount);
// The pack that the quick shop offers for a prop: the last one that costs no more than the first. Empty if none.
std::string quickShopChoice(const std::vector<ProductPaymentInfo>& packs, int propId);
// What a purchase of props reports, for the props of the reply.
std::string boughtMessage(const AwardList& props);

}  // namespace shop

// The economy, in three files: the products (loading them, the store, props packs bought with coins), the orders and
// their deliveries, and the offers and relief.
class LMVPayController : public LMVController {
 public:
  static constexpr float kPollSeconds = 15;
  static constexpr int kPolls = 6;

  LMVPayController();

  void listEventNames() override;

 private:
  void listShopEvents();
  void listOrderEvents();
  void listOfferEvents();

  // Loading the products
  void askShopInfo(std::optional<int> then);
  void wantProp(const std::string& productId);
  void offerWantedProp();
  void loadInBackground(std::optional<int> waiting);
  void loadProducts(bool waiting, bool inBackground);
  void onProductsFailed(const std::string& reason);
  void onProductsLoaded(bool inBackground);
  void runPendingAction();
  void openShop(int tab);
  void quickShop(int propId);
  void offerQuickShop();

  // Orders and deliveries
  void buyCoinsForProps(const CoinsForProps& purchase);
  void placeOrder(const OrderRequest& request);
  void onOrder(const OrderRequest& request, const Purchase& purchase, const LMVOrderInfoResult& result);
  void startDeliveryCheck();
  void poll();
  void askDelivery();
  void onDelivery(const LMVDeliverResult& result);
  void checkReceipt(const StoreReceipt& receipt);
  void complete(const KKPAYMENTORDERINFO& order);
  void showDelivered(const KKPAYMENTORDERINFO& order, const std::optional<Purchase>& purchase);
  void rememberDelivered(const std::string& orderId);
  void forgetUnlisted(const std::vector<KKPAYMENTORDERINFO>& listed);
  void saveDelivered() const;
  bool isKnown(const std::string& orderId) const;
  void rememberPreBuy(const std::string& orderId);
  bool takePreBuy(const std::string& orderId);
  void rememberPurchase(const std::string& orderId, const Purchase& purchase);
  std::optional<Purchase> takePurchase(const std::string& orderId);

  // Props for coins
  void buyProps(const std::string& productId, int count);
  void onPropsBought(const LMVBuyPropsResult& result);

  // Offers and relief
  void loadPreferences();
  void loadAlmsInfo();
  void takeAlms(int amount);
  void loadBuyGift();

  // What waits for the products to be loaded.
  enum class Pending { kNothing, kUserCentre, kPropsInfo, kAttachedGames };

  int polls_ = 0;
  bool shopLoaded_ = false;
  std::string wantedProp_;
  Pending pendingAction_ = Pending::kNothing;
  int quickShopProp_ = 0;
  int shopTab_ = 0;
  // The order asked for last; an answer to any other, or to one asked for under an earlier login, pays nothing.
  int orderAsked_ = 0;
  // Orders whose completion has begun and not yet ended, and those completed that the server still lists delivered.
  std::set<std::string> completing_;
  std::set<std::string> delivered_;
  // The orders placed here that buy props with their coins, oldest first: each buys them once.
  std::deque<std::string> preBuys_;
  // The purchases of the orders placed since the start and not yet delivered, oldest first.
  std::deque<std::pair<std::string, Purchase>> purchases_;
};

}  // namespace quorvel
