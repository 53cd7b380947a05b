/*
 * Plays a series of hands at a matched table and pays beans once, when the series ends. The first
 * deal opens the choice to raise; after that each result goes into series_, which adds up the
 * hu-xi. onResult sets over_ and onHandOver acts on it, so a hand's result has to come before its
 * end. timer_ starts the later hands.
 */
#include "standin/game/series_table.h"

#include "standin/game/hand.h"

namespace quorvel::standin {
void SeriesTable::advance(double seconds) {
  series_.advance(seconds);
  MatchedTable::advance(seconds);
}

// The first hand of a series waits for everybody's choice.
void SeriesTable::deal() {
  // The callback given to open will deal, so a deal asked for while the choice is open is dropped.
  if (series_.isRaising()) return;
  if (series_.handsPlayed() > 0) return MatchedTable::deal();
  over_ = false;
  // Names the base version, because this override would find no hand played yet and open the
  // choice again.
  series_.open([this] { MatchedTable::deal(); });
}

void SeriesTable::onRaise(User& user, bool choice) { series_.onRaise(user, choice); }

void SeriesTable::onNextHandReady(User& user) {
  user.reply<ACKNextRoundReady>();
  if (hand() || series_.handsPlayed() == 0 || over_ || user.ready) return;
  user.ready = true;
  NTFNextRoundReadyInfo ready;
  ready.set_userid(user.id);
  ready.set_ready(true);
  broadcast(ready);
  for (int seat = 0; seat < seats(); ++seat) {
    if (!at(seat).ready) return;
  }
  // Replaces the countdown set by onHandOver, since a Timer holds one call, so the hand is not
  // dealt twice.
  timer_.set(pace().seating, [this] { dealNextHand(); });
}

void SeriesTable::dealNextHand() {
  if (hand() || over_) return;
  deal();
}

// A hand pays no beans: it adds to the series' hu-xi.
void SeriesTable::onResult(NTFGameResult result) {
  result.set_cost(room().cost);
  result.set_base(room().base);
  series_.count(result);
  // Read after count, so that this hand's hu-xi is in the totals.
  over_ = series_.someoneReached();
  for (int seat = 0; seat < seats(); ++seat) {
    ResultPlayerInfo& row = *result.mutable_player_list(seat);
    row.set_money_chg64(0);
    row.set_money_total64(at(seat).beans);
    tellStreak(row, at(seat), decide(at(seat), std::nullopt));
  }
  result.set_over(over_);
  broadcast(result);
}

void SeriesTable::onHandOver() {
  Table::onHandOver();
  if (over_) return closeSeries();
  series_.announceNextHand();
  timer_.set(Series::kSecondsBetweenHands, [this] { dealNextHand(); });
}

// Nobody pays more than they have; the winners share what the losers paid in proportion.
void SeriesTable::closeSeries() {
  NTFClassicalTotalResult result = series_.close(Series::kSettled);
  std::int64_t owed = 0, paid = 0;
  for (int seat = 0; seat < seats(); ++seat) {
    ClassicalTotalResult& row = *result.mutable_results(seat);
    if (row.money_chg64() >= 0) continue;
    owed -= row.money_chg64();
    row.set_money_chg64(-std::min(-row.money_chg64(), at(seat).beans));
    paid -= row.money_chg64();
  }
  for (int seat = 0; seat < seats(); ++seat) {
    ClassicalTotalResult& row = *result.mutable_results(seat);
    // If losers owe 600 and 200 and the first has only 300, they pay 500 of 800, and a winner due
    // 800 gets 800 * 500 / 800 = 500. The division drops fractions.
    if (row.money_chg64() > 0 && owed > paid) row.set_money_chg64(row.money_chg64() * paid / owed);
    row.set_bigwinner(row.money_chg64() > 0);
    row.set_money_chg(static_cast<int>(row.money_chg64()));
    row.set_money_total64(at(seat).beans += row.money_chg64());
    row.set_money_total(static_cast<int>(row.money_total64()));
    row.set_money_should(static_cast<int>(row.money_should64()));
    const std::int64_t change = row.money_chg64();
    const HandOutcome outcome = change > 0 ? HandOutcome::kWon : change < 0 ? HandOutcome::kLost : HandOutcome::kDrawn;
    tellStreak(row, at(seat), decide(at(seat), outcome));
  }
  broadcast(result);
  for (int seat = 0; seat < seats(); ++seat) broadcast(moneyOf(at(seat)));
}

void SeriesTable::onRejoin(User& user) {
  Table::onRejoin(user);
  series_.onRejoin(user);
}

// Before the first hand the choice is asked again; between two hands the table is cleared, and counts down to the next.
std::optional<NTFReconnInfo> SeriesTable::playFor(int seat) const {
  // Asked first, because hand_ may still hold the last hand of the series before, which would
  // otherwise be described as a wait for the next hand.
  if (series_.isRaising()) return series_.describeChoice();
  if (hand()) return series_.describe(hand_->stateFor(seat));
  if (!hand_ || over_) return std::nullopt;
  return series_.describeWait(hand_->stateFor(seat), timer_.secondsLeft());
}

TableState SeriesTable::stateFor(const User& user) const {
  TableState state = MatchedTable::stateFor(user);
  series_.describe(seatOf(user), state);
  return state;
}

}  // namespace quorvel::standin
