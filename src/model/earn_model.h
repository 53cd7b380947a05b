#pragma once

#include <cstdint>
#include <utility>

#include "app/core/model.h"
#include "model/records/tasks.h"

namespace quorvel {

// Today's allowance of games in the room where a player without beans can win some.
class LMVEarnModel : public LMVModel {
 public:
  LMVEarnModel() : LMVModel("LMVEarnModel") {}

  void reset() override { allowance_ = {}; }

  KKEARNDATA getEarnData() const { return allowance_; }
  void setEarnData(KKEARNDATA value) { allowance_ = std::move(value); }
  void setUserGames(int userGames) { quorvel::setUserGames(allowance_, userGames); }

  bool getCanPlayFreeEarn() const { return allowance_.curGames < allowance_.totalGames; }
  // Also true if a share would bring more games.
  bool getCanPlayEarn() const { return getCanPlayFreeEarn() || sharesLeft() > 0; }
  // The shares that would still bring games today; none while sharing is off.
  std::int64_t sharesLeft() const;

 private:
  KKEARNDATA allowance_;
};

}  // namespace quorvel
