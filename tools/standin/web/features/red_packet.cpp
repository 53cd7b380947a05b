#include "standin/web/features/red_packet.h"

#include <fmt/format.h>

#include <vector>

#include "standin/web/reply_book.h"

namespace quorvel::standin {

namespace {

constexpr std::string_view kOver = R"({"code":2,"reason":"迎新红包活动已结束"})";

}  // namespace

int RedPacketReplies::dayOf(Offer& offer) {
  const std::int64_t today = localDay(nowSeconds());
  if (offer.firstDay < 0) offer.firstDay = today;
  return static_cast<int>(today - offer.firstDay) + 1;
}

int RedPacketReplies::statusOn(const Offer& offer, int day, int today) {
  if (offer.status[day - 1] == kOpened) return kOpened;
  return day < today ? kMissed : day == today ? kToOpen : kToCome;
}

std::optional<std::string> RedPacketReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (!path.starts_with("/redpacket/")) return std::nullopt;
  Offer& offer = offers_[call.user];
  const int today = dayOf(offer);
  const bool running = offered && !offer.exchanged && today <= kDays;
  if (path == "/redpacket/query") {
    return fmt::format(R"({{"code":0,"show":{},"receive":{},"totalmoney":{},"days":{}}})", running,
                       running && statusOn(offer, today, today) == kOpened, offer.totalCents, today);
  }
  if (!running) return std::string(kOver);
  if (path == "/redpacket/receive") return open(offer, call.account, today);
  if (path == "/redpacket/detailinfo") return details(offer, today);
  if (path == "/redpacket/exchange") return exchange(offer, call.account, today);
  return std::nullopt;
}

std::string RedPacketReplies::open(Offer& offer, GameAccount& account, int today) const {
  const int day = today - 1;
  if (offer.status[day] == kOpened) return R"({"code":1,"reason":"今天的红包已经领过了"})";
  offer.status[day] = kOpened;
  offer.cents[day] = kDayCents;
  offer.totalCents += kDayCents;
  if (paysBeans) account.beans += kDayBeans;
  const std::string award = paysBeans ? fmt::format(R"({{"type":800,"value":{}}})", kDayBeans) : "";
  return fmt::format(R"({{"code":0,"money":{},"totalmoney":{},"exchangechips":{},"days":{},"award":[{}]}})", kDayCents,
                     offer.totalCents, offer.totalCents * kBeansPerCent, today, award);
}

std::string RedPacketReplies::details(const Offer& offer, int today) const {
  std::vector<std::string> days;
  for (int day = 1; day <= kDays; ++day) {
    days.push_back(
        fmt::format(R"({{"status":{},"money":{},"days":{}}})", statusOn(offer, day, today), offer.cents[day - 1], day));
  }
  return fmt::format(R"({{"code":0,"startdate":"{}","enddate":"{}","details":[{}],"judgeexchange":{},)"
                     R"("exchangechips":{},"totalmoney":{},"minexchangemoney":{},"days":{}}})",
                     dateOfDay(offer.firstDay), dateOfDay(offer.firstDay + kDays - 1), fmt::join(days, ","),
                     judgeExchange, offer.totalCents * kBeansPerCent, offer.totalCents, kMinimumCents, today);
}

std::string RedPacketReplies::exchange(Offer& offer, GameAccount& account, int today) const {
  if (!judgeExchange) return R"({"code":1,"reason":"累计金额满10元可兑换微信红包"})";
  const std::int64_t beans = offer.totalCents * kBeansPerCent;
  account.beans += beans;
  offer.totalCents = 0;
  offer.exchanged = true;
  return fmt::format(R"({{"code":0,"totalmoney":0,"days":{},"award":[{{"type":800,"value":{}}}]}})", today, beans);
}

}  // namespace quorvel::standin
