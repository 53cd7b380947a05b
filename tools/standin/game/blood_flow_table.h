#pragma once

#include "standin/game/matched_table.h"

namespace quorvel::standin {

// A matched table of blood flow. Each win of a hand is paid as it comes, and the table keeps them: a player may ask for
// them while the hand goes on, and their total, which decides the hand, is told when it is over.
class BloodFlowTable : public MatchedTable {
 public:
  using MatchedTable::MatchedTable;

  void onWaterRequest(User& user) override;
  void onResult(NTFGameResult result) override;
  void onHandOver() override;
  TableState stateFor(const User& user) const override;

 private:
  void deal() override;
  NTFXLGameResult total();

  std::vector<NTFGameResult> wins_;  // of this hand
};

}  // namespace quorvel::standin
