#pragma once

#include "app/core/model.h"
#include "model/records/table_enums.h"

namespace quorvel {

// What one offline hand leaves for the next.
class LMVOfflineModel : public LMVModel {
 public:
  LMVOfflineModel() : LMVModel("LMVOfflineModel") {}

  SEAT getLastWinner() const { return lastWinner_; }
  void setLastWinner(SEAT seat) { lastWinner_ = seat; }

 private:
  SEAT lastWinner_ = kNoSeat;
};

}  // namespace quorvel
