#include <utility>

#include "app/core/app_model.h"
#include "model/preload_model.h"
#include "model/scene_model.h"

namespace quorvel {

// A model's init may use the models before it.
void AppModel::initialize() {
  if (std::exchange(initialised_, true)) return;
  add<LMVPreloadModel>();
  add<LMVSceneModel>();
  // add<LMVRemoteModel>();
  // add<LMVOnlineModel>();
  // add<LMVUserModel>();
  // add<LMVLocalStorageModel>();
  // add<LMVRoomModel>();
  // add<LMVGameModel>();
  // add<LMVSeatModel>();
  // add<LMVChatModel>();
  // add<LMVOfflineModel>();
  // add<LMVTaskModel>();
  // add<LMVSignModel>();
  // add<LMVHornModel>();
  // add<LMVMailModel>();
  // add<LMVPropsModel>();
  // add<LMVFriendModel>();
  // add<LMVChestModel>();
  // add<LMVExchangeModel>();
  // add<LMVActivityModel>();
  // add<LMVAutoPopModel>();
  // add<DizirModel>();
  // add<LMVInvitedModel>();
  // add<LMVAttachedGameModel>();
  // add<LMVShopModel>();
  // add<LMVContinueGameModel>();
  // add<LMVRaradireModel>();
  // add<LMVShareModel>();
  // add<LMVEarnModel>();
  // add<LMVRedPacketModel>();
  // add<LMVComeBackModel>();
  // add<LMVGuideRealNameModel>();
  // add<LMVExperienceModel>();
  // add<LMVContinueWinModel>();
  // add<LMVWeekCardModel>();
  // add<LMVConfigModel>();
}

}  // namespace quorvel
