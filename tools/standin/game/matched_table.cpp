#include "standin/game/matched_table.h"

#include <algorithm>
#include <limits>

#include "standin/game/hand.h"

namespace quorvel::standin {

namespace {

constexpr int kHeavyLoss = 1;

}  // namespace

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
  wins_.clear();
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
    if (!isBloodFlow() && lostHeavily(seat, row.money_chg64())) row.set_lose_condition(kHeavyLoss);
  }
}

void MatchedTable::onResult(NTFGameResult result) {
  if (isBloodFlow() && result.type() == Hand::kNoWinner) return;
  result.set_cost(room().cost);
  result.set_base(room().base);
  pay(result);
  // A blood-flow hand is decided by its total; a drawn one decides nothing.
  const bool decided = !isBloodFlow() && result.type() != Hand::kNoWinner;
  for (int seat = 0; seat < seats(); ++seat) {
    ResultPlayerInfo& row = *result.mutable_player_list(seat);
    const HandOutcome outcome = !decided                       ? HandOutcome::kDrawn
                                : row.userid() == result.win() ? HandOutcome::kWon
                                                               : HandOutcome::kLost;
    tellStreak(row, at(seat), decide(at(seat), isBloodFlow() ? std::nullopt : std::optional(outcome)));
  }
  broadcast(result);
  if (isBloodFlow()) wins_.push_back(result);
}

void MatchedTable::onHandOver() {
  if (isBloodFlow()) broadcast(bloodFlowTotal());
  Table::onHandOver();
}

TableState MatchedTable::stateFor(const User& user) const {
  TableState state = Table::stateFor(user);
  for (const NTFGameResult& win : wins_) state.winners.push_back(win.win());
  return state;
}

void MatchedTable::onWaterRequest(User& user) {
  if (!isBloodFlow()) return Table::onWaterRequest(user);
  ACKGameWater reply;
  for (const NTFGameResult& win : wins_) *reply.add_water()->mutable_ntf() = win;
  user.reply(0, "", reply);
}

NTFXLGameResult MatchedTable::bloodFlowTotal() {
  NTFXLGameResult total;
  total.set_base(room().base);
  for (int seat = 0; seat < seats(); ++seat) {
    XLGameResult& row = *total.add_result();
    row.set_userid(at(seat).id);
    row.set_cost(room().cost);
    fill(row.mutable_remain_cards(), hand_->cardsOf(seat, seat).hand);
    for (const NTFGameResult& win : wins_) {
      *row.add_water()->mutable_ntf() = win;
      row.set_moneychg64(row.moneychg64() + win.player_list(seat).money_chg64());
    }
    if (lostHeavily(seat, row.moneychg64())) row.set_lose_condition(kHeavyLoss);
    const std::int64_t change = row.moneychg64();
    const HandOutcome outcome = change > 0 ? HandOutcome::kWon : change < 0 ? HandOutcome::kLost : HandOutcome::kDrawn;
    tellStreak(row, at(seat), decide(at(seat), outcome));
  }
  return total;
}

}  // namespace quorvel::standin
