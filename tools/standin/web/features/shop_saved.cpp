/*
 * Turns one user's shop state into JSON and reads it back, so that orders, charm and relief
 * outlast a restart. The field names in save() and load() must stay the same on both sides. What
 * applies to the whole shop, such as how new orders end, is not written, but load() moves the
 * shared order counter past the numbers it reads.
 */
#include <fmt/format.h>

#include "standin/web/features/shop.h"
#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"
#include "standin/web/saved_state.h"

namespace quorvel::standin {

std::string ShopReplies::save(std::int64_t user) const {
  // The maps are searched with find() because save() is const and must not add entries; a user
  // without one is written as zeros or an empty list.
  const auto orders = orders_.find(user);
  const auto charm = charm_.find(user);
  const auto aged = agedAt_.find(user);
  const auto alms = alms_.find(user);
  const auto [almsDay, almsTaken] = alms == alms_.end() ? std::pair<std::int64_t, int>() : alms->second;
  return jsonObject([&](JsonOut& out) {
    out.array("orders", [&] {
      // The conditional yields a copy of the orders, which lives until the loop ends.
      for (const Order& order : orders == orders_.end() ? std::vector<Order>() : orders->second) {
        out.object([&] {
          out("id", order.id)("productId", order.productId)("payment", order.payment)("location", order.location);
          out("giftsId", order.giftsId)("preBuyId", order.preBuyId)("preBuyCount", order.preBuyCount);
          out("paid", order.paid)("polls", order.polls)("placedAt", order.placedAt);
        });
      }
    });
    // Having an entry is what counts as cleared, whatever its value, so load() adds one only when
    // the flag was set.
    out("charm", charm == charm_.end() ? 0 : charm->second)("scoreCleared", scoreCleared_.contains(user));
    out("agedAt", aged == agedAt_.end() ? 0 : aged->second)("almsDay", almsDay)("almsTaken", almsTaken);
  });
}

void ShopReplies::load(std::int64_t user, const std::string& saved) {
  rapidjson::Document state;
  // Text that does not parse to an object leaves the user's state as it was.
  if (state.Parse(saved.c_str()).HasParseError() || !state.IsObject()) return;
  std::vector<Order>& orders = orders_[user];
  // Cleared first, so that loading twice does not double the orders.
  orders.clear();
  const std::string prefix = fmt::format("QV{}", user);
  for (const rapidjson::Value* order : saved::elements(state, "orders")) {
    if (!order->IsObject()) continue;
    orders.push_back({.id = saved::text(*order, "id"),
                      .productId = saved::text(*order, "productId"),
                      .payment = static_cast<int>(saved::integer(*order, "payment")),
                      .location = saved::text(*order, "location"),
                      .giftsId = saved::text(*order, "giftsId"),
                      .preBuyId = saved::text(*order, "preBuyId"),
                      .preBuyCount = static_cast<int>(saved::integer(*order, "preBuyCount")),
                      .paid = saved::flag(*order, "paid"),
                      .polls = static_cast<int>(saved::integer(*order, "polls")),
                      .placedAt = saved::integer(*order, "placedAt")});
    // The orders placed from now on get numbers of their own.
    const std::string& id = orders.back().id;
    // For user 5 the id "QV57" leaves "7", so the next number is at least 8. The counter is shared
    // by all users, and max keeps one user's low numbers from setting it back.
    if (id.starts_with(prefix)) nextOrder_ = std::max(nextOrder_, std::atoi(id.c_str() + prefix.size()) + 1);
  }
  if (const std::int64_t charm = saved::integer(state, "charm")) charm_[user] = static_cast<int>(charm);
  if (saved::flag(state, "scoreCleared")) scoreCleared_[user] = true;
  // The day means something only together with a count, so both are restored or neither is.
  if (const std::int64_t taken = saved::integer(state, "almsTaken")) {
    alms_[user] = {saved::integer(state, "almsDay"), static_cast<int>(taken)};
  }
  if (const std::int64_t aged = saved::integer(state, "agedAt", -1); aged >= 0) agedAt_[user] = aged;
  // The timed props run down while the program was away too.
  if (const std::int64_t aged = saved::integer(state, "agedAt")) agedAt_[user] = aged;
}

}  // namespace quorvel::standin
