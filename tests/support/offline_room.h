#pragma once

#include "app/core/app_model.h"
#include "app/platform/platform_function.h"
#include "model/local_storage_model.h"
#include "model/seat_model.h"
#include "rules/play_type.h"

namespace quorvel {

// Makes SCENE::kGame an offline table of this rule set, on a screen that the player may turn.
inline void chooseOfflineRoom(PLAYTYPE playType) {
  getModel<LMVSeatModel>().setSeats(CardsUtil::getPlayerCount(playType));
  appModel->setRoomType(ROOMTYPE::kOffline);
  appModel->setPlayType(playType);
  auto& storage = getModel<LMVLocalStorageModel>();
  storage.setShowVerticalButton(true);
  storage.setSceneDirection(PlatformFunction::getScreenDir());
}

}  // namespace quorvel
