/*
 * Keeps one product list per shop tab together with the record of the purchase being started. An
 * incoming list is filtered and trimmed on its way in, and lookups scan the stored lists in tab
 * order and hand out copies. The gift flag and gift id are written through to the key-value store
 * by their setters and read back by init, while the rest of the purchase lives in memory only. A
 * one-second tick runs the buy-gift time down and removes itself.
 */
#include "model/shop_model.h"

#include <array>
#include <utility>

#include "app/core/app_model.h"
#include "app/events/shop.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "app/util/reader_writer.h"
#include "engine/base/clock.h"
#include "model/lookup.h"
#include "model/scene_model.h"

namespace quorvel {
namespace {

using util::LMVReaderWriter;

constexpr char kIsGiftPayKey[] = "IsGiftPay";
constexpr char kGiftIdKey[] = "GiftId";
constexpr int kHighestSmallPayment = 5;

// With limited payment off, beans need a cost above 5: a cost of 5 is dropped and 6 is kept. Coins
// pass unconditionally, and props pass unless they are bought with the gold ticket.
bool isOnSale(const ProductPaymentInfo& product, KKSHOPTYPE type) {
  if (type == kShopBeans) return product.cost > kHighestSmallPayment || profile::isLimitPayEnabled();
  return type == kShopCoins || product.buyPropId != kPropGoldTicket;
}

// Products sold for money and props sold for coins each use only some of the fields.
ProductPaymentInfo asListed(ProductPaymentInfo product, KKSHOPTYPE type) {
  if (type == kShopProps) {
    product.payTypes.clear();
    // With index 0, a prop cannot match a lookup by a nonzero goods index.
    product.goodsIndex = product.goodsType = 0;
  } else {
    product.buyPropId = type == kShopBeans ? kPropBean : kPropCoin;
    product.promotion.clear();
    product.type = product.discount = product.style = 0;
  }
  return product;
}

// The first match wins, in the order beans, coins, props. The result is a copy, so it outlives a
// later replacement of the lists.
template <class Field, class Value>
std::optional<ProductPaymentInfo> findProduct(const std::array<LMVShopModel::Products, 3>& lists, Field field,
                                              const Value& value) {
  for (const auto& list : lists) {
    if (const auto* product = findBy(list, field, value)) return *product;
  }
  return std::nullopt;
}

const char* screenWord(SCENE scene) {
  switch (scene) {
    case SCENE::kLevel:
      return "moregame";
    case SCENE::kGame:
      return "game";
    case SCENE::kRoomLevel:
      return "roomlist";
    case SCENE::kAttached:
      return "attached";
    case SCENE::kAttachedGame:
      return "attachedgame";
    case SCENE::kStore:
      return "store";
    default:
      return "hall";
  }
}

}  // namespace

void LMVShopModel::init() {
  // The fields are set directly because the setters would write the values just read back to the
  // store.
  purchase_.isGiftPay = LMVReaderWriter::LoadBooleanFromXML(kIsGiftPayKey, false);
  purchase_.giftId = LMVReaderWriter::LoadStringFromXML(kGiftIdKey);
}

LMVShopModel::Products LMVShopModel::getProductInfoVec(int type) const {
  return products_[type == kShopCoins || type == kShopProps ? type : kShopBeans];
}

void LMVShopModel::setProductPayments(const Products& products, KKSHOPTYPE type) {
  // An enum variable can hold a number outside its names, so the range is checked before it
  // indexes the array.
  if (type < kShopBeans || type > kShopProps) return;
  products_[type].clear();
  for (const ProductPaymentInfo& product : products) {
    if (isOnSale(product, type)) products_[type].push_back(asListed(product, type));
  }
}

ProductPaymentInfo LMVShopModel::getProductPayment(const std::string& productId) const {
  return findProduct(products_, &ProductPaymentInfo::productId, productId).value_or(ProductPaymentInfo{});
}

ProductPaymentInfo LMVShopModel::getProductPayment(int goodsIndex) const {
  return findProduct(products_, &ProductPaymentInfo::goodsIndex, goodsIndex).value_or(ProductPaymentInfo{});
}

bool LMVShopModel::isHaveOnePayment(const std::string& productId) const {
  return findProduct(products_, &ProductPaymentInfo::productId, productId).has_value();
}

void LMVShopModel::startPurchase(Purchase purchase) {
  // Taken out before the move, which leaves the string in the parameter unspecified. The setters
  // then run for their writes to the store.
  const bool isGiftPay = purchase.isGiftPay;
  const std::string giftId = purchase.giftId;
  purchase_ = std::move(purchase);
  setIsGiftPay(isGiftPay);
  setGiftId(giftId);
  setNowIsGiftPay(isGiftPay);
}

void LMVShopModel::settleGiftState() {
  // After startPurchase with a gift, the first call only lowers the mark and the second clears the
  // flag and id. Without a gift the first call clears them at once.
  if (getNowIsGiftPay()) return setNowIsGiftPay(false);
  setIsGiftPay(false);
  setGiftId("");
}

std::string LMVShopModel::originOf(const std::string& place) {
  return screenWord(getModel<LMVSceneModel>().getCurrentScene()) + ("#" + place);
}

void LMVShopModel::sendProductIdEvent(const std::string& productId) {
  dispatchEvent(NTF_SHOP_MOREPAYMENT, {.productId = productId, .place = "attachGameShopPanel"});
}

void LMVShopModel::setIsGiftPay(bool isGift) {
  purchase_.isGiftPay = isGift;
  LMVReaderWriter::SaveBooleanToXML(kIsGiftPayKey, isGift);
}

void LMVShopModel::setGiftId(const std::string& giftId) {
  purchase_.giftId = giftId;
  LMVReaderWriter::SaveStringToXML(kGiftIdKey, giftId);
}

void LMVShopModel::setOnePayInfoVec(KKONEPAYINFO offer) {
  // Computed before the offer is moved from. A limit of 600 received at second 1000 ends at 1600.
  oneYuanEndTime_ = theClock().wallSeconds() + offer.limitTime;
  oneYuanOffer_ = std::move(offer);
}

void LMVShopModel::setBuyGiftTime(int seconds) {
  buyGiftTime_ = seconds;
  // Nothing is started for zero or less; a tick still running finds no time left and removes
  // itself.
  if (seconds <= 0) return;
  unTick(&LMVShopModel::countDownBuyGift);  // So that the first second is a whole one.
  tick(&LMVShopModel::countDownBuyGift, 1.f);
}

void LMVShopModel::countDownBuyGift() {
  // From 2, two ticks give 1 and 0, and the third ends the ticking.
  if (buyGiftTime_ > 0) {
    --buyGiftTime_;
  } else {
    unTick(&LMVShopModel::countDownBuyGift);
  }
}

}  // namespace quorvel
