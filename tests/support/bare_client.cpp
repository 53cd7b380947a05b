/*
 * Starts a complete app, takes away its listeners and scene mediator, then adds the two connection
 * controllers and a known user.
 */
#include "support/bare_client.h"

#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "boot/scene_mediator.h"
#include "model/online_model.h"
#include "model/remote_model.h"
#include "model/scene_model.h"
#include "model/user_model.h"
#include "net/game/chat_controller.h"
#include "net/game/online_game_controller.h"

namespace quorvel {

BareClient::BareClient() {
  app_.initialize();
  // The app's own controllers must fall silent first, or they would answer the same events as the
  // two added below.
  app_.controllerManager().removeAllEventListeners();
  appView->removeMediator(LMVSceneMediator::NAME);
  controllers_.add<LMVOnlineGameController>();
  controllers_.add<LMVChatController>();

  getModel<LMVUserModel>().setMyUserInfo({.userId = kUserId, .nickname = "我"});
  getModel<LMVUserModel>().setMygameInfo({.userId = kUserId, .money = kBeans});
  getModel<LMVRemoteModel>().setSession(kSessionKey);
}

void BareClient::openTable(PLAYTYPE playType, ROOMTYPE roomType) {
  appModel->setPlayType(playType);
  appModel->setRoomType(roomType);
  getModel<LMVSceneModel>().setCurrentScene(SCENE::kGame);
  // Comes last, with play type, room type and scene already set.
  getModel<LMVOnlineModel>().createGameChannel();
}

}  // namespace quorvel
