#pragma once

#include "app/core/app_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/user_model.h"

// What the lobby's screens and the activities keep asking the models.
namespace quorvel::lobby {

inline LMVRemoteModel& remote() { return getModel<LMVRemoteModel>(); }
inline LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }
inline LMVRoomModel& rooms() { return getModel<LMVRoomModel>(); }
inline LMVUserModel& users() { return getModel<LMVUserModel>(); }

// When this is false, the way to a login has begun.
inline bool checkOnline() { return remote().checkOnline(); }

// Of the current rule set and kind of room.
std::vector<PKROOM> currentRooms();
// The server's -1 for "none" is never reached.
bool beansReach(int amount);
std::int64_t handsFinished();
SCENE lastScene();
void setSeatsFor(PLAYTYPE playType);

bool offersAttachedGames();
bool offersComeBackGifts();
bool offersOneYuan();
bool offersRedPacket();

// The mini-game that the hall promotes.
inline constexpr int FISH_SMALLGAME_ID = 3;

}  // namespace quorvel::lobby
