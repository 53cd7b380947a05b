/*
 * Pays each win as soon as it is reported and keeps it, then totals the kept wins when the hand
 * ends. onResult fills wins_, which stateFor and onWaterRequest read in mid-hand; deal empties it
 * for the next hand.
 */
#include "standin/game/blood_flow_table.h"

#include "standin/game/hand.h"

namespace quorvel::standin {

void BloodFlowTable::deal() {
  wins_.clear();
  MatchedTable::deal();
}

// A hand that runs out with no win pays nothing; one with wins is decided by their total.
void BloodFlowTable::onResult(NTFGameResult result) {
  if (result.type() == Hand::kNoWinner) return;
  pay(result);
  for (int seat = 0; seat < seats(); ++seat) {
    // No outcome is given yet: a seat that gains here may still lose the hand, which total()
    // decides.
    tellStreak(*result.mutable_player_list(seat), at(seat), decide(at(seat), std::nullopt));
  }
  broadcast(result);
  // Kept last, so that the copy holds the same figures that were broadcast.
  wins_.push_back(result);
}

void BloodFlowTable::onHandOver() {
  broadcast(total());
  MatchedTable::onHandOver();
}

TableState BloodFlowTable::stateFor(const User& user) const {
  TableState state = MatchedTable::stateFor(user);
  for (const NTFGameResult& win : wins_) state.winners.push_back(win.win());
  return state;
}

void BloodFlowTable::onWaterRequest(User& user) {
  ACKGameWater reply;
  for (const NTFGameResult& win : wins_) *reply.add_water()->mutable_ntf() = win;
  user.reply(0, "", reply);
}

NTFXLGameResult BloodFlowTable::total() {
  NTFXLGameResult total;
  total.set_base(room().base);
  for (int seat = 0; seat < seats(); ++seat) {
    XLGameResult& row = *total.add_result();
    row.set_userid(at(seat).id);
    row.set_cost(room().cost);
    fill(row.mutable_remain_cards(), hand_->cardsOf(seat, seat).hand);
    for (const NTFGameResult& win : wins_) {
      *row.add_water()->mutable_ntf() = win;
      // The sum decides, not the number of wins: changes of +6, -10 and +1 make -3, so the seat
      // has lost.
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
