#include "boot/preload_controller.h"

#include <utility>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/app.h"
#include "engine/base/log.h"
#include "engine/draw/texture.h"
#include "model/local_storage_model.h"
#include "model/preload_model.h"
#include "model/scene_model.h"
#include "model/seat_model.h"
#include "net/web/ip_lookup.h"
#include "net/web/online_params.h"
#include "net/web/results/config.h"
#include "net/web/web_manager.h"

namespace quorvel {
namespace {

constexpr int kMaxLookupRetries = 6;
// One item takes far less than a frame, and the player waits for all fifty.
constexpr int kItemsPerFrame = 5;

LMVPreloadModel& preload() { return getModel<LMVPreloadModel>(); }

void openOfflineTable(PLAYTYPE playType) {
  getModel<LMVSeatModel>().setSeats(CardsUtil::getPlayerCount(playType));
  appModel->setRoomType(ROOMTYPE::kOffline);
  appModel->setPlayType(playType);
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kGame);
}

}  // namespace

void LMVPreloadController::listEventNames() {
  on(EVT_PRELOAD, &LMVPreloadController::onPreloadBegin);
  on(NTF_GET_IP, &LMVPreloadController::lookUpAddress);
}

void LMVPreloadController::lookUpAddress() {
  logInfo("LoginController >>> 获得ip数据");
  app->webManager().doGetMyIpInfo(whileAlive(&LMVPreloadController::onAddress));
  requestLoadingScreen();
}

void LMVPreloadController::onAddress(const LMVMyIpResult& result) {
  if (result.code == 0) {
    app->onlineParams().setIpType(result.ipType);
    LMVIpOnlineVars::sendIpHttpRequest(result.ip);
  }
  const SCENE scene = getModel<LMVSceneModel>().getCurrentScene();
  if (scene == SCENE::kLogo || scene == SCENE::kSplash) chooseFirstOrientation(result);
}

void LMVPreloadController::chooseFirstOrientation(const LMVMyIpResult& result) {
  auto& storage = getModel<LMVLocalStorageModel>();
  if (storage.getChangeDirection()) return;
  if (storage.getLocalGameNum() > 0) {
    storage.setSceneDirection(SCREENDIR::kLandscape);
  } else if (result.code != 0) {
    if (retries_++ < kMaxLookupRetries) lookUpAddress();
  } else if (result.ipType >= 0 && result.ipType <= 2) {
    storage.setSceneDirection(result.ipType == 0 ? SCREENDIR::kLandscape : SCREENDIR::kPortrait);
  }
}

void LMVPreloadController::requestLoadingScreen() {
  if (!std::exchange(screenRequested_, true)) dispatchEvent(EVT_SCENE_CHANGE, SCENE::kSplash);
}

// A turn of the screen builds the loading screen anew, and that one asks again.
void LMVPreloadController::onPreloadBegin() {
  if (std::exchange(loading_, true)) return;
  logInfo("PreloadController::onPreloadBegin");
  loadNextRes();
}

// An item that is missing has been logged and is passed over.
void LMVPreloadController::loadNextRes() {
  if (preload().isLoadedAll()) return onPreloadEnd();
  logInfo("PreloadController::loadNextRes >>> {}", preload().getLoadPath());
  ++itemsStarted_;
  if (preload().getLoadType() == LMVPreloadModel::LoadType::kSheet) {
    requestSheets();
  } else if (itemsStarted_ % kItemsPerFrame == 1) {
    tickOnce(&LMVPreloadController::finishItem, 0);
  } else {
    finishItem();
  }
}

// The pictures of the sheets that follow one another in the list are asked for together, rather than each a frame
// after the last. Their answers come in the order asked, so each sheet is still counted in its place.
void LMVPreloadController::requestSheets() {
  using LoadType = LMVPreloadModel::LoadType;
  if (sheetsRequested_ > preload().getLoadedCount()) return;
  for (sheetsRequested_ = preload().getLoadedCount(); LMVPreloadModel::typeOf(sheetsRequested_) == LoadType::kSheet;
       ++sheetsRequested_) {
    textures::loadAsync(LMVPreloadModel::pathOf(sheetsRequested_),
                        whileAlive([this](const TexturePtr&) { finishItem(); }));
  }
}

void LMVPreloadController::finishItem() {
  preload().onResLoad();
  loadNextRes();
}

void LMVPreloadController::onPreloadEnd() {
  logInfo("PreloadController::onPreloadEnd");
  loading_ = false;
  if (const auto playType = app->options().offlineTable) return openOfflineTable(*playType);
  app->onlineParams().doGetOnlineConfig();
}

}  // namespace quorvel
