/*
 * Lays the cloth under the table's dialogs and opens them on made-up hands, wins, players and
 * chats. Dialogs that take arguments get their sample directly; the others read it from the
 * models, which the cases fill beforehand. openOverCloth returns the opened view, so a case can
 * move it, give it content or update it. Some cases take an early picture and then change the same
 * screen for a second one.
 */
#include "app/util/profile.h"
#include "app/util/props.h"
#include "engine/base/files.h"
#include "gallery/gallery.h"
#include "model/attached_game_model.h"
#include "model/chat_model.h"
#include "model/props_model.h"
#include "net/web/image_loader.h"
#include "table/mediators/table_models.h"
#include "table/views/dialogs/choice_panels.h"
#include "table/views/dialogs/introduce_dialogs.h"
#include "table/views/dialogs/quit_game_dialog.h"
#include "table/views/dialogs/room_info_panel.h"
#include "table/views/dialogs/ting_card_dialog.h"
#include "table/views/dialogs/ting_card_panel.h"
#include "table/views/dialogs/water_list_detail_dialog.h"
#include "table/views/dialogs/water_list_dialog.h"
#include "table/views/social/chat_dialog.h"
#include "table/views/social/friend_invite_panel.h"
#include "table/views/social/screen_change_panel.h"
#include "table/views/social/user_info_dialog.h"

namespace quorvel {
namespace {

using namespace table;

template <class View, class... Args>
std::shared_ptr<View> openOverCloth(Args... args) {
  // The cloth goes on the menu layer and the view on the dialog layer, so clearing the dialogs
  // leaves the cloth in place. The arguments are taken by value and passed on by name, so a
  // temporary list lives until the view is made.
  const char* cloth = oriented("bg/bg_blue_gradient.jpg", "vertical/bg/bg_blue_gradient_vertical.jpg");
  appView->getLayer(LAYER::kMenu)->add(sprite(cloth), {.at = stage().centre()});
  return openView<View>(LAYER::kDialog, args...);
}

std::vector<KKTINGINFO> waitingCards() {
  // Six cards, of which 105 sets the fourth field and 210 the fifth; the fields left out keep
  // their defaults.
  return {{102, 4, 2}, {207, 12, 0}, {105, 120, 3, true}, {210, 2, 1, false, true}, {101, 1, 4}, {203, 1, 2}};
}

// The totals agree with the patterns: 4 + 6 + 3 = 13 is total_fan, with 自摸, whose last field is 0,
// left out, and total_mult is 4 * 13 = 52. Change them together. The winning card 107 also appears
// in hu_cards and in the group of 102, 107 and 110. The caller chooses the seat and the beans,
// which may be negative or zero.
KKWATERITTEM sampleWin(SEAT seat, std::int64_t beans) {
  return {.mt_list = {{1, 1, "自摸", 0}, {2, 4, "对对胡", 1}, {3, 6, "大团圆", 1}, {4, 3, "红胡", 1}},
          .total_mult = 52,
          .moneyChange = beans,
          .userId = 7,
          .winSeat = seat,
          .card_list = {{14, 12, {202, 202, 202, 202}},
                        {1, 3, {102, 102, 102}},
                        {7, 3, {102, 107, 110}},
                        {17, 0, {204, 205, 206}},
                        {19, 0, {108, 108, 208}},
                        {9, 3, {209, 209, 209}},
                        {20, 0, {101, 101}}},
          .hu_cards = {110, 102, 107},
          .curcard = 107,
          .total_tun = 4,
          .total_fan = 13};
}

// The figures are the same for every id, so the own card and another player's differ by id and
// seat, not by content.
KKDISPLAYEDINFO samplePlayer(UserId id) {
  KKDISPLAYEDINFO info;
  info.userId = id;
  info.nickname = "洞庭湖的老麻雀爱打牌";
  info.faceId = 3;
  info.money = 1286000;
  info.score = 3260;
  info.wins = 412;
  info.winRate = "56%";
  info.charm = 188;
  info.runningDays = 6;
  return info;
}

GALLERY(eat_and_compare_panels) {
  appModel->setPlayType(PLAYTYPE::kQuorvel);
  // The hand fits the offers below: it holds 101, 104 and two each of 102, 103, 107 and 110, so
  // every offered pair can be laid down from it.
  game().setMyCardIdsNoRefresh({101, 102, 103, 102, 107, 110, 103, 104, 202, 107, 110, 205, 206}, false);
  game().setEatCardId(102);
  game().setEatCardsVec({{107, 110}, {101, 103}, {103, 104}});
  openOverCloth<LMVEatDialog>()->setPosition(oriented<Point>({-200, 144}, {137, 103}));
  // Both taps look for the same name, so the second presses the first choice of what is on screen
  // after the first pick.
  player.tap("choice0");
  player.tap("choice0");
}

GALLERY(sleek_panel) {
  game().setSleekCardsVec({{102, 102, 102, 102}, {208, 208, 208, 208}});
  openOverCloth<LMVSleekDialog>();
}

GALLERY(waiting_cards) {
  // Opens with one card and is then updated in place to six, so the dialog has to cope with a
  // change in the number of cards.
  const auto dialog = openOverCloth<LMVTingCardDialog>(std::vector<KKTINGINFO>{{102, 4, 2}});
  snapshot("one");
  dialog->updateTingInfo(waitingCards());
  player.tap("自动胡牌");
}

GALLERY(waiting_cards_strip) { openOverCloth<LMVTingCardPanel>(waitingCards()); }

GALLERY(running_score) {
  openOverCloth<LMVWaterListDialog>(true);
  snapshot("empty");
  game().setWaterList({sampleWin(0, 128000), sampleWin(1, -5200), sampleWin(2, 0), sampleWin(0, 600)});
  // The empty dialog is taken away before the filled one opens, or both would lie on the layer.
  // The second uses openView, since the cloth from the first is still there and would otherwise be
  // laid twice.
  appView->getLayer(LAYER::kDialog)->removeAllChildren();
  openView<LMVWaterListDialog>(LAYER::kDialog, false);
}

GALLERY(running_score_detail) { openOverCloth<LMVWaterListDetailDialog>()->setContent(sampleWin(1, -5200)); }

GALLERY(running_score_detail_in_play) {
  // The status is set before the dialog is made; that is all that differs from
  // running_score_detail.
  remote().setGameStatus(GameStatus::kPlaying);
  openOverCloth<LMVWaterListDetailDialog>()->setContent(sampleWin(1, -5200));
}

GALLERY(room_rules) {
  // The panel gets no arguments, so the room and the game are chosen first.
  appModel->setRoomType(ROOMTYPE::kMatched);
  appModel->setPlayType(PLAYTYPE::kChangde);
  openOverCloth<LMVRoomInfoPanel>();
}

GALLERY(blood_flow_introduction) { openOverCloth<LMVXueLiuIntroduceDialog>(); }

GALLERY(blood_flow_patterns) { openOverCloth<LMVFanTypeIntroduceDialog>(); }

// The games' icons wait in the picture cache, as if the server had sent them.
std::string gameIcon(const std::string& name) {
  const std::string url = "https://games.example/" + name + ".png";
  const std::string cached = ImageLoader::cachePath(url);
  files::makeFolders(cached.substr(0, cached.rfind('/')));
  files::write(cached, files::read("standin/minigames/" + name + ".png").value_or(""));
  return url;
}

GALLERY(leave_table) {
  // gameIcon runs while this list is being built, so all three pictures are in the cache before
  // the dialog opens.
  getModel<LMVAttachedGameModel>().setH5GameConfig({{.name = "欢乐捕鱼", .iconUrl = gameIcon("fishing")},
                                                    {.name = "水果消消乐", .iconUrl = gameIcon("fruit")},
                                                    {.name = "摇骰子", .iconUrl = gameIcon("dice")}});
  openOverCloth<LMVQuitGameDialog>();
}

GALLERY(chat) {
  openOverCloth<LMVChatDialog>();
  snapshot("expressions");
  player.tap("icon/icon_normal_mid.png");
}

GALLERY(chat_record) {
  profile::overrideLevel("isChatAndBroadCastEnable", ProfileLevel::kAlways);
  // The two others at the table, whom the record names and shows by their faces.
  users().updateUserInfo({.userId = 7, .nickname = "阿宝", .faceId = 3});
  users().updateUserInfo({.userId = 9, .nickname = "小满", .faceId = 5, .gender = GENDER::kFemale});
  auto& chat = getModel<LMVChatModel>();
  // The senders 7 and 9 are the ids stored just above, and the message between them comes from the
  // player's own id. A sender without stored info would have no name or face set here.
  chat.addChatRecord({.fromUser = 7, .content = "牌桌小霸王登场啦"});
  chat.addChatRecord({.fromUser = users().getMyUserId(), .content = "这一把我起手就听牌了，你们可要小心一点哦"});
  chat.addChatRecord({.fromUser = 9, .content = "好"});
  openOverCloth<LMVChatDialog>();
  player.tap("icon/icon_normal_down.png");
}

GALLERY(own_player_card) { openOverCloth<LMVUserInfoDialog>(samplePlayer(users().getMyUserId()), kOwnSeat); }

GALLERY(other_player_card) {
  // The number of this prop is raised before the card of another player opens.
  getModel<LMVPropsModel>().increasePropNum(kPropKiss, 36);
  openOverCloth<LMVUserInfoDialog>(samplePlayer(7), 1);
}

GALLERY(friend_invitation) { openOverCloth<LMVFriendInvitePanel>(); }

GALLERY_LANDSCAPE(upright_table_hint) { openOverCloth<LMVSceenChangePanel>(); }

}  // namespace
}  // namespace quorvel
