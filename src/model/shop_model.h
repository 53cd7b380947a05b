#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/core/model.h"
#include "app/core/time_tick.h"
#include "model/records/shop.h"

namespace quorvel {

// The tabs of the shop.
enum KKSHOPTYPE : int { kShopBeans = 0, kShopCoins = 1, kShopProps = 2 };

// The products, the offers and cards, and the purchase that is being started.
class LMVShopModel : public LMVModel, public LMVTimeTick {
 public:
  using Products = std::vector<ProductPaymentInfo>;

  LMVShopModel() : LMVModel("LMVShopModel") {}

  void init() override;

  // Products
  // A number that is no KKSHOPTYPE gives the beans.
  Products getProductInfoVec(int type) const;
  void setProductPayments(const Products& products, KKSHOPTYPE type);
  // An empty record if no list has the product.
  ProductPaymentInfo getProductPayment(const std::string& productId) const;
  ProductPaymentInfo getProductPayment(int goodsIndex) const;
  bool isHaveOnePayment(const std::string& productId) const;
  // The tab to open on.
  int getShopType() const { return shopType_; }
  void setShopType(int value) { shopType_ = value; }

  // The purchase that is being started
  // Recorded when its button raises NTF_SHOP_MOREPAYMENT; its gift pack is stored, so that an interrupted purchase is
  // known after a restart, and marked as new for the shop to see.
  void startPurchase(Purchase purchase);
  Purchase getPurchase() const { return purchase_; }
  // The screen and the place on it, as in "game#BankRupDialog".
  std::string getShopLocaltion() const { return originOf(purchase_.place); }
  void setShopLocaltion(std::string place) { purchase_.place = std::move(place); }
  // The screen of this moment and a purchase's place, as getShopLocaltion reports it.
  static std::string originOf(const std::string& place);
  // Starts a purchase for an attached game.
  static void sendProductIdEvent(const std::string& productId);
  bool getIsGiftPay() const { return purchase_.isGiftPay; }
  void setIsGiftPay(bool isGift);
  std::string getGiftId() const { return purchase_.giftId; }
  void setGiftId(const std::string& giftId);
  bool getNowIsGiftPay() const { return nowIsGiftPay_; }
  void setNowIsGiftPay(bool value) { nowIsGiftPay_ = value; }
  // An order is on its way: a purchase that a gift dialog started keeps its gift state once; any other clears it.
  void settleGiftState();
  AwardList getGiftAward() const { return purchase_.giftAward; }
  void setGiftAward(AwardList value) { purchase_.giftAward = std::move(value); }
  // The first-charge offer was opened at a table.
  bool getClickFirOnGame() const { return clickFirOnGame_; }
  void setClickFirOnGame(bool value) { clickFirOnGame_ = value; }
  // The one-yuan offer was opened at a table.
  bool getClickOnePayOnGame() const { return clickOnePayOnGame_; }
  void setClickOnePayOnGame(bool value) { clickOnePayOnGame_ = value; }

  // Offers
  KKONEPAYINFO getOnePayInfoVec() const { return oneYuanOffer_; }
  void setOnePayInfoVec(KKONEPAYINFO offer);
  // When the one-yuan offer ends, in seconds since 1970.
  std::int64_t getLeftTime() const { return oneYuanEndTime_; }
  void setLeftTime(std::int64_t value) { oneYuanEndTime_ = value; }
  std::vector<KKLIMITINFO> getlimitInfoVec() const { return limitedOffers_; }
  void setLimitInfoVec(std::vector<KKLIMITINFO> offers) { limitedOffers_ = std::move(offers); }
  // The first is the daily card.
  std::vector<KKGIFTINFO> getLimitPurchaseList() const { return limitPurchaseList_; }
  void setLimitPurchaseList(std::vector<KKGIFTINFO> value) { limitPurchaseList_ = std::move(value); }
  bool isDailyCardCanBuy() const { return !limitPurchaseList_.empty() && limitPurchaseList_.front().canBuy; }
  // The packs that follow a setback.
  std::vector<KKGIFTINFO> getDegradeInfo() const { return degradeInfo_; }
  void setDegradeInfo(std::vector<KKGIFTINFO> value) { degradeInfo_ = std::move(value); }
  bool getAlmsFirstCharge() const { return almsFirstCharge_; }
  void setAlmsFirstCharge(bool value) { almsFirstCharge_ = value; }
  // What the last hand would have won with enough beans.
  std::int64_t getShouldWin() const { return shouldWin_; }
  void setShouldWin(std::int64_t value) { shouldWin_ = value; }
  std::int64_t getActualWin() const { return actualWin_; }
  void setActualWin(std::int64_t value) { actualWin_ = value; }
  // The discount for a player who is bankrupt in a blood-flow match.
  KKBUYGIFTINFO getBuyGiftInfo() const { return buyGiftInfo_; }
  void setBuyGiftInfo(KKBUYGIFTINFO value) { buyGiftInfo_ = std::move(value); }
  // Its seconds left, which count down by themselves.
  int getBuyGiftTime() const { return buyGiftTime_; }
  void setBuyGiftTime(int seconds);

  // Cards
  KKMONTHCARDINFO getMonthCardInfo() const { return monthCardInfo_; }
  void setMonthCardInfo(KKMONTHCARDINFO value) { monthCardInfo_ = std::move(value); }
  KKFREEPLAYCARDINFO getFreePlayCardInfo() const { return freePlayCardInfo_; }
  void setFreePlayCardInfo(KKFREEPLAYCARDINFO value) { freePlayCardInfo_ = std::move(value); }

 private:
  void countDownBuyGift();

  std::array<Products, 3> products_;
  std::vector<KKLIMITINFO> limitedOffers_;
  int shopType_ = -1;
  Purchase purchase_;
  bool nowIsGiftPay_ = false;
  bool clickFirOnGame_ = false;
  bool clickOnePayOnGame_ = false;
  KKONEPAYINFO oneYuanOffer_;
  std::int64_t oneYuanEndTime_ = 0;
  std::vector<KKGIFTINFO> limitPurchaseList_;
  std::vector<KKGIFTINFO> degradeInfo_;
  bool almsFirstCharge_ = false;
  std::int64_t shouldWin_ = 0;
  std::int64_t actualWin_ = 0;
  KKBUYGIFTINFO buyGiftInfo_;
  int buyGiftTime_ = 0;
  KKMONTHCARDINFO monthCardInfo_;
  KKFREEPLAYCARDINFO freePlayCardInfo_;
};

}  // namespace quorvel
