#pragma once

#include <utility>
#include <vector>

#include "app/core/model.h"
#include "model/records/tasks.h"

namespace quorvel {

// The chest that finished games earn: the progress towards it and its prizes.
class LMVChestModel : public LMVModel {
 public:
  using Prizes = std::vector<KKCHESTAWARD>;

  LMVChestModel() : LMVModel("LMVChestModel") {}

  void reset() override { chest_ = {}; }

  KKCHESTPROGRESS getChessProgress() const { return chest_.progress; }
  void setChessProgress(KKCHESTPROGRESS value) {
    chest_.progress = value;
    chest_.progressKnown = true;
  }
  // Whether the server has told the progress since the last reset.
  bool isProgressKnown() const { return chest_.progressKnown; }
  // Before the server has told anything, all is 0 and this is true.
  bool judgeChestCanGet() const {
    const KKCHESTPROGRESS& progress = chest_.progress;
    return progress.count > 0 || progress.schedule >= progress.target;
  }
  void progressGrowth() { ++chest_.progress.schedule; }
  void decreaseBox() { --chest_.progress.count; }

  // Of the last draw.
  KKCHESTAWARD getChestAward() const { return chest_.lastPrize; }
  void setChestAward(KKCHESTAWARD value) { chest_.lastPrize = std::move(value); }
  // What its other cards held.
  Prizes getChestNoGetAwardList() const { return chest_.missedPrizes; }
  void setChestNoGetAwardList(Prizes value) { chest_.missedPrizes = std::move(value); }
  // What the player has won so far.
  Prizes getChestAwardList() const { return chest_.pastPrizes; }
  void setChestAwardList(Prizes value) { chest_.pastPrizes = std::move(value); }
  // What the chest can hold.
  Prizes getChestRecordList() const { return chest_.possiblePrizes; }
  void setChestRecordList(Prizes value) { chest_.possiblePrizes = std::move(value); }

 private:
  struct Chest {
    KKCHESTPROGRESS progress;
    bool progressKnown = false;
    KKCHESTAWARD lastPrize;
    Prizes missedPrizes;
    Prizes pastPrizes;
    Prizes possiblePrizes;
  };

  Chest chest_;
};

}  // namespace quorvel
