#pragma once

#include <deque>
#include <vector>

#include "app/core/held.h"
#include "model/records/table_enums.h"

namespace quorvel {

// Shows the scoring patterns of a blood-flow win at the winner's seat, one after another. Each animation says with a
// frame event when it is over.
class LMVMingTangAction {
 public:
  // Takes the place of whatever is still playing or waiting.
  void playMingTangActionList(SEAT seat, const std::vector<int>& patterns);

 private:
  void initActionShowList(const std::vector<int>& patterns);
  void initMusicType();
  void playNextAction();

  std::deque<int> waiting_;
  Held<> playing_;
  SEAT seat_ = kOwnSeat;
  bool exclaimed_ = false;  // The winner's cry stands in for the names of the patterns.
};

}  // namespace quorvel
