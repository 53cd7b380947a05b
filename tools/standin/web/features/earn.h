#pragma once

#include <map>

#include "standin/web/feature.h"

namespace quorvel::standin {

// Today's games in the earn-bean rooms, per account: a few that the system gives, and more for each share.
class EarnReplies : public WebFeature {
 public:
  static constexpr int kSharingWay = 1;
  static constexpr int kSystemGames = 3;
  static constexpr int kGamesPerShare = 3;
  static constexpr int kSharesADay = 2;

  struct Allowance {
    int curGames = 0;   // played today
    int userGames = 0;  // earned by sharing
    int spare = kSharesADay;
    int cnt = 0;  // shares that counted
  };

  std::optional<std::string> answer(WebCall& call) override;
  void onHandPlayed(HandReport& report, std::map<std::int64_t, GameAccount>& accounts) override;

  Allowance& of(std::int64_t user) { return allowances_[user]; }
  bool gamesLeft(std::int64_t user) { return of(user).curGames < kSystemGames + of(user).userGames; }
  void notePlayed(std::int64_t user) { ++of(user).curGames; }

 private:
  std::map<std::int64_t, Allowance> allowances_;
};

}  // namespace quorvel::standin
