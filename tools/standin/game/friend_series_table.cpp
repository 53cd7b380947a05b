#include "standin/game/friend_series_table.h"

#include "standin/game/hand.h"

namespace quorvel::standin {
void FriendSeriesTable::advance(double seconds) {
  series_.advance(seconds);
  FriendTable::advance(seconds);
}

// The first hand waits for everybody's choice; the others follow by themselves.
void FriendSeriesTable::deal() {
  if (series_.isRaising()) return;
  if (handsDealt_ > 0) return FriendTable::deal();
  series_.open([this] { FriendTable::deal(); });
}

void FriendSeriesTable::dealNextHand() {
  if (!hand()) deal();
}

void FriendSeriesTable::onRaise(User& user, bool choice) { series_.onRaise(user, choice); }

// Only the room's last hand is followed by the readiness, which the totals answer.
void FriendSeriesTable::onNextHandReady(User& user) { user.reply<ACKNextRoundReady>(); }

void FriendSeriesTable::onRejoin(User& user) {
  FriendTable::onRejoin(user);
  series_.onRejoin(user);
}

void FriendSeriesTable::onResult(NTFGameResult result) {
  series_.count(result);
  for (ResultPlayerInfo& row : *result.mutable_player_list()) row.set_score_chg(row.accrual_chg());
  FriendTable::onResult(std::move(result));
}

void FriendSeriesTable::onHandOver() {
  FriendTable::onHandOver();
  if (handsFinished_ >= games()) return;
  series_.announceNextHand();
  timer_.set(Series::kSecondsBetweenHands, [this] { dealNextHand(); });
}

// The series is paid in the room's points, which nobody runs out of: its settlement is what the room's totals give.
void FriendSeriesTable::sendTotalsAndClose(bool dissolved) {
  const bool unfinished = !dissolved && !series_.someoneReached();
  NTFClassicalTotalResult total = series_.close(unfinished ? Series::kNobodyReachedAHundred : Series::kSettled);
  for (int seat = 0; seat < seats(); ++seat) {
    ClassicalTotalResult& row = *total.mutable_results(seat);
    row.set_bigwinner(row.money_chg64() > 0);
    row.set_money_chg(static_cast<int>(row.money_chg64()));
    row.set_money_total64(at(seat).beans);
    row.set_money_total(static_cast<int>(at(seat).beans));
    settle(seat, static_cast<int>(row.money_chg64()));
  }
  broadcast(total);
  FriendTable::sendTotalsAndClose(dissolved);
}

// Before the first hand the choice is asked again; between two hands the table is cleared, and counts down to the next.
std::optional<NTFReconnInfo> FriendSeriesTable::playFor(int seat) const {
  if (series_.isRaising()) return series_.describeChoice();
  if (hand()) return series_.describe(hand_->stateFor(seat));
  if (!hand_ || handsFinished_ >= games()) return std::nullopt;
  return series_.describeWait(hand_->stateFor(seat), timer_.secondsLeft());
}

TableState FriendSeriesTable::stateFor(const User& user) const {
  TableState state = FriendTable::stateFor(user);
  series_.describe(seatOf(user), state);
  return state;
}

}  // namespace quorvel::standin
