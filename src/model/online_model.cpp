/*
 * Creates and tears down the game and attached channels, and registers each as the delegate of its
 * service. A new game channel always starts from a clean state, because creating one first
 * destroys the old one and resets the game model.
 */
#include "model/online_model.h"

#include <utility>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "model/game_model.h"
#include "net/game/attached_channel.h"
#include "net/game/attached_service.h"
#include "net/game/game_channel.h"
#include "net/game/game_service.h"

namespace quorvel {

void LMVOnlineModel::createGameChannel() {
  destoryGameChannel();
  gameChannel_ = LMVGameChannel::create();
  app->gameService().ClearSeq();
  app->gameService().setDelegate(gameChannel_);
}

void LMVOnlineModel::destoryGameChannel() {
  // The member is already null while the channel shuts down, so a nested call finds nothing to
  // destroy.
  if (const auto channel = std::exchange(gameChannel_, nullptr)) {
    channel->destory();
    app->gameService().setDelegate(nullptr);
  }
  // Runs without a channel too, so reset() clears the game model in any case.
  getModel<LMVGameModel>().reset();
  changeTable_ = false;
}

void LMVOnlineModel::createAttachedChannel() {
  attachedChannel_ = LMVAttachedChannel::create();
  app->attachedService().setDelegate(attachedChannel_);
}

void LMVOnlineModel::destroyAttachedChannel() {
  app->attachedService().setDelegate(nullptr);
  attachedChannel_.reset();
}

void LMVOnlineModel::setGameConnectd(bool connected) {
  gameConnected_ = connected;
  if (connected) changeTable_ = false;
}

}  // namespace quorvel
