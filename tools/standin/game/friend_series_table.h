#pragma once

#include "standin/game/friend_table.h"
#include "standin/game/series.h"

namespace quorvel::standin {

// A friends' room whose hands make one series: each hand scores the hu-xi it adds, and the room's last hand, or a vote
// that dissolves it, settles the series in points.
class FriendSeriesTable : public FriendTable {
 public:
  using FriendTable::FriendTable;

  void advance(double seconds) override;
  void onRaise(User& user, bool raise) override;
  void onNextHandReady(User& user) override;
  void onRejoin(User& user) override;
  void onResult(NTFGameResult result) override;
  void onHandOver() override;
  TableState stateFor(const User& user) const override;
  int seriesHuXi(int seat) const override { return series_.huXi(seat); }
  bool raised(int seat) const override { return series_.raised(seat); }

 private:
  void deal() override;
  bool hasBegun() const override { return series_.isRaising() || FriendTable::hasBegun(); }
  void sendTotalsAndClose(bool dissolved) override;
  std::optional<NTFReconnInfo> playFor(int seat) const override;
  void dealNextHand();

  Series series_{*this};
};

}  // namespace quorvel::standin
