/*
 * Gallery rows for playing with friends: the lobby, creating and entering a room, votes on
 * dissolving it, and the records of past games. Rows store their samples in the friend model and
 * then open the dialog that reads them. Some show two states in one row by taking a snapshot of
 * the first, removing that dialog if a second is to replace it, and leaving the last state to the
 * picture taken when the row ends.
 */
#include "app/events/rooms.h"
#include "features/results/create_room/create_room_dialog.h"
#include "features/results/dissolve/dissolve_dialogs.h"
#include "features/results/dissolve/entry_dialogs.h"
#include "features/results/friend_room/input_room_id_dialog.h"
#include "features/results/friend_room/room_info_dialog.h"
#include "features/results/records/record_dialogs.h"
#include "gallery/gallery.h"
#include "model/friend_model.h"
#include "model/user_model.h"
#include "support/friend_samples.h"

namespace quorvel {
namespace {

LMVFriendModel& friends() { return getModel<LMVFriendModel>(); }
// Read on each call. The gallery signs in its sample player before a row is arranged, so the id is
// already set here.
UserId me() { return getModel<LMVUserModel>().getMyUserId(); }

// A hand won by the signed-in player. The figures agree: total_tun 6 times total_fan 2 gives
// total_mult 12, which each of the two others loses and the winner collects as 24.
KKGAMERESULT wonHand(int number) {
  KKGAMERESULT hand;
  hand.number = number;
  hand.playtype = PLAYTYPE::kQuorvel;
  hand.accrual = 21;
  hand.base_tun = 3;
  hand.total_tun = 6;
  hand.total_fan = 2;
  hand.total_mult = 12;
  hand.card_list = {
      {14, 12, {205, 205, 205, 205}}, {1, 3, {105, 105, 105}},  {6, 3, {101, 102, 103}}, {16, 6, {202, 207, 210}},
      {9, 3, {201, 201, 201}},        {19, 0, {110, 110, 210}}, {20, 0, {108, 108}}};
  hand.hu_cards = {210, 207, 202};
  hand.curcard = 207;
  hand.remain_cards = {104, 108, 109, 110, 204, 208, 102, 107, 203, 206, 209, 106};
  hand.mt_list = {{1, 1, "自摸", 0}, {2, 2, "红胡", 1}};
  hand.player_list = {{.userId = 1, .moneyChange = -12, .nickname = "岳麓山人", .fangPao = true},
                      {.userId = me(), .moneyChange = 24, .nickname = "湘江牌友"},
                      {.userId = 2, .moneyChange = -12, .nickname = "橘子洲头看烟花", .limit = true}};
  return hand;
}

GALLERY(friends_lobby) {
  showScene(SCENE::kFriend);
  settleSeconds = 2;
}

GALLERY(friends_create_room) {
  friends().setFriendConfig(sampleRoomOptions());
  openView<LMVCreateRoomDialog>(LAYER::kControllerDialog);
  // Landscape is done with one picture. Upright, the closed state is saved first and the tap then
  // opens the list for the last picture.
  if (!isPortraitLayout()) return;
  snapshot("closed");
  player.tap("vertical/bg/bg_friend_button_bg.png");
}

GALLERY(friends_number_pad) {
  openView<LMVInputRoomIdDialog>(LAYER::kDialog);
  snapshot("empty");
  // Five digits, one short of the six in the room number of the next row, so the pad is shown with
  // its entry unfinished.
  for (const char* key : {"key 3", "key 0", "key 8", "key 2", "key 1"}) player.tap(key);
}

GALLERY(friends_room_info) {
  friends().setFriendRoomInfo({308215, 8, 3, "岳阳歪胡子", "15胡息起胡，天胡、地胡、自摸、红胡、黑胡，单局200倍封顶"});
  openView<LMVRoomInfoDialog>(LAYER::kDialog);
}

GALLERY(friends_statement) { openView<LMVPrivyStatementDialog>(LAYER::kOverlay); }

GALLERY(friends_shared_address) {
  seatFriends(3);
  openView<LMVIpConflictDialog>(LAYER::kControllerDialog);
}

GALLERY(friends_dissolve_now) { openView<LMVDissolveRoomDialog>(LAYER::kControllerDialog); }

GALLERY(friends_own_vote) {
  seatFriends(3);
  // User 2 is given by id alone, so the other fields of that vote keep their defaults.
  friends().setDissolveInfo({me(), kDissolveVoting, 60, {{me(), true, true}, {1, true, false}, {2}}});
  const auto ofThree = openView<LMVDissolveDialog>(LAYER::kControllerDialog);
  snapshot("three");
  // Otherwise the dialog for three would still lie under the one for four.
  ofThree->removeFromParent();
  // The vote stored above is kept, so the fourth friend sits at the table without an entry in it.
  seatFriends(4);
  openView<LMVDissolveDialog>(LAYER::kControllerDialog);
}

GALLERY(friends_others_vote) {
  seatFriends(4);
  // Here user 1 asked, and the signed-in player is the one listed by id alone.
  friends().setDissolveInfo({1, kDissolveVoting, 60, {{1, true, true}, {2, true, false}, {3, true, true}, {me()}}});
  openView<LMVDissolvePassiveDialog>(LAYER::kControllerDialog);
}

GALLERY(friends_records) {
  // Opened before any record is stored, which gives the empty state; the second dialog is made
  // after the samples are in.
  const auto empty = openView<LMVRecordDialog>(LAYER::kControllerDialog);
  snapshot("empty");
  empty->removeFromParent();
  friends().setTotalRecord(sampleRecords());
  openView<LMVRecordDialog>(LAYER::kControllerDialog);
}

GALLERY(friends_record_detail) {
  friends().setTotalRecord(sampleRecords());
  // An index into the records set just before, so that list must not be empty.
  friends().setSelectRecordId(0);
  // The drawn and dissolved hands keep defaults for all they do not set, so they have no players
  // or cards. The rich one starts as a won hand and is then filled to its widest.
  KKGAMERESULT drawn, dissolved, rich = wonHand(3);
  drawn.number = 2;
  drawn.type = KKGAMERESULT::kNoWinner;
  dissolved.number = 4;
  dissolved.tableStatus = 1;
  rich.type = 1;
  rich.fanxing.turnedCards = {107, 0};
  rich.mt_list = {
      {1, 1, "自摸", 0}, {2, 8, "十八大满贯", 1}, {3, 10, "海底捞月", 2}, {4, 2, "对对胡", 3}, {5, 2, "天胡", 0}};
  // Grows the 12 cards of wonHand to 23 by adding eleven copies of 101, to test the longest run of
  // leftover cards.
  rich.remain_cards.resize(23, 101);
  rich.player_list.push_back({.userId = 3, .moneyChange = -120, .nickname = "洞庭渔翁"});
  friends().setDetailRecord({wonHand(1), drawn, rich, dissolved});
  openView<LMVRecordDetailDialog>(LAYER::kControllerDialog);
  snapshot("top");
  // Runs after the first snapshot, so the last picture shows the end of the list. The dialog must
  // already hold its table.
  player.find<TableView>()->scrollToEnd();
}

}  // namespace
}  // namespace quorvel
