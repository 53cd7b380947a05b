#pragma once

#include <map>
#include <vector>

#include "standin/web/feature.h"
#include "standin/web/features/shop_goods.h"

namespace quorvel::standin {

// The shop: its products, the orders with their payments and deliveries, props bought with coins and what the purse
// holds, the cards that the server applies, the relief and the discount gift.
class ShopReplies : public WebFeature {
 public:
  // How the orders placed from now on end.
  enum class Ending { kPaid, kCancelled, kRefused };

  struct Order {
    std::string id;
    std::string productId;
    int payment = 0;
    std::string location;
    std::string giftsId;
    std::string preBuyId;
    int preBuyCount = 0;
    bool paid = true;
    int polls = 0;  // deliveries asked for since it was placed
    std::int64_t placedAt = 0;

    // Shown unpaid at the first delivery asked for after it was placed, and delivered from the second on.
    bool isDelivered() const { return paid && polls >= 2; }
  };

  std::optional<std::string> answer(WebCall& call) override;
  std::optional<std::string> value(const std::string& name, std::int64_t user,
                                   const GameAccount& account) const override;

  std::string_view savedAs() const override { return "shop"; }
  std::string save(std::int64_t user) const override;
  void load(std::int64_t user, const std::string& saved) override;

  // The relief that a player may take in a day.
  static constexpr int kAlmsADay = 2;

  void endOrders(Ending ending) { ending_ = ending; }
  // Runs the timed props down by the time that has passed since they were last looked at.
  void age(std::int64_t user, GameAccount& account);
  // Oldest first.
  const std::vector<Order>& ordersOf(std::int64_t user) { return orders_[user]; }

 private:
  std::string placeOrder(WebCall& call);
  bool isSoldOut(std::int64_t user, const MoneyProduct& product, const std::string& giftsId);
  bool isPastItsHour(WebCall& call);
  std::string deliver(WebCall& call);
  std::string buyProps(WebCall& call);
  std::string useCard(WebCall& call, int card);
  std::string useCharmCards(WebCall& call);
  std::string almsInfo(std::int64_t user);
  std::string takeAlms(WebCall& call);
  // The relief taken today.
  int& almsTakenToday(std::int64_t user);

  Ending ending_ = Ending::kPaid;
  std::map<std::int64_t, std::vector<Order>> orders_;
  std::map<std::int64_t, int> charm_;
  std::map<std::int64_t, bool> scoreCleared_;
  std::map<std::int64_t, std::int64_t> agedAt_;                // by user: when the timed props were last run down
  std::map<std::int64_t, std::pair<std::int64_t, int>> alms_;  // by user: the local day and the relief taken on it
  int nextOrder_ = 1;
};

}  // namespace quorvel::standin
