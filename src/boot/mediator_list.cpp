/*
 * Pairs each mediator's name with a function that registers it, so callers can pick a mediator as
 * a plain value without including its class. The built template makes the pair, the constants hold
 * the pairs, and Kind::add runs the stored function. Defining a constant registers nothing.
 */
#include "boot/mediator_list.h"

#include "app/core/app_view.h"
#include "boot/splash_mediator.h"
#include "features/account/login/login_mediator.h"
#include "features/activities/come_back/come_back_mediator.h"
#include "features/activities/invitation/invited_mediator.h"
#include "features/activities/sign_in/sign_mediator.h"
#include "features/activities/tasks/task_mediator.h"
#include "features/activities/win_streak/continue_win_mediator.h"
#include "features/hall/friend_lobby/friend_lobby_mediator.h"
#include "features/hall/page/hall_mediator.h"
#include "features/hall/page/top_bar_mediator.h"
#include "features/hall/rooms/play_collection_mediator.h"
#include "features/hall/rooms/room_level_mediator.h"
#include "features/shop/red_packet/red_packet_mediator.h"
#include "features/shop/store/shop_mediator.h"
#include "features/social/horn/notice_board_mediator.h"
#include "features/social/mail/mail_mediator.h"
#include "minigames/script/attached_game_mediator.h"
#include "offline/driver/offline_game_crook.h"
#include "table/mediators/friend_game_mediator.h"
#include "table/mediators/offline_game_mediator.h"
#include "table/mediators/online_game_mediator.h"

namespace quorvel::mediators {
namespace {

// The class must offer a static NAME and be one that registerMediator accepts; a class that lacks
// either fails to compile here.
template <class Mediator>
constexpr Kind built() {
  // The lambda captures nothing and reads appView when it is called. The constants are set up at
  // program start, before AppMain::initialize has prepared the view, so the pointer must not be
  // read any earlier.
  return {Mediator::NAME, [] { appView->registerMediator<Mediator>(); }};
}

}  // namespace

void Kind::add() const { registerNew(); }

// A const at namespace scope is private to its source file unless declared extern beforehand, so a
// new kind needs its declaration in the header too.
const Kind kSplash = built<LMVSplashMediator>();
const Kind kLogin = built<LMVLoginMediator>();
const Kind kHall = built<LMVHallMediator>();
const Kind kTopBar = built<LMVTopBarMeditor>();
const Kind kNoticeDialog = built<LMVNoticeDialogMediator>();
const Kind kRoomLevel = built<LMVRoomLevelMediator>();
const Kind kPlayCollection = built<LMVPlayCollectionMediator>();
const Kind kFriend = built<LMVFriendMediator>();

const Kind kOnlineGame = built<LMVOnlineGameMediator>();
const Kind kFriendGame = built<LMVFriendGameMediator>();
const Kind kOfflineGame = built<LMVOfflineGameMediator>();

// The offline drivers are registered by the same route as the views' mediators, so they need a
// NAME as well.
const Kind kOfflineDriver = built<OfflineGame>();
const Kind kCrookDriver = built<OfflineGameCrook>();

const Kind kShop = built<LMVShopMediator>();
const Kind kRedPacket = built<LMVRedPacketMediator>();
const Kind kTask = built<LMVTaskMediator>();
const Kind kSign = built<LMVSignMadiator>();
const Kind kInvited = built<LMVInvitedMediator>();
const Kind kComeBack = built<LMVComeBackMediator>();
const Kind kContinueWin = built<LMVContinueWinMediator>();
const Kind kMail = built<LMVMailMediator>();
const Kind kAttachedGame = built<LMVAttachedGameMediator>();

}  // namespace quorvel::mediators
