#pragma once

#include "model/records/table_enums.h"
#include "model/records/user_id.h"

namespace quorvel {

// A seated user.
struct KKSEAT {
  UserId userId = 0;
  int nRealSeat = 0;  // As the server or the referee counts.
  SEAT seat = kNoSeat;
  bool ready = false;
  bool isNew = false;  // This is the first that listeners hear of the user.
};

}  // namespace quorvel
