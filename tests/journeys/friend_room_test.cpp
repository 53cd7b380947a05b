#include "app/platform/java_callbacks.h"
#include "app/util/props.h"
#include "app/util/text.h"
#include "engine/text/label.h"
#include "features/results/create_room/create_room_dialog.h"
#include "features/results/dissolve/dissolve_dialogs.h"
#include "features/results/dissolve/entry_dialogs.h"
#include "features/results/friend_room/input_room_id_dialog.h"
#include "features/results/records/record_dialogs.h"
#include "features/shop/store/shop_dialog.h"
#include "journeys/online_table.h"
#include "model/continue_game_model.h"
#include "model/friend_model.h"
#include "model/game_model.h"
#include "model/props_model.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "rules/rule_info.h"
#include "support/past_rooms.h"
#include "table/views/dialogs/room_info_panel.h"

namespace quorvel {
namespace {

constexpr const char* kCreateDoor = "button/btn_friend_create_room.png";
constexpr const char* kDissolveEntry = "button/btn_txt_dissolve.png";

class FriendRoomJourney : public OnlineTableTest {
 protected:
  // Only the upright hall has a way there.
  void goToLobby(SCREENDIR direction) {
    startAndLogIn(direction);
    // Shown directly; the upright way below goes through the play collection by taps.
    if (direction == SCREENDIR::kLandscape) return showScene(SCENE::kFriend);
    player.tap("vertical/txt/txt_collection_vertical.png");
    player.tap("icon/icon_collection_friend.png");
    waitForScene(SCENE::kFriend);
  }

  void pickQuorvel() { pick(PLAYTYPE::kQuorvel); }

  // The landscape list shows its first five rule sets until it is scrolled.
  void pick(PLAYTYPE playType) {
    // The enum value serves as the place in the list, so kQuorvel, which is 7, needs the scroll
    // while a rule set below 5 is tapped at once; upright, a tap opens the list instead.
    constexpr int kShownFirst = 5;
    player.waitFor<LMVCreateRoomDialog>();
    if (isPortraitLayout()) {
      player.tap("vertical/bg/bg_friend_button_bg.png");
    } else if (static_cast<int>(playType) >= kShownFirst) {
      player.wait(1);
      player.drag({230, 150}, {230, 550});
    }
    player.tap(PlayTypeName[playType]);
    player.wait(1);
  }

  // Ends in the game scene with the rules' statement still unanswered; a hand needs agreeAndStart
  // or the same taps next.
  void createRoom() {
    player.tap(kCreateDoor);
    pickQuorvel();
    player.tap("2局");
    player.tap("create");
    waitForScene(SCENE::kGame);
  }

  void typeNumber(std::string_view digits) {
    // Each digit has its own key, and what was typed before a refused confirm stays, so a later
    // call can add to it.
    for (const char digit : digits) player.tap(std::string("key ") + digit);
    player.tap("key confirm");
  }

  void joinOpenRoom() {
    player.tap("button/btn_friend_join_room.png");
    typeNumber(std::to_string(standin::GameServer::kOpenRoomNumber));
    player.tap("进入房间");
    waitForScene(SCENE::kGame);
  }

  // The order counts: the statement is answered first, then the rules are put away, and the ready
  // button is pressed last, after which the deal can come.
  void agreeAndStart() {
    player.tap("同 意");
    player.tapAt({640, 500});  // beside the rules, which puts them away
    player.tap("准 备");
    waitForDeal();
  }

  // Takes a pointer to the member, so one helper serves different bool options; both arguments are
  // copied into the lambda.
  void setComputers(bool standin::GameOptions::*option, bool value) {
    game.changeOptions([=](standin::GameOptions& options) { options.*option = value; });
  }

  // The rules on the cloth's line, which spaces part.
  std::vector<std::string> clothRules() const {
    // Without the bar, or if its first child is no label, the list comes out empty, which the
    // caller has to check.
    const NodePtr bar = player.find("bg/bg_game_des.png");
    const auto line = bar ? std::dynamic_pointer_cast<Label>(bar->children().at(0)) : nullptr;
    std::vector<std::string> rules = split(line ? line->text() : "", " ");
    std::erase(rules, "");
    return rules;
  }

  void waitForText(std::string_view part) {
    player.expect([&] { return player.seesTextWith(part); }, part);
  }

  // A series that nobody brought to a hundred hu-xi says so first.
  void viewTotals() {
    waitForResult();
    if (player.sees("知道了")) player.tap("知道了");
    player.tap("查看战绩");
  }

  void leaveFromTotals() {
    player.tap("离开房间");
    waitForScene(SCENE::kFriend);
    EXPECT_FALSE(player.find<LMVBaseDialog>());
  }

  void dropFor(float seconds) {
    // The count is taken before the drop, because isOnline alone could still speak of the old
    // connection. Listening stops first, so that the app cannot come back before the wait is over.
    const int connections = game.connectionsAccepted();
    game.setListening(false);
    game.dropConnections();
    player.wait(seconds);
    game.setListening(true);
    player.expect([&] { return game.connectionsAccepted() > connections && isOnline(); }, "the new connection");
    player.wait(1);
  }

  // A series of so many hands in a room of its own, whose stakes have been chosen by tap and whose first hand is dealt.
  void openSeriesRoom(std::string_view hands) {
    goToLobby(SCREENDIR::kLandscape);
    // The past rooms are in place before the room is played, so the new record has others to lead.
    keepPastRooms(web, kMyUserId);
    player.tap(kCreateDoor);
    pick(PLAYTYPE::kXiangxiang);
    player.tap(hands);
    player.tap("create");
    waitForScene(SCENE::kGame);
    agreeAndStart();
  }

  // The room's totals are the series' settlement; the room is left from them, and its record leads the list.
  KKRECORDDATAINFO leaveSettledSeries(const KKCONTINUOUSRESULT& series, int tableNumber) {
    // Read while the totals are still shown, before the room is left.
    const KKTOTALRESULT totals = getModel<LMVFriendModel>().getTotalResult();
    EXPECT_EQ(totals.users.size(), series.rows.size());
    for (const KKCLASSICALTOTALRESULT& row : series.rows) {
      const auto total = std::ranges::find(totals.users, row.userId, &KKTOTALRESULTUSER::userId);
      // EXPECT does not stop the test, so the end check has to guard the access to the found row.
      EXPECT_TRUE(total != totals.users.end() && total->totalScore == row.moneyChange) << row.userId;
    }
    leaveFromTotals();
    player.tap("button/btn_gerenzhnji.png");
    player.waitFor<LMVRecordDialog>();
    const KKRECORDDATAINFO newest = getModel<LMVFriendModel>().getTotalRecord().at(0);
    EXPECT_EQ(newest.tableNumber, tableNumber);
    EXPECT_EQ(newest.playType, static_cast<int>(PLAYTYPE::kXiangxiang));
    return newest;
  }

  // In a room of its own, after the first hand.
  void waitBetweenHands() {
    goToLobby(SCREENDIR::kLandscape);
    createRoom();
    agreeAndStart();
    playToTheEnd();
    waitForResult();
    // Closes the result without declaring the player ready, which keeps the table waiting between
    // hands.
    player.back();
    player.waitFor("准 备");
  }

  // The others vote while the connection is down.
  void voteWhileAway() {
    // Callers choose the outcome with computersAgree beforehand; the pause of 3 gives the
    // computers time to vote before the connection returns.
    tapInMenu(kDissolveEntry);
    player.waitFor<LMVDissolveDialog>();
    dropFor(3);
  }
};

TEST_F(FriendRoomJourney, FromCreatingARoomThroughTwoVotesToItsTotals) {
  // Seats that share an address bring up LMVIpConflictDialog below.
  setComputers(&standin::GameOptions::computersShareAddress, true);
  goToLobby(SCREENDIR::kPortrait);
  player.tap(kCreateDoor);
  pickQuorvel();
  for (const char* option : {"16局", "200倍", "天胡", "自摸", "create"}) player.tap(option);
  waitForScene(SCENE::kGame);

  REQCreateFriendTable request;
  FriendCreateChangde ticked;
  // The rule set's own choices travel as a second message inside extra.
  ASSERT_TRUE(request.ParsePartialFromString(game.requests("REQCreateFriendTable").at(0).body()));
  ASSERT_TRUE(ticked.ParsePartialFromString(request.extra()));
  // 7 is kQuorvel; the taps on 16局 and 200倍 must arrive as 16 and 200, and the two ticked wins as
  // 212 and 213.
  EXPECT_EQ(request.playtype(), 7);
  EXPECT_EQ(request.games(), 16);
  EXPECT_EQ(request.limit_value(), 200);
  EXPECT_EQ(std::vector(ticked.wintype_list().begin(), ticked.wintype_list().end()), (std::vector{212, 213}));

  // While the button still shows (2) the tap has no effect and the statement stays; the plain
  // label is tapped afterwards.
  player.tapAt(centreOf(*player.waitFor("同 意(2)")));
  EXPECT_TRUE(player.find<LMVPrivyStatementDialog>());
  player.tap("同 意");
  player.waitFor<LMVIpConflictDialog>();
  player.tap("继 续");
  waitForText(std::to_string(table().number));
  player.tap("准 备");
  waitForDeal();
  playToTheEnd();
  waitForResult();
  continueFromResult();
  playFor(10);

  // First the player asks and the computers refuse: the vote closes and the hand goes on.
  setComputers(&standin::GameOptions::computersAgree, false);
  tapInMenu(kDissolveEntry);
  player.waitFor<LMVDissolveDialog>();
  waitForText("拒绝解散房间，请继续游戏");
  EXPECT_FALSE(player.find<VoteDialog>());
  playFor(10);

  setComputers(&standin::GameOptions::computersAgree, true);
  // This time the player is the one asked, and after agreeing no longer has the refuse button.
  game.scriptVote(kMyUserId);
  player.tap("同 意");
  player.waitFor("同意解散");
  EXPECT_FALSE(player.sees("拒 绝"));
  // Copied before the vote carries, as the user ids are looked up on the totals once the room is
  // dissolved.
  const standin::TableState last = table();
  waitForText("同意解散房间，房间解散成功");
  player.waitFor("离开房间");
  for (const auto& seat : last.seats) EXPECT_TRUE(player.seesTextWith(std::to_string(seat.userId))) << seat.userId;
  leaveFromTotals();
  EXPECT_EQ(rejoins(), 0);

  // The next room starts from the same choices.
  player.tap(kCreateDoor);
  player.tap("create");
  waitForScene(SCENE::kGame);
  // No choice was tapped this time, so equal bodies mean that the earlier ones were remembered.
  EXPECT_EQ(game.requests("REQCreateFriendTable").at(1).body(), game.requests("REQCreateFriendTable").at(0).body());
}

TEST_F(FriendRoomJourney, ARoomIsJoinedByItsNumberAndPlayedToItsLastHand) {
  goToLobby(SCREENDIR::kLandscape);
  player.tap("button/btn_friend_join_room.png");
  typeNumber("12345");
  waitForText("房间不存在");
  // The five digits are still there after the refusal, so this key completes 123456.
  typeNumber("6");
  player.waitFor("123456");
  EXPECT_FALSE(player.find<LMVInputRoomIdDialog>());
  player.tap("进入房间");
  agreeAndStart();
  playFor(10);
  playToTheEnd();
  // The first hand was played above, so the loop starts at 2; each further hand is dealt and then
  // ended by script. With 2 games it runs once.
  for (int hand = 2; hand <= getModel<LMVFriendModel>().getFriendRoomInfo().games; ++hand) {
    continueFromResult();
    game.scriptHandEnd(kMyUserId);
  }
  player.tap("查看战绩");
  leaveFromTotals();
  EXPECT_EQ(rejoins(), 0);
}

TEST_F(FriendRoomJourney, BeforeTheFirstHandTheOwnerDissolvesAndAGuestLeaves) {
  setComputers(&standin::GameOptions::computersShareAddress, true);
  goToLobby(SCREENDIR::kLandscape);
  createRoom();
  for (const char* answer : {"同 意", "解 散", "确  认"}) player.tap(answer);
  waitForScene(SCENE::kFriend);
  EXPECT_TRUE(table().seats.empty());

  joinOpenRoom();
  player.tap("拒 绝");
  waitForScene(SCENE::kFriend);
  EXPECT_TRUE(table().seats.empty());
  // Counted over both halves: the owner's dissolving and the guest's refusal together sent one
  // such request.
  EXPECT_EQ(game.count("REQUserDissolve"), 1);
  EXPECT_FALSE(player.find<LMVBaseDialog>());
}

TEST_F(FriendRoomJourney, ARefusedRoomLeavesTheDialogOpen) {
  goToLobby(SCREENDIR::kLandscape);
  web.amend("/friendtable_cfg", R"({"cfg": {"players": [2]}})");  // no rule set is played by two
  player.tap(kCreateDoor);
  player.tap("create");
  waitForText("这个玩法没有这么多人");
  // That the close button can be tapped shows that the dialog outlived the refusal.
  player.tap("close");
  EXPECT_FALSE(player.find<LMVCreateRoomDialog>());
  EXPECT_EQ(currentScene(), SCENE::kFriend);
}

// The stakes are chosen by a tap; each hand adds its hu-xi, the next follows by itself, and the last one settles the
// series in the room's points.
TEST_F(FriendRoomJourney, ASeriesRunsToTheRoomsLastHandAndIsSettledInPoints) {
  openSeriesRoom("2局");
  REQPlayTuo raise;
  ASSERT_EQ(game.count("REQPlayTuo"), 1);
  ASSERT_TRUE(raise.ParseFromString(game.requests("REQPlayTuo").at(0).body()));
  EXPECT_TRUE(raise.playtuo());

  playToTheEnd();
  waitForResult();
  const standin::TableState first = table();
  // The hand is really played, so it may end in a draw; the running totals are then not looked
  // for.
  const bool drawn = player.sees("bg/bg_huangzhuang.png");  // which shows nothing of the hand
  for (const auto& seat : first.seats) EXPECT_TRUE(drawn || player.sees(fmt::format("（累计:{}）", seat.score)));
  continueFromResult();
  EXPECT_EQ(game.count("REQNextRoundReady"), 0);  // the room's hands follow by themselves
  // The score runs on into the second hand instead of starting from zero.
  EXPECT_EQ(table().seats.at(0).score, first.seats.at(0).score);

  playToTheEnd();
  waitForResult();
  // Kept before viewTotals; its accrualTotal already includes both hands and must equal the one in
  // the series' row.
  const std::vector<KKPLAYINFO> lastHand = getModel<LMVGameModel>().getGameResult().player_list;
  viewTotals();
  player.waitFor("累计胡息:");
  const KKCONTINUOUSRESULT series = getModel<LMVContinueGameModel>().getContinuousResult();
  EXPECT_EQ(series.totalHands, 2);
  ASSERT_EQ(series.rows.size(), first.seats.size());
  // What some seats win the others pay, so the sum has to come out at zero.
  std::int64_t paid = 0;
  for (const KKCLASSICALTOTALRESULT& row : series.rows) {
    const auto hand = std::ranges::find(lastHand, row.userId, &KKPLAYINFO::userId);
    ASSERT_NE(hand, lastHand.end());
    EXPECT_EQ(row.totalAccrual, hand->accrualTotal);
    paid += row.moneyChange;
  }
  EXPECT_EQ(paid, 0);  // points, which nobody runs short of
  EXPECT_TRUE(series.rows.front().playTuo);
  leaveSettledSeries(series, first.number);
}

// A vote in the second hand settles the series of the first at once, in the room's points, and the settlement is the
// room's totals, a way out of it and the newest record.
TEST_F(FriendRoomJourney, ASeriesThatAVoteDissolvesIsSettledInPointsAndLeadsTheRecords) {
  openSeriesRoom("8局");
  // A scripted win for seat 1 instead of a played hand, which could end in a draw and leave no
  // winner to settle.
  game.scriptWin(kMyUserId, 1, {{.id = 213, .value = 3, .name = "自摸", .kind = kPatternHuXi}});
  continueFromResult();
  const standin::TableState first = table();
  ASSERT_GT(first.seats.at(1).score, 0);

  tapInMenu(kDissolveEntry);
  player.waitFor<LMVDissolveDialog>();
  waitForText("同意解散房间，房间解散成功");
  player.waitFor("累计胡息:");
  settle();
  EXPECT_FALSE(player.sees("继续游戏"));
  const KKCONTINUOUSRESULT series = getModel<LMVContinueGameModel>().getContinuousResult();
  // The second hand was cut short by the vote and does not count.
  EXPECT_EQ(series.totalHands, 1);
  ASSERT_EQ(series.rows.size(), first.seats.size());
  std::int64_t paid = 0;
  for (const auto& seat : first.seats) {
    // Looked up by id, not by place; the cast brings the server's id to the type of the row's.
    const auto row = std::ranges::find(series.rows, static_cast<UserId>(seat.userId), &KKCLASSICALTOTALRESULT::userId);
    ASSERT_NE(row, series.rows.end());
    EXPECT_EQ(row->totalAccrual, seat.score);
    // Compares the signs alone: a seat gains points exactly when its hu-xi is above zero.
    EXPECT_EQ(row->moneyChange > 0, seat.score > 0) << seat.userId;
    paid += row->moneyChange;
  }
  EXPECT_EQ(paid, 0);

  const KKRECORDDATAINFO newest = leaveSettledSeries(series, first.number);
  EXPECT_NE(newest.dissolved, 0);
  for (const KKRECORDUSERINFO& user : newest.users) {
    const auto row = std::ranges::find(series.rows, user.userId, &KKCLASSICALTOTALRESULT::userId);
    ASSERT_NE(row, series.rows.end());
    EXPECT_EQ(user.totalScore, row->moneyChange);
  }
}

TEST_F(FriendRoomJourney, AVoteDoesNotOutliveADroppedConnection) {
  goToLobby(SCREENDIR::kLandscape);
  createRoom();
  agreeAndStart();

  setComputers(&standin::GameOptions::computersAgree, false);
  game.scriptVote(kMyUserId);
  player.waitFor<LMVDissolvePassiveDialog>();
  // The vote is still open when the connection drops, and the player must be able to answer it
  // after coming back.
  dropFor(0);
  player.tap("拒 绝");
  waitForText("请继续游戏");

  // The refusal falls while the app is away, so the vote it left open has to be gone on return and
  // the hand playable.
  voteWhileAway();
  EXPECT_FALSE(player.find<LMVBaseDialog>());
  playFor(10);

  setComputers(&standin::GameOptions::computersAgree, true);
  voteWhileAway();
  player.expect([] { return currentScene() != SCENE::kGame; }, "the way out of the dissolved room");
}

// Between hands a new connection does not ask for the table again, unless a vote awaits its outcome.
TEST_F(FriendRoomJourney, AVoteBetweenHandsDoesNotOutliveADroppedConnection) {
  waitBetweenHands();

  setComputers(&standin::GameOptions::computersAgree, false);
  voteWhileAway();
  EXPECT_FALSE(player.find<VoteDialog>());
  player.tapAt({640, 500});
  EXPECT_TRUE(player.sees("准 备"));

  setComputers(&standin::GameOptions::computersAgree, true);
  voteWhileAway();
  player.expect([] { return currentScene() != SCENE::kGame; }, "the way out of the dissolved room");
}

// A screen turned while the connection was down has not been answered; a room that a vote then dissolves is left all
// the same.
TEST_F(FriendRoomJourney, AfterATurnOfflineAVoteCarriedWhileAwayLeavesTheRoom) {
  waitBetweenHands();

  game.setListening(false);
  game.dropConnections();
  turnScreen(SCREENDIR::kPortrait);
  game.setListening(true);
  player.expect(isOnline, "the new connection");
  // The statement comes up again after the turn and has to be answered before the menu is used.
  player.tap("同 意");
  player.tapAt({360, 900});  // beside the rules

  voteWhileAway();
  player.expect([] { return currentScene() != SCENE::kGame; }, "the way out of the dissolved room");
  EXPECT_FALSE(player.find<VoteDialog>());
}

TEST_F(FriendRoomJourney, ARecordOpensItsHandsAndLeadsBackToTheList) {
  goToLobby(SCREENDIR::kPortrait);
  keepPastRooms(web, kMyUserId);
  player.tap("button/btn_gerenzhnji.png");
  player.tap("641207房间");
  player.waitFor<LMVRecordDetailDialog>();
  EXPECT_FALSE(player.find<LMVRecordDialog>());
  for (const char* text : {"第1局", "第2局", "+8", "自摸:1舵", "bg/bg_result_hu_tip.png"})
    EXPECT_TRUE(player.sees(text)) << text;
  EXPECT_TRUE(player.seesTextWith("岳麓山"));

  player.back();
  // One sheet means that back led to the list itself and no second one was stacked; the single
  // summary request shows that it was not fetched anew.
  EXPECT_EQ(player.findAll<RecordSheet>().size(), 1);
  EXPECT_TRUE(player.sees("641207房间"));
  EXPECT_EQ(web.requests("/game/record/summary").size(), 1);
  // The first back closes the list, the second leaves the lobby for the hall.
  player.back();
  player.back();
  waitForScene(SCENE::kHall);
}

TEST_F(FriendRoomJourney, ARoomJustPlayedLeadsTheRecordsWithItsHandsAndScores) {
  goToLobby(SCREENDIR::kLandscape);
  keepPastRooms(web, kMyUserId);
  createRoom();
  agreeAndStart();
  // Seat 1 wins, so seat 0 ends below zero, which the kLost outcome and the score check below rely
  // on.
  game.scriptWin(kMyUserId, 1, {{.id = 213, .value = 1, .name = "自摸"}});
  waitForResult();
  const standin::TableState played = table();
  continueFromResult();
  // Ends the second hand as a draw, so the scores copied after the first are still the final ones.
  game.scriptHandEnd(kMyUserId);
  player.tap("查看战绩");
  leaveFromTotals();

  player.tap("button/btn_gerenzhnji.png");
  player.waitFor<LMVRecordDialog>();
  const std::string room = fmt::format("{}房间", played.number);
  const KKRECORDDATAINFO newest = getModel<LMVFriendModel>().getTotalRecord().at(0);
  EXPECT_EQ(newest.tableNumber, played.number);
  EXPECT_EQ(newest.outcome, KKRECORDDATAINFO::kLost);
  // The room just played on top of the two from keepPastRooms.
  EXPECT_EQ(getModel<LMVFriendModel>().getTotalRecord().size(), 3);
  // The sign is printed for gains too, so 8 reads +8 and 0 reads +0; the list puts two spaces in
  // front, the view of the hands below none.
  for (const auto& seat : played.seats) EXPECT_TRUE(player.sees(fmt::format("  {:+}", seat.score))) << seat.score;
  ASSERT_LT(played.seats.at(0).score, 0);

  player.tap(room);
  player.waitFor<LMVRecordDetailDialog>();
  for (const char* text : {"第1局", "第2局", "自摸:1舵", "icon/icon_record_detail_draw.png"})
    EXPECT_TRUE(player.sees(text)) << text;
  for (const auto& seat : played.seats) EXPECT_TRUE(player.sees(fmt::format("{:+}", seat.score))) << seat.score;
  player.back();
  EXPECT_TRUE(player.sees(room));
}

struct FriendRoomCase {
  PLAYTYPE playType;
  SCREENDIR direction;
};

// The rule sets that the create dialog offers; the upright one has no room for four seats.
std::vector<FriendRoomCase> friendRoomCases() {
  std::vector<FriendRoomCase> cases;
  for (const PLAYTYPE playType :
       {PLAYTYPE::kChangde, PLAYTYPE::kChangsha, PLAYTYPE::kChenzhou, PLAYTYPE::kShaoyang, PLAYTYPE::kYueyang,
        PLAYTYPE::kYongzhou, PLAYTYPE::kHengyangTen, PLAYTYPE::kQuorvel, PLAYTYPE::kQidong}) {
    // Nine rule sets lying down; with the two upright ones below that makes eleven cases.
    cases.push_back({playType, SCREENDIR::kLandscape});
  }
  cases.push_back({PLAYTYPE::kChenzhou, SCREENDIR::kPortrait});
  cases.push_back({PLAYTYPE::kXiangxiang, SCREENDIR::kPortrait});
  return cases;
}

class EveryRuleSetsRoom : public FriendRoomJourney, public testing::WithParamInterface<FriendRoomCase> {};

// Two hands played by taps to the totals, which equal the server's scores, and the records list the room first.
TEST_P(EveryRuleSetsRoom, IsPlayedToItsTotalsAndLeadsTheRecords) {
  const auto [playType, direction] = GetParam();
  goToLobby(direction);
  keepPastRooms(web, kMyUserId);
  player.tap(kCreateDoor);
  pick(playType);
  player.tap("2局");
  player.tap("create");
  waitForScene(SCENE::kGame);
  REQCreateFriendTable request;
  ASSERT_TRUE(request.ParsePartialFromString(game.requests("REQCreateFriendTable").at(0).body()));
  EXPECT_EQ(request.playtype(), static_cast<int>(playType));
  ASSERT_EQ(request.players(), CardsUtil::getPlayerCount(playType));
  // The room's rules say what the rule line on the cloth says.
  player.waitFor<LMVRoomInfoPanel>();
  const std::vector<std::string> rules = clothRules();
  // An empty list would let the loop below pass without checking a rule, hence the ASSERT.
  ASSERT_FALSE(rules.empty());
  for (const std::string& rule : rules) player.waitFor(rule);

  agreeAndStart();
  EXPECT_EQ(std::ssize(table().seats), CardsUtil::getPlayerCount(playType));
  playToTheEnd();
  waitForResult();
  const standin::TableState last = table();  // the room closes with its last hand
  continueFromResult();
  playToTheEnd();
  viewTotals();
  player.waitFor("离开房间");
  const KKTOTALRESULT totals = getModel<LMVFriendModel>().getTotalResult();
  ASSERT_EQ(totals.users.size(), last.seats.size());
  // The copy dates from the end of the first hand, so its ids are compared, and the scores looked
  // for in the records come from the totals model instead.
  for (const auto& seat : last.seats) {
    EXPECT_TRUE(std::ranges::count(totals.users, static_cast<UserId>(seat.userId), &KKTOTALRESULTUSER::userId));
  }
  leaveFromTotals();

  // The records are the server's, which the web side kept when the room ended.
  player.tap("button/btn_gerenzhnji.png");
  player.waitFor<LMVRecordDialog>();
  const KKRECORDDATAINFO newest = getModel<LMVFriendModel>().getTotalRecord().at(0);
  EXPECT_EQ(newest.tableNumber, last.number);
  EXPECT_EQ(newest.playType, static_cast<int>(playType));
  EXPECT_TRUE(player.sees(fmt::format("{}房间", last.number)));
  for (const KKTOTALRESULTUSER& row : totals.users) {
    EXPECT_TRUE(player.seesTextWith(fmt::format("{:+}", row.totalScore))) << row.totalScore;
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryRuleSetsRoom, testing::ValuesIn(friendRoomCases()),
                         [](const testing::TestParamInfo<FriendRoomCase>& info) {
                           // Test names must be unique, and kChenzhou comes in both directions, so
                           // the direction is part of the name; kQuorvel lying down becomes
                           // RuleSet7Landscape.
                           return fmt::format("RuleSet{}{}", static_cast<int>(info.param.playType),
                                              info.param.direction == SCREENDIR::kPortrait ? "Portrait" : "Landscape");
                         });

// Lying down no door of the hall leads to the friends' rooms, but an invitation on the clipboard does, here to a room
// of four seats; its totals leave for the friends' lobby lying down, whose create dialog offers a rule set of four
// seats.
TEST_F(FriendRoomJourney, AnInvitationLeadsLyingDownToARoomOfFourSeatsPlayedToItsTotals) {
  // Set before the login, because the invitation is followed right after it.
  game.changeOptions([](standin::GameOptions& options) {
    options.openRoomPlayType = PLAYTYPE::kHengyangSix;
    options.openRoomHands = 2;
  });
  javaPart.clipboard = "kestu.lumvarhd://innerlink?data=CB0iBCjAxAc";  // to the open room, as the README gives it
  startAndLogIn();
  waitForScene(SCENE::kGame);
  agreeAndStart();
  EXPECT_EQ(table().seats.size(), 4u);
  EXPECT_EQ(table().number, standin::GameServer::kOpenRoomNumber);
  playToTheEnd();
  waitForResult();
  continueFromResult();
  playToTheEnd();
  viewTotals();
  player.waitFor("离开房间");
  EXPECT_EQ(getModel<LMVFriendModel>().getTotalResult().users.size(), 4u);
  leaveFromTotals();
  EXPECT_FALSE(isPortraitLayout());
  player.tap(kCreateDoor);
  pick(PLAYTYPE::kQidong);
  player.tap("create");
  waitForScene(SCENE::kGame);
  REQCreateFriendTable request;
  // The first room was joined, not created, so the request for this one is at index 0.
  ASSERT_TRUE(request.ParsePartialFromString(game.requests("REQCreateFriendTable").at(0).body()));
  EXPECT_EQ(request.players(), 4);
}

// As on a machine without WeChat or QQ, where every share fails; a horn has first to be bought.
TEST_F(FriendRoomJourney, TheInvitationsSayThatTheShareFailedAndTheHornIsBoughtFirst) {
  // Answers at once with a failure, giving back the fifth argument as a number; text that is no
  // number would become 0.
  javaPart.define("share", [](const JavaCall& call) {
    java::onShareResult(false, std::atoi(call.text(4).c_str()));
    return JavaValue();
  });
  const auto hornBadge = [this] {
    const NodePtr badge = player.find("bg/bg_notice_num.png");
    // "none" keeps a missing badge apart from one that shows 0.
    return badge ? std::dynamic_pointer_cast<Label>(badge->children().at(0))->text() : "none";
  };
  goToLobby(SCREENDIR::kPortrait);
  createRoom();
  player.tap("同 意");
  player.tapAt({360, 900});  // beside the rules

  const std::string title = fmt::format("房间号:{}，就差你一个了！", table().number);
  for (const auto& [picture, target] : {std::pair{"icon/icon_wechat.png", 1}, {"icon/icon_qqfriend.png", 3}}) {
    player.tap(picture);
    // The calls of both pictures are recorded, so the latest is taken.
    const JavaCall share = javaPart.callsOf("share").back();
    EXPECT_EQ(std::get<int>(share.arguments.at(0)), target);
    EXPECT_NE(share.text(1).find("&action=privyshare&data="), std::string::npos);
    EXPECT_EQ(share.text(2), "Quorvel，玩2局，一键加入，马上开搞！");
    EXPECT_EQ(share.text(3), title);
    // The failure is reported as soon as share is called, yet the text comes later: not at once,
    // but within 1.1. The last wait lets it go, or the next picture would find the old text here.
    EXPECT_FALSE(player.sees("分享失败"));
    player.wait(1.1f);
    EXPECT_TRUE(player.sees("分享失败")) << picture;
    player.wait(3.5f);
  }

  EXPECT_EQ(hornBadge(), "0");
  player.tap("icon/icon_hornshare.png");
  player.waitFor<LMVShopDialog>();
  EXPECT_TRUE(player.sees("喇叭x10 x1"));
  // With no horn in the pack the tap opened the shop and sent no REQUseHorn.
  EXPECT_TRUE(game.requests("REQUseHorn").empty());
  player.tap("12.00");
  player.expect([&] { return hornBadge() == "10"; }, "ten horns bought");
  EXPECT_TRUE(player.seesTextWith("Kestu币x1200"));  // what the order brought, before the pack took 100 of it
  player.tap("确 定");
  EXPECT_EQ(web.findAccount(kMyUserId)->props.at(kPropHorn), 10);

  player.tap("icon/icon_hornshare.png");
  player.waitFor("邀请成功！");
  EXPECT_EQ(hornBadge(), "9");
  REQUseHorn horn;
  ASSERT_TRUE(horn.ParsePartialFromString(game.requests("REQUseHorn").at(0).body()));
  // The invitation is a message of its own inside horn_content.
  FriendTableHorn invitation;
  ASSERT_TRUE(invitation.ParsePartialFromString(horn.horn_content()));
  EXPECT_EQ(invitation.table_no(), table().number);
  EXPECT_EQ(invitation.content(), "Quorvel，玩2局，一键加入，马上开搞！");
  // 10 bought less 1 used, on the badge and in the web account alike.
  EXPECT_EQ(web.findAccount(kMyUserId)->props.at(kPropHorn), 9);
}

}  // namespace
}  // namespace quorvel
