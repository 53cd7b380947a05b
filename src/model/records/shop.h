#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/records/award.h"

namespace quorvel {

// One product of the shop: beans or coins sold for money, or props sold for coins.
struct ProductPaymentInfo {
  std::vector<int> payTypes;  // KKPAYTAYPE values; empty for props
  std::string productId;
  int goodsIndex = 0;  // by which the scripts of attached games buy
  int cost = 0;        // yuan, or coins for props
  std::string name;
  std::string description;
  std::string tips;
  int label = 0;  // corner marker 1 to 3
  std::string icon;
  int goodsType = 0;  // 2 hides the product from the shop page
  int type = 0;       // props only
  int buyPropId = 0;  // the prop delivered
  std::string promotion;
  int discount = 0;
  int style = 0;
  int elementCount = 0;  // the amount delivered
};

// A purchase for money as the button that starts it knows it. The shop model holds the one being started, and the
// payment controller keeps each order's own until the order is delivered.
struct Purchase {
  std::string productId{};
  std::string place{};  // Where it was started, as "BankRupDialog".
  bool isGiftPay = false;
  std::string giftId{};   // The gift pack's id, sent with the order.
  AwardList giftAward{};  // What the pack gives besides the beans, shown as the player pays.
};

// One order of a delivery check.
struct KKPAYMENTORDERINFO {
  std::string orderId;
  int status = 0;  // 5 means delivered
  int payType = 0;
  double price = 0;
  double propCount = 0;
  std::string productId;
  AwardList gifts;
  std::string preBuyId;
  int preBuyCount = 0;
  int productType = 0;  // 1 beans, 3 coins
};

// One gift pack.
struct KKGIFTINFO {
  int count = 0;        // relief packs only
  bool canBuy = false;  // limited purchases only
  std::string giftsId;
  std::string productId;
  int price = 0;  // yuan
  AwardList gifts;
};

// Buying a gift pack, with its rewards.
inline Purchase giftPackPurchase(const KKGIFTINFO& pack, std::string place) {
  return {.productId = pack.productId,
          .place = std::move(place),
          .isGiftPay = true,
          .giftId = pack.giftsId,
          .giftAward = pack.gifts};
}

// One limited-time offer.
struct KKLIMITINFO {
  std::string giftsId;
  int price = 0;
  std::string productId;
  AwardList gifts;
  std::vector<int> chips;  // bean amounts
};

// The one-yuan offer.
struct KKONEPAYINFO {
  std::string giftsId;
  std::string productId;
  int price = 0;
  int limitTime = 0;  // seconds left when the reply was made
  bool replace_fstcharge = false;
  bool hasoneyuangou = false;
  AwardList gifts;
};

// The discount for a player who is bankrupt in a blood-flow match.
struct KKBUYGIFTINFO {
  std::string productId;
  int cost = 0;  // yuan
  int beans = 0;
  std::string giftId;
  std::string description;
  AwardList gifts;
};

// Asks for the super gift packs that suit a setback.
struct KKSUPERGIFTQUERYDATA {
  int type = 0;  // 0 heavy loss, 1 demotion, 2 bankruptcy
  std::string extra;
};

// The state of a card that pays a daily reward until it ends.
struct KKMONTHCARDINFO {
  bool received = false;  // today
  bool active = false;
  std::string endTime;
  AwardList award;
};

using KKFREEPLAYCARDINFO = KKMONTHCARDINFO;

// One tier of the week card.
struct KKWEEKCARDINFO {
  int id = 0;
  std::string productId;
  std::string giftsId;
  int price = 0;
  int originalPrice = 0;
  std::string discount;
  int firstChips = 0;
  int dailyChips = 0;
  bool bought = false;
  bool received = false;  // the beans due on purchase
  bool daily = false;     // today's beans have been claimed
  int spare = 0;          // claims left
  int expireTime = 0;
};

}  // namespace quorvel
