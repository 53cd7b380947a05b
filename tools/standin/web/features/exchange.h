#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/web/feature.h"

namespace quorvel::standin {

// The exchange centre: a catalogue for each currency, exchanges paid from the purse, and the orders that the goods
// which are not props become.
class ExchangeReplies : public WebFeature {
 public:
  // What the server calls the currencies.
  enum CostType : int { kBeans = 0, kExchangeTickets = 1, kLotteryTickets = 2 };
  enum Status : int { kProcessing = 2, kCompleted = 3, kNeedsInformation = 5 };

  struct Goods {
    std::string productId;
    std::string name;
    std::string picture;  // under /goods/
    int costType = kBeans;
    int price = 0;
    int propId = 0;
    int propType = 0;  // 0 a prop delivered at once; anything else becomes an order
    int left = -1;     // -1 unlimited
    std::string desc{};
    std::string extips{};
    bool page = false;  // its orders have a page where the player fills in what they need
  };
  struct Order {
    std::string id;
    std::string productId;
    int quantity = 1;
    int status = kProcessing;
    std::string time;
  };

  ExchangeReplies();

  std::optional<std::string> answer(WebCall& call) override;
  std::optional<WebFile> file(const WebRequest& request) const override;

  const std::vector<Goods>& goods() const { return goods_; }
  // Newest first.
  std::vector<Order>& ordersOf(std::int64_t user) { return orders_[user]; }

 private:
  std::string catalogue(const WebCall& call, int costType) const;
  std::string exchange(WebCall& call);
  std::string records(std::int64_t user);
  std::string details(WebCall& call);
  std::string orderJson(const Order& order, const Goods& goods, const std::string& url) const;
  Goods* find(const std::string& productId);

  std::vector<Goods> goods_;
  std::map<std::int64_t, std::vector<Order>> orders_;
  int nextOrder_ = 1;
};

}  // namespace quorvel::standin
