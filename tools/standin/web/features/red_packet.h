#pragma once

#include <array>
#include <map>

#include "standin/web/feature.h"

namespace quorvel::standin {

// The red packets of a player's first week: seven days, of which the first can be opened today. An opening pays cents
// into the balance and beans into the purse; the balance is exchanged for beans once the server says it may only be.
class RedPacketReplies : public WebFeature {
 public:
  static constexpr int kDays = 7;
  static constexpr int kDayCents = 88;
  static constexpr std::int64_t kDayBeans = 2000;
  static constexpr int kMinimumCents = 1000;  // of the money exchange
  static constexpr std::int64_t kBeansPerCent = 100;

  struct Offer {
    std::array<int, kDays> status{3, 2, 2, 2, 2, 2, 2};  // 0 opened, 1 missed, 2 to come, 3 to open now
    std::array<int, kDays> cents{};
    int totalCents = 0;
    bool exchanged = false;
  };

  std::optional<std::string> answer(WebCall& call) override;

  // Off, nobody has a packet waiting, as for an account older than a week.
  bool offered = false;
  // The balance can now only be exchanged for beans.
  bool judgeExchange = false;
  Offer& offerOf(std::int64_t user) { return offers_[user]; }

 private:
  std::string open(Offer& offer, GameAccount& account) const;
  std::string details(const Offer& offer) const;
  std::string exchange(Offer& offer, GameAccount& account) const;

  int today_ = 1;
  std::map<std::int64_t, Offer> offers_;
};

}  // namespace quorvel::standin
