#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "standin/game/table.h"

namespace quorvel::standin {

// What the hands of a series have in common, in whatever room they are played. Before the first hand every player
// chooses whether to raise (da-tuo), which doubles what they pay and are paid; each hand adds to the players' hu-xi;
// the totals settle the differences of the rounded hu-xi between every two players.
class Series {
 public:
  static constexpr int kHuXiThatEnds = 100;
  static constexpr int kSecondsBetweenHands = 10;
  enum EndReason { kSettled = 0, kNobodyReachedAHundred = 1 };  // NTFClassicalTotalResult::resultreason

  explicit Series(Table& table) : table_(table) {}

  void advance(double seconds) { raiseTimer_.advance(seconds); }
  // Starts a series with everybody's choice, and deals its first hand once all have chosen.
  void open(std::function<void()> dealFirstHand);
  bool isRaising() const { return raising_; }
  bool awaitsRaise(int seat) const { return raising_ && !raises_[seat]; }
  void onRaise(User& user, bool raise);
  // Tells a player who comes back while the choice is open what has been chosen, and asks for its own choice if it
  // has not made it.
  void onRejoin(const User& user) const;

  int handsPlayed() const { return hands_; }
  int huXi(int seat) const { return huXi_.empty() ? 0 : huXi_[seat]; }
  bool raised(int seat) const { return !raises_.empty() && raises_[seat].value_or(false); }
  bool someoneReached() const;
  // Adds a hand's hu-xi to the series, and tells them in its rows.
  void count(NTFGameResult& result);
  // Tells the table that the next hand is dealt in kSecondsBetweenHands.
  void announceNextHand() const;
  // What a player who comes back is told of the series: in a hand, and between two hands, when the state of the last
  // one is all that it keeps and the next one is so many seconds away.
  NTFReconnInfo describe(NTFReconnInfo state) const;
  NTFReconnInfo describeWait(NTFReconnInfo last, int secondsToNextHand) const;
  // And while the choice is open, before the first hand is dealt: the table waits for nobody's turn, and says nothing
  // of the stakes, for a choice that is still to be made has no mark; the choices made are told by onRejoin.
  NTFReconnInfo describeChoice() const;
  // What a test is told of the series, in the eyes of the seat.
  void describe(int seat, TableState& state) const;
  // The number of the hand in play, or of the next one.
  int handNumber() const { return hands_ + 1; }
  // The totals, every change in points of the room's base; the series starts afresh after them.
  NTFClassicalTotalResult close(EndReason reason);

 private:
  void raise(int seat, bool raise);

  Table& table_;
  std::function<void()> dealFirstHand_;
  bool raising_ = false;
  std::vector<std::optional<bool>> raises_;  // by seat
  std::vector<int> huXi_;                    // by seat, gathered in the series
  int hands_ = 0;
  Timer raiseTimer_;
};

}  // namespace quorvel::standin
