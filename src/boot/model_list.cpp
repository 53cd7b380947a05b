/*
 * Adds the program's models to AppModel, one call after another from top to bottom, and does so on
 * the first call only. The sequence of the lines is therefore the sequence in which the models
 * come into being, and it matters as much as the list itself. Code elsewhere in boot then reaches
 * a model by its type through getModel, for instance getModel<LMVSceneModel>().
 */
#include <utility>

#include "app/core/app_model.h"
#include "model/activity_model.h"
#include "model/attached_game_model.h"
#include "model/auto_pop_model.h"
#include "model/chat_model.h"
#include "model/chest_model.h"
#include "model/come_back_model.h"
#include "model/config_model.h"
#include "model/continue_game_model.h"
#include "model/continue_win_model.h"
#include "model/dizir_model.h"
#include "model/earn_model.h"
#include "model/exchange_model.h"
#include "model/experience_model.h"
#include "model/friend_model.h"
#include "model/game_model.h"
#include "model/guide_real_name_model.h"
#include "model/horn_model.h"
#include "model/invited_model.h"
#include "model/local_storage_model.h"
#include "model/mail_model.h"
#include "model/offline_model.h"
#include "model/online_model.h"
#include "model/preload_model.h"
#include "model/props_model.h"
#include "model/raradire_model.h"
#include "model/red_packet_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/scene_model.h"
#include "model/seat_model.h"
#include "model/share_model.h"
#include "model/shop_model.h"
#include "model/sign_model.h"
#include "model/task_model.h"
#include "model/user_model.h"
#include "model/week_card_model.h"

namespace quorvel {

// A model's init may use the models before it.
void AppModel::initialize() {
  // The exchange sets the flag before the first add, so a second call returns at once, even one
  // made while the models are still being added.
  if (std::exchange(initialised_, true)) return;
  // A new model goes below those its init uses. Before moving a line up, check what that model's
  // init reads.
  add<LMVPreloadModel>();
  add<LMVSceneModel>();
  add<LMVRemoteModel>();
  add<LMVOnlineModel>();
  add<LMVUserModel>();
  add<LMVLocalStorageModel>();
  add<LMVRoomModel>();
  add<LMVGameModel>();
  add<LMVSeatModel>();
  add<LMVChatModel>();
  add<LMVOfflineModel>();
  add<LMVTaskModel>();
  add<LMVSignModel>();
  add<LMVHornModel>();
  add<LMVMailModel>();
  add<LMVPropsModel>();
  add<LMVFriendModel>();
  add<LMVChestModel>();
  add<LMVExchangeModel>();
  add<LMVActivityModel>();
  add<LMVAutoPopModel>();
  add<DizirModel>();
  add<LMVInvitedModel>();
  add<LMVAttachedGameModel>();
  add<LMVShopModel>();
  add<LMVContinueGameModel>();
  add<LMVRaradireModel>();
  add<LMVShareModel>();
  add<LMVEarnModel>();
  add<LMVRedPacketModel>();
  add<LMVComeBackModel>();
  add<LMVGuideRealNameModel>();
  add<LMVExperienceModel>();
  add<LMVContinueWinModel>();
  add<LMVWeekCardModel>();
  // Last in the list, so the models above can't use it in their own init.
  add<LMVConfigModel>();
}

}  // namespace quorvel
