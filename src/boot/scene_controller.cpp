#include "boot/scene_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/events/app.h"
#include "app/events/minigames.h"
#include "app/events/shop.h"
#include "app/platform/platform_function.h"
#include "app/util/window_util.h"
#include "engine/base/log.h"
#include "engine/scene/stage.h"
#include "model/attached_game_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "model/scene_model.h"
#include "net/game/game_service.h"
#include "table/views/table_positions.h"

namespace quorvel {
namespace {

constexpr float kTurnDelay = 0.3f;
constexpr int kOpenCoinShop = 1;

LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }
LMVRemoteModel& remote() { return getModel<LMVRemoteModel>(); }

bool hasScreen(SCENE scene) { return scene >= SCENE::kSplash && scene <= SCENE::kFriend; }

bool mustTurnFirst() {
  return PlatformFunction::getScreenDir() != storage().getSceneDirection() && storage().getShowVerticalButton() &&
         appModel->getPlayType() != PLAYTYPE::kQidong && !app->options().staysUpright;
}

void measureScreen(bool portrait) {
  util::LMVWindowUtil::resetInit(portrait);
  appView->fitToStage();
  util::LMVPostionUtil::initialize();
  storage().resetGameBackSpriteName();
  for (const Event<> event :
       {NTF_UPDATA_NIGHTMODE, NTF_PROMPT_SCREEN_CHANGE, NTF_AFTER_SCREEN_CHANGE, NTF_SCREEN_CHANGE_GETAWARD}) {
    dispatchEvent(event);
  }
}

}  // namespace

void LMVSceneController::listEventNames() {
  on(EVT_SCENE_CHANGE, &LMVSceneController::requestScene);
  on(EVT_SCENE_ENTER, &LMVSceneController::enterScene);
  on(NTF_SCREEN_DIR_CHANGE, &LMVSceneController::turn);
  on(NTF_SCREEN_DIR_CHANGE_COMPLETE, &LMVSceneController::onTurned);
  on(NTF_SCREEN_DIR_CHANGE_TO_LANDSCAPE, &LMVSceneController::turnToLandscape);
  on(NTF_SCREEN_DIR_CHANGE_BACK, &LMVSceneController::turnBack);
  on(NTF_X5_OPEN_SHOP, [] { dispatchEvent(EVT_GET_SHOPINFO, kOpenCoinShop); });
}

void LMVSceneController::requestScene(SCENE scene) {
  // Links from the server name screens by number, and from an empty screen no page would ever lead away.
  if (!hasScreen(scene)) return logWarning("There is no screen {}", static_cast<int>(scene));
  pending_ = scene == SCENE::kLevel ? SCENE::kHall : scene;
  if (scene == SCENE::kAttachedGame) keepLandscapeForGame();
  if (mustTurnFirst()) return dispatchEvent(NTF_SCREEN_DIR_CHANGE, storage().getSceneDirection());
  changeToPendingScene();
  if (scene == SCENE::kGame) remote().setReconnectSceneChange(false);
}

// The page that is showing answers NTF_SCENE_EXIT with EVT_SCENE_ENTER once it has left.
void LMVSceneController::changeToPendingScene() {
  if (pending_ == SCENE::kNone) return;
  auto& scenes = getModel<LMVSceneModel>();
  const bool isFirst = scenes.getLastScene() == SCENE::kNone;
  scenes.setCurrentScene(pending_);
  dispatchEvent(isFirst ? EVT_SCENE_ENTER : NTF_SCENE_EXIT);
}

void LMVSceneController::enterScene() {
  dispatchEvent(NTF_SCENE_CLEAR);
  // The layout changes without a turn on the way to and from a Qidong table.
  if (stage().isPortrait() != isPortraitLayout()) measureScreen(isPortraitLayout());
  dispatchEvent(NTF_SCENE_CHANGE);
}

// A turn asked for now overrides one that was to come soon.
void LMVSceneController::turn(SCREENDIR direction) {
  purpose_.reset();
  unTick("toPortrait");
  unTick("toLandscape");
  PlatformFunction::doScreenChange(direction);
}

void LMVSceneController::turnSoon(SCREENDIR direction) {
  storage().setSceneDirection(direction);
  const char* timer = direction == SCREENDIR::kPortrait ? "toPortrait" : "toLandscape";
  tickOnce(
      timer, [direction] { PlatformFunction::doScreenChange(direction); }, kTurnDelay);
}

void LMVSceneController::turnToLandscape(int purpose) {
  const bool upright = PlatformFunction::getScreenDir() == SCREENDIR::kPortrait;
  if (upright || purpose_) purpose_ = static_cast<Purpose>(purpose);
  if (upright) turnSoon(SCREENDIR::kLandscape);
}

// A script game is drawn for landscape: a page that closes while one runs leaves the screen as it is, and the
// game's own leave turns it back.
void LMVSceneController::turnBack() {
  const bool prefersUpright = storage().getShowVerticalButton() || app->options().staysUpright;
  if (PlatformFunction::getScreenDir() != SCREENDIR::kLandscape || !purpose_ || !prefersUpright) return;
  if (getModel<LMVAttachedGameModel>().isGameRunning()) return;
  purpose_.reset();
  if (pending_ == SCENE::kGame) remote().setReconnectSceneChange(true);
  turnSoon(SCREENDIR::kPortrait);
}

// A script game is played in landscape. One that starts again before the turn back from the last one has come holds
// that turn until it ends.
void LMVSceneController::keepLandscapeForGame() {
  if (PlatformFunction::getScreenDir() != SCREENDIR::kLandscape) return;
  unTick("toPortrait");
  if (storage().getSceneDirection() != SCREENDIR::kPortrait) return;
  storage().setSceneDirection(SCREENDIR::kLandscape);
  purpose_ = Purpose::kFishingGame;
}

void LMVSceneController::onTurned(bool portrait) {
  measureScreen(portrait);
  const bool offline = appModel->getRoomType() == ROOMTYPE::kOffline;
  if (offline && remote().getReconnectSceneChange()) {
    remote().setReconnectSceneChange(false);
    // That table redraws itself in place, unless the player has left it meanwhile.
    if (pending_ == SCENE::kGame) return dispatchEvent(NTF_OFFLINE_GAME_SCREENCHANGE);
  }
  // A move that arrived while the screen was turning has cleared the flag, but the table is rebuilt all the same.
  const bool rebuildsTable = pending_ == SCENE::kGame && getModel<LMVSceneModel>().getCurrentScene() == SCENE::kGame;
  if (!offline && rebuildsTable) remote().setReconnectSceneChange(true);
  changeToPendingScene();
  if (!offline && pending_ == SCENE::kGame && remote().getReconnectSceneChange()) app->gameService().SendReconnGame();
  servePurpose();
}

void LMVSceneController::servePurpose() {
  if (purpose_ == Purpose::kWebPage) {
    dispatchEvent(NTF_SHOW_WEBVIEW, remote().getWebUrl());
  } else if (purpose_ == Purpose::kFishingGame) {
    dispatchEvent(NTF_OPEN_KESTU_FISH);
  }
}

}  // namespace quorvel
