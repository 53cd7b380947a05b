#include "standin/game/matched_table.h"

#include <algorithm>
#include <limits>

#include "standin/game/hand.h"

namespace quorvel::standin {

bool MatchedTable::lostHeavily(int seat, std::int64_t beans) const {
  return options_.heavyLoss > 0 && !at(seat).computer && -beans >= options_.heavyLoss;
}

void MatchedTable::onReady(User& user) {
  if (hand() || !refuseForBeans<ACKUserReady>(user, room(), options_)) Table::onReady(user);
}

bool MatchedTable::protectsStreak(const User& user) const {
  return !user.computer && user.protectStreak && options_.reportHand;
}

int MatchedTable::streakOf(const User& user) const {
  return user.computer ? 0 : report(newsOf(user, HandReport::Moment::kShown)).streak.current;
}

// Tells the web side how the hand ended for a person, once, or with no outcome only asks what is to be shown; their
// streaks after it.
StreakAfterHand MatchedTable::decide(const User& user, std::optional<HandOutcome> outcome) {
  if (user.computer) return {};
  const bool escaped = std::ranges::find(escaped_, user.id) != escaped_.end();
  HandReport news = newsOf(user, outcome && !escaped ? HandReport::Moment::kDecided : HandReport::Moment::kShown);
  if (news.moment == HandReport::Moment::kDecided) news.outcome = outcome;
  return report(news).streak;
}

void MatchedTable::onLeave(User& user) {
  constexpr int kEscapeMultiple = 10;
  if (!hand()) return;
  decide(user, HandOutcome::kEscaped);
  escaped_.push_back(user.id);
  user.beans = std::max<std::int64_t>(user.beans - kEscapeMultiple * room().base, 0);
  user.send(moneyOf(user));
}

void MatchedTable::deal() {
  escaped_.clear();
  for (int seat = 0; seat < seats(); ++seat) {
    User& user = at(seat);
    user.beans = std::max<std::int64_t>(user.beans - room().cost, 0);
    // A computer player never leaves for want of beans.
    if (user.computer) user.beans = std::max(user.beans, room().minBeans + std::int64_t{100} * room().base);
  }
  Table::deal();
  for (int seat = 0; seat < seats(); ++seat) broadcast(moneyOf(at(seat)));
}

// Nobody pays more than they have, and those who are owed share what is paid, each up to what they are owed: the
// winner, or the seats that a hand without a winner pays for wild cards.
void MatchedTable::pay(NTFGameResult& result) {
  result.set_cost(room().cost);
  result.set_base(room().base);
  std::int64_t canBePaid = 0;
  for (int seat = 0; seat < seats(); ++seat) {
    const std::int64_t due = std::int64_t{result.player_list(seat).score_chg()} * room().base;
    if (due > 0) canBePaid += options_.winsCappedAtBeans ? std::min(due, at(seat).beans) : due;
  }
  std::int64_t paid = 0;
  for (int seat = 0; seat < seats(); ++seat) {
    ResultPlayerInfo& row = *result.mutable_player_list(seat);
    const std::int64_t due = std::int64_t{row.score_chg()} * room().base;
    row.set_should64(std::abs(due));
    const std::int64_t owed = std::min(-std::clamp<std::int64_t>(due, -at(seat).beans, 0), canBePaid - paid);
    row.set_money_chg64(-owed);
    paid += owed;
  }
  for (int seat = 0; seat < seats(); ++seat) {
    ResultPlayerInfo& row = *result.mutable_player_list(seat);
    const std::int64_t due = std::int64_t{row.score_chg()} * room().base;
    if (due > 0) {
      const std::int64_t share = std::min({due, paid, options_.winsCappedAtBeans ? at(seat).beans : due});
      row.set_money_chg64(share);
      paid -= share;
    }
    row.set_actual64(std::abs(row.money_chg64()));
    row.set_money_total64(at(seat).beans += row.money_chg64());
  }
}

void MatchedTable::onResult(NTFGameResult result) {
  pay(result);
  const bool decided = result.type() != Hand::kNoWinner;
  for (int seat = 0; seat < seats(); ++seat) {
    ResultPlayerInfo& row = *result.mutable_player_list(seat);
    if (lostHeavily(seat, row.money_chg64())) row.set_lose_condition(kHeavyLoss);
    const HandOutcome outcome = !decided                       ? HandOutcome::kDrawn
                                : row.userid() == result.win() ? HandOutcome::kWon
                                                               : HandOutcome::kLost;
    tellStreak(row, at(seat), decide(at(seat), outcome));
  }
  broadcast(result);
}

}  // namespace quorvel::standin
