#pragma once

#include <map>
#include <set>
#include <utility>

#include "standin/web/feature.h"
#include "standin/web/features/shop_goods.h"

namespace quorvel::standin {

// The preferential offers (the one-yuan pack, the limited packs and the daily card), the discount packs that follow a
// setback, and the month and free-play cards: a card is active while the purse holds its time, and pays its daily
// reward once a day.
class GiftReplies : public WebFeature {
 public:
  static constexpr std::string_view kDailyCardGift = goods::kDailyCard;
  static constexpr std::string_view kOneYuanProduct = goods::kOneYuanProduct;  // the one-yuan pack, sold once

  std::optional<std::string> answer(WebCall& call) override;

  // Tests see no daily card unless they ask, or it would pop up over every hall.
  void offerDailyCard(bool offered) { dailyCardOffered_ = offered; }
  // When the player was first offered the one-yuan pack, whose hour runs from then; nothing before.
  std::optional<std::int64_t> oneYuanOfferedAt(std::int64_t user) const;

 private:
  std::string preferences(WebCall& call);
  std::string queryCard(WebCall& call);
  std::string claimCard(WebCall& call);

  bool dailyCardOffered_ = false;
  std::map<std::int64_t, std::int64_t> oneYuanSince_;  // by user
  // The cards claimed, by user and prop, with the local day of the claim.
  std::map<std::pair<std::int64_t, int>, std::int64_t> claimedOn_;
};

}  // namespace quorvel::standin
