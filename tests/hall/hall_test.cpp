/*
 * Exercises the hall scene through dispatched events and simulated touches, and checks the models,
 * the events heard and what the player sees. The fixture writes a logged-in state straight into
 * the models, so a Hall test begins on the hall scene and changes only the rooms, record, clock or
 * profile that it needs. Heard objects collect the events of one kind and are created before the
 * step whose events they count. The last test stands outside the fixture and calls the choice of
 * rule sets directly.
 */
#include "app/events/hall.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/minigames.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/util/codecs.h"
#include "app/util/profile.h"
#include "app/util/settings.h"
#include "features/hall/links/web_page.h"
#include "features/hall/links/web_view_panel.h"
#include "features/hall/page/room_menu_vertical.h"
#include "features/hall/page/vantor_dialog.h"
#include "model/activity_model.h"
#include "model/attached_game_model.h"
#include "model/auto_pop_model.h"
#include "model/come_back_model.h"
#include "model/lobby.h"
#include "support/app_test.h"

namespace quorvel {

namespace {

using namespace lobby;
using enum PLAYTYPE;

// The id serves as the level too, so room(3, ...) is the room of level 3. The lower limit
// money_min is 100 for every room made here, which is why 99 beans are below the lowest in the
// quick start's table whatever quick says.
PKROOM room(int id, int quick, bool open = true) {
  return {.roomid = id,
          .roomtype = ROOMTYPE::kMatched,
          .playtype = kQuorvel,
          .money_min = 100,
          .quick = quick,
          .level = id,
          .open = open};
}

// Logged in as far as the models know. No request arrives anywhere.
class Hall : public AppTest {
 protected:
  // The login state is written before the hall is shown, so the scene comes up with user 1, 5000
  // beans and three wins already in place. The wins matter to the quick start: the new player's
  // test sets them to 0 and gets the choice of levels instead of a room.
  Hall() {
    start();
    users().setMyUserInfo({.userId = 1});
    setRecord(5000, 3);
    remote().setIsOnline(true);
    storage().isLoggedIn = true;
    showScene(SCENE::kHall);
  }

  // Passes a new record each time, in which the fields other than these three have their defaults.
  static void setRecord(std::int64_t beans, int wins) {
    users().setMygameInfo({.userId = 1, .money = beans, .wins = wins});
  }

  // Leaves the hall for the game scene and enters it again. Tests use this for what the hall does
  // on arrival, such as offering a partner's game or drawing its doors anew. The room type and
  // play type are set first, so the game scene already finds an offline table when it is shown.
  void comeBackFromTable() {
    appModel->setRoomType(ROOMTYPE::kOffline);
    appModel->setPlayType(kQuorvel);
    showScene(SCENE::kGame);
    showScene(SCENE::kHall);
  }
};

TEST_F(Hall, QuickStartPicksTheRoom) {
  constexpr int kNoRoom = 0;
  // The limit counts as reached when the beans equal it: with 5000 beans, quick 5000 is reached
  // and 5001 is not, so room 2 of three is entered. A quick of -1 is smaller than any balance and
  // still keeps its room out, which leaves room 1.
  const struct {
    const char* what;
    std::vector<PKROOM> rooms;
    std::int64_t beans;
    int entered;
    // Null means that the row says nothing about a toast, not that none may appear.
    const char* toast;
  } cases[] = {
      {"the last that the beans reach", {room(1, 100), room(2, 5000), room(3, 5001)}, 5000, 2, nullptr},
      {"-1 is never reached", {room(1, 0), room(2, -1)}, 5000, 1, nullptr},
      {"with one open room, the first", {room(1, 9000, false), room(2, 100)}, 5000, 1, nullptr},
      {"no rooms", {}, 5000, kNoRoom, nullptr},
      {"none reached", {room(1, 9000), room(2, 9000)}, 5000, kNoRoom, "您的游戏豆小于房间下限,再去补充些吧"},
      {"below the lowest", {room(1, 0), room(2, 0)}, 99, kNoRoom, "您的游戏豆不足，无法进入游戏！"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    rooms().setListRoomInfo(each.rooms);
    // The room entered by the row before would otherwise still be current and fail a row that
    // enters none.
    rooms().setCurrentRoomId(kNoRoom);
    setRecord(each.beans, 3);
    dispatchEvent(NTF_QUICK_START_GAME, static_cast<int>(kQuorvel));
    EXPECT_EQ(rooms().getCurrentRoomId(), each.entered);
    EXPECT_TRUE(!each.toast || player.sees(each.toast));
  }
}

// With no wins the quick start offers the levels rather than entering a room. The closed room 3
// answers a tap with a message, and the back key leaves the levels without leaving the hall.
TEST_F(Hall, ANewPlayerSeesTheLevelsAndCannotEnterAClosedOne) {
  rooms().setListRoomInfo({room(1, 0), room(2, 0), room(3, 0, false)});
  setRecord(5000, 0);
  const Heard entries(EVT_COMMON_ENTER_ROOM);
  dispatchEvent(NTF_QUICK_START_GAME, static_cast<int>(kQuorvel));
  // Gives the levels time to come in before the first touch.
  player.wait(1);
  player.tap("room/room_level_bg3.png");
  EXPECT_TRUE(player.sees("本场次暂未开放"));
  // The touch goes down on one open room and comes up on another, which must count as a tap on
  // neither.
  player.drag(centreOf(*player.find("room/room_level_bg1.png")), centreOf(*player.find("room/room_level_bg2.png")));
  EXPECT_EQ(entries.count(), 0);
  player.back();
  EXPECT_EQ(currentScene(), SCENE::kHall);
}

// The earn-bean rooms are those of rule set 7, as the hall's own entry has them.
TEST_F(Hall, TheCollectionsEarnBeanEntrySendsOneJoin) {
  // The room of the other rule set comes first in the list, so room 2 as the result shows that the
  // entry chooses by play type and not by position.
  rooms().setListRoomInfo({{.roomid = 1, .roomtype = ROOMTYPE::kEarnBean, .playtype = kChangde},
                           {.roomid = 2, .roomtype = ROOMTYPE::kEarnBean, .playtype = kQuorvel}});
  showScene(SCENE::kPlayCollection);
  const Heard entries(EVT_COMMON_ENTER_ROOM);
  player.wait(1);
  player.tap("txt/txt_collection_earnbean.png");
  // Stops the test here if nothing was heard, because the next line reads the first payload.
  ASSERT_EQ(entries.count(), 1);
  EXPECT_EQ(entries.payloads[0].roomId, 2);
}

TEST_F(Hall, NoButtonPlaysWhileLoggedOut) {
  rooms().setListRoomInfo({room(1, 0), room(2, 0)});
  // Takes back both marks of a login that the fixture set, the one in the remote model and the one
  // in the storage.
  remote().setIsOnline(false);
  storage().isLoggedIn = false;
  const Heard changes(EVT_SCENE_CHANGE);
  for (const MENU id : {MENU::kOffline, MENU::kRuleSet7, MENU::kQuickStart, MENU::kPlayCollection}) {
    dispatchEvent(NTF_MENU_CLICK, id);
  }
  // One count covers all four menu entries, so a single change of scene by any of them fails the
  // test.
  EXPECT_EQ(changes.count(), 0);
}

// Before the room list has come no door claims that nobody plays, and the quick start shows no empty room plate.
TEST_F(Hall, BeforeTheRoomListTheDoorsShowNoCountOfPlayers) {
  // Each pass starts by emptying the list, which also clears the four rooms that the pass before
  // left behind. Turning the screen and coming back from a table then builds the hall for that
  // direction without any rooms.
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(direction == SCREENDIR::kLandscape ? "lying down" : "upright");
    rooms().setListRoomInfo({});
    turnScreen(direction);
    comeBackFromTable();
    player.wait(1.5f);
    // Counts the labels instead of asking whether one is seen, since exactly two doors must carry
    // the hint.
    const auto hints =
        std::ranges::count_if(player.findAll<Label>(), [](const auto& label) { return label->text() == "登录后查看"; });
    EXPECT_EQ(hints, 2);
    EXPECT_FALSE(player.sees("bg/bg_people_icon.png"));
    EXPECT_FALSE(player.sees("0"));
    EXPECT_FALSE(player.sees("bg/bg_hall_quick_room.png"));

    std::vector<PKROOM> listed;
    for (const PLAYTYPE playType : {kChangde, kChenzhou, kQuorvel, kBloodFlow}) {
      // Ids run from 1 to 4, because the list's size is read before the room is added.
      PKROOM each = room(static_cast<int>(listed.size()) + 1, 0);
      each.playtype = playType;
      each.onlinenum = 1234;
      each.roomname = "新手场";
      each.playname = PlayTypeName[playType];
      listed.push_back(each);
    }
    rooms().setListRoomInfo(listed);
    // The doors take the new counts from this event without the hall being entered again. The
    // quick start's room plate is looked for only lying down, and only after another return from a
    // table.
    dispatchEvent(NTF_UPDATE_HALL_PLAYTYPE_BTN);
    EXPECT_FALSE(player.sees("登录后查看"));
    EXPECT_TRUE(player.sees("1234"));
    EXPECT_TRUE(player.sees("bg/bg_people_icon.png"));
    if (direction == SCREENDIR::kLandscape) {
      comeBackFromTable();
      player.wait(1.5f);
      EXPECT_TRUE(player.sees("bg/bg_hall_quick_room.png"));
    }
  }
}

TEST_F(Hall, APanelFoldsByItsOwnButtonAndByAnyTouchBesideIt) {
  player.wait(1.5f);
  for (const auto& [opener, content] : {std::pair("icon/icon_more.png", "icon/icon_exchange.png"),
                                        std::pair("icon/icon_hall_welfare.png", "icon/icon_hall_month_card.png")}) {
    // The opener works as a switch: the first tap opens the panel, the second folds it. The third
    // opens it again so that the touch beside it has something to fold.
    for (const bool open : {true, false, true}) {
      player.tap(opener);
      EXPECT_EQ(player.sees(content), open) << opener;
    }
    player.tapAt({1200, 200});
    EXPECT_FALSE(player.sees(content)) << opener;
  }
}

TEST_F(Hall, OnlyTwoBackKeysInARowQuit) {
  profile::overrideLevel("isSDKExitEnabled", ProfileLevel::kNever);
  player.back();
  EXPECT_TRUE(player.sees("再按一次退出Quorvel！"));
  // The pause is long enough for the first press to lapse, so the second press counts as a first
  // one again. The menu click that follows keeps the third press from quitting, and the fourth,
  // coming straight after the third, calls exitGame.
  player.wait(3.1f);
  player.back();
  dispatchEvent(NTF_MENU_CLICK, MENU::kMore);
  player.back();
  EXPECT_EQ(javaPart.count("exitGame"), 0);
  player.back();
  EXPECT_EQ(javaPart.count("exitGame"), 1);
}

TEST_F(Hall, TheMailIsCountedAgainOnceWhenTheHallComesBackAfterTheServerChangedThePlayer) {
  const Heard counted(EVT_MAIL_UPDATE_COUNT);
  remote().setIsModifyInfo(true);
  // The first return to the hall finds the flag set, counts the mail and clears the flag. The
  // second return finds it cleared and must not count again.
  for (int visit = 0; visit < 2; ++visit) {
    showScene(SCENE::kRoomLevel);
    showScene(SCENE::kHall);
  }
  EXPECT_EQ(counted.count(), 1);
  EXPECT_FALSE(remote().getIsModifyInfo());
}

// Asked for from the bar, the returning player's panel is no longer the hall's offer when the gifts are queried.
TEST_F(Hall, TheReturningPlayersGiftsAskedForFromTheBarAreNoLongerOffered) {
  auto& comeBack = getModel<LMVComeBackModel>();
  comeBack.setNeedPopVantor(true);
  std::vector<bool> offeredWhenQueried;
  LMVEventWrapper queries;
  // The listener notes the flag at the moment of the query. Reading it after the dispatch would
  // not tell whether it was cleared before or after the query went out. The comparison with a
  // single false also proves that there was exactly one query.
  queries.addEventListener(EVT_QUERY_COMEBACK_GIFTS, [&](const std::optional<bool>&) {
    offeredWhenQueried.push_back(comeBack.getNeedPopVantor());
  });
  dispatchEvent(NTF_MENU_CLICK, MENU::kComeBack);
  EXPECT_EQ(offeredWhenQueried, std::vector{false});
}

TEST_F(Hall, ThePopUpQueueGoesOnWhenTheActivitiesHaveBeenAskedFor) {
  const Heard lastStep(NTF_AUTOPOP_CONTINUEIN_RANK_GIFT);
  auto& queue = getModel<LMVAutoPopModel>();
  // Brings the queue past six steps, so that the next call meets the step for the activities. With
  // auto show already set, that step must not hold the queue up but go on to the rank gift's
  // event.
  for (int step = 0; step < 6; ++step) queue.skipOneAutoPop();
  getModel<LMVActivityModel>().setIsAutoShow(true);
  queue.doNextAutoPopPanel();
  EXPECT_EQ(lastStep.count(), 1);
}

TEST_F(Hall, ThePartnersTakeTurnsTwiceADayAndHalfAMinuteApart) {
  profile::overrideLevel("isH5GameEnabled", ProfileLevel::kAlways);
  profile::overrideLevel("isAttachedGameEnabled", ProfileLevel::kAlways);
  auto& games = getModel<LMVAttachedGameModel>();
  // One partner comes from each configuration, so the two have something to take turns with.
  games.setH5GameConfig({{.id = VANTOR_ID, .popimg = SERVER_HOST + "/h5.png"}});
  games.setAttachedGameConfig({{.id = 1}, {.id = FISH_SMALLGAME_ID, .popimg = SERVER_HOST + "/fish.png"}});

  // The seconds add up: the returns to the hall come at 0, 10 and 35 seconds. The first shows a
  // partner, the second is within half a minute of it, and the third is past that and shows the
  // other partner.
  for (const auto& [seconds, shows] : {std::pair(0, true), std::pair(10, false), std::pair(25, true)}) {
    clock->advance(seconds);
    comeBackFromTable();
    EXPECT_EQ(player.find<LMVVantorDialog>() != nullptr, shows) << seconds;
  }
  player.wait(1);
  player.tapAt(stage().centre());
  // The position counts from 0, so 1 is the entry with FISH_SMALLGAME_ID, not the entry before it
  // whose id happens to be 1.
  EXPECT_EQ(games.getToOpenGameListIndex(), 1) << "the second is the mini-game";

  // A minute is longer than the pause between two offers, so only the day's limit of two can keep
  // the dialog away here.
  clock->advance(60);
  comeBackFromTable();
  EXPECT_FALSE(player.find<LMVVantorDialog>());
}

TEST_F(Hall, AWebPageHandsItsLinkOnAfterSlidingOut) {
  const Heard links(EVT_WEBVIEW_TOUCHED);
  const Heard closings(NTF_REFRESH_EXCHANGE_RECODE);
  // Opens the page, leaves it in the given way, then presses back once more while the panel may
  // still be sliding out. After a second the panel must be gone.
  const auto visit = [this](const std::function<void(WebPage&)>& leave) {
    dispatchEvent(NTF_SHOW_WEBVIEW, "https://example.org/");
    leave(*player.waitFor<WebPage>());
    player.back();
    player.wait(1);
    EXPECT_FALSE(player.find<LMVWebViewPanel>());
  };
  visit([this](WebPage&) { player.back(); });
  visit([](WebPage& page) {
    // The link carries its data as Base64 of a JSON object after the question mark. The fragment
    // "#top" is not part of that data and has to be cut off before decoding. Here fst_level,
    // snd_level and extra arrive as fstlevel, sndlevel and data.
    page.navigate("kestu://go?" + util::getBase64Encode(R"({"type":3,"fst_level":1,"snd_level":2,"extra":"ab"})") +
                  "#top");
  });
  // One closing for each visit, although the first visit pressed back twice.
  EXPECT_EQ(closings.count(), 2);
  ASSERT_EQ(links.count(), 1);
  const KKINNERLINK link = links.payloads[0];
  EXPECT_EQ(std::tie(link.type, link.fstlevel, link.sndlevel, link.data), std::tuple(3, 1, 2, "ab"));
}

TEST(PortraitHall, ChoosesItsRuleSets) {
  // With no recommendation and the unknown city 99 the choice is Changde, Chenzhou and Shaoyang. A
  // city such as Changsha takes the third place. A list of two recommendations changes nothing,
  // while of four the first three are taken in their order and the city is left out.
  const struct {
    std::vector<PLAYTYPE> recommended;
    PLAYTYPE ofCity;
    LMVRoomMenuVertical::RuleSets chosen;
  } cases[] = {
      {{kYongzhou, kQidong, kHengyangTen}, kYueyang, {kYongzhou, kChenzhou, kYueyang}},
      {{kYongzhou, kQuorvel, kChangde, kYueyang}, kYueyang, {kYongzhou, kQuorvel, kChangde}},
      {{kYongzhou, kBloodFlow, kChangde}, kNone, {kChangde, kChenzhou, kShaoyang}},
      {{kYongzhou, kQuorvel}, kChangsha, {kChangde, kChenzhou, kChangsha}},
      {{}, PLAYTYPE{99}, {kChangde, kChenzhou, kShaoyang}},
  };
  for (const auto& each : cases) {
    std::vector<KKRECOMMEND> recommended;
    for (const PLAYTYPE playType : each.recommended) recommended.push_back({.playType = playType});
    EXPECT_EQ(LMVRoomMenuVertical::chooseRuleSets(recommended, each.ofCity), each.chosen);
  }
}

}  // namespace

}  // namespace quorvel
