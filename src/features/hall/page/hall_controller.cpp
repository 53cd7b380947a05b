#include "features/hall/page/hall_controller.h"

#include "app/core/app_main.h"
#include "app/core/held.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/fetch_mode.h"
#include "app/events/hall.h"
#include "app/events/minigames.h"
#include "app/events/social.h"
#include "app/platform/platform_function.h"
#include "features/hall/page/hall_layer.h"
#include "model/attached_game_model.h"
#include "model/lobby.h"
#include "net/web/results/config.h"
#include "net/web/results/hall.h"
#include "net/web/web_manager.h"
#include "widgets/page.h"
#include "widgets/prompts/account_dialogs.h"

namespace quorvel {

using namespace lobby;

namespace {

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

// The hall's hills and footer behind another screen's list, without its room menu, woman and version.
void showBackdrop(const ViewHold& hold) {
  const auto page = makePage<LMVHallLayer>();
  page->showRoomMenu(false);
  page->showVersionLabel(false);
  page->showWoman(false);
  page->showFooterMenu(!isPortraitLayout());
  hold.held.show(LAYER::kPage, page);
}

}  // namespace

void LMVHallController::listEventNames() {
  on(NTF_GET_RECOMMEND_TYPE, &LMVHallController::doGetRecommendType);
  on(EVT_UPDATE_MY_HALL_INFO, &LMVHallController::doGetGameInfo);
  on(EVT_HALL_PAGE_ENTERED, [] {
    if (lobby::remote().getIsModifyInfo()) dispatchEvent(EVT_MAIL_UPDATE_COUNT);
    lobby::remote().setIsModifyInfo(false);
  });
  on(NTF_OPEN_KESTU_FISH, [] { openFishingGame(); });
  on(EVT_SHOW_HALL_BACKDROP, showBackdrop);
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
