/*
 * Sets up the lobby, the room lists and the offers, then shows the hall and the scenes and pop-ups
 * reached from it. Rows build on goOnline, which logs the player in and lists rooms;
 * offerEverything adds the offers, and chooseLevels narrows the list to one rule set. The state is
 * set before the scene is shown, while taps, and events that act on a shown scene, come after it.
 */
#include "gallery/gallery.h"

#include "app/core/app_main.h"
#include "app/events/app.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "app/util/settings.h"
#include "engine/base/files.h"
#include "features/hall/page/vantor_dialog.h"
#include "model/attached_game_model.h"
#include "model/come_back_model.h"
#include "model/experience_model.h"
#include "model/lobby.h"
#include "model/mail_model.h"
#include "model/red_packet_model.h"
#include "model/shop_model.h"
#include "model/week_card_model.h"
#include "net/web/image_loader.h"
#include "net/web/online_params.h"
#include "support/shop_samples.h"

namespace quorvel {

namespace {

// Gives the first `count` of four sample levels, so that 3 leaves out the last. Keep the count
// from 1 to 4: a larger one would append rooms without a name or stakes. Ids start again at 1 for
// each rule set, so an id alone does not tell rooms of different rule sets apart.
std::vector<PKROOM> levelsOf(PLAYTYPE playType, int count) {
  // The online numbers add up to 1862 + 944 + 317 + 86 = 3209, a text that look.cpp lists among
  // the hall's allowed differences between orientations. Change the two together.
  std::vector<PKROOM> levels{
      {.roomname = "新手场", .base = 20, .money_min = 1000, .money_max = 60'000, .onlinenum = 1862, .max_mult = 64},
      {.roomname = "初级场", .base = 100, .money_min = 10'000, .money_max = 300'000, .onlinenum = 944, .max_mult = 128},
      {.roomname = "进阶场", .base = 400, .money_min = 150'000, .money_max = -1, .onlinenum = 317, .max_mult = 256},
      {.roomname = "高手场", .base = 1500, .money_min = 500'000, .money_max = -1, .onlinenum = 86}};
  levels.resize(count);
  int level = 0;
  for (PKROOM& room : levels) {
    room.roomid = room.level = ++level;
    room.roomtype = ROOMTYPE::kMatched;
    room.playtype = playType;
    room.playname = PlayTypeName[playType];
    room.quick = room.money_min;
    room.open = true;
  }
  return levels;
}

void goOnline() {
  app->onlineParams().setReview(false);
  lobby::remote().setIsOnline(true);
  lobby::storage().isLoggedIn = true;
  // Follows the orientation of the run, so that the stored direction agrees with the screen the
  // row was opened in.
  lobby::storage().setSceneDirection(oriented(SCREENDIR::kLandscape, SCREENDIR::kPortrait));
  lobby::storage().setShowVerticalButton(true);
  std::vector<PKROOM> rooms;
  // Four levels for one rule set and three for each of the others make 13 rooms, and a
  // bean-earning room for each of the four makes 17.
  for (const PLAYTYPE playType : {PLAYTYPE::kChangde, PLAYTYPE::kChenzhou, PLAYTYPE::kQuorvel, PLAYTYPE::kBloodFlow}) {
    for (const PKROOM& room : levelsOf(playType, playType == PLAYTYPE::kQuorvel ? 4 : 3)) rooms.push_back(room);
    rooms.push_back({.roomtype = ROOMTYPE::kEarnBean, .playtype = playType});
  }
  lobby::rooms().setListRoomInfo(rooms);
}

void offerEverything() {
  for (const char* name : {"isAttachedGameEnabled", "isMoreGameEanbled"})
    profile::overrideLevel(name, ProfileLevel::kAlways);
  getModel<LMVWeekCardModel>().setWeekCardOpen(true);
  getModel<LMVComeBackModel>().setComeBackGiftData({.show = true});
  getModel<LMVRedPacketModel>().setRedPacketData({.show = true});
  getModel<LMVMailModel>().setUnread(3);
  getModel<LMVAttachedGameModel>().setAttachedGameConfig({{.id = 1}});
  auto& shop = getModel<LMVShopModel>();
  shop.setLimitPurchaseList({{.canBuy = true}});
  shop.setProductPayments({{.productId = "one"}}, kShopBeans);
  shop.setOnePayInfoVec({.productId = "one", .limitTime = 600, .hasoneyuangou = true});
  lobby::users().setUserRealnameInfo({.state = kRealNameNotRegistered, .level = 4});
  getModel<LMVExperienceModel>().setStatus(LMVExperienceModel::kGranted);
  // This is 25 minutes in seconds. look.cpp allows the hall the text 24分57秒, three seconds less,
  // so a new value here needs a new text there.
  getModel<LMVExperienceModel>().setLeftTime(1500);
}

// Needs at least one level, as the first gives the rule set. goOnline sets a room list of its own,
// so it must run before this list is set; the list is moved away last, after its front has been
// read.
void chooseLevels(std::vector<PKROOM> levels) {
  goOnline();
  appModel->setPlayType(levels.front().playtype);
  appModel->setRoomType(ROOMTYPE::kMatched);
  lobby::rooms().setListRoomInfo(std::move(levels));
}

GALLERY(hall) {
  goOnline();
  settleSeconds = 1.5f;
  showScene(SCENE::kHall);
}

// The night's shade over the hall, as the settings switch it on.
GALLERY(night_mode) {
  goOnline();
  settleSeconds = 1.5f;
  showScene(SCENE::kHall);
  dispatchEvent(NTF_OPEN_NIGHTMODE);
}

// Without goOnline the login and the rooms stay as the app's start left them.
GALLERY(hall_logged_out) {
  settleSeconds = 1.5f;
  showScene(SCENE::kHall);
}

GALLERY(hall_offers) {
  goOnline();
  offerEverything();
  showScene(SCENE::kHall);
  player.tap(oriented("icon/icon_more.png", "vertical/icon/icon_more_vertical.png"));
  // Saved as hall_offers_more_<orientation>.png; the row's own picture follows the next tap.
  // look.cpp has an entry under hall_offers_more, so renaming the state means renaming it there.
  snapshot("more");
  player.tap("icon/icon_hall_welfare.png");
}

GALLERY(room_levels) {
  chooseLevels(levelsOf(PLAYTYPE::kQuorvel, 4));
  showScene(SCENE::kRoomLevel);
}

GALLERY(room_levels_one_closed) {
  std::vector<PKROOM> levels = levelsOf(PLAYTYPE::kBloodFlow, 3);
  levels.back().open = false;
  chooseLevels(levels);
  showScene(SCENE::kRoomLevel);
}

GALLERY(play_collection) {
  goOnline();
  profile::overrideLevel("isFriendEnabled", ProfileLevel::kAlways);
  showScene(SCENE::kPlayCollection);
}

GALLERY(top_bar) {
  goOnline();
  stockTheWholeRange();
  showScene(SCENE::kStore);
  // The store is saved on the way as top_bar_store, since the row's own picture shows the scene
  // that comes after it.
  snapshot("store");
  showScene(SCENE::kContinueWinRank);
}

// The rules, as the table opens them: without turning an upright screen.
GALLERY(web_page) {
  lobby::remote().setWebChangeScreen(false);
  dispatchEvent(NTF_SHOW_WEBVIEW, "https://example.org/rules");
}

// The pop-up's picture comes from the server; here it waits in the picture cache.
GALLERY(partner_game) {
  const std::string url = SERVER_HOST + "/h5/pop.jpg";
  getModel<LMVAttachedGameModel>().setH5GameConfig({{.id = VANTOR_ID, .popimg = url, .popverticalimg = url}});
  // The file must lie at the url's cache path before the dialog opens. Cutting the path at its
  // last slash leaves the folder to make. Both orientations share one url, so each run writes the
  // picture of its own orientation there.
  const std::string cached = ImageLoader::cachePath(url);
  files::makeFolders(cached.substr(0, cached.rfind('/')));
  files::write(cached,
               files::read(oriented("standin/partner/pop.jpg", "standin/partner/pop_vertical.jpg")).value_or(""));
  openView<LMVVantorDialog>(LAYER::kDialog, kPartnerH5);
}

}  // namespace

}  // namespace quorvel
