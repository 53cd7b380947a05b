#pragma once

#include <map>
#include <set>

#include "standin/web/feature.h"

namespace quorvel::standin {

// The weekly win streak: its tasks, a ranking among computer players, and buying a lost streak back. The streaks
// themselves are in the account, which the game side keeps.
class WinStreakReplies : public WebFeature {
 public:
  static constexpr int kRecoverLine = 3;
  static constexpr int kContinueCost = 1'000;
  static constexpr int kRecoverCost = 2'000;

  struct Week {
    std::set<int> claimed{};  // task ids
  };

  std::optional<std::string> answer(WebCall& call) override;
  void onHandPlayed(HandReport& report, std::map<std::int64_t, GameAccount>& accounts) override;
  std::string_view savedAs() const override { return "win streak"; }
  std::string save(std::int64_t user) const override;
  void load(std::int64_t user, const std::string& saved) override;

  Week& weekOf(std::int64_t user) { return weeks_[user]; }
  // A win adds one; a loss ends the streak unless it is protected and the purse can pay for keeping it.
  static StreakAfterHand noteHand(GameAccount& account, std::optional<bool> won, bool protect);

 private:
  std::map<std::int64_t, Week> weeks_;
};

}  // namespace quorvel::standin
