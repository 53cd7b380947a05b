#pragma once

#include <array>
#include <map>

#include "standin/web/feature.h"

namespace quorvel::standin {

// The red packets of a player's first week: seven days by the server's clock from the first day that the player asks,
// each to be opened on its own day. An opening pays cents into the balance and beans into the purse; the balance is
// exchanged for beans once the server says it may only be.
class RedPacketReplies : public WebFeature {
 public:
  static constexpr int kDays = 7;
  static constexpr int kDayCents = 88;
  static constexpr std::int64_t kDayBeans = 2000;
  static constexpr int kMinimumCents = 1000;  // of the money exchange
  static constexpr std::int64_t kBeansPerCent = 100;

  enum Status { kOpened = 0, kMissed = 1, kToCome = 2, kToOpen = 3 };

  struct Offer {
    std::array<int, kDays> status{kToOpen, kToCome, kToCome, kToCome, kToCome, kToCome, kToCome};  // kOpened counts
    std::int64_t firstDay = -1;  // local, from 1970; until the first request none
    std::array<int, kDays> cents{};
    int totalCents = 0;
    bool exchanged = false;
  };

  std::optional<std::string> answer(WebCall& call) override;
  std::string_view savedAs() const override { return "red packet"; }
  std::string save(std::int64_t user) const override;
  void load(std::int64_t user, const std::string& saved) override;

  // Off, nobody has a packet waiting, as for an account older than a week.
  bool offered = false;
  // The balance can now only be exchanged for beans.
  bool judgeExchange = false;
  // An opening pays its money alone, and leaves the purse as it was.
  bool paysBeans = true;
  Offer& offerOf(std::int64_t user) { return offers_[user]; }

 private:
  // Today's day of the week, from 1; beyond kDays once the week is over.
  static int dayOf(Offer& offer);
  static int statusOn(const Offer& offer, int day, int today);
  std::string open(Offer& offer, GameAccount& account, int today) const;
  std::string details(const Offer& offer, int today) const;
  std::string exchange(Offer& offer, GameAccount& account, int today) const;

  std::map<std::int64_t, Offer> offers_;
};

}  // namespace quorvel::standin
