/*
 * Lists products, creates and delivers orders, buys props, reads the player's bag and uses items
 * that change the player's record. Products for money and props for coins share readProductBasics
 * and differ in the members read after it. Counts arrive as 64-bit amounts and are capped where a
 * field holds an int. The replies that change the record start from the one in LMVUserModel and
 * overwrite just the part the server sent, so the result holds a full record.
 */
#include "net/web/results/shop.h"

#include <algorithm>
#include <limits>

#include "app/core/app_model.h"
#include "app/util/pay_types.h"
#include "app/util/settings.h"
#include "model/user_model.h"
#include "net/web/requests/request.h"

namespace quorvel {
namespace {

constexpr int kPropsForCoins = 1;
// Kept as a 64-bit number so that std::min can compare it with an amount before the cast to int. A
// count of 3000000000 is capped to 2147483647, where a plain cast would turn it negative.
constexpr std::int64_t kLargestPropCount = std::numeric_limits<int>::max();

ProductPaymentInfo readProductBasics(Json json) {
  ProductPaymentInfo product;
  const Members member(json);
  member("name", product.name);
  member("desc", product.description);
  member("cost", product.cost);
  member("tips", product.tips);
  member("label", product.label);
  member("elementnum", product.elementCount);
  return product;
}

ProductPaymentInfo readMoneyProduct(Json json) {
  ProductPaymentInfo product = readProductBasics(json);
  const Members member(json);
  member("productid", product.productId);
  member("goodidx", product.goodsIndex);
  member("icon", product.icon);
  member("good_type", product.goodsType);
  member("payment", product.payTypes);
  return product;
}

// The product's id is called "id" here and "productid" in a money product, yet both end up in
// productId.
ProductPaymentInfo readPropProduct(Json json) {
  ProductPaymentInfo product = readProductBasics(json);
  const Members member(json);
  member("id", product.productId);
  member("style", product.style);
  member("buypropid", product.buyPropId);
  member("zhekou", product.discount);
  member("type", product.type);
  member("cuxiao", product.promotion);
  // The icon of a prop is sent as a number but the field is text, so 7 becomes "7"; a money
  // product's icon is read as text directly.
  product.icon = std::to_string(json["icon"].toInt32());
  return product;
}

KKPAYMENTORDERINFO readOrder(Json json) {
  KKPAYMENTORDERINFO order;
  const Members member(json);
  member("orderid", order.orderId);
  member("status", order.status);
  member("payment", order.payType);
  member("price", order.price);
  member("prop_num", order.propCount);
  member("productid", order.productId);
  member("producttype", order.productType);
  member("gifts", order.gifts);
  // The pre-buy members sit in an object of their own, but land in the same flat order record.
  const Members preBuy(json["prebuy"]);
  preBuy("prebuyid", order.preBuyId);
  preBuy("prebuynum", order.preBuyCount);
  return order;
}

// A prop whose count cannot be credited is left out.
AwardList readBoughtProps(Json list) {
  AwardList props;
  for (Json json : list.elements()) {
    const std::optional<std::int64_t> count = readAmountOrNothing(json["propnum"]);
    // The values are matched by position, so their order must follow the fields of the award
    // record: prop, count, time. A refused count is skipped without a log line, unlike in
    // readAwards.
    if (count) props.push_back({json["propid"].toInt32(), *count, json["time"].toInt32()});
  }
  return props;
}

KKPROPINFO readOwnedProp(Json json) {
  KKPROPINFO prop{.propId = json["id"].toInt32(), .kind = json["type"].toInt32()};
  // The kind decides which member counts: a counted prop gets a count, a timed one gets its
  // seconds left, and any other kind keeps the defaults of both. A refused amount reads as 0.
  if (prop.kind == kCountedProp) {
    prop.count = static_cast<int>(std::min<std::int64_t>(readAmount(json["num"]).value_or(0), kLargestPropCount));
  }
  if (prop.kind == kTimedProp) prop.secondsLeft = json["time_left"].toInt32();
  return prop;
}

}  // namespace

void LMVPaymentInfoResult::read(Json reply) {
  beanProducts = reply["dou"].map(readMoneyProduct);
  coinProducts = reply["coin"].map(readMoneyProduct);
}

void LMVOrderInfoResult::read(Json reply) {
  const Members member(reply);
  member("payment", payType);
  // Has to be read before orderData is built, because that copies productId.
  member("productid", productId);
  // Whatever the way to pay, the platform is handed the order that it pays for.
  orderData = {{"orderid", reply["orderid"].toString()},
               {"productid", productId},
               {"count", std::to_string(reply["count"].toInt32())}};
}

void LMVDeliverResult::read(Json reply) { orders = reply["orders"].map(readOrder); }

void LMVDaojuInfoResult::read(Json reply) { products = reply["content"].map(readPropProduct); }

void LMVBuyPropsResult::read(Json reply) {
  // Stays an optional, so a refused total is not mistaken for an empty purse.
  totalCoin = readAmount(reply["totalcoin"]);
  props = readBoughtProps(reply["props"]);
}

void LMVGetPropsResult::read(Json reply) {
  props = reply["props"].map(readOwnedProp);
  // Each bag holds its own list under value.list. All the lists are joined into one, with equal
  // props left as separate entries and counts capped to fit an int.
  for (Json bag : reply["exps"].elements()) {
    for (const KKAWARDPROPINFO& item : readAwards(bag["value"]["list"])) {
      exps.push_back({item.propId, static_cast<int>(std::min(item.count, kLargestPropCount))});
    }
  }
}

void LMVResetGameInfoResult::read(Json reply) {
  // The current record must be in place first: readStatistics overwrites only the user id, the
  // beans and the statistics. Without a gameinfo object in the reply, the result is the record as
  // it stood.
  gameInfo = getModel<LMVUserModel>().getMygameInfo();
  if (reply["gameinfo"].isObject()) readStatistics(reply["gameinfo"], gameInfo);
}

void LMVGetCharmResult::read(Json reply) {
  gameInfo = getModel<LMVUserModel>().getMygameInfo();
  // The server sends the new total, which replaces the old charm and is not added to it.
  gameInfo.charm = reply["charm"].toInt32();
}

bool LMVWebManager::doGetPayment(Done<LMVPaymentInfoResult> done) { return get("/shopinfo", {}, std::move(done)); }

bool LMVWebManager::doGetOrder(int payType, Text productId, Text location, Text giftsId, Text preBuyId, int preBuyCount,
                               Done<LMVOrderInfoResult> done) {
  // These three members are sent with every order; those below go out only when they apply, so an
  // empty id or a count of 0 is left out of the form. The key is spelled giftsId here, while
  // replies spell it giftsid.
  LMVWebVariables form{{"payment", payType}, {"productid", productId}, {"location", location}};
  if (!giftsId.empty()) form.input("giftsId", giftsId);
  if (payType == kPayWeChat) form.input("wx_appid", WECHAT_APP_ID);
  if (!preBuyId.empty()) form.input("prebuyid", preBuyId);
  if (preBuyCount != 0) form.input("prebuynum", preBuyCount);
  return get("/getorder", form, std::move(done));
}

bool LMVWebManager::doPurchaseDeliver(Done<LMVDeliverResult> done) {
  return post("/purchase/deliver", {}, std::move(done));
}

bool LMVWebManager::doAppStoreDeliver(Text transactionId, Text receipt, Text giftsId, Done<LMVDeliverResult> done) {
  LMVWebVariables form{{"transactionid", transactionId}, {"receipt", receipt}};
  if (!giftsId.empty()) form.input("giftsId", giftsId);
  return post("/appstore/deliver", form, std::move(done));
}

bool LMVWebManager::doGetDaojuInfo(Done<LMVDaojuInfoResult> done) {
  return get("/shop/props/config", {{"type", kPropsForCoins}}, std::move(done));
}

bool LMVWebManager::doBuyProps(Text productId, int count, Done<LMVBuyPropsResult> done) {
  return post("/shop/props/buy", {{"productid", productId}, {"buynum", count}}, std::move(done));
}

bool LMVWebManager::doGetPropsInfo(Done<LMVGetPropsResult> done) { return get("/package", {}, std::move(done)); }

// Shares its result type with doResetGames; only the path tells the server what to reset.
bool LMVWebManager::doResetScore(Done<LMVResetGameInfoResult> done) {
  return post("/reset/score", {}, std::move(done));
}

bool LMVWebManager::doResetGames(Done<LMVResetGameInfoResult> done) {
  return post("/reset/games", {}, std::move(done));
}

bool LMVWebManager::doGetCharm(int count, Done<LMVGetCharmResult> done) {
  return post("/prop/usecharmcard", {{"num", count}}, std::move(done));
}

}  // namespace quorvel
