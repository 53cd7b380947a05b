/*
 * Plays the shop: it lists the goods, takes orders for money, delivers them, sells props for
 * coins, uses up cards and pays the daily alms. Each request first ages the user's timed props and
 * is then sent on by its path. A money purchase takes two steps: placing the order only records
 * it, and the later delivery listings credit the account. Purchases with coins, cards and alms
 * change the account at once. Orders, cleared scores, charm and alms are kept per user beside the
 * account, so the handlers depend on each other through them.
 */
#include "standin/web/features/shop.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

#include "standin/web/features/gifts.h"
#include "standin/web/features/shop_goods.h"
#include "standin/web/features/tasks.h"
#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"
#include "standin/web/service.h"

namespace quorvel::standin {

namespace {

constexpr int kUnpaid = 1;
constexpr int kDelivered = 5;
constexpr int kScoreEraser = 1007;
constexpr int kRecordEraser = 1011;
constexpr int kGoldTicket = 2003;
constexpr int kCharmCard = 2006;
constexpr std::int64_t kAlmsBeans = 2000;

// An amount of 0, the default in a pack, means that nothing is given along.
struct Gift {
  int prop;
  int amount;
};

// Sold for coins.
struct PropsPack {
  std::string_view id;
  int prop;
  std::string_view name;
  int cost;
  int amount;  // props, or days of a timed one
  std::string_view tips = "";
  int label = 0;
  Gift bonus = {};  // given with the pack
};

// The ids have to be unique, because findPack returns the first match. For the month card and the
// free-play card the last number is days, for the others pieces.
const PropsPack kPropsPacks[] = {
    {"lmv_kiss10", 1015, "飞吻", 10, 10},
    {"lmv_choudan10", 1020, "臭鸡蛋", 10, 10},
    {"lmv_horn10", 1010, "喇叭", 100, 10, "可在全服发送消息", 1},
    {"lmv_bqc10", 1006, "补签卡", 20, 1},
    {"lmv_scorezero", kScoreEraser, "负分清零擦", 50, 1, "清除游戏负分记录"},
    {"lmv_gameszero", kRecordEraser, "战绩清零擦", 30, 1},
    {"lmv_monthcard1", 1018, "月卡", 300, 30, "每天领取游戏豆", 2},
    {"lmv_freeplaycard3", 1019, "畅玩卡", 60, 3},
    {"lmv_doupiao50000", 2002, "银票", 5, 1},
    // The gold tickets come with the charm cards: the pack that the catalogue names for all three.
    {"lmv_charmcardbox", kCharmCard, "魅力卡", 50, 5, "同时获赠30金票", 0, {kGoldTicket, 30}},
};

constexpr std::string_view kPayPictures[] = {"alipay_normal.png", "alipay_pressed.png", "alipay_disabled.png",
                                             "wechat_normal.png", "wechat_pressed.png", "wechat_disabled.png",
                                             "apple_normal.png",  "apple_pressed.png",  "apple_disabled.png"};

// For these two props the account holds seconds left instead of a count. Whatever reads or changes
// account.props has to ask here first, or it would mix up the two units.
bool isTimed(int prop) { return prop == 1018 || prop == 1019; }

// The pointer leads into the constant table, so it stays valid and must not be freed; nullptr
// means an unknown id.
const PropsPack* findPack(const std::string& id) {
  const auto* found = std::ranges::find(kPropsPacks, id, &PropsPack::id);
  return found == std::end(kPropsPacks) ? nullptr : found;
}

void writeProduct(JsonOut& out, const MoneyProduct& product) {
  out.object([&] {
    out("productid", product.id)("goodidx", product.index)("name", product.name)("desc", product.name);
    out("cost", product.cost)("elementnum", product.amount).raw("payment", product.payments)("label", product.label);
    out("tips", product.tips)("good_type", product.goodsType)("icon", "");
  });
}

std::string shopInfo() {
  const auto writeKind = [](JsonOut& out, std::string_view name, int kind) {
    out.array(name, [&] {
      for (const MoneyProduct& product : goods::products()) {
        // Each product is listed under its own kind, so one that is neither beans nor coins
        // appears in no list.
        if (product.kind == kind) writeProduct(out, product);
      }
    });
  };
  return jsonObject([&](JsonOut& out) {
    out("code", 0);
    writeKind(out, "dou", MoneyProduct::kBeans);
    writeKind(out, "coin", MoneyProduct::kCoins);
  });
}

std::string propsConfig() {
  return jsonObject([](JsonOut& out) {
    out("code", 0).array("content", [&] {
      for (const PropsPack& pack : kPropsPacks) {
        out.object([&] {
          // The name carries the amount of one pack, for example 飞吻x10, while desc keeps the bare
          // name.
          out("id", pack.id)("buypropid", pack.prop)("name", fmt::format("{}x{}", pack.name, pack.amount));
          out("desc", pack.name)("cost", pack.cost)("elementnum", pack.amount)("tips", pack.tips);
          out("label", pack.label)("icon", pack.prop)("type", 1)("style", 0)("zhekou", 0)("cuxiao", "");
        });
      }
    });
  });
}

std::string package(const GameAccount& account) {
  return jsonObject([&](JsonOut& out) {
    out("code", 0).array("props", [&] {
      for (const auto& [prop, amount] : account.props) {
        // Skips props that are used up or have run out: their entries stay in the map with 0, and
        // looking up a card that the user never had adds such an entry too.
        if (amount <= 0) continue;
        out.object([&] {
          out("id", prop);
          // A timed prop tells its seconds left, any other its number, and the type tells the two
          // apart.
          isTimed(prop) ? out("type", 2)("time_left", amount) : out("type", 1)("num", amount);
        });
      }
    });
  });
}

// The picture of a way to pay, as the resource builder drew it; nothing for any other name.
std::optional<std::string> payTypePicture(const std::string& path) {
  // The caller has already checked for the /pay/ prefix, which this cut relies on.
  const std::string name = path.substr(std::string_view("/pay/").size());
  // Only a name from the list is joined to the folder, so any other text in the path never becomes
  // a file name.
  if (std::ranges::find(kPayPictures, name) == std::end(kPayPictures)) return std::nullopt;
  std::ifstream file(std::string(QUORVEL_STANDIN_PICTURES) + "pay/" + name, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The discount that follows a blood-flow bankruptcy: the 6-yuan beans with as many again.
std::string bloodFlowGift() {
  // Both lookups are used without a check: the goods have to contain this pack and its product,
  // and the pack needs at least one reward for the text below.
  const GiftPack& pack = *goods::findPack(goods::kBloodFlowGift);
  const MoneyProduct& product = *goods::findProduct(pack.product);
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("productid", product.id)("cost", product.cost)("elementnum", product.amount)("giftid", pack.id);
    // The text adds the first reward to the product's own beans and counts in units of ten
    // thousand, rounded down: 60,000 and 60,000 give 12.
    out("desc",
        fmt::format("破产特惠，{}元得{}万豆", product.cost, (product.amount + pack.rewards.front().amount) / 10'000));
    goods::writeRewards(out, "giftidaward", pack.rewards);
  });
}

// Text that does not begin with a number gives 0, which the callers that need a positive count
// then refuse.
int numberOf(const WebRequest& request, std::string_view name) { return std::atoi(request.value(name).c_str()); }

}  // namespace

std::optional<std::string> ShopReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  // Ages before any handler runs, so that the package shows the time left now and a card bought in
  // this request loses nothing for the time before it. User 0 is not aged.
  if (call.user != 0) age(call.user, call.account);
  if (path.starts_with("/pay/")) return payTypePicture(path);
  if (path == "/shopinfo") return shopInfo();
  if (path == "/shop/props/config") return propsConfig();
  if (path == "/getorder") return placeOrder(call);
  if (path == "/purchase/deliver") return deliver(call);
  // Answers with an empty list whatever was ordered; placed orders are listed by /purchase/deliver
  // alone.
  if (path == "/appstore/deliver") return jsonObject([](JsonOut& out) { out("code", 0).array("orders", [] {}); });
  if (path == "/shop/props/buy") return buyProps(call);
  if (path == "/package") return package(call.account);
  if (path == "/reset/score") return useCard(call, kScoreEraser);
  if (path == "/reset/games") return useCard(call, kRecordEraser);
  if (path == "/prop/usecharmcard") return useCharmCards(call);
  if (path == "/alms/info") return almsInfo(call.user);
  if (path == "/alms/receive") return takeAlms(call);
  if (path == "/gifts/info") return bloodFlowGift();
  return std::nullopt;
}

// Takes the time since the user's previous request off each timed prop. With 100 seconds left, a
// request 30 seconds later leaves 70, and one 200 seconds after that leaves 0.
void ShopReplies::age(std::int64_t user, GameAccount& account) {
  const std::int64_t now = nowSeconds();
  const auto [last, first] = agedAt_.try_emplace(user, now);
  // The exchange stores the new time in every case, so no stretch is taken off twice. If the clock
  // was set back, nothing is added; counting goes on from the earlier time.
  const std::int64_t passed = now - std::exchange(last->second, now);
  // The first request only starts the count, as there is no earlier moment to measure from.
  if (first || passed <= 0) return;
  for (auto& [prop, seconds] : account.props) {
    if (isTimed(prop) && seconds > 0) seconds = std::max<std::int64_t>(0, seconds - passed);
  }
}

std::optional<std::string> ShopReplies::value(const std::string& name, std::int64_t user,
                                              const GameAccount& /*account*/) const {
  // The score is a fixed 120 until the eraser is used, and 0 from then on. Other names give
  // nullopt.
  if (name == "score") return scoreCleared_.contains(user) ? "0" : "120";
  return std::nullopt;
}

// Only records the order; nothing is credited here. All refusals come before the order number is
// taken, so a refused order uses up none.
std::string ShopReplies::placeOrder(WebCall& call) {
  const WebRequest& request = call.request;
  const MoneyProduct* product = goods::findProduct(request.value("productid"));
  if (!product) return refusal(1, "商品不存在");
  if (ending_ == Ending::kRefused) return refusal(3, "下单失败，请稍后再试");
  if (isSoldOut(call.user, *product, request.value("giftsId"))) return refusal(4, "该礼包已购买，不能重复购买");
  if (product->id == goods::kOneYuanProduct && isPastItsHour(call)) return refusal(5, "活动已结束");
  // The id joins the user and a running number of at least four digits: user 42 with number 7 gets
  // QV420007.
  Order order{.id = fmt::format("QV{}{:04}", call.user, nextOrder_++),
              .productId = std::string(product->id),
              .payment = numberOf(request, "payment"),
              .location = request.value("location"),
              .giftsId = request.value("giftsId"),
              .preBuyId = request.value("prebuyid"),
              .preBuyCount = numberOf(request, "prebuynum"),
              .paid = ending_ == Ending::kPaid,
              .placedAt = nowSeconds()};
  // Stores a copy, because the answer below still reads the local order.
  orders_[call.user].push_back(order);
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("orderid", order.id)("productid", order.productId)("count", 1)("payment", order.payment);
  });
}

// The one-yuan pack is sold once and the daily card once a day: an order paid for and not yet delivered counts too,
// so that a second purchase made before the first is delivered does not pay twice.
bool ShopReplies::isSoldOut(std::int64_t user, const MoneyProduct& product, const std::string& giftsId) {
  const std::int64_t today = localDay(nowSeconds());
  return std::ranges::any_of(orders_[user], [&](const Order& order) {
    // An order that was never paid does not block another try.
    if (!order.paid) return false;
    if (product.id == goods::kOneYuanProduct) return order.productId == goods::kOneYuanProduct;
    // The day of placing counts, not that of delivery: a card ordered just before local midnight
    // leaves the next day free.
    return giftsId == goods::kDailyCard && order.giftsId == goods::kDailyCard && localDay(order.placedAt) == today;
  });
}

// The one-yuan pack sells for the hour that runs from its first offer.
bool ShopReplies::isPastItsHour(WebCall& call) {
  const auto* gifts = call.service.feature<GiftReplies>();
  // Without the gift feature or without an offer so far there is no hour to run out, and the pack
  // can be ordered.
  const std::optional<std::int64_t> offeredAt = gifts ? gifts->oneYuanOfferedAt(call.user) : std::nullopt;
  // The end itself is already too late: at exactly kOneYuanSeconds after the offer the order is
  // refused.
  return offeredAt && nowSeconds() >= *offeredAt + goods::kOneYuanSeconds;
}

// An order is paid for once, at the first listing that shows it delivered: its product, the product's gifts and those
// of the gift pack that it names; the recharge tasks that it completes are done from then on.
std::string ShopReplies::deliver(WebCall& call) {
  return jsonObject([&](JsonOut& out) {
    out("code", 0).array("orders", [&] {
      for (Order& order : orders_[call.user]) {
        // Can be used without a check because placeOrder stores only ids that findProduct has
        // found.
        const MoneyProduct& product = *goods::findProduct(order.productId);
        const std::vector<Reward> gifts = goods::giftsOf(product, order.giftsId);
        // Only listings of a paid order count, so an unpaid one never moves on towards delivery by
        // being asked for.
        if (order.paid) ++order.polls;
        const bool delivered = order.isDelivered();
        // Since a paid order's count rises with each listing, it is exactly 2 only once. Later
        // listings still show the order as delivered but credit nothing more; a test for at least
        // 2 would pay every time.
        if (delivered && order.polls == 2) {
          // Beans are credited as prop 800 and coins as 801, the same way as the gifts that
          // follow.
          goods::credit(call.account, {product.kind == MoneyProduct::kBeans ? 800 : 801, product.amount});
          for (const Reward& gift : gifts) goods::credit(call.account, gift);
          // The task feature may be absent, in which case the purchase is credited without being
          // noted there.
          if (auto* tasks = call.service.feature<TaskReplies>()) tasks->notePaid(call.user, order.productId);
        }
        out.object([&] {
          out("orderid", order.id)("status", delivered ? kDelivered : kUnpaid)("payment", order.payment);
          out("price", product.cost)("prop_num", product.amount)("productid", order.productId);
          out("producttype", product.kind);
          goods::writeRewards(out, "gifts", gifts);
          // Leaves only this order's object; the loop goes on with the next one.
          if (order.preBuyId.empty()) return;
          out.object("prebuy", [&] { out("prebuyid", order.preBuyId)("prebuynum", order.preBuyCount); });
        });
      }
    });
  });
}

std::string ShopReplies::buyProps(WebCall& call) {
  const PropsPack* pack = findPack(call.request.value("productid"));
  const int count = numberOf(call.request, "buynum");
  // A count below 1 is refused here, since a negative one would make the price negative and raise
  // the coins. An unknown pack gets the same answer.
  if (!pack || count < 1) return refusal(1, "商品不存在");
  // Widened before multiplying, so that a large count does not overflow an int.
  const std::int64_t price = static_cast<std::int64_t>(pack->cost) * count;
  if (call.account.coins < price) return refusal(2, "Kestu币不足");
  call.account.coins -= price;
  const std::int64_t amount = static_cast<std::int64_t>(pack->amount) * count;
  const bool timed = isTimed(pack->prop);
  // Adds to what is there, so buying a timed card again extends it. Two packs of lmv_freeplaycard3
  // cost 120 coins and add six days in seconds; two of lmv_kiss10 cost 20 and add 20 pieces.
  call.account.props[pack->prop] += timed ? amount * kSecondsADay : amount;
  // The bonus grows with the count: two boxes of charm cards bring ten cards and 60 gold tickets.
  const std::int64_t bonus = static_cast<std::int64_t>(pack->bonus.amount) * count;
  if (bonus > 0) call.account.props[pack->bonus.prop] += bonus;
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("totalcoin", call.account.coins).array("props", [&] {
      out.object(
          [&] { out("propid", pack->prop)("propnum", timed ? 0 : amount)("time", timed ? amount * kSecondsADay : 0); });
      if (bonus > 0) out.object([&] { out("propid", pack->bonus.prop)("propnum", bonus)("time", 0); });
    });
  });
}

std::string ShopReplies::useCard(WebCall& call, int card) {
  // A reference into the account, so the decrement below is the actual use of the card. A card
  // never owned appears as 0 and is refused.
  std::int64_t& owned = call.account.props[card];
  if (owned < 1) return refusal(1, "您还没有这个道具");
  --owned;
  if (card == kScoreEraser) {
    // Remembered for value, which reports the score as 0 from now on. The other card answers with
    // a record of zeros and stores nothing further.
    scoreCleared_[call.user] = true;
    return jsonObject(
        [&](JsonOut& out) { out("code", 0).object("gameinfo", [&] { out("userid", call.user)("score", 0); }); });
  }
  return jsonObject([&](JsonOut& out) {
    out("code", 0).object("gameinfo",
                          [&] { out("userid", call.user)("win", 0)("lose", 0)("draw", 0)("escape", 0)("break", 0); });
  });
}

std::string ShopReplies::useCharmCards(WebCall& call) {
  const int count = numberOf(call.request, "num");
  std::int64_t& owned = call.account.props[kCharmCard];
  // All or nothing: with four cards, a request to use five is refused and none is taken.
  if (count < 1 || owned < count) return refusal(1, "魅力卡不足");
  owned -= count;
  // Adds to the user's total and answers with that total: using 3 cards and then 2 gives 3 and
  // then 5.
  const int charm = charm_[call.user] += count;
  return jsonObject([&](JsonOut& out) { out("code", 0)("charm", charm); });
}

// Returns the stored count by reference, after setting it to 0 if it belongs to another local day.
// Both the info and the payout go through here, so whichever comes first on a new day does the
// reset.
int& ShopReplies::almsTakenToday(std::int64_t user) {
  auto& [day, taken] = alms_[user];
  if (const std::int64_t today = localDay(nowSeconds()); day != today) day = today, taken = 0;
  return taken;
}

std::string ShopReplies::almsInfo(std::int64_t user) {
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("cur", almsTakenToday(user))("total", kAlmsADay)("money", kAlmsBeans)("infinitealms", false);
  });
}

std::string ShopReplies::takeAlms(WebCall& call) {
  int& taken = almsTakenToday(call.user);
  if (taken >= kAlmsADay) return refusal(7, "今日救济金已领完");
  // Writes through the reference, so the next info or payout sees the higher count.
  ++taken;
  call.account.beans += kAlmsBeans;
  // The first number is the balance after the payment, the second the payment itself: 500 beans
  // before give 2500 and 2000.
  return jsonObject([&](JsonOut& out) { out("code", 0)("moneynum", call.account.beans)("moneychg", kAlmsBeans); });
}

}  // namespace quorvel::standin
