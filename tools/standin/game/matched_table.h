#pragma once

#include "standin/game/table.h"

namespace quorvel::standin {

// One person's table in a matched room, played for beans.
class MatchedTable : public Table {
 public:
  static constexpr int kBeanProp = 800;

  using Table::Table;

  void onReady(User& user) override;
  bool protectsStreak(const User& user) const override;
  int streakOf(const User& user) const override;
  void onLeave(User& user) override;
  void onResult(NTFGameResult result) override;

 protected:
  static constexpr int kHeavyLoss = 1;  // lose_condition

  void deal() override;
  template <class Row>
  void tellStreak(Row& row, const User& user, const StreakAfterHand& streak) const;
  StreakAfterHand decide(const User& user, std::optional<HandOutcome> outcome);
  // Pays the result's points in beans, at the room's base and cost.
  void pay(NTFGameResult& result);
  bool lostHeavily(int seat, std::int64_t beans) const;

 private:
  std::vector<std::int64_t> escaped_;  // from this hand
};

// Refuses with `Reply`, and returns true, if the user's beans do not fit the room, or if it is an earn-bean room and
// today's games there are played.
template <class Reply>
bool refuseForBeans(const User& user, const GameRoom& room, const GameOptions& options) {
  const bool tooFew = user.beans < room.minBeans;
  const bool tooMany = room.maxBeans >= 0 && user.beans > room.maxBeans;
  if (tooFew) user.reply<Reply>(kTooFewBeans, "您的游戏豆低于房间下限");
  if (tooMany) user.reply<Reply>(kTooManyBeans, "您的游戏豆高于房间上限");
  if (tooFew || tooMany) return true;
  HandReport asking{.moment = HandReport::Moment::kAsking, .userId = user.id, .room = room};
  if (options.reportHand) options.reportHand(asking);
  const bool usedUp = !asking.reply.gamesLeft;
  if (usedUp) user.reply<Reply>(kEarnGamesUsedUp, "今日赚豆场次数已用完");
  return usedUp;
}

// A person's row of a result carries the week's streaks.
template <class Row>
void MatchedTable::tellStreak(Row& row, const User& user, const StreakAfterHand& streak) const {
  if (user.computer || !options_.reportHand) return;
  row.set_curconwinweek(streak.current);
  row.set_maxconwinweek(streak.best);
  if (streak.spent == 0) return;
  PropUseResult& use = *row.mutable_propuseresult();
  use.set_code(0);
  use.set_reason("success");
  use.set_prop_id(kBeanProp);
  use.set_use_num(streak.spent);
}

}  // namespace quorvel::standin
