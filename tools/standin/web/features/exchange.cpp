/*
 * Lists goods for three currencies and sells them. An exchange finds the goods, checks stock and
 * purse and then takes the price; plain props reach the account at once, while other goods become
 * an order that records and details can look up. The stock in goods_ is shared by all accounts.
 * Orders keep only the product id, so the names and prices shown later come from goods_.
 */
#include "standin/web/features/exchange.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>

#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"
#include "standin/web/service.h"

namespace quorvel::standin {
namespace {

constexpr int kExchangeTicket = 2001;
constexpr int kLotteryTicket = 2004;
// Short purses and short stock have codes of their own; the other refusals here use 1.
constexpr int kShort = 6;
constexpr int kSoldOut = 7;

std::string_view currencyName(int costType) {
  if (costType == ExchangeReplies::kBeans) return "游戏豆";
  if (costType == ExchangeReplies::kExchangeTickets) return "兑换券";
  return "奖券";
}

// Beans have their own field, and both kinds of ticket lie among the props. A cost type that is
// neither beans nor exchange tickets falls to the lottery tickets, as in currencyName, so a new
// currency has to be added to both.
std::int64_t& purseOf(GameAccount& account, int costType) {
  if (costType == ExchangeReplies::kBeans) return account.beans;
  return account.props[costType == ExchangeReplies::kExchangeTickets ? kExchangeTicket : kLotteryTicket];
}

// The whole text has to be a number: 12 gives 12, while 12a or a value too large for 64 bits gives
// -1. A minus sign is read too, so callers must check the range.
std::int64_t numberOf(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? value : -1;
}

}  // namespace

ExchangeReplies::ExchangeReplies() {
  // Sets the currency and puts the prefix before the id, so the horn sold for tickets is
  // ticket_horn and the one sold for beans is bean_horn. With equal ids, find would return the
  // first for both.
  const auto each = [this](int cost, std::string_view prefix, std::vector<Goods> list) {
    for (Goods& goods : list) {
      goods.costType = cost;
      goods.productId = fmt::format("{}_{}", prefix, goods.productId);
      goods_.push_back(std::move(goods));
    }
  };
  each(
      kExchangeTickets, "ticket",
      {{.productId = "horn", .name = "喇叭", .picture = "horn", .price = 2, .propId = 1010, .desc = "可在全服发送消息"},
       {.productId = "resign", .name = "补签卡", .picture = "resign", .price = 5, .propId = 1006, .left = 5},
       {.productId = "kiss",
        .name = "飞吻",
        .picture = "kiss",
        .price = 1,
        .propId = 1015,
        .left = 0,
        .desc = "向牌友送上飞吻"},
       {.productId = "airtime", .name = "10元话费", .picture = "phone", .price = 100, .propId = 3001, .propType = 1},
       {.productId = "pillow",
        .name = "抱枕",
        .picture = "pillow",
        .price = 50,
        .propId = 4001,
        .propType = 3,
        .extips = "兑换后请在页面中填写收货地址，我们将在7个工作日内发货。",
        .page = true}});
  each(
      kBeans, "bean",
      {{.productId = "silver", .name = "银票", .picture = "silver", .price = 50'000, .propId = 2002},
       {.productId = "horn", .name = "喇叭", .picture = "horn", .price = 20'000, .propId = 1010, .left = 5},
       {.productId = "egg", .name = "臭鸡蛋", .picture = "egg", .price = 10'000, .propId = 1020, .left = 0},
       {.productId = "airtime", .name = "5元话费", .picture = "phone", .price = 500'000, .propId = 3002, .propType = 1},
       {.productId = "card",
        .name = "购物卡",
        .picture = "giftcard",
        .price = 800'000,
        .propId = 4002,
        .propType = 3,
        .extips = "购物卡将在3个工作日内发放到您的账户。"}});
  each(kLotteryTickets, "lottery",
       {{.productId = "ticket",
         .name = "兑换券",
         .picture = "ticket",
         .price = 10,
         .propId = kExchangeTicket,
         .desc = "可在兑换券专区兑换礼品"},
        {.productId = "charm", .name = "魅力卡", .picture = "charm", .price = 20, .propId = 2006, .left = 3},
        {.productId = "freeplay", .name = "畅玩卡", .picture = "freeplay", .price = 30, .propId = 1019, .left = 0},
        {.productId = "airtime", .name = "2元话费", .picture = "phone", .price = 200, .propId = 3003, .propType = 1},
        {.productId = "powerbank",
         .name = "充电宝",
         .picture = "powerbank",
         .price = 50,
         .propId = 4003,
         .propType = 3,
         .extips = "兑换后请在页面中填写收货信息。",
         .page = true}});
}

std::optional<std::string> ExchangeReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (path == "/exchange/cfg") return catalogue(call, static_cast<int>(numberOf(call.request.value("type"))));
  if (path == "/exchange/exchange/v2") return exchange(call);
  if (path == "/exchange/record") return records(call.user);
  if (path == "/exchange/details") return details(call);
  return std::nullopt;
}

std::optional<WebFile> ExchangeReplies::file(const WebRequest& request) const {
  if (!request.path.starts_with("/goods/")) return std::nullopt;
  const std::string name = request.path.substr(std::string_view("/goods/").size());
  // The name has to equal the picture of some goods plus .png before it is joined to the
  // directory, so only pictures from the list are opened.
  const bool known = std::ranges::any_of(goods_, [&](const Goods& goods) { return goods.picture + ".png" == name; });
  if (!known) return std::nullopt;
  std::ifstream in(std::string(QUORVEL_STANDIN_PICTURES) + "goods/" + name, std::ios::binary);
  if (!in) return std::nullopt;
  return WebFile{std::string(std::istreambuf_iterator<char>(in), {}), "image/png"};
}

std::string ExchangeReplies::catalogue(const WebCall& call, int costType) const {
  return jsonObject([&](JsonOut& out) {
    out("code", 0).array("list", [&] {
      for (const Goods& goods : goods_) {
        if (goods.costType != costType) continue;
        out.object([&] {
          out("name", goods.name)("icon", fmt::format("{}/goods/{}.png", call.service.url, goods.picture));
          out("left", goods.left)("propid", goods.propId)("desc", goods.desc)("type", goods.costType);
          out("price", goods.price)("productid", goods.productId)("proptype", goods.propType)("tips", "");
          out("extips", goods.extips);
        });
      }
    });
  });
}

// Points into goods_ so that exchange can lower the stock there. The pointer holds only as long as
// the vector does not grow, and it is null for an unknown id.
ExchangeReplies::Goods* ExchangeReplies::find(const std::string& productId) {
  const auto found = std::ranges::find(goods_, productId, &Goods::productId);
  return found == goods_.end() ? nullptr : &*found;
}

std::string ExchangeReplies::exchange(WebCall& call) {
  Goods* goods = find(call.request.value("productid"));
  const std::int64_t quantity = numberOf(call.request.value("num"));
  // The upper limit makes the casts to int below exact.
  if (!goods || quantity < 1 || quantity > std::numeric_limits<int>::max()) return refusal(1, "商品不存在");
  // A negative stock has no limit, 0 is sold out, and a positive one has to cover the whole
  // quantity, as nothing is sold in part.
  if (goods->left == 0 || (goods->left > 0 && goods->left < quantity)) return refusal(kSoldOut, "库存不足");
  std::int64_t& purse = purseOf(call.account, goods->costType);
  const std::int64_t price = goods->price * quantity;
  if (purse < price) return refusal(kShort, fmt::format("您的{}不足", currencyName(goods->costType)));
  purse -= price;
  // Buying 5 of 5 leaves 0, which is sold out. The check above keeps the number from falling below
  // 0, where it would mean no limit.
  if (goods->left > 0) goods->left -= static_cast<int>(quantity);
  // Goods of type 0 are delivered here and leave no order behind, so they do not show up in
  // records.
  if (goods->propType == 0) {
    call.account.holding(goods->propId) += quantity;
    return jsonObject(
        [&](JsonOut& out) { out("code", 0)("propid", goods->propId)("propnum", quantity)("proptype", 0); });
  }
  // The counter runs on across accounts and is padded to six digits: user 12 with number 7 gets
  // EX12000007. Goods with a page wait for what the player enters there, and the others are in
  // process from the start.
  Order order{.id = fmt::format("EX{}{:06}", call.user, nextOrder_++),
              .productId = goods->productId,
              .quantity = static_cast<int>(quantity),
              .status = goods->page ? kNeedsInformation : kProcessing,
              .time = localNow()};
  orders_[call.user].insert(orders_[call.user].begin(), order);
  return orderJson(order, *goods, call.service.url);
}

// Serves both the new order and details, so the two replies have the same fields. propnum is 0
// because nothing was added to the account; num has the quantity. The amount paid is worked out
// from the list price: two pillows at 50 show 100.
std::string ExchangeReplies::orderJson(const Order& order, const Goods& goods, const std::string& url) const {
  const std::string page = goods.page ? fmt::format("{}/exchange/page?orderid={}", url, order.id) : "";
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("proptype", goods.propType)("propid", goods.propId)("propnum", 0)("status", order.status);
    out("orderid", order.id)("url", page)("goodsname", goods.name);
    out("pain", fmt::format("{}{}", goods.price * order.quantity, currencyName(goods.costType)));
    out("createtime", order.time)("costtype", goods.costType)("productid", goods.productId)("num", order.quantity);
  });
}

std::string ExchangeReplies::records(std::int64_t user) {
  return jsonObject([&](JsonOut& out) {
    out("code", 0).array("list", [&] {
      for (const Order& order : orders_[user]) {
        // Goods that are no longer listed leave the name blank here, while details refuses such an
        // order.
        const Goods* goods = find(order.productId);
        out.object([&] {
          out("status", order.status)("mobile", "")("createtime", order.time)("name", goods ? goods->name : "");
          out("orderid", order.id);
        });
      }
    });
  });
}

std::string ExchangeReplies::details(WebCall& call) {
  const std::string id = call.request.value("orderId");
  // Only the orders of the asking account are searched, so the id of another account's order is
  // answered as unknown.
  for (const Order& order : orders_[call.user]) {
    if (order.id != id) continue;
    if (const Goods* goods = find(order.productId)) return orderJson(order, *goods, call.service.url);
  }
  return refusal(1, "订单不存在");
}

}  // namespace quorvel::standin
