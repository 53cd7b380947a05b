#pragma once

#include <map>
#include <set>
#include <string>

#include "standin/web/feature.h"

namespace quorvel::standin {

// The week card in three tiers. An order that names a tier's gifts id makes the tier held for seven days, its product's
// beans being the first chips; each day a held tier pays its daily chips once, while claims are left.
class WeekCardReplies : public WebFeature {
 public:
  static constexpr int kClaims = 7;

  struct Tier {
    int id;
    std::string productId;
    std::string giftsId;
    int price;
    int listPrice;
    std::string discount;
    int dailyChips;

    // The beans of its product, which its order delivers.
    std::int64_t firstChips() const;
  };
  // What a player holds of a tier.
  struct Held {
    int spare = kClaims;
    std::int64_t boughtAt = 0;
    std::int64_t claimedOn = -1;  // the local day of the last claim
  };
  static const Tier kTiers[3];

  std::optional<std::string> answer(WebCall& call) override;

  // Off, the card is not sold at all.
  bool open = false;
  // By tier id.
  std::map<int, Held>& heldBy(std::int64_t user) { return held_[user]; }

 private:
  // Takes the tiers of the orders that have been delivered since.
  void takeOrders(WebCall& call);
  static bool claimedToday(const Held& held);
  std::string tiers(std::int64_t user);
  std::string claim(WebCall& call);

  std::map<std::int64_t, std::map<int, Held>> held_;
  std::map<std::int64_t, std::set<std::string>> ordersTaken_;  // ids
};

}  // namespace quorvel::standin
