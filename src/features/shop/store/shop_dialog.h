#pragma once

#include <map>
#include <string>
#include <vector>

#include "model/records/shop.h"
#include "widgets/base_dialog.h"

namespace quorvel {

class Button;
class Label;

namespace shop {

// The key under which the last chosen way to pay is kept.
inline constexpr const char* kPayTypeKey = "S_C_PAYMENTTYPE";

// A product of at most 5 yuan is a limited offer: the shop marks it, and Apple's payment does not sell it.
bool isLimitedOffer(const ProductPaymentInfo& product);
// A limited pack is sold while the one-yuan offer runs: not once it is bought or its hour is over.
bool isOnSale(const ProductPaymentInfo& product);
// The ways to pay for a product that this client offers: Apple's only above 5 yuan.
std::vector<int> payTypesOf(const ProductPaymentInfo& product);
// The remembered way to pay, or else WeChat where the product offers it, or else its first.
int storedPayType(const ProductPaymentInfo& product);
// The same, but WeChat when the remembered one is not offered.
int chosenPayType(const ProductPaymentInfo& product, const std::vector<int>& offered);
// The middle of the k-th of n pay-type buttons (k from 1) on a panel of that width.
float payButtonX(int k, int n, float panelWidth);
// The first coin pack that together with the coins pays the price; an empty one if none does.
ProductPaymentInfo recommendedCoinPack(const std::vector<ProductPaymentInfo>& coinPacks, std::int64_t coins,
                                       std::int64_t price);

// Whether the shop's lists hold the pack. A buy dialog for one they lack would sell nothing for nothing, so the
// mediators first ask the payment controller, which loads the lists and opens the dialog only for a pack they hold.
bool sellsPack(const std::string& productId);

// The pay type and the real-name rule are settled: the order goes out, or Apple's payment starts.
void order(const std::string& productId, int payType, const std::string& preBuyId = {}, int preBuyCount = 0);

}  // namespace shop

// Mode 0 lets the player choose how to pay for a product. Mode 1 buys a props pack with coins, or, when the coins
// are short, buys a coin pack for money whose delivery then buys the props.
class LMVShopDialog : public LMVBaseDialog {
 public:
  enum Mode { kPayType = 0, kBuyProps = 1 };
  static constexpr const char* kName = "shopdialog";

  explicit LMVShopDialog(Mode mode) : mode_(mode) {}
  static std::shared_ptr<LMVShopDialog> forProps(const std::string& productId);

  void updateShopInfo(const std::string& productId);
  void updateBuyPropsInfo(const std::string& productId);

 private:
  void initSize() override;
  void initContent() override;
  void addContactLabel();
  Size sizeOf() const;

  // Mode 0
  void addProductLine(const ProductPaymentInfo& product);
  void addPayButtons(const std::vector<int>& types, float panelWidth);
  void select(int payType);
  void confirmPayment();

  // Mode 1
  void addPropsPanels();
  void updateBuyPropShow();
  void showQuickBuyTypes(const ProductPaymentInfo& pack);
  void selectQuickType(int payType);
  void changeCount(int step);
  void buyWithCoins();
  void buyWithMoney();

  Mode mode_;
  std::string productId_;
  int payType_ = 0;
  int count_ = 1;
  std::string coinPackId_;
  std::map<int, NodePtr> payButtons_;
  NodePtr selectMark_;
  std::shared_ptr<Label> contact_;

  ProductPaymentInfo pack_;
  NodePtr coinPanel_, moneyPanel_;
  std::shared_ptr<Button> coinButton_, moneyButton_;
  std::shared_ptr<Label> countLabel_, nameLine_, total_, hint_;
  NodePtr typeIcon_, moreTypes_, typeBar_;
};

}  // namespace quorvel
