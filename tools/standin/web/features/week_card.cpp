#include "standin/web/features/week_card.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "standin/web/features/shop.h"
#include "standin/web/features/shop_goods.h"
#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"
#include "standin/web/service.h"

namespace quorvel::standin {

const WeekCardReplies::Tier WeekCardReplies::kTiers[3] = {
    {1, "lumvarhd_dou6", "weekcard-1", 6, 12, "5", 10'000},
    {2, "lumvarhd_dou12", "weekcard-2", 12, 30, "4", 25'000},
    {3, "lumvarhd_dou30", "weekcard-3", 30, 90, "3.3", 60'000},
};

std::int64_t WeekCardReplies::Tier::firstChips() const { return goods::findProduct(productId)->amount; }

bool WeekCardReplies::claimedToday(const Held& held) { return held.claimedOn == localDay(nowSeconds()); }

namespace {

constexpr std::int64_t kSevenDays = 7 * 24 * 60 * 60;

const WeekCardReplies::Tier* findTier(auto member, const auto& value) {
  const auto* found = std::ranges::find(WeekCardReplies::kTiers, value, member);
  return found == std::end(WeekCardReplies::kTiers) ? nullptr : found;
}

}  // namespace

std::optional<std::string> WeekCardReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (path != "/weekcard/query" && path != "/weekcard/reward") return std::nullopt;
  takeOrders(call);
  if (path == "/weekcard/query") return tiers(call.user);
  return claim(call);
}

void WeekCardReplies::takeOrders(WebCall& call) {
  auto* shop = call.service.feature<ShopReplies>();
  if (!shop) return;
  for (const ShopReplies::Order& order : shop->ordersOf(call.user)) {
    const Tier* tier = findTier(&Tier::giftsId, order.giftsId);
    if (!tier || !order.isDelivered() || !ordersTaken_[call.user].insert(order.id).second) continue;
    held_[call.user][tier->id] = {.boughtAt = order.placedAt};
  }
}

std::string WeekCardReplies::tiers(std::int64_t user) {
  const std::map<int, Held>& held = held_[user];
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("open", open).array("list", [&] {
      for (const Tier& tier : kTiers) {
        const auto owned = held.find(tier.id);
        const bool bought = owned != held.end();
        out.object([&] {
          out("id", tier.id)("productid", tier.productId)("giftsid", tier.giftsId)("price", tier.price);
          out("original", tier.listPrice)("discount", tier.discount)("firstchips", tier.firstChips());
          out("dailychips", tier.dailyChips)("buy", bought)("received", bought);
          out("daily", bought && claimedToday(owned->second))("spare", bought ? owned->second.spare : 0);
          out("expiretime", bought ? owned->second.boughtAt + kSevenDays : 0);
        });
      }
    });
  });
}

std::string WeekCardReplies::claim(WebCall& call) {
  const int id = std::atoi(call.request.value("id").c_str());
  const Tier* tier = findTier(&Tier::id, id);
  auto& held = held_[call.user];
  const auto owned = held.find(id);
  if (!tier || owned == held.end()) return refusal(1, "您还没有购买这张周卡");
  if (claimedToday(owned->second) || owned->second.spare < 1) return refusal(1, "您今天已经领取过了");
  owned->second.claimedOn = localDay(nowSeconds());
  --owned->second.spare;
  call.account.beans += tier->dailyChips;
  return jsonObject([&](JsonOut& out) {
    out("code", 0).array("award", [&] { out.object([&] { out("type", 800)("value", tier->dailyChips); }); });
  });
}

}  // namespace quorvel::standin
