/*
 * Frames the life of an online table. Starting creates the game channel before it announces the
 * game, and leaving destroys the channel and resets the models before NTF_LEAVE_GAME_END names the
 * next scene. In between, the handlers keep small notes in the game model, such as a button
 * pressed during trusteeship.
 */
#include "net/game/online_game_controller.h"

#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/events/table.h"
#include "model/continue_game_model.h"
#include "model/game_model.h"
#include "model/online_model.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "net/game/table_updates.h"

namespace quorvel {

void LMVOnlineGameController::listEventNames() {
  on(EVT_CANCEL_TRUSTEESHIP, [] {
    // Forgets a noted button first, so that ending trusteeship from the menu does not also carry
    // out an earlier press.
    getModel<LMVGameModel>().setNoAutoByOptionInfo({});
    dispatchEvent(NTF_MENU_CLICK, MENU::kCancelTrusteeship);
  });
  // The press is only noted here. OnlineGame acts on it when notifyAuto reports that trusteeship
  // is over.
  on(EVT_NOTE_PRESSED_OPTION,
     [](KKNOAUTOBYOPTION pressed) { getModel<LMVGameModel>().setNoAutoByOptionInfo(pressed); });
  on(EVT_GAME_EXIT_ERR, &LMVOnlineGameController::onExitErr);
  on(EVT_ONLINE_GAME_START, &LMVOnlineGameController::startGame);
  on(NTF_LEAVE_GAME, &LMVOnlineGameController::onExitGame);
  // A server that dissolves the table after that clears it at once.
  on(EVT_LEAVE_RESULT, [] { getModel<LMVGameModel>().setResultClosed(true); });
}

void LMVOnlineGameController::startGame() {
  getModel<LMVOnlineModel>().createGameChannel();
  hideMenu(MENU::kSortCard);
  hideMenu(MENU::kWaterList);
  dispatchEvent(NTF_GAME_START);
  dispatchEvent(EVT_TABLE_READY);
  getModel<LMVUserModel>().setBankRupt(false);
  getModel<LMVGameModel>().setClickHu(false);
}

void LMVOnlineGameController::onExitGame(std::optional<SCENE> scene) {
  getModel<LMVOnlineModel>().destoryGameChannel();
  getModel<LMVGameModel>().reset();
  getModel<LMVSeatModel>().reset();
  getModel<LMVContinueGameModel>().reset();
  // An escape or a dissolved table brings no scene, so those lead to the hall.
  dispatchEvent(NTF_LEAVE_GAME_END, scene.value_or(SCENE::kHall));
}

void LMVOnlineGameController::onExitErr() { dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall); }

}  // namespace quorvel
