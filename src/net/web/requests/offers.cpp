/*
 * Fetches and claims what the shop gives or sells at a discount: preferential packs, alms, super
 * gifts, and month, free play and week cards. The pack readers build on readPack and add the
 * members that are particular to one kind, while cards have readers of their own. Many read
 * methods stop when succeeded() is false, so a failed reply leaves their fields as constructed;
 * the two for week cards read whatever the status. The do methods send the requests whose replies
 * fill these results.
 */
#include "net/web/results/offers.h"

#include "app/util/props.h"
#include "net/web/requests/request.h"

namespace quorvel {
namespace {

// What every kind of pack has.
template <class Pack>
Pack readPack(Json json, const char* contents) {
  // Pack needs the fields giftsId, price, productId and gifts. The name of the gift list is a
  // parameter because replies differ: limit offers, one-yuan offers and alms packs use "gifts",
  // super gifts use "giftaward".
  Pack pack;
  const Members member(json);
  member("giftsid", pack.giftsId);
  member("giftsprice", pack.price);
  member("productid", pack.productId);
  member(contents, pack.gifts);
  return pack;
}

KKLIMITINFO readLimitOffer(Json json) {
  auto offer = readPack<KKLIMITINFO>(json, "gifts");
  offer.chips = json["chips"].toInts();
  return offer;
}

KKONEPAYINFO readOneYuanOffer(Json json) {
  auto offer = readPack<KKONEPAYINFO>(json, "gifts");
  const Members member(json);
  member("limittime", offer.limitTime);
  member("replace_fstcharge", offer.replace_fstcharge);
  return offer;
}

KKGIFTINFO readAlmsPack(Json json) {
  auto pack = readPack<KKGIFTINFO>(json, "gifts");
  pack.count = json["count"].toInt32();
  return pack;
}

KKGIFTINFO readSuperGift(Json json) { return readPack<KKGIFTINFO>(json, "giftaward"); }

// Builds on readSuperGift, so the contents of a limit purchase are also read from "giftaward".
KKGIFTINFO readLimitPurchase(Json json) {
  KKGIFTINFO pack = readSuperGift(json);
  pack.canBuy = json["canBuy"].toBool();
  return pack;
}

// Does not go through readPack: a week card's price is called "price" instead of "giftsprice", and
// its reward is given as two chip numbers, not as a gift list.
KKWEEKCARDINFO readWeekCard(Json json) {
  KKWEEKCARDINFO tier;
  const Members member(json);
  member("id", tier.id);
  member("productid", tier.productId);
  member("giftsid", tier.giftsId);
  member("price", tier.price);
  member("original", tier.originalPrice);
  member("discount", tier.discount);
  member("firstchips", tier.firstChips);
  member("dailychips", tier.dailyChips);
  member("buy", tier.bought);
  member("received", tier.received);
  member("daily", tier.daily);
  member("spare", tier.spare);
  member("expiretime", tier.expireTime);
  return tier;
}

}  // namespace

void LMVPreferCfgResult::read(Json reply) {
  if (!succeeded()) return;
  const Json offers = reply["prefercfg"];
  limitOffers = offers["limit"]["list"].mapObjects(readLimitOffer);
  almsPacks = offers["alms"].map(readAlmsPack);
  // This assignment replaces the whole record, so it has to run before hasoneyuangou is read
  // below; the other way round, that flag would be lost.
  oneYuan = readOneYuanOffer(offers["oneyuangou"]);
  const Members member(reply);
  // The flag sits at the top level of the reply, beside "prefercfg" and not inside it, hence the
  // second reader.
  member("hasoneyuangou", oneYuan.hasoneyuangou);
  member("almsfirstcharge", almsFirstCharge);
  limitPurchases = reply["limitpurchasecfg"].map(readLimitPurchase);
}

void LMVAlmsInfoResult::read(Json reply) {
  if (!succeeded()) return;
  const Members member(reply);
  member("cur", current);
  member("total", total);
  member("money", money);
  member("infinitealms", unlimited);
}

void LMVAlmsReceiveResult::read(Json reply) {
  if (!succeeded()) return;
  const Members member(reply);
  // The optional itself is stored, so a refused balance can be told from a balance of zero. The
  // change below goes through amount, which leaves the field as it was when the number is refused.
  money = readAmount(reply["moneynum"]);
  member.amount("moneychg", moneyChange);
}

void LMVGiftsInfoResult::read(Json reply) {
  if (!succeeded()) return;
  const Members member(reply);
  member("productid", productId);
  member("cost", cost);
  member("elementnum", elementCount);
  member("giftid", giftId);
  member("desc", description);
  member("giftidaward", awards);
}

void LMVSuperGiftResult::read(Json reply) {
  if (succeeded()) packs = reply["giftinfo"].map(readSuperGift);
}

void LMVMonthCardInfoResult::read(Json reply) {
  if (!succeeded()) return;
  const Members member(reply);
  member("received", card.received);
  member("active", card.active);
  member("endtime", card.endTime);
  member("award", card.award);
}

void LMVMonthCardReceiveResult::read(Json reply) {
  // An award whose amount is refused is dropped by readAwards, so the list can be shorter than the
  // one in the reply.
  if (succeeded()) awards = readAwards(reply["award"]);
}

void LMVWeekCardInfoResult::read(Json reply) {
  open = reply["open"].toBool();
  tiers = reply["list"].map(readWeekCard);
}

void LMVWeekCardRewardResult::read(Json reply) { awards = readAwards(reply["award"]); }

bool LMVWebManager::doPreferCfg(Done<LMVPreferCfgResult> done) {
  return get("/shop/preferential/config", {}, std::move(done));
}

bool LMVWebManager::doGetAlmsInfo(Done<LMVAlmsInfoResult> done) { return get("/alms/info", {}, std::move(done)); }

bool LMVWebManager::doGetAlms(int number, Done<LMVAlmsReceiveResult> done) {
  return get("/alms/receive", {{"num", number}}, std::move(done));
}

bool LMVWebManager::doGetGiftsInfo(Done<LMVGiftsInfoResult> done) { return get("/gifts/info", {}, std::move(done)); }

// The type and extra of the query go out as they are; the packs that come back are read by
// readSuperGift.
bool LMVWebManager::doGetSuperGiftInfo(const KKSUPERGIFTQUERYDATA& query, Done<LMVSuperGiftResult> done) {
  return get("/shop/giftsinfo", {{"type", query.type}, {"extra", query.extra}}, std::move(done));
}

// The month card and the free play card share the paths /limitcard/query and /limitcard/receive.
// The propid alone tells the server which card is meant, so it must match the result type asked
// for.
bool LMVWebManager::doQueryMonthCardInfo(Done<LMVMonthCardInfoResult> done) {
  return get("/limitcard/query", {{"propid", kPropMonthCard}}, std::move(done));
}

bool LMVWebManager::doReceiveMonthCardAward(Done<LMVMonthCardReceiveResult> done) {
  return post("/limitcard/receive", {{"propid", kPropMonthCard}}, std::move(done));
}

bool LMVWebManager::doQueryFreePlayCardInfo(Done<LMVFreePlayCardInfoResult> done) {
  return get("/limitcard/query", {{"propid", kPropFreePlayCard}}, std::move(done));
}

bool LMVWebManager::doReceiveFreePlayCardAward(Done<LMVFreePlayCardReceiveResult> done) {
  return post("/limitcard/receive", {{"propid", kPropFreePlayCard}}, std::move(done));
}

bool LMVWebManager::doGetWeekCardInfo(Done<LMVWeekCardInfoResult> done) {
  return get("/weekcard/query", {}, std::move(done));
}

// The card is named by "id", the same member name that readWeekCard puts in a tier's id.
bool LMVWebManager::doGetWeekCardAward(int cardId, Done<LMVWeekCardRewardResult> done) {
  return post("/weekcard/reward", {{"id", cardId}}, std::move(done));
}

}  // namespace quorvel
