#pragma once

#include "standin/game/matched_table.h"
#include "standin/game/series.h"

namespace quorvel::standin {

// A matched table whose hands make a series: each one adds to the players' hu-xi, until somebody has gathered enough,
// and only then are beans paid, by the differences of the totals.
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
  int seriesHuXi(int seat) const override { return series_.huXi(seat); }
  bool raised(int seat) const override { return series_.raised(seat); }

 private:
  void deal() override;
  int scoreOf(int seat) const override { return series_.huXi(seat); }
  std::optional<NTFReconnInfo> playFor(int seat) const override;
  void dealNextHand();
  void closeSeries();

  Series series_{*this};
  bool over_ = false;
};

}  // namespace quorvel::standin
