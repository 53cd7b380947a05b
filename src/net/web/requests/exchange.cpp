#include "net/web/results/exchange.h"

#include "net/web/requests/request.h"

namespace quorvel {
namespace {

KKEXCHANGEINFO readGoods(Json json) {
  KKEXCHANGEINFO goods;
  const Members member(json);
  member("name", goods.name);
  member("icon", goods.icon);
  member("left", goods.left);
  member("propid", goods.propid);
  member("desc", goods.desc);
  member("type", goods.type);
  member("price", goods.price);
  member("productid", goods.productid);
  member("proptype", goods.proptype);
  member("tips", goods.tips);
  member("extips", goods.extips);
  return goods;
}

KKEXCHANGERECODE readPastExchange(Json json) {
  KKEXCHANGERECODE record;
  const Members member(json);
  member("status", record.status);
  member("mobile", record.mobile);
  member("createtime", record.createtime);
  member("name", record.name);
  member("orderid", record.orderid);
  return record;
}

KKEXCHANGEDETAIL readOrderSummary(Json json) {
  KKEXCHANGEDETAIL order;
  const Members member(json);
  member("status", order.status);
  member("orderid", order.orderid);
  member("url", order.url);
  member("goodsname", order.goodsname);
  member("pain", order.pain);
  member("createtime", order.createtime);
  return order;
}

KKPACKETSTATE readPacketDay(Json json) {
  KKPACKETSTATE day{.status = json["status"].toInt32(), .day = json["days"].toInt32()};
  Members(json).amountOrNothing("money", day.money);
  return day;
}

}  // namespace

void LMVExchangeCfgResult::read(Json reply) { goods = reply["list"].mapObjects(readGoods); }

void LMVExchangeResult::read(Json reply) {
  order = readOrderSummary(reply);
  const Members member(reply);
  member("propnum", propCount);
  member("propid", propId);
  member("proptype", propType);
}

void LMVExchangeRecordResult::read(Json reply) { records = reply["list"].mapObjects(readPastExchange); }

void LMVExchangeDetailResult::read(Json reply) {
  order = readOrderSummary(reply);
  const Members member(reply);
  member("costtype", order.costtype);
  member("productid", order.productid);
  order.num = std::to_string(reply["num"].toInt32());
}

void LMVRedPacketInfoResult::read(Json reply) {
  const Members member(reply);
  member("show", info.show);
  member("receive", info.receive);
  member.amountOrNothing("totalmoney", info.totalMoney);
  member("days", info.days);
}

void LMVRedPacketReceiveResult::read(Json reply) {
  const Members member(reply);
  member.amountOrNothing("money", award.money);
  member.amountOrNothing("totalmoney", award.totalMoney);
  member.amountOrNothing("exchangechips", award.exchangeChips);
  member("days", award.days);
  member("award", award.award);
}

void LMVRedPacketDetailInfoResult::read(Json reply) {
  const Members member(reply);
  member("startdate", details.startDate);
  member("enddate", details.endDate);
  member("judgeexchange", details.judgeExchange);
  member.amountOrNothing("exchangechips", details.exchangeChips);
  member.amountOrNothing("totalmoney", details.totalMoney);
  member.amountOrNothing("minexchangemoney", details.minExchangeMoney);
  member("days", details.days);
  details.details = reply["details"].map(readPacketDay);
}

void LMVRedPacketExchangeResult::read(Json reply) {
  const Members member(reply);
  member.amountOrNothing("totalmoney", totalMoney);
  member("days", days);
  member("award", awards);
}

bool LMVWebManager::doExchangeCfg(int type, Done<LMVExchangeCfgResult> done) {
  return get("/exchange/cfg", {{"type", type}}, std::move(done));
}

bool LMVWebManager::doReqExchange(Text productId, int quantity, Done<LMVExchangeResult> done) {
  return post("/exchange/exchange/v2", {{"productid", productId}, {"num", quantity}}, std::move(done));
}

bool LMVWebManager::doGetExchangeRecode(Done<LMVExchangeRecordResult> done) {
  return get("/exchange/record", {}, std::move(done));
}

bool LMVWebManager::doGetExchangeDetail(Text orderId, Done<LMVExchangeDetailResult> done) {
  return post("/exchange/details", {{"orderId", orderId}}, std::move(done));
}

bool LMVWebManager::doQueryRedPacket(Done<LMVRedPacketInfoResult> done) {
  return get("/redpacket/query", {}, std::move(done));
}

bool LMVWebManager::doReceiveRedPacket(Done<LMVRedPacketReceiveResult> done) {
  return post("/redpacket/receive", {}, std::move(done));
}

bool LMVWebManager::doQueryRedPacketDetailinfo(Done<LMVRedPacketDetailInfoResult> done) {
  return post("/redpacket/detailinfo", {}, std::move(done));
}

bool LMVWebManager::doExchangeRedPacket(Done<LMVRedPacketExchangeResult> done) {
  return post("/redpacket/exchange", {}, std::move(done));
}

}  // namespace quorvel
