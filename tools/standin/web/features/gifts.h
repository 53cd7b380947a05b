#pragma once

#include <map>
#include <set>
#include <utility>

#include "standin/web/feature.h"

namespace quorvel::standin {

// The discount packs that follow a setback, the daily card among the preferential offers, and the month and free-play
// cards: a card is active while the purse holds its time, and pays its daily reward once a day.
class GiftReplies : public WebFeature {
 public:
  static constexpr const char* kDailyCardGift = "dailycard-6";
  static constexpr const char* kOneYuanProduct = "lumvarhd_dou1";  // the one-yuan pack, sold once

  std::optional<std::string> answer(WebCall& call) override;

  // Tests see no daily card unless they ask, or it would pop up over every hall.
  void offerDailyCard(bool offered) { dailyCardOffered_ = offered; }

 private:
  std::string preferences(WebCall& call) const;
  std::string queryCard(WebCall& call) const;
  std::string claimCard(WebCall& call);

  bool dailyCardOffered_ = false;
  // The cards claimed, by user and prop, with the day of the claim.
  std::map<std::pair<std::int64_t, int>, std::int64_t> claimedOn_;
};

}  // namespace quorvel::standin
