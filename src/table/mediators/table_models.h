/*
 * Gives the table's code short calls for reaching the models and for the questions it asks about
 * rule set, room, status and seats. Nothing is cached: each call goes to the model again, so an
 * answer holds only until the model changes.
 */
#pragma once

#include "app/core/app_model.h"
#include "model/continue_game_model.h"
#include "model/game_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/seat_model.h"
#include "model/user_model.h"

// Short names for the models that nearly every handler of the table reads.
namespace quorvel::table {

inline LMVGameModel& game() { return getModel<LMVGameModel>(); }
inline LMVSeatModel& seats() { return getModel<LMVSeatModel>(); }
inline LMVRoomModel& rooms() { return getModel<LMVRoomModel>(); }
inline LMVUserModel& users() { return getModel<LMVUserModel>(); }
inline LMVRemoteModel& remote() { return getModel<LMVRemoteModel>(); }
inline LMVContinueGameModel& series() { return getModel<LMVContinueGameModel>(); }
inline LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }

// Reads through appModel, which therefore has to be set before a table asks.
inline bool plays(PLAYTYPE playType) { return appModel->getPlayType() == playType; }
inline bool isIn(ROOMTYPE roomType) { return appModel->getRoomType() == roomType; }
inline bool statusIs(GameStatus status) { return remote().getGameStatus() == status; }
// Melds are looked up by user, not by seat, so the own seat is first turned into a user id.
inline Melds ownMelds() { return game().getEnterCard(seats().getUserIdBySeat(kOwnSeat)); }

// The player is at the bottom, even before being seated.
inline SEAT seatOf(UserId user) { return user == users().getMyUserId() ? kOwnSeat : seats().getTopoSeat(user); }

}  // namespace quorvel::table
