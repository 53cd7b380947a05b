/*
 * Runs a seven-day red packet offer for each user, counted from the day of the first request under
 * its prefix. Each request works out today's number first, and that number decides whether the
 * offer runs and which packet can be opened. Opened packets add to a balance in cents, and the
 * exchange turns the whole balance into beans and ends the offer.
 */
#include "standin/web/features/red_packet.h"

#include <optional>
#include <vector>

#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"

namespace quorvel::standin {

namespace {

// The award of the beans, if any are paid.
void writeBeans(JsonOut& out, std::optional<std::int64_t> beans) {
  out.array("award", [&] {
    if (beans) out.object([&] { out("type", 800)("value", *beans); });
  });
}

}  // namespace

int RedPacketReplies::dayOf(Offer& offer) {
  const std::int64_t today = localDay(nowSeconds());
  // The first call fixes the first day, so the week starts even if that request is a mere query.
  // With a first day of 20000, day 20006 is number 7 and day 20007 is number 8, past the end.
  if (offer.firstDay < 0) offer.firstDay = today;
  return static_cast<int>(today - offer.firstDay) + 1;
}

int RedPacketReplies::statusOn(const Offer& offer, int day, int today) {
  // Of the stored states only kOpened matters; the others follow from comparing the days, so
  // nothing has to be updated at midnight. The day has to lie between 1 and kDays, as it indexes
  // the array.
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
    return jsonObject([&](JsonOut& out) {
      // The test of running comes first because from day 8 on statusOn would read beyond the
      // array.
      out("code", 0)("show", running)("receive", running && statusOn(offer, today, today) == kOpened);
      out("totalmoney", offer.totalCents)("days", today);
    });
  }
  // The query is answered even after the end, so that it can say there is nothing to show. The
  // handlers below rely on this line for a today of at most kDays.
  if (!running) return refusal(2, "迎新红包活动已结束");
  if (path == "/redpacket/receive") return open(offer, call.account, today);
  if (path == "/redpacket/detailinfo") return details(offer, today);
  if (path == "/redpacket/exchange") return exchange(offer, call.account, today);
  return std::nullopt;
}

std::string RedPacketReplies::open(Offer& offer, GameAccount& account, int today) const {
  const int day = today - 1;
  // One opening a day: the refusal comes before any money moves. Opening on days 1 and 3 gives a
  // balance of 176 cents, shown as worth 17,600 beans.
  if (offer.status[day] == kOpened) return refusal(1, "今天的红包已经领过了");
  offer.status[day] = kOpened;
  offer.cents[day] = kDayCents;
  offer.totalCents += kDayCents;
  if (paysBeans) account.beans += kDayBeans;
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("money", kDayCents)("totalmoney", offer.totalCents);
    out("exchangechips", offer.totalCents * kBeansPerCent)("days", today);
    writeBeans(out, paysBeans ? std::optional(kDayBeans) : std::nullopt);
  });
}

std::string RedPacketReplies::details(const Offer& offer, int today) const {
  return jsonObject([&](JsonOut& out) {
    // The end date is the last day that counts, six days after the first.
    out("code", 0)("startdate", dateOfDay(offer.firstDay))("enddate", dateOfDay(offer.firstDay + kDays - 1));
    out.array("details", [&] {
      for (int day = 1; day <= kDays; ++day) {
        out.object([&] { out("status", statusOn(offer, day, today))("money", offer.cents[day - 1])("days", day); });
      }
    });
    out("judgeexchange", judgeExchange)("exchangechips", offer.totalCents * kBeansPerCent);
    out("totalmoney", offer.totalCents)("minexchangemoney", kMinimumCents)("days", today);
  });
}

std::string RedPacketReplies::exchange(Offer& offer, GameAccount& account, int today) const {
  if (!judgeExchange) return refusal(1, "累计金额满10元可兑换微信红包");
  // Worked out before the balance is cleared. A full week of 7 times 88 gives 616 cents and so
  // 61,600 beans.
  const std::int64_t beans = offer.totalCents * kBeansPerCent;
  account.beans += beans;
  offer.totalCents = 0;
  // From here on the offer no longer runs: the query says so and each other request is refused.
  offer.exchanged = true;
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("totalmoney", 0)("days", today);
    writeBeans(out, beans);
  });
}

}  // namespace quorvel::standin
