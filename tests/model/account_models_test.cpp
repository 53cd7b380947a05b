/*
 * Drives the user, play-time, session, room and props models through their public calls and checks
 * the values they return and the events they send. The ModelTest fixture supplies the models,
 * storage and a clock that moves only when a test advances or sets it. Tests subscribe with
 * listenTo() before the calls of interest and then read the event names from heard(), which has to
 * hand over and empty its record for the repeated checks to hold.
 */
#include <climits>

#include "app/events/account.h"
#include "app/events/shop.h"
#include "model/experience_model.h"
#include "model/model_test.h"
#include "model/props_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/scene_model.h"

namespace quorvel {
namespace {

using AccountModels = ModelTest;

// Money for a user whose info has not arrived, and info with the id 0, must not be announced, so
// kOther is heard once. Six billion does not fit 32 bits and would come back changed from a
// narrower field.
TEST_F(AccountModels, AnnouncesAUserByTheWholeIdAndIgnoresStrangers) {
  logIn();
  std::vector<UserId> others;
  listener.addEventListener(NTF_INFO_UPDATE, [&](UserId user) { others.push_back(user); });
  listenTo(NTF_MY_INFO_UPDATE);
  users().updateUserInfo({.userId = 0});
  users().updateUserMoney(kOther, 5);
  users().updateUserInfo({.userId = kOther});
  users().updateMyMoney(6'000'000'000);
  EXPECT_EQ(others, std::vector{kOther});
  EXPECT_EQ(heard().size(), 1u);
  EXPECT_EQ(users().getMyDisplayedInfo().money, 6'000'000'000);
  EXPECT_EQ(users().getDisplayedInfo(kOther).winRate, "");
}

// The score is set first because the statistics that follow carry none and must not reset it. Two
// wins and a draw make three games: 2/3 shows as 66% and one break in three as 33%. clear()
// forgets kOther but keeps the user's own record.
TEST_F(AccountModels, NewStatisticsKeepTheFriendsScoreAndRatesRoundDown) {
  logIn();
  EXPECT_EQ(users().getMyDisplayedInfo().winRate, "0%");
  users().updateFriendScore(kMe, 150);
  users().updateGameInfo({.userId = kMe, .breaks = 1, .wins = 2, .draws = 1});
  users().updateGameInfo({.userId = kOther});
  users().clear();

  const KKDISPLAYEDINFO me = users().getMyDisplayedInfo();
  EXPECT_EQ(me.friendScore, 150);
  EXPECT_EQ(me.winRate, "66%");
  EXPECT_EQ(me.breakRate, "33%");
  EXPECT_EQ(users().getGameInfo(kOther).userId, 0u);
}

TEST_F(AccountModels, FindsTheOthersBehindTheCommonestAddress) {
  const std::pair<Names, std::vector<UserId>> cases[] = {
      {{"5.6.7.8", "1.2.3.4", "5.6.7.8"}, {1, 3}}, {{"5.6.7.8", "1.2.3.4"}, {2}}, {{"5.6.7.8"}, {}}, {{"", ""}, {}}};
  users().setMyUserId(kMe);
  for (const auto& [addresses, expected] : cases) {
    // Without this, user 3 of the first case would still share an address with user 1 in the
    // second.
    users().clear();
    users().updateGameInfo({.userId = kMe, .ip = "5.6.7.8"});
    UserId user = 0;
    for (const std::string& ip : addresses) users().updateGameInfo({.userId = ++user, .ip = ip});
    EXPECT_EQ(users().getAllSameIp(), expected);
  }
}

TEST_F(AccountModels, TheRealNameDecidesOnPayingAndOnThePlayTimeAllowance) {
  struct Case {
    int level, state;
    bool beforePaying, allowance;
  };
  auto& experience = getModel<LMVExperienceModel>();
  experience.setStatus(LMVExperienceModel::kGranted);
  experience.setLeftTime(60);
  // The clock stands still during these cases, so the granted 60 seconds remain and the real-name
  // state alone decides on the allowance. At level 4, state 2 turns both answers off, -1 leaves
  // just the allowance and 3 turns both on.
  for (const Case& c : {Case{-1, 0, false, false},
                        {1, 0, false, false},
                        {2, 0, true, false},
                        {4, 2, false, false},
                        {4, -1, false, true},
                        {4, 3, true, true}}) {
    users().setUserRealnameInfo({.state = c.state, .level = c.level});
    EXPECT_EQ(LMVUserModel::getPayPopRealnameEnable(), c.beforePaying) << c.level << ' ' << c.state;
    EXPECT_EQ(experience.isInExperience(), c.allowance) << c.level << ' ' << c.state;
  }
  // The allowance ends exactly when its 60 seconds are used up, and another minute leaves 0, not
  // -60.
  clock->advance(60);
  EXPECT_TRUE(experience.isEnded());
  clock->advance(60);
  EXPECT_EQ(experience.getCurLeftTime(), 0);
}

TEST_F(AccountModels, CheckOnlineStartsTheRightWayBackToALogin) {
  struct Case {
    bool privacy;
    SCENE scene;
    bool channel, guest;
    LOGIN_TYPE type;
    const char* event;
  };
  // The first two rows show that missing consent or being in the hall is each enough for the login
  // switch. Rows three and six differ just in the channel switch, which turns an account login
  // into an automatic one.
  const Case cases[] = {
      {false, SCENE::kGame, true, true, kLoginGuest, "NTF_SWITCH_LOGIN"},
      {true, SCENE::kHall, true, true, kLoginGuest, "NTF_SWITCH_LOGIN"},
      {true, SCENE::kGame, true, false, kLoginAccount, "EVT_AUTO_LOGIN"},
      {true, SCENE::kGame, false, true, kLoginGuest, "EVT_AUTO_LOGIN"},
      {true, SCENE::kGame, false, false, kLoginWeChat, "EVT_AUTO_LOGIN"},
      {true, SCENE::kGame, false, false, kLoginAccount, "NTF_ACCOUNT_LOGIN"},
  };
  auto& session = getModel<LMVRemoteModel>();
  listenTo(NTF_SWITCH_LOGIN, EVT_AUTO_LOGIN, NTF_ACCOUNT_LOGIN);
  storage().isLoggedIn = true;
  for (const Case& c : cases) {
    storage().setAgreePrivacy(c.privacy);
    getModel<LMVSceneModel>().setCurrentScene(c.scene);
    setSwitch("isSDKAccountEnabled", c.channel);
    storage().setGuest(c.guest);
    storage().setLoginType(c.type);
    EXPECT_FALSE(session.checkOnline());
    // The row number in a failure message comes from the address, so c must stay a reference into
    // the array.
    EXPECT_EQ(heard(), Names{c.event}) << &c - cases;
  }
  session.setIsOnline(true);
  EXPECT_TRUE(session.checkOnline());
  EXPECT_TRUE(heard().empty());
}

TEST_F(AccountModels, TheLowestRoomIsFoundInAnyOrder) {
  auto& rooms = getModel<LMVRoomModel>();
  std::vector<int> levels{1, 2, 3};
  // Starting from sorted levels, the loop tries all six orders and stops when the order wraps
  // round. The Changde room has the lower level 0 and must not be picked for Shaoyang.
  do {
    std::vector<PKROOM> list{{.playtype = PLAYTYPE::kChangde, .level = 0}};
    for (const int level : levels) list.push_back({.playtype = PLAYTYPE::kShaoyang, .level = level});
    rooms.setListRoomInfo(list);
    EXPECT_EQ(rooms.getMinRoomInfo(PLAYTYPE::kShaoyang).level, 1);
  } while (std::ranges::next_permutation(levels).found);
  EXPECT_EQ(rooms.getRoomInfoMinLevel(PLAYTYPE::kShaoyang, ROOMTYPE::kMatched), INT_MAX);
  EXPECT_EQ(rooms.getRoomInfo(9).roomid, -1);
}

TEST_F(AccountModels, QuickStartPicksTheDearestRoomThatSuitsTheBeans) {
  auto& rooms = getModel<LMVRoomModel>();
  // A room suits when the beans exceed money_min and reach quick; a money_max of -1 sets no upper
  // limit and a quick of 0 keeps room 4 out. So 1999 stays in room 1, 2000 reaches room 2, and
  // room 3 needs 5001. With no beans the answer is still room 1, which 2^32 cut to 32 bits would
  // wrongly give.
  rooms.setListRoomInfo({{.roomid = 1, .money_min = 100, .money_max = 3000, .quick = 100, .level = 1},
                         {.roomid = 2, .money_min = 1000, .money_max = 10000, .quick = 2000, .level = 2},
                         {.roomid = 3, .money_min = 5000, .money_max = -1, .quick = 1000, .level = 3},
                         {.roomid = 4, .money_min = 9000, .money_max = -1, .quick = 0, .level = 4}});
  for (const auto& [money, room] :
       {std::pair<std::int64_t, int>{0, 1}, {1999, 1}, {2000, 2}, {5000, 2}, {5001, 3}, {1LL << 32, 3}}) {
    logIn(kMe, money);
    EXPECT_EQ(rooms.getQuickRoomInfo(PLAYTYPE::kChangde).roomid, room) << money;
  }
  EXPECT_EQ(rooms.getQuickRoomInfo(PLAYTYPE::kHuaihua).roomid, 3);
}

TEST_F(AccountModels, OnlyAMatchedRoomSaysHowManyWildCardsThereAre) {
  auto& rooms = getModel<LMVRoomModel>();
  rooms.setListRoomInfo({{.roomid = 1, .wangbanum = 4}});
  rooms.setCurrentRoomId(1);
  // The matched room gives 80 + 4 = 84 from its wangbanum. The other two types ignore that 4,
  // although room 1 is still the current one.
  for (const auto& [roomType, playType, cards] : {std::tuple{ROOMTYPE::kMatched, PLAYTYPE::kQuorvel, 84},
                                                  {ROOMTYPE::kOffline, PLAYTYPE::kQuorvel, 80},
                                                  {ROOMTYPE::kFriend, PLAYTYPE::kYongzhou, 82}}) {
    appModel->setRoomType(roomType);
    appModel->setPlayType(playType);
    EXPECT_EQ(rooms.getCurrentRoomCardCount(), cards);
  }
}

TEST_F(AccountModels, TimedPropsAgeBeforeAnyTimeIsAddedOrSet) {
  auto& props = getModel<LMVPropsModel>();
  props.setPropInfos({{.propId = kPropMonthCard, .kind = kTimedProp, .secondsLeft = 100}});
  clock->advance(30);
  // Setting one card must first charge the 30 seconds that have passed to the others: 100 - 30 =
  // 70.
  props.syncPropTimeLeft(kPropFreePlayCard, 20);
  EXPECT_EQ(props.getPropTimeLeft(kPropMonthCard), 70);

  clock->advance(50);
  // The 20 seconds ran out during these 50, so the new 40 are added to 0, giving neither 60 nor
  // 10.
  props.increasePropNum(kPropFreePlayCard, 1, 40);
  EXPECT_EQ(props.getPropTimeLeft(kPropFreePlayCard), 40);

  // Turning the wall clock back must not give time back: the month card has 70 - 50 = 20 left.
  // After 25 more seconds it stops at 0 and the other card has 15.
  clock->setWallSeconds(clock->wallSeconds() - 1000);
  EXPECT_EQ(props.getPropTimeLeft(kPropMonthCard), 20);
  clock->advance(25);
  EXPECT_EQ(each(props.getPropInfos(), &KKPROPINFO::secondsLeft), (std::vector{0, 15}));
}

TEST_F(AccountModels, APackBringsItsContentsAndARenewedCardIsQueried) {
  auto& props = getModel<LMVPropsModel>();
  // The contents have to be known before a pack arrives. Two packs add 2 * 3 kisses to the 4 and
  // two bricks; taking 5 bricks stops at 0, and the packs themselves count as 2.
  props.setExpBagInfo({{kPropKiss, 3}, {kPropBrick, 1}});
  props.updatePropNumByPropId(kPropKiss, 4);
  props.increasePropNum(kPropExpressionPack, 2);
  props.decreasePropNum(kPropBrick, 5);
  EXPECT_EQ(each(props.getPropInfos(), &KKPROPINFO::count), (std::vector{10, 0, 2}));

  listenTo(EVT_QUERY_MONTHCARD_INFO, EVT_QUERY_FREEPLAYCARD_INFO);
  // The first card is new and causes no query; the second renews it, and just the month card's own
  // query is sent.
  props.increasePropNum(kPropMonthCard, 1, 10);
  EXPECT_TRUE(heard().empty());
  props.increasePropNum(kPropMonthCard, 1, 10);
  EXPECT_EQ(heard(), Names{"EVT_QUERY_MONTHCARD_INFO"});
}

}  // namespace
}  // namespace quorvel
