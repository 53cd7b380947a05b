#include "features/hall/page/hall_controller.h"

#include "app/core/app_main.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/fetch_mode.h"
#include "app/events/hall.h"
#include "app/events/minigames.h"
#include "app/events/social.h"
#include "app/platform/platform_function.h"
#include "features/hall/links/web_view_panel.h"
#include "features/hall/lobby.h"
#include "features/social/share/screenshot_dialog.h"
#include "model/attached_game_model.h"
#include "net/web/results/config.h"
#include "net/web/results/hall.h"
#include "net/web/web_manager.h"
#include "widgets/prompts/account_dialogs.h"

namespace quorvel {

using namespace lobby;

namespace {

constexpr int kTurnForWebPage = 0;

// An upright screen turns first, and then asks again.
void showWebPage(const std::string& url) {
  if (PlatformFunction::getScreenDir() != SCREENDIR::kLandscape && remote().getWebChangeScreen()) {
    remote().setWebUrl(url);
    dispatchEvent(NTF_SCREEN_DIR_CHANGE_TO_LANDSCAPE, kTurnForWebPage);
  } else {
    openView<LMVWebViewPanel>(LAYER::kDialog, url);
  }
  remote().setWebChangeScreen(true);
}

// After the turn for a game that was tapped, the list opens that game; from the hall's promotion, the fishing game.
void openFishingGame() {
  auto& games = getModel<LMVAttachedGameModel>();
  const std::vector<KKATTACHEDGAMEINFO> list = games.getAttachedGameList();
  const int tapped = games.getRunningGameId();
  const int wanted = games.isValidGameId(tapped) ? tapped : FISH_SMALLGAME_ID;
  int entry = 0;
  for (int i = 0; i < std::ssize(list); ++i) {
    if (list[i].id == wanted) entry = i;
  }
  games.setToOpenGameListIndex(entry);
  dispatchEvent(EVT_ATTACHED_GAME_CONFIG, kFetchAndOpen);
}

}  // namespace

void LMVHallController::listEventNames() {
  on(NTF_GET_RECOMMEND_TYPE, &LMVHallController::doGetRecommendType);
  on(NTF_SHOW_WEBVIEW, [](const std::string& url) { showWebPage(url); });
  on(EVT_SHOW_WEBVIEW_UNTURNED, [](const std::string& url) {
    remote().setWebChangeScreen(false);
    dispatchEvent(NTF_SHOW_WEBVIEW, url);
  });
  on(EVT_UPDATE_MY_HALL_INFO, &LMVHallController::doGetGameInfo);
  on(NTF_SCREENSHOT_DIALOGS, [] {
    if (appModel->getAppActive()) openView<LMVScreenshotDialog>(LAYER::kScreenshot);
  });
  on(NTF_OPEN_KESTU_FISH, [] { openFishingGame(); });
  on(NTF_QZ_SERVICE_DIALOG, [] { openView<LMVGotoServiceDialog>(LAYER::kControllerDialog); });
}

void LMVHallController::doGetRecommendType() {
  app->webManager().doRecommendType(whileAlive(&LMVHallController::onRecommendType));
}

void LMVHallController::onRecommendType(const LMVRecommendTypeResult& result) {
  if (!result.succeeded()) return;
  storage().saveRecommendTypeConfig(result.plays);
  dispatchEvent(NTF_UPDATE_HALL_PLAYTYPE_BTN);
}

void LMVHallController::doGetGameInfo() {
  app->webManager().doGetGameInfo({users().getMyUserId()}, whileAlive(&LMVHallController::onGameInfo));
}

// The beans are stored in silence.
void LMVHallController::onGameInfo(const LMVGameInfoResult& result) {
  users().storeGameInfo(result.users);
  if (!result.succeeded()) return;
  users().updateMyMoney(users().getMyDisplayedInfo().money);
  if (currentScene() == SCENE::kHall) dispatchEvent(NTF_MY_INFO_UPDATE);
}

}  // namespace quorvel
