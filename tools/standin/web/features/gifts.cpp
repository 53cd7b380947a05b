/*
 * Answers the pages for gift packs and for the two cards that pay beans by the day. The offers are
 * worked out from the shop's orders and from oneYuanSince_, which preferences fills in when a
 * player first asks. The cards are read from the props in the purse, while claimedOn_ holds the
 * day of the last claim: queryCard reports it, and claimCard checks it and moves it on before
 * paying.
 */
#include "standin/web/features/gifts.h"

#include <cstdlib>

#include "standin/web/features/shop.h"
#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"
#include "standin/web/service.h"

namespace quorvel::standin {

namespace {

constexpr int kMonthCard = 1018;
constexpr int kFreePlayCard = 1019;
constexpr int kBeans = 800;

// Whatever is not the month card gets 5,000, so queryCard and claimCard turn other props away
// before they come here.
std::int64_t dailyBeansOf(int card) { return card == kMonthCard ? 10'000 : 5'000; }

// The beans that the card gives each day.
void writeAward(JsonOut& out, int card) {
  out.array("award", [&] { out.object([&] { out("type", kBeans)("value", dailyBeansOf(card)); }); });
}

// The limited packs that a hand won short is offered, by the beans missed.
void writeLimitedPacks(JsonOut& out) {
  out.array("list", [&] {
    for (const std::string_view id : goods::kLimitedPacks) {
      // The result is dereferenced at once, so an id in kLimitedPacks must have its pack in the
      // catalogue.
      const GiftPack& pack = *goods::findPack(id);
      out.object([&] {
        out("giftsid", pack.id)("giftsprice", pack.worth)("productid", pack.product);
        goods::writeRewards(out, "gifts", pack.rewards);
        out.array("chips", [&] { out.element(pack.chips); });
      });
    }
  });
}

// Two packs for each setback: the 6-yuan beans worth 10 yuan, the 12-yuan beans worth 20 with two horns.
std::string superGifts(const WebRequest& request) {
  // The reason goes into the gift ids alone: the products, prices and rewards are the same
  // whatever it is. Text that is no number counts as 0.
  const int reason = std::atoi(request.value("type").c_str());
  return jsonObject([&](JsonOut& out) {
    out("code", 0).array("giftinfo", [&] {
      for (const std::string_view id : goods::kSuperGifts) {
        const GiftPack& pack = *goods::findPack(id);
        out.object([&] {
          out("giftsid", goods::superGiftId(id, reason))("productid", pack.product)("giftsprice", pack.worth);
          goods::writeRewards(out, "giftaward", pack.rewards);
        });
      }
    });
  });
}

}  // namespace

std::optional<std::string> GiftReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (path == "/shop/giftsinfo") return superGifts(call.request);
  if (path == "/limitcard/query") return queryCard(call);
  if (path == "/limitcard/receive") return claimCard(call);
  if (path == "/shop/preferential/config") return preferences(call);
  return std::nullopt;
}

std::optional<std::int64_t> GiftReplies::oneYuanOfferedAt(std::int64_t user) const {
  const auto found = oneYuanSince_.find(user);
  return found == oneYuanSince_.end() ? std::nullopt : std::optional(found->second);
}

// The one-yuan pack runs for its hour from the first time the player is offered it, and is sold once: its delivery
// ends the offer. The daily card, the first limited purchase, can be bought once a day.
std::string GiftReplies::preferences(WebCall& call) {
  // Answered before oneYuanSince_ is touched, so that no offer is started under user 0.
  if (call.user == 0) return *askedByNobody();
  const std::int64_t now = nowSeconds();
  // Starts the hour at the first call and leaves a start already kept alone, so asking again wins
  // no time.
  const std::int64_t since = oneYuanSince_.try_emplace(call.user, now).first->second;
  // For an hour that began at 1,000, a call at 1,600 finds 3,000 seconds left; at 5,000 the sum is
  // -400 and becomes 0.
  const std::int64_t secondsLeft = std::max<std::int64_t>(0, since + goods::kOneYuanSeconds - now);
  bool dailyCardBoughtToday = false;
  bool oneYuanBought = false;
  if (auto* shop = call.service.feature<ShopReplies>()) {
    for (const ShopReplies::Order& order : shop->ordersOf(call.user)) {
      // The daily card counts as bought once its order is placed today, delivered or not. The
      // one-yuan pack counts only when delivered, whatever the day, so an unfinished order leaves
      // that offer open.
      dailyCardBoughtToday =
          dailyCardBoughtToday || (order.giftsId == goods::kDailyCard && localDay(order.placedAt) == localDay(now));
      oneYuanBought = oneYuanBought || (order.productId == goods::kOneYuanProduct && order.isDelivered());
    }
  }
  const MoneyProduct& oneYuan = *goods::findProduct(goods::kOneYuanProduct);
  const bool offered = !oneYuanBought && secondsLeft > 0;
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("almsfirstcharge", false)("hasoneyuangou", offered).object("prefercfg", [&] {
      out.object("oneyuangou", [&] {
        out("giftsid", goods::kOneYuanGifts)("productid", oneYuan.id)("giftsprice", goods::kOneYuanWorth);
        out("limittime", offered ? secondsLeft : 0)("replace_fstcharge", false);
        goods::writeRewards(out, "gifts", oneYuan.gifts);
      });
      out.object("limit", [&] { writeLimitedPacks(out); });
      out.array("alms", [] {});
    });
    out.array("limitpurchasecfg", [&] {
      if (!dailyCardOffered_) return;
      const GiftPack& pack = *goods::findPack(goods::kDailyCard);
      out.object([&] {
        out("giftsid", pack.id)("productid", pack.product)("giftsprice", pack.worth);
        out("canBuy", !dailyCardBoughtToday);
        goods::writeRewards(out, "giftaward", pack.rewards);
      });
    });
  });
}

std::string GiftReplies::queryCard(WebCall& call) {
  const int card = std::atoi(call.request.value("propid").c_str());
  if (card != kMonthCard && card != kFreePlayCard) return refusal(1, "没有这种卡");
  // Called before the props are read, so that the time found below is what the shop leaves there.
  if (auto* shop = call.service.feature<ShopReplies>()) shop->age(call.user, call.account);
  const auto held = call.account.props.find(card);
  const std::int64_t secondsLeft = held == call.account.props.end() ? 0 : held->second;
  const auto claimed = claimedOn_.find({call.user, card});
  const bool received = claimed != claimedOn_.end() && claimed->second == localDay(nowSeconds());
  return jsonObject([&](JsonOut& out) {
    // A card that has run out is not reported as received, even if its reward was claimed earlier
    // today.
    out("code", 0)("active", secondsLeft > 0)("received", secondsLeft > 0 && received);
    out("endtime", secondsLeft > 0 ? localDate(nowSeconds() + secondsLeft) : "");
    writeAward(out, card);
  });
}

std::string GiftReplies::claimCard(WebCall& call) {
  const int card = std::atoi(call.request.value("propid").c_str());
  if (card != kMonthCard && card != kFreePlayCard) return refusal(1, "没有这种卡");
  if (auto* shop = call.service.feature<ShopReplies>()) shop->age(call.user, call.account);
  const auto held = call.account.props.find(card);
  // Refused before claimedOn_ is touched, so an inactive card leaves no claim behind and can still
  // be claimed today once it is active.
  if (held == call.account.props.end() || held->second <= 0) return refusal(2, "您还没有激活这张卡");
  const std::int64_t today = localDay(nowSeconds());
  // Either puts today in for a first claim or finds the day of the last one. With 20,000 kept and
  // today 20,001, first is false but the days differ, so the claim passes and 20,001 is stored; a
  // second call that day is refused.
  const auto [claimed, first] = claimedOn_.try_emplace({call.user, card}, today);
  if (!first && claimed->second == today) return refusal(3, "今天已经领取过了");
  claimed->second = today;
  call.account.beans += dailyBeansOf(card);
  return jsonObject([&](JsonOut& out) {
    out("code", 0);
    writeAward(out, card);
  });
}

}  // namespace quorvel::standin
