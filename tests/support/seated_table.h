#pragma once

#include "app/core/app_model.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "table/views/table_positions.h"

namespace quorvel {

inline UserId userAt(SEAT seat) { return seat == kOwnSeat ? getModel<LMVUserModel>().getMyUserId() : 500 + seat; }

// Seats the player and two others at a matched table, in the models only.
inline void seatThreePlayers(PLAYTYPE playType) {
  appModel->setRoomType(ROOMTYPE::kMatched);
  appModel->setPlayType(playType);
  auto& users = getModel<LMVUserModel>();
  if (users.getMyUserId() == 0) users.setMyUserInfo({.userId = 500});
  for (SEAT seat = 0; seat < 3; ++seat) {
    users.updateUserInfo({.userId = userAt(seat)});
    users.updateGameInfo({.userId = userAt(seat)});
    getModel<LMVSeatModel>().add(userAt(seat), seat, false);
  }
  util::LMVPostionUtil::initialize();
}

}  // namespace quorvel
