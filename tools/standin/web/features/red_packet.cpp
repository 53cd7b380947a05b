#include "standin/web/features/red_packet.h"

#include <fmt/format.h>

#include <vector>

namespace quorvel::standin {

namespace {

constexpr int kOpened = 0;
constexpr std::string_view kOver = R"({"code":2,"reason":"迎新红包活动已结束"})";

}  // namespace

std::optional<std::string> RedPacketReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (!path.starts_with("/redpacket/")) return std::nullopt;
  Offer& offer = offers_[call.user];
  const bool running = offered && !offer.exchanged;
  if (path == "/redpacket/query") {
    return fmt::format(R"({{"code":0,"show":{},"receive":{},"totalmoney":{},"days":{}}})", running,
                       offer.status[today_ - 1] == kOpened, offer.totalCents, today_);
  }
  if (!running) return std::string(kOver);
  if (path == "/redpacket/receive") return open(offer, call.account);
  if (path == "/redpacket/detailinfo") return details(offer);
  if (path == "/redpacket/exchange") return exchange(offer, call.account);
  return std::nullopt;
}

std::string RedPacketReplies::open(Offer& offer, GameAccount& account) const {
  const int day = today_ - 1;
  if (offer.status[day] == kOpened) return R"({"code":1,"reason":"今天的红包已经领过了"})";
  offer.status[day] = kOpened;
  offer.cents[day] = kDayCents;
  offer.totalCents += kDayCents;
  account.beans += kDayBeans;
  return fmt::format(
      R"({{"code":0,"money":{},"totalmoney":{},"exchangechips":{},"days":{},"award":[{{"type":800,"value":{}}}]}})",
      kDayCents, offer.totalCents, offer.totalCents * kBeansPerCent, today_, kDayBeans);
}

std::string RedPacketReplies::details(const Offer& offer) const {
  std::vector<std::string> days;
  for (int day = 0; day < kDays; ++day) {
    days.push_back(
        fmt::format(R"({{"status":{},"money":{},"days":{}}})", offer.status[day], offer.cents[day], day + 1));
  }
  return fmt::format(R"({{"code":0,"startdate":"2026-02-06","enddate":"2026-02-12","details":[{}],"judgeexchange":{},)"
                     R"("exchangechips":{},"totalmoney":{},"minexchangemoney":{},"days":{}}})",
                     fmt::join(days, ","), judgeExchange, offer.totalCents * kBeansPerCent, offer.totalCents,
                     kMinimumCents, today_);
}

std::string RedPacketReplies::exchange(Offer& offer, GameAccount& account) const {
  if (!judgeExchange) return R"({"code":1,"reason":"累计金额满10元可兑换微信红包"})";
  const std::int64_t beans = offer.totalCents * kBeansPerCent;
  account.beans += beans;
  offer.totalCents = 0;
  offer.exchanged = true;
  return fmt::format(R"({{"code":0,"totalmoney":0,"days":{},"award":[{{"type":800,"value":{}}}]}})", today_, beans);
}

}  // namespace quorvel::standin
