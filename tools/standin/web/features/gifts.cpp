#include "standin/web/features/gifts.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>

#include "standin/web/features/shop.h"
#include "standin/web/reply_book.h"
#include "standin/web/service.h"

namespace quorvel::standin {

namespace {

constexpr int kMonthCard = 1018;
constexpr int kFreePlayCard = 1019;
constexpr int kBeans = 800;
constexpr std::int64_t kSecondsADay = 24 * 60 * 60;

std::int64_t today() { return static_cast<std::int64_t>(std::time(nullptr)) / kSecondsADay; }

std::int64_t dailyBeansOf(int card) { return card == kMonthCard ? 10'000 : 5'000; }

std::string endDate(std::int64_t secondsLeft) {
  const std::time_t end = std::time(nullptr) + static_cast<std::time_t>(secondsLeft);
  std::tm parts{};
  gmtime_r(&end, &parts);
  return fmt::format("{:04}-{:02}-{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

// Two packs for each setback: the 6-yuan beans worth 10 yuan, the 12-yuan beans worth 20 with two horns.
std::string superGifts(const WebRequest& request) {
  const int reason = std::atoi(request.value("type").c_str());
  return fmt::format(
      R"({{"code":0,"giftinfo":[)"
      R"({{"giftsid":"super-{0}-6","productid":"lumvarhd_dou6","giftsprice":10,"giftaward":[{{"type":800,"value":40000}}]}},)"
      R"({{"giftsid":"super-{0}-12","productid":"lumvarhd_dou12","giftsprice":20,)"
      R"("giftaward":[{{"type":800,"value":80000}},{{"type":1010,"value":2}}]}}]}})",
      reason);
}

}  // namespace

std::optional<std::string> GiftReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (path == "/shop/giftsinfo") return superGifts(call.request);
  if (path == "/limitcard/query") return queryCard(call);
  if (path == "/limitcard/receive") return claimCard(call);
  if (path == "/shop/preferential/config" && dailyCardOffered_) return preferences(call);
  return std::nullopt;
}

// The other offers as the reply file has them, with the daily card as the first limited purchase, which can be bought
// until an order has been placed for it. The one-yuan pack is sold once: its delivery ends the offer.
std::string GiftReplies::preferences(WebCall& call) const {
  bool bought = false;
  bool oneYuanBought = false;
  if (auto* shop = call.service.feature<ShopReplies>()) {
    for (const ShopReplies::Order& order : shop->ordersOf(call.user)) {
      bought = bought || order.giftsId == kDailyCardGift;
      oneYuanBought = oneYuanBought || (order.productId == kOneYuanProduct && order.isDelivered());
    }
  }
  const std::string offers = call.service.book.render(
      call.request.path, [](const std::string&) -> std::optional<std::string> { return std::nullopt; });
  return overlaid(offers, fmt::format(R"({{"hasoneyuangou":{},"limitpurchasecfg":[{{"giftsid":"{}",)"
                                      R"("productid":"lumvarhd_dou6","giftsprice":18,"canBuy":{},)"
                                      R"("giftaward":[{{"type":800,"value":120000}}]}}]}})",
                                      !oneYuanBought, kDailyCardGift, !bought));
}

std::string GiftReplies::queryCard(WebCall& call) const {
  const int card = std::atoi(call.request.value("propid").c_str());
  if (card != kMonthCard && card != kFreePlayCard) return refusal(1, "没有这种卡");
  const auto held = call.account.props.find(card);
  const std::int64_t secondsLeft = held == call.account.props.end() ? 0 : held->second;
  const auto claimed = claimedOn_.find({call.user, card});
  const bool received = claimed != claimedOn_.end() && claimed->second == today();
  return fmt::format(R"({{"code":0,"active":{},"received":{},"endtime":"{}","award":[{{"type":{},"value":{}}}]}})",
                     secondsLeft > 0, secondsLeft > 0 && received, secondsLeft > 0 ? endDate(secondsLeft) : "", kBeans,
                     dailyBeansOf(card));
}

std::string GiftReplies::claimCard(WebCall& call) {
  const int card = std::atoi(call.request.value("propid").c_str());
  if (card != kMonthCard && card != kFreePlayCard) return refusal(1, "没有这种卡");
  const auto held = call.account.props.find(card);
  if (held == call.account.props.end() || held->second <= 0) return refusal(2, "您还没有激活这张卡");
  std::int64_t& claimed = claimedOn_[{call.user, card}];
  if (claimed == today()) return refusal(3, "今天已经领取过了");
  claimed = today();
  call.account.beans += dailyBeansOf(card);
  return fmt::format(R"({{"code":0,"award":[{{"type":{},"value":{}}}]}})", kBeans, dailyBeansOf(card));
}

}  // namespace quorvel::standin
