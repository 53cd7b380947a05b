/*
 * Adds the app's controllers to the manager in one fixed sequence. AppMain::initialize calls it
 * after the work queue, the web manager and the connection exist, but before the online parameters
 * and the update check are made, so a controller cannot count on those two while it is being
 * added. The position of a line is part of the behaviour, not a matter of tidiness: moving one
 * changes which controller handles a shared event first.
 */
#include "app/core/controller_manager.h"
#include "features/account/login/common_error_controller.h"
#include "features/account/login/login_controller.h"
#include "features/account/profile/modify_controller.h"
#include "features/account/real_name/experience_controller.h"
#include "features/account/real_name/real_name_controller.h"
#include "features/account/settings/settings_controller.h"
#include "features/activities/activity_centre/activity_controller.h"
#include "features/activities/chest/chest_controller.h"
#include "features/activities/come_back/come_back_controller.h"
#include "features/activities/earn/earn_controller.h"
#include "features/activities/invitation/invited_controller.h"
#include "features/activities/newcomer/raradire_controller.h"
#include "features/activities/sign_in/sign_controller.h"
#include "features/activities/tasks/task_controller.h"
#include "features/activities/win_streak/continue_win_controller.h"
#include "features/hall/links/inner_link_controller.h"
#include "features/hall/page/hall_controller.h"
#include "features/hall/rooms/room_controller.h"
#include "features/results/create_room/create_room_controller.h"
#include "features/results/friend_room/friend_controller.h"
#include "features/results/records/records_controller.h"
#include "features/shop/cards/cards_controller.h"
#include "features/shop/exchange/exchange_controller.h"
#include "features/shop/offers/offers_controller.h"
#include "features/shop/props/props_controller.h"
#include "features/shop/red_packet/red_packet_controller.h"
#include "features/shop/store/pay_controller.h"
#include "features/shop/week_card/week_card_controller.h"
#include "features/social/mail/mail_controller.h"
#include "features/social/share/share_controller.h"
#include "minigames/bingo/dizir_controller.h"
#include "minigames/script/attached_game_controller.h"
#include "net/game/chat_controller.h"
#include "net/game/online_game_controller.h"
#include "offline/driver/offline_game_controller.h"
#include "table/controllers/hand_controller.h"

#include "boot/preload_controller.h"
#include "boot/scene_controller.h"
#include "boot/static_controller.h"

namespace quorvel {

// An event that several controllers serve reaches them in this order.
void LMVControllerManager::initialize() {
  // Ahead of the scene controller, so an event that both serve is handled here before the scene
  // controller sees it.
  add<LMVPreloadController>();
  add<LMVSceneController>();
  // Placed before the login controller and the game controllers, which therefore get a shared
  // event after it.
  add<LMVCommonErrorController>();
  add<LMVLoginController>();
  add<LMVOnlineGameController>();
  add<LMVChatController>();
  add<LMVOfflineGameController>();
  // Follows the online and offline game controllers, so both have dealt with a shared event by the
  // time it arrives here.
  add<LMVHandController>();
  add<LMVModifyController>();
  add<LMVRoomController>();
  add<LMVTaskController>();
  add<LMVSignController>();
  add<LMVPayController>();
  add<LMVCardsController>();
  add<LMVMailController>();
  add<LMVPropsController>();
  add<LMVRealnameController>();
  add<LMVStaticController>();
  add<LMVFriendController>();
  add<LMVCreateRoomController>();
  add<LMVFriendRecordsController>();
  add<LMVChestController>();
  add<LMVHallController>();
  add<LMVExchangeController>();
  add<DizirController>();
  add<LMVInvitedController>();
  add<LMVAttachedGameController>();
  add<LMVRaradireController>();
  add<LMVShareController>();
  add<LMVEarnController>();
  add<LMVRedPacketController>();
  add<LMVComeBackController>();
  add<LMVInnerLinkController>();
  add<LMVExperienceController>();
  add<LMVContinueWinController>();
  add<LMVWeekCardController>();
  add<LMVActivityController>();
  add<LMVSettingsController>();
  // A controller added at the end hears a shared event after all the others; one that must act
  // earlier belongs further up.
  add<LMVOffersController>();
}

}  // namespace quorvel
