#pragma once

#include "standin/game/matched_table.h"

namespace quorvel::standin {

// A matched table whose hands make a series: each one adds to the players' hu-xi, until somebody has gathered enough,
// and only then are beans paid, by the differences of the totals. Before the first hand every player chooses whether
// to raise (da-tuo), which doubles what they pay and are paid.
class SeriesTable : public MatchedTable {
 public:
  using MatchedTable::MatchedTable;

  void advance(double seconds) override;
  void onRaise(User& user, bool raise) override;
  void onNextHandReady(User& user) override;
  void onResult(NTFGameResult result) override;
  void onHandOver() override;
  void onRejoin(User& user) override;
  TableState stateFor(const User& user) const override;
  int seriesHuXi(int seat) const override { return scoreOf(seat); }
  bool raised(int seat) const override { return !raises_.empty() && raises_[seat].value_or(false); }

 private:
  void deal() override;
  int scoreOf(int seat) const override { return huXi_.empty() ? 0 : huXi_[seat]; }
  void openRaising();
  void raise(int seat, bool raise);
  void dealNextHand();
  void closeSeries();
  NTFClassicalTotalResult total() const;

  bool raising_ = false;
  std::vector<std::optional<bool>> raises_;  // by seat; the series' choices
  std::vector<int> huXi_;                    // by seat, gathered in the series
  int handsInSeries_ = 0;
  bool over_ = false;
  Timer raiseTimer_;
};

}  // namespace quorvel::standin
