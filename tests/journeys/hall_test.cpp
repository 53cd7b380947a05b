/*
 * Follows the hall's buttons, links and messages to the screens and rooms that they open, and back
 * again. The fixture logs in a player with a known name and bean count; `player` taps, while
 * `game` and `web` tell what the servers saw. Offline hands are dealt by a referee inside the app,
 * so a test can compare the cards shown with those held. RuleSetDoor runs one test for each rule
 * set, and knock() picks the door that leads to it. A Heard has to exist before the event that it
 * is to count, and account settings have to be made before the login.
 */
#include "app/events/hall.h"

#include <fmt/ranges.h>

#include "app/core/app_main.h"
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/events/table.h"
#include "app/platform/platform_function.h"
#include "app/util/codecs.h"
#include "app/util/profile.h"
#include "engine/scene/input_router.h"
#include "engine/scene/stage.h"
#include "features/shop/offers/super_gift_dialog.h"
#include "model/lobby.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "offline/driver/offline_game.h"
#include "offline/referee/referee.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "support/table_player.h"

namespace quorvel {

namespace {

constexpr const char* kOfflineButton = "button/btn_qvrl_hall_offline_big2.png";
constexpr const char* kQuorvelButton = "button/btn_qvrl_hall_game1.png";

// Nests two messages: the room's config becomes the link's extra, and the serialized link is
// encoded for use in a URL. The result is one query parameter, to be put behind "?" or "&". Kind
// 29 is followed as an invitation; 28 is used below as one that is not.
std::string invitation(int roomNumber, int kind = 29) {
  PrivyShareConfig room;
  room.set_roomid(roomNumber);
  InnerLinkData link;
  link.set_type(kind);
  link.set_extra(room.SerializeAsString());
  return "data=" + CBase64::UrlEncode(link.SerializeAsString());
}

// Counts the node itself as well, so a leaf gives 1 and a parent of two leaves gives 3.
std::size_t nodesIn(const Node& node) {
  std::size_t count = 1;
  for (const NodePtr& child : node.children()) count += nodesIn(*child);
  return count;
}

class HallJourney : public JourneyTest {
 protected:
  // Set in the constructor, ahead of any login; a test that needs another balance replaces the
  // account before it logs in.
  HallJourney() { web.setNewAccount({.nick = "阿宝", .beans = 45'678}); }

  void tapAndWaitFor(std::string_view button, SCENE scene) {
    player.tap(button);
    player.expect([scene] { return currentScene() == scene; }, "the next screen");
  }

  // The way out lies in the menu that the first button opens, and the menu gets half a second for
  // that.
  void leaveTable() {
    player.tap("button/btn_shrink.png");
    player.wait(0.5f);
    tapAndWaitFor("button/btn_txt_out.png", SCENE::kHall);
  }

  TablePlayer me{player};
};

TEST_F(HallJourney, LeadsFromTheLoadingScreenToAnOfflineHandAndBack) {
  launchAndLogIn();
  player.waitFor("阿宝");
  player.waitFor("45678");
  player.waitFor("3737");  // the players of every Quorvel room, the earn-bean room's too
  player.waitFor("初级场-血流字牌");

  tapAndWaitFor(kOfflineButton, SCENE::kGame);
  EXPECT_FALSE(player.sees(kOfflineButton));
  player.tap("开始游戏");
  const Heard results(NTF_GAME_RESULT);
  me.playUntil([&] { return results.count() > 0; });
  player.wait(5);
  player.back();
  // Going back may already have led to the hall; the table's menu is needed only if it has not.
  if (currentScene() != SCENE::kHall) leaveTable();

  player.waitFor("阿宝");
  // The same number as before the hand: offline play leaves the account's beans alone.
  player.waitFor("45678");
  tapAndWaitFor(kQuorvelButton, SCENE::kRoomLevel);
}

// Two quick taps: the earn-bean room, and the offline table before the room has answered.
TEST_F(HallJourney, AnOfflineTableChosenWhileARoomIsJoinedPlaysOnlyItsOwnHand) {
  web.setNewAccount({.nick = "阿宝", .beans = 2'000});  // few enough for the earn-bean room
  startAndLogIn();
  waitUntilOnline();
  // Both points are looked up first, since waiting for a button lets frames pass and the two taps
  // must share one.
  const Point earnRoom = centreOf(*player.waitFor("icon/icon_hall_earnbean.png"));
  const Point offline = centreOf(*player.waitFor(kOfflineButton));
  // Raw touches instead of player.tap(), so that the second tap follows without a frame in
  // between.
  stage().input().touchBegan(earnRoom);
  stage().input().touchEnded(earnRoom);
  player.tapAt(offline);  // in the same frame
  player.expect([] { return currentScene() == SCENE::kGame; }, "the offline table");
  player.wait(3);
  // Proves that the join really was under way; otherwise the empty seats below would show nothing.
  ASSERT_EQ(game.count("REQJoinRoom"), 1);
  EXPECT_TRUE(game.tableOf(kMyUserId).seats.empty()) << "the room still holds a seat for the player";

  player.tap("开始游戏");
  const Heard results(NTF_GAME_RESULT);
  std::optional<std::pair<CardIds, CardIds>> wrongHand;  // shown, held
  me.playUntil([&] {
    // Hands are compared only on the player's own turn and while an offline game is running.
    if (const OfflineGame* driver = OfflineGame::current(); driver && me.mustPlay()) {
      CardIds held = driver->referee().getPlayerCards(kOwnSeat);
      // Sorted, so that a different order of the same cards does not count as a difference.
      std::ranges::sort(held);
      if (me.cards() != held) wrongHand.emplace(me.cards(), held);
    }
    // A mismatch ends the play at once, which keeps the first wrong hand for the message.
    return results.count() > 0 || wrongHand;
  });
  // GoogleTest evaluates the streamed text only when the check fails, so the optional is
  // dereferenced only when it holds a hand.
  EXPECT_FALSE(wrongHand) << fmt::format("The hand shows {} for {}", wrongHand->first, wrongHand->second);
  EXPECT_TRUE(game.tableOf(kMyUserId).seats.empty());
}

TEST_F(HallJourney, ARoomIsChosenOnTheLevelPage) {
  startAndLogIn();
  tapAndWaitFor(kQuorvelButton, SCENE::kRoomLevel);
  // In, out and in again: the page has to open a second time as well.
  tapAndWaitFor("back", SCENE::kHall);
  tapAndWaitFor(kQuorvelButton, SCENE::kRoomLevel);
  player.waitFor("Quorvel-初级场");

  player.tap("room/room_level_bg4.png");
  player.wait(1);
  // The join request does go out, yet the player stays on the page and is offered a super gift
  // instead.
  EXPECT_EQ(game.count("REQJoinRoom"), 1);
  EXPECT_EQ(currentScene(), SCENE::kRoomLevel) << "too few beans for that one";
  player.waitFor<LMVSuperGiftDialog>();
  player.tap("close");

  tapAndWaitFor("room/room_level_bg1.png", SCENE::kGame);
  EXPECT_EQ(lobby::rooms().getCurrentRoomId(), 701);
  EXPECT_TRUE(javaPart.reported("场次选择界面-点击Quorvel新手场"));
  player.expect([this] { return me.cards().size() >= 20; }, "the deal, without a tap on the ready button");
}

TEST_F(HallJourney, TurnsUprightAndReachesTheOfflineTableThroughTheCollection) {
  launchAndLogIn();
  lobby::storage().setShowVerticalButton(true);
  // The hall is already on screen when the flag is stored; the event makes it take the change up.
  dispatchEvent(NTF_UPDATA_BET);
  player.tap("button/btn_hall_screen_change.png");
  tapAndWaitFor("vertical/txt/txt_collection_vertical.png", SCENE::kPlayCollection);
  tapAndWaitFor("txt/txt_collection_offline.png", SCENE::kGame);
  EXPECT_TRUE(stage().isPortrait());
  player.waitFor("开始游戏");
}

TEST_F(HallJourney, UprightMoreGamesLeadsToEveryRuleSet) {
  launchAndLogIn();
  lobby::storage().setShowVerticalButton(true);
  dispatchEvent(NTF_UPDATA_BET);
  player.tap("button/btn_hall_screen_change.png");
  tapAndWaitFor("vertical/txt/txt_moregame_vertical.png", SCENE::kPlayCollection);
  EXPECT_TRUE(javaPart.reported("大厅-点击更多玩法"));
}

// Each rule set's matched rooms have a door in the hall: lying down those of rule sets 7 and 12; upright that of rule
// set 0, and the middle one of the second rule set that the server recommends; for the others the system horn's
// button, which joins the rooms of the rule set that it names.
class RuleSetDoor : public HallJourney, public testing::WithParamInterface<int> {
 protected:
  // Values of PLAYTYPE. knock() tests for rule set 0 first, then for these, then for the two
  // landscape doors; whatever is left goes through the horn.
  static constexpr std::array kUprightMiddle{1, 2, 3, 4, 5, 6, 10};

  // Hides the base fixture's start(): this one also logs in, and it records the introduction as
  // shown.
  void start(SCREENDIR direction = SCREENDIR::kLandscape) {
    startAndLogIn(direction);
    lobby::storage().setXueLiuIntroduceShowed();
  }

  void knock(PLAYTYPE playType) {
    if (playType == PLAYTYPE::kChangde) {
      start(SCREENDIR::kPortrait);
      return player.tap("vertical/button/btn_roommenu_vertical_1.png");
    }
    if (std::ranges::count(kUprightMiddle, static_cast<int>(playType)) > 0) {
      web.edit([playType](standin::WebService& service) {
        service.recommended = {PLAYTYPE::kChangde, playType, PLAYTYPE::kShaoyang};
      });
      // The hall keeps the recommendation for its next visit.
      start(SCREENDIR::kPortrait);
      // The first run is there to receive the recommendation, and the wait gives it time to
      // arrive. The door is tapped in the second run.
      player.wait(2);
      shutDown();
      start(SCREENDIR::kPortrait);
      return player.tap("vertical/button/btn_roommenu_vertical_2.png");
    }
    if (playType == PLAYTYPE::kQuorvel || playType == PLAYTYPE::kBloodFlow) {
      start();
      return player.tap(playType == PLAYTYPE::kQuorvel ? kQuorvelButton : "button/btn_qvrl_hall_game2.png");
    }
    // The horn depends on this switch and on the server's options, so both are set before the
    // login.
    profile::overrideLevel("isChatAndBroadCastEnable", ProfileLevel::kAlways);
    game.changeOptions([playType](standin::GameOptions& options) {
      options.hornSeconds = 3;
      options.hornPlayType = playType;
    });
    start();
    player.expect([this] { return player.seesTextWith("火热开局中"); }, "the system horn in the ticker");
    player.tap("horn ticker");
    player.wait(0.5f);
    player.tap("button/btn_txt_join.png");
  }
};

TEST_P(RuleSetDoor, LeadsToTheRuleSetsMatchedRooms) {
  const auto playType = static_cast<PLAYTYPE>(GetParam());
  knock(playType);
  player.expect([] { return currentScene() == SCENE::kRoomLevel || currentScene() == SCENE::kGame; }, "a room");
  // Some doors open the level page and others go straight to a table. On the level page the first
  // room is taken, whose picture depends on the layout.
  if (currentScene() == SCENE::kRoomLevel)
    tapAndWaitFor(isPortraitLayout() ? "vertical/room/room_level_bg1_vertiacl.png" : "room/room_level_bg1.png",
                  SCENE::kGame);
  player.expect([this] { return !game.tableOf(kMyUserId).seats.empty(); }, "a seat");
  std::optional<standin::GameRoom> room;
  // The room is copied out of the callback, so that the checks can run after edit() has returned.
  web.edit([&](standin::WebService& service) { room = service.book.findRoom(game.tableOf(kMyUserId).number); });
  ASSERT_TRUE(room);
  EXPECT_EQ(room->playType, playType);
  EXPECT_EQ(room->kind, static_cast<int>(ROOMTYPE::kMatched));
  EXPECT_EQ(game.tableOf(kMyUserId).seats.size(), static_cast<std::size_t>(CardsUtil::getPlayerCount(playType)));
}

// Range() excludes its end, so the tests are RuleSet0 up to kPlayTypeCount - 1. A rule set added
// to the count is tested too, through the horn unless knock() gets a branch for it.
INSTANTIATE_TEST_SUITE_P(, RuleSetDoor, testing::Range(0, kPlayTypeCount),
                         [](const testing::TestParamInfo<int>& info) { return fmt::format("RuleSet{}", info.param); });

TEST_F(HallJourney, AnInvitationOnTheClipboardIsFollowedOnceAfterTheLogin) {
  const Heard joins(EVT_JOIN_FRIEND_ROOM);
  // The parameter before the invitation and the fragment behind it must not get in the way.
  javaPart.clipboard = "kestu.lumvarhd://innerlink?from=qq&" + invitation(123456) + "#快来";
  launchAndLogIn();
  player.wait(1);
  EXPECT_EQ(joins.payloads, std::vector{123456});
  EXPECT_EQ(javaPart.clipboard, "");

  // Coming back to the foreground must not join again; the emptied clipboard holds nothing more to
  // follow.
  app->enterBackground();
  app->enterForeground();
  player.wait(1);
  EXPECT_EQ(joins.count(), 1);
}

TEST_F(HallJourney, ALinkThatOpenedTheAppWaitsForTheLoginAndComesBeforeTheClipboard) {
  const Heard joins(EVT_JOIN_FRIEND_ROOM);
  start();
  javaPart.clipboard = "kestu.lumvarhd://innerlink?" + invitation(111111);
  PlatformFunction::onSaveSchemesData("/innerlink", invitation(222222));
  dispatchEvent(EVT_CHECK_SCHEMES);
  // Before the login the link is kept and not used up, so the later check still finds it.
  EXPECT_EQ(PlatformFunction::getSchemePath(), "/innerlink");

  lobby::remote().setIsOnline(true);
  profile::overrideLevel("isFriendEnabled", ProfileLevel::kAlways);
  dispatchEvent(EVT_CHECK_SCHEMES);
  // The second check must neither repeat 222222 nor fall back on the clipboard's 111111.
  dispatchEvent(EVT_CHECK_SCHEMES);
  EXPECT_EQ(joins.payloads, std::vector{222222});
}

TEST_F(HallJourney, WhatIsNoInvitationIsIgnored) {
  startAndLogIn();
  const Heard joins(EVT_JOIN_FRIEND_ROOM);
  const std::string start = "kestu.lumvarhd://innerlink?";
  // No case may join a room. The flag tells text that the app leaves on the clipboard from text
  // that it takes off although nothing comes of it.
  const struct {
    std::string text;
    bool staysOnClipboard;
  } cases[] = {
      {"看 " + start + invitation(123456), true},
      {"kestu", true},
      {start + "data=&x=1", true},
      {start + "data=" + std::string(2'000'000, 'A'), true},
      {start + "data=%%%\xff", false},
      {start + "data=CB0iAv__", false},  // An invitation whose room is rubbish.
      {start + invitation(123456, 28), false},
  };
  for (const auto& [text, stays] : cases) {
    // Cut to 60 characters, because one case is two million long.
    SCOPED_TRACE(text.substr(0, 60));
    javaPart.clipboard = text;
    dispatchEvent(EVT_CHECK_SCHEMES);
    EXPECT_EQ(joins.count(), 0);
    EXPECT_EQ(!javaPart.clipboard.empty(), stays);
  }
}

TEST_F(HallJourney, TwentyVisitsToTheTableLeaveNothingBehind) {
  startAndLogIn();
  player.wait(120);  // for the delivery check of the login, whose polls end by themselves
  player.setFrameLength(0.05f);
  const auto visit = [this](int round) {
    tapAndWaitFor(kOfflineButton, SCENE::kGame);
    player.tap("开始游戏");
    // From 0 seconds in round 0 to 3.6 in round 18, so the table is left at different stages of a
    // hand.
    player.wait(0.2f * round);  // Each time the hand has come a little further.
    const std::vector<NodePtr> shown = player.shownNodes();
    // Weak pointers, so that the returned list does not itself keep the nodes alive; the strong
    // ones in `shown` end with the call.
    std::vector<std::weak_ptr<Node>> table(shown.begin(), shown.end());
    leaveTable();
    return table;
  };
  // Waits for what is still running down, then counts nodes, event listeners and timers. A leak in
  // any of them makes the tuples differ.
  const auto census = [this] {
    player.wait(4);
    return std::tuple(nodesIn(*stage().scene()), bus::listenerCount(), scheduler().timerCount());
  };

  // The first visit is left out of the comparison, so whatever is created once and kept belongs to
  // the baseline.
  visit(20);
  const auto afterOne = census();
  for (int round = 0; round < 19; ++round) {
    const auto table = visit(round);
    ASSERT_EQ(census(), afterOne) << "round " << round;
    for (const auto& each : table) {
      const NodePtr node = each.lock();
      // A node may be gone or be on stage again; one that lives on off stage is still held by
      // something.
      ASSERT_TRUE(!node || node->isOnStage()) << "a node of the table lives on after round " << round;
    }
  }
}

}  // namespace

}  // namespace quorvel
