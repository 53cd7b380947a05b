/*
 * Checks friend rooms from the creation form through joining, records and voting to leave. The
 * first three tests work on plain values: RoomForm turns a preset and the options on offer into a
 * valid choice, and patternLines() places the patterns of a finished hand. The others use
 * FriendRoomTest, which starts the app with a known user; they fill the models, open a dialog and
 * then read the screen or the events that Heard collects. Layout tests compare world boxes, in
 * which y grows upwards.
 */
#include "app/events/rooms.h"
#include "engine/controls/scroll_view.h"
#include "engine/text/label.h"
#include "features/results/create_room/create_room_dialog.h"
#include "features/results/create_room/room_form.h"
#include "features/results/dissolve/dissolve_dialogs.h"
#include "features/results/dissolve/entry_dialogs.h"
#include "features/results/friend_room/input_room_id_dialog.h"
#include "features/results/friend_room/room_info_dialog.h"
#include "features/results/records/record_scoring.h"
#include "model/friend_model.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "support/app_test.h"
#include "support/friend_samples.h"
#include "table/views/table/clock.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

using Choice = __FRIENDSELECTCONFIG__;
constexpr PLAYTYPE kRules = PLAYTYPE::kQuorvel;
constexpr UserId kMe = 77;

// Fixes the players at 3 and passes winType on twice, so the two members that take it cannot
// disagree in an expected value.
Choice choiceOf(int games, int winType, int cap, std::vector<int> options) {
  return {kRules, games, 3, winType, cap, winType, std::move(options)};
}

TEST(RoomForm, StartsFromThePresetOrTheDefaultsOrTheFirstEntry) {
  const struct {
    const char* what;
    Choice preset, expected;
  } kCases[] = {
      {"no preset", {}, choiceOf(8, 1, 200, {11, 12})},
      {"a preset", choiceOf(16, 2, 100, {21}), choiceOf(16, 2, 100, {21})},
      {"a preset without the fixed option", choiceOf(4, 1, -1, {15, 13}), choiceOf(4, 1, -1, {11, 13, 15})},
      {"values no longer on offer", choiceOf(6, 1, 300, {99}), choiceOf(4, 1, 100, {11})},
      {"a win type no longer on offer", choiceOf(8, 9, 100, {13}), choiceOf(8, 1, 200, {11, 12})},
  };
  // With 4 games and ticks {15, 13} the fixed option 11 is added and the ticks come out in order,
  // {11, 13, 15}. For 6 games, cap 300 and tick 99, none of them on offer, the first entries 4 and
  // 100 step in and just 11 stays ticked. An unknown win type also discards the cap and ticks that
  // came with it: 100 and {13} give way to the defaults 200 and {11, 12}.
  for (const auto& test : kCases) {
    EXPECT_EQ(RoomForm(kRules, sampleRoomOptions(), test.preset).choice(), test.expected) << test.what;
  }
  // With nothing on offer the form still gives a choice, with zeros, no cap and no ticks.
  EXPECT_EQ(RoomForm(kRules, {}, {}).choice(), choiceOf(0, 0, RoomForm::kNoCap, {}));
}

TEST(RoomForm, AnotherWinTypeKeepsTheCapItHasTooAndStartsTheTicksAnew) {
  RoomForm form(kRules, sampleRoomOptions(), choiceOf(8, 1, -1, {13}));
  form.toggle(14);
  // The argument is a position in the list, not the type's value: 1 selects win type 2. That type
  // has no cap of -1, so the cap becomes 50.
  form.chooseWinType(1);
  EXPECT_EQ(form.choice(), choiceOf(8, 2, 50, {22}));
  // Going back brings the preset's cap of -1 and its tick 13 next to the fixed 11. The 14 ticked
  // in between is gone.
  form.chooseWinType(0);
  EXPECT_EQ(form.choice(), choiceOf(8, 1, -1, {11, 13}));
  // Position 0 is the cap of 100. Win type 2 offers 100 as well, so this time the change keeps it
  // instead of falling back to 50.
  form.chooseCap(0);
  form.chooseWinType(1);
  EXPECT_EQ(form.choice().limitValue, 100);
}

TEST(RecordedPatterns, ASingleLongNameTakesTheLastRow) {
  using Lines = std::vector<records::PatternLine>;
  KKGAMERESULT hand;
  hand.playtype = kRules;
  // The last member of an entry picks the unit: 1 adds none, 0 adds 舵 here and 囤 under kChangde,
  // and 2 adds 息.
  hand.mt_list = {{1, 8, "十八大满贯", 1}, {2, 1, "自摸", 0}};
  EXPECT_EQ(records::patternLines(hand), (Lines{{"十八大满贯:8", 1, 0, true}, {"自摸:1舵", 0, 0}}));

  hand.playtype = PLAYTYPE::kChangde;
  // Now there are two long names. The lines keep the order of the list, two to a row, so the third
  // starts row 1.
  hand.mt_list.push_back({3, 10, "三提五坎胡", 2});
  EXPECT_EQ(records::patternLines(hand),
            (Lines{{"十八大满贯:8", 0, 0}, {"自摸:1囤", 0, 1}, {"三提五坎胡:10息", 1, 0}}));
}

class FriendRoomTest : public AppTest {
 protected:
  FriendRoomTest() {
    start();
    getModel<LMVUserModel>().setMyUserInfo({.userId = kMe, .nickname = "我"});
  }

  static LMVFriendModel& friends() { return getModel<LMVFriendModel>(); }
  // Taps the pad's buttons in the order given; they are found by the name "key " and the key's
  // label.
  void press(std::initializer_list<const char*> keys) {
    for (const char* key : keys) player.tap(std::string("key ") + key);
  }
};

TEST_F(FriendRoomTest, AFourSeatRuleSetIsAlwaysStoredWithFourPlayers) {
  // The event leaves the number of players out, yet 4 must reach the stored settings.
  dispatchEvent(EVT_CREATE_FRIEND_ROOM, {.playType = PLAYTYPE::kQidong, .games = 8});
  EXPECT_EQ(getModel<LMVLocalStorageModel>().getFriendConfig(PLAYTYPE::kQidong).players, 4);
}

TEST_F(FriendRoomTest, AWinTypeWithoutARowWidthPutsFourOptionsInARow) {
  const struct {
    int unit;
    bool fifthInFirstRow;
  } kCases[] = {{0, false}, {-3, false}, {5, true}};
  // The fourth option shares the first row in all three cases. The fifth does so just for a width
  // of 5; 0 and -3 fall back to four in a row.
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.unit);
    KKFRIENDCONFIG offer = sampleRoomOptions();
    // Leaves one win type, so the width set on the next line belongs to the options on show.
    offer.win_types.resize(1);
    offer.win_types[0].unit = test.unit;
    friends().setFriendConfig(offer);
    const auto dialog = openView<LMVCreateRoomDialog>(LAYER::kControllerDialog);
    const float firstRow = centreOf(*player.find("自摸")).y;
    EXPECT_EQ(centreOf(*player.find("红胡")).y, firstRow);
    EXPECT_EQ(centreOf(*player.find("黑胡")).y == firstRow, test.fifthInFirstRow);
    dialog->removeFromParent();
  }
}

TEST_F(FriendRoomTest, ThePadTakesUpToSixDigitsAndNoLeadingZero) {
  Heard asked(EVT_GET_FRIEND_ROOMINFO);
  openView<LMVInputRoomIdDialog>(LAYER::kDialog);
  // The second delete meets an empty field and must do no harm. The 0 is then refused with a
  // notice, and the field still shows its hint.
  press({"5", "delete", "delete", "0"});
  EXPECT_TRUE(player.sees("房间号首位不能为零"));
  EXPECT_TRUE(player.sees("请输入房间号"));
  // Confirming an empty field asks for nothing, so the first request is for 103. A 0 after the
  // first digit is accepted.
  press({"confirm", "1", "0", "3", "confirm"});
  // Clears the waiting layer of the first request before more keys are tapped.
  hideWaiting();
  // The field still holds 103, so these digits make 103456; the 7 would be a seventh digit and is
  // dropped.
  press({"4", "5", "6", "7", "confirm"});
  EXPECT_EQ(asked.payloads, (std::vector{103, 103456}));
}

// The rules, however long, end clear of the button below them in both layouts.
TEST_F(FriendRoomTest, TheRoomsRulesEndAboveItsButton) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    constexpr const char* kRules = "15胡息起胡，天胡、地胡、自摸、红胡、黑胡，单局200倍封顶";
    friends().setFriendRoomInfo({308215, 8, 3, "岳阳歪胡子", kRules});
    const auto dialog = openView<LMVRoomInfoDialog>(LAYER::kDialog);
    player.wait(0.5f);
    const Rect rules = player.waitFor(kRules)->worldBox();
    const Point caption = player.find("进入房间")->worldBox().centre();
    // Starts as large as the stage and shrinks to the smallest button around the caption's middle,
    // so a larger button that also covers that point is not measured by mistake.
    Rect button{{}, stage().size()};
    for (const auto& each : player.findAll<Button>()) {
      const Rect box = each->worldBox();
      if (box.contains(caption) && box.size.width * box.size.height < button.size.width * button.size.height) {
        button = box;
      }
    }
    EXPECT_GE(rules.bottom() - button.top(), 10) << "direction " << static_cast<int>(direction);
    dialog->removeFromParent();
  }
}

TEST_F(FriendRoomTest, ARoomOfFourCannotBeJoinedInPortrait) {
  // Listens before the tap, so that a count of 0 means that no request to join went out.
  Heard joined(EVT_JOIN_FRIEND_ROOM);
  turnScreen(SCREENDIR::kPortrait);
  friends().setFriendRoomInfo({.tableNumber = 308215, .players = 4});
  openView<LMVRoomInfoDialog>(LAYER::kDialog);
  player.tap("进入房间");
  EXPECT_TRUE(player.seesTextWith("竖版暂不支持四人玩法"));
  EXPECT_EQ(joined.count(), 0);
}

TEST_F(FriendRoomTest, TheRecordListComesBackWhereItWasLeft) {
  Heard opened(EVT_FRIEND_RECORD);
  friends().setTotalRecord(sampleRecords());
  dispatchEvent(NTF_FRIEND_RECORD_TOTAL);
  // The record tapped next is near the end of the list, so the list has to be scrolled before it
  // can be hit.
  player.find<TableView>()->scrollToEnd();
  player.tap("641209房间");
  EXPECT_EQ(opened.payloads, std::vector<std::string>{"t-9"});
  EXPECT_EQ(friends().getSelectRecordId(), 8);

  // Showing the list again must replace the old one, hence the single TableView, and keep its
  // position: room 641209 is in view while 641201 is not.
  dispatchEvent(NTF_FRIEND_RECORD_TOTAL);
  EXPECT_EQ(player.findAll<TableView>().size(), 1);
  EXPECT_TRUE(player.sees("641209房间"));
  EXPECT_FALSE(player.sees("641201房间"));
}

// Four players share a row: a long name is cut short rather than set smaller than its neighbours.
TEST_F(FriendRoomTest, ARecordOfFourKeepsItsNamesAtOneSize) {
  friends().setTotalRecord(sampleRecords());
  dispatchEvent(NTF_FRIEND_RECORD_TOTAL);
  player.find<TableView>()->scrollToEnd();
  const NodePtr room = player.find("641210房间");
  ASSERT_TRUE(room);
  std::vector<float> heights;
  // Walks down the nodes of one record and collects the heights of its names. Labels with a digit,
  // such as scores, are left out, and so is what does not lie below the room's heading. It is a
  // std::function because it calls itself.
  const std::function<void(const Node&)> visit = [&](const Node& node) {
    const auto* words = dynamic_cast<const Label*>(&node);
    if (words && std::ranges::none_of(words->text(), [](char c) { return std::isdigit(c) != 0; }) &&
        words->worldBox().top() < room->worldBox().bottom()) {
      heights.push_back(words->worldBox().size.height);
    }
    for (const NodePtr& child : node.children()) visit(*child);
  };
  visit(*room->parent());
  // Makes sure that all four names were found; with an empty list the loop below would pass
  // without checking anything.
  ASSERT_EQ(heights.size(), 4u);
  for (const float height : heights) EXPECT_NEAR(height, heights.front(), 1);
}

TEST_F(FriendRoomTest, TheVoteButtonsStayUntilTheServerHasCountedTheVote) {
  Heard votes(EVT_DISSOLVE_GAME);
  seatFriends(3);
  // A voter's entry holds the id, whether they have voted and whether they agree. Player 1 has
  // asked for the room to be dissolved; player 2 and this user have not answered.
  friends().setDissolveInfo({1, kDissolveVoting, 60, {{1, true, true}, {2}, {kMe}}});
  const auto dialog = openView<LMVDissolvePassiveDialog>(LAYER::kControllerDialog);
  // Neither the back key nor a tap in the corner may close the vote, or the refusal below would
  // find no button.
  player.back();
  player.tapAt({5, 5});
  player.tap("拒 绝");
  ASSERT_EQ(votes.count(), 1);
  EXPECT_EQ(votes.payloads[0].type, 1);
  EXPECT_FALSE(votes.payloads[0].agree);
  // Refusing sends the vote but changes nothing on screen yet.
  EXPECT_TRUE(player.sees("同 意"));

  // Now the server's list holds this user's refusal, and updateInfo() redraws the rows and takes
  // the buttons away.
  friends().setDissolveInfo({1, kDissolveVoting, 60, {{1, true, true}, {2}, {kMe, true, false}}});
  dialog->updateInfo();
  for (const char* state : {"申请解散房间", "等待进行操作", "拒绝解散"}) EXPECT_TRUE(player.sees(state)) << state;
  EXPECT_FALSE(player.sees("同 意"));
}

// A voter's name is shown whole where the row has room for it; one too long for the row is cut short of the edge.
TEST_F(FriendRoomTest, AVotersNameTakesTheRoomOfItsRow) {
  auto& users = getModel<LMVUserModel>();
  for (const auto& [id, name] :
       {std::pair<UserId, const char*>{1, "橘子洲头看烟花"}, {2, "湘江边上的钓鱼人湘江边上的钓鱼人"}}) {
    // The name goes into both the user's and the game's record of a player, so they agree
    // whichever one the dialog shows.
    users.updateUserInfo({.userId = id, .nickname = name});
    users.updateGameInfo({.userId = id, .nickname = name});
  }
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    friends().setDissolveInfo({1, kDissolveVoting, 60, {{1, true, true}, {2}, {kMe}}});
    const auto dialog = openView<LMVDissolvePassiveDialog>(LAYER::kControllerDialog);
    EXPECT_TRUE(player.sees("【橘子洲头看烟花】")) << "direction " << static_cast<int>(direction);
    // The clock's right side serves as the limit of the row: a name that ran too long would push
    // the waiting text after it beyond this edge.
    const float edge = player.find<LMVClock>()->worldBox().right();
    for (const auto& label : player.findAll<Label>()) {
      if (label->text() == "等待进行操作") {
        EXPECT_LT(label->worldBox().right(), edge);
      }
    }
    dialog->removeFromParent();
  }
}

// Under the heads of the same-address warning a name that fits between its neighbours shows whole, and a longer one
// is cut before it reaches the next.
TEST_F(FriendRoomTest, ANameUnderAHeadShowsWholeWhereItFits) {
  turnScreen(SCREENDIR::kPortrait);
  seatFriends(3);
  // Taken from the same-address list itself, so the long name is sure to land under one of the
  // heads on show.
  const UserId neighbour = getModel<LMVUserModel>().getAllSameIp().front();
  constexpr const char* kLong = "湘江边上的钓鱼人湘江边上的钓鱼人";
  getModel<LMVUserModel>().updateUserInfo({.userId = neighbour, .nickname = kLong, .faceId = 1});
  openView<LMVIpConflictDialog>(LAYER::kOverlay);
  std::vector<Rect> names;
  for (const auto& label : player.findAll<Label>()) {
    // The short name has to match in full, while the long one is known by its beginning, as its
    // end may be cut. A shortened first name would therefore leave one box instead of two.
    if (label->text() == "橘子洲头看烟花" || label->text().starts_with("湘江边上")) names.push_back(label->worldBox());
  }
  ASSERT_EQ(names.size(), 2u) << "the first name shows whole";
  EXPECT_FALSE(names[0].intersects(names[1]));
}

// Three others in the applicant's row: a seven-character name between two neighbours gives way in size, not in
// characters, and keeps apart from them.
TEST_F(FriendRoomTest, ThreeVotersNamesShowWholeAndApart) {
  seatFriends(4);
  const UserId me = getModel<LMVUserModel>().getMyUserId();
  std::vector<std::string> others;
  for (const UserId id : getModel<LMVSeatModel>().getSeatUserIds()) {
    if (id != me) others.push_back(getModel<LMVUserModel>().getDisplayedInfo(id).nickname);
  }
  // The names are UTF-8, where these characters take three bytes each, so seven of them are 21
  // bytes. Without such a name among the samples the test would not try the tight case.
  ASSERT_TRUE(std::ranges::any_of(others, [](const std::string& name) { return name.size() >= 7 * 3; }));
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(direction == SCREENDIR::kLandscape ? "lying down" : "upright");
    turnScreen(direction);
    friends().setDissolveInfo({me, kDissolveVoting, 60, {{me, true, true}, {1}, {2}, {3}}});
    const auto dialog = openView<LMVDissolveDialog>(LAYER::kControllerDialog);
    std::vector<Rect> names;
    for (const auto& label : player.findAll<Label>()) {
      // Compares whole texts: a name that was cut matches none of the others, and the count below
      // comes out short.
      if (std::ranges::find(others, label->text()) != others.end()) names.push_back(label->worldBox());
    }
    ASSERT_EQ(names.size(), others.size()) << "every name shows whole";
    // From left to right, so that the loop measures the gap between true neighbours.
    std::ranges::sort(names, {}, [](const Rect& box) { return box.left(); });
    for (std::size_t i = 1; i < names.size(); ++i) EXPECT_GE(names[i].left() - names[i - 1].right(), 8);
    dialog->removeFromParent();
  }
}

TEST_F(FriendRoomTest, BackingOutDependsOnOwnershipAndOnWhetherPlayHasBegun) {
  // The ways out: dissolving at once or by vote, leaving alone, or asking the owner to confirm
  // first.
  enum Way { kDissolve, kLeave, kConfirm };
  const struct {
    bool owner;
    GameStatus status;
    int hand;
    Way fromStatement, fromWarning;
  } kCases[] = {
      {true, GameStatus::kNone, 0, kDissolve, kConfirm},      {false, GameStatus::kNone, 0, kLeave, kLeave},
      {false, GameStatus::kReady, 0, kLeave, kDissolve},      {false, GameStatus::kReady, 1, kDissolve, kDissolve},
      {false, GameStatus::kPlaying, 1, kDissolve, kDissolve},
  };
  std::vector<Way> ways;
  LMVEventWrapper ear;
  ear.addEventListener(EVT_DISSOLVE_GAME, [&] { ways.push_back(kDissolve); });
  ear.addEventListener(EVT_LEAVE_GAME, [&] { ways.push_back(kLeave); });
  ear.addEventListener(NTF_SHOW_OWNER_DISSOLVE, [&] { ways.push_back(kConfirm); });
  // Sets the state after the dialog has been opened, as the dialog is an argument of this call, so
  // the way out must be chosen at the tap and not when the dialog is built.
  const auto answer = [&](const auto& test, const NodePtr& dialog, const char* caption) {
    friends().setOwner(test.owner ? kMe : 1);
    getModel<LMVRemoteModel>().setIsOnline(true);
    getModel<LMVRemoteModel>().setGameStatus(test.status);
    getModel<LMVRoomModel>().setGameSchedule({test.hand, 8});
    player.tap(caption);
    dialog->removeFromParent();
    // An answer may leave the waiting layer up, which must not cover the next dialog.
    hideWaiting();
    // Hands over what was heard and empties the list, so the next answer is judged alone.
    return std::exchange(ways, {});
  };
  // Before play the owner dissolves from the statement but is asked to confirm from the warning,
  // while a guest leaves from both. A guest who is ready at hand 0 leaves from the statement, yet
  // the warning dissolves; from hand 1 on both dissolve.
  for (const auto& test : kCases) {
    SCOPED_TRACE(&test - kCases);
    EXPECT_EQ(answer(test, openView<LMVPrivyStatementDialog>(LAYER::kOverlay), "拒 绝"),
              std::vector{test.fromStatement});
    EXPECT_EQ(answer(test, openView<LMVIpConflictDialog>(LAYER::kOverlay), "解 散"), std::vector{test.fromWarning});
  }
}

}  // namespace
}  // namespace quorvel
