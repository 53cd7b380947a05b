#include <numeric>
#include <random>

#include "app/core/menu_id.h"
#include "app/events/app.h"
#include "app/events/ready_button.h"
#include "app/events/rooms.h"
#include "app/events/table.h"
#include "app/util/number_text.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "app/util/window_util.h"
#include "features/shop/offers/super_gift_dialog.h"
#include "journeys/online_table.h"
#include "model/continue_game_model.h"
#include "model/game_model.h"
#include "model/local_storage_model.h"
#include "model/online_model.h"
#include "model/props_model.h"
#include "model/remote_model.h"
#include "model/user_model.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "rules/scoring.h"
#include "standin/web/service.h"
#include "table/views/cards/card.h"
#include "table/views/dialogs/choice_panels.h"
#include "table/views/social/anim_exp_node.h"
#include "table/views/social/chat_dialog.h"
#include "table/views/table/role.h"

namespace quorvel {
namespace {

constexpr const char* kExit = "button/btn_txt_out.png";

struct Session {
  PLAYTYPE playType;
  SCREENDIR direction;
  unsigned seed;
};

// QUORVEL_SEEDS=n tries that many seeds of each kind in place of one. Each session keeps its seed when some are left
// out.
std::vector<Session> sessions(std::optional<SCREENDIR> only = std::nullopt,
                              std::optional<PLAYTYPE> without = std::nullopt) {
  const char* wanted = std::getenv("QUORVEL_SEEDS");
  std::vector<Session> all;
  unsigned seed = 0;
  for (int round = 0; round < (wanted ? std::atoi(wanted) : 1); ++round) {
    for (int playType = 0; playType < kPlayTypeCount; ++playType) {
      for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
        const Session session{PLAYTYPE(playType), direction, ++seed};
        if (only.value_or(direction) == direction && without != session.playType) all.push_back(session);
      }
    }
  }
  return all;
}

std::string nameOf(const testing::TestParamInfo<Session>& info) {
  const auto [playType, direction, seed] = info.param;
  return fmt::format("RuleSet{}{}{}", static_cast<int>(playType),
                     direction == SCREENDIR::kPortrait ? "Portrait" : "Landscape", seed);
}

bool showsCardInPlay(const Player& player) {
  return player.sees("icon/icon_mo.png") || player.sees("icon/icon_da.png");
}

bool hasPutCardsForward() {
  return getModel<LMVRemoteModel>().getGameStatus() == GameStatus::kSwitchCards &&
         getModel<LMVGameModel>().getSelectSucess();
}

class SeededMatch : public OnlineTableTest, public testing::WithParamInterface<Session> {
 protected:
  void SetUp() override {
    setSeed(GetParam().seed);
    sitDown(GetParam().playType, GetParam().direction, true);
  }

  // At a random step where the player is to play, for nothing covers the button then.
  void turnUpright() {
    playFor(static_cast<float>(random() % 100) / 10);
    while (!player.sees("vertical/button/btn_screen_change.png") || table().awaited != Awaited::kPlay) {
      if (!table().inHand) continueFromResult();
      playUntil([this] { return table().awaited == Awaited::kPlay || !table().inHand; });
    }
    player.tap("vertical/button/btn_screen_change.png");
    player.expect(isPortraitLayout, "the turn");
    settle();
  }

  // The player goes on tapping while nothing arrives, and whatever is on the line is lost with it.
  void loseConnection(float stalledSeconds, float unreachableSeconds) {
    game.delayFrames(stalledSeconds + 1);
    player.waitUntil([this] { return me.move(Style::kRandom); }, stalledSeconds);
    player.wait(stalledSeconds / 2);
    game.delayFrames(0);

    const Heard rejoined(NTF_RECCONE);
    game.setListening(unreachableSeconds == 0);
    game.dropConnections();
    player.wait(unreachableSeconds);
    game.setListening(true);
    if (table().inHand) player.expect([&] { return rejoined.count() > 0; }, "the rejoin");
    settle();
  }

  // Each time in mid-hand, at a random step; the table is compared with the server's after each rejoin.
  void loseConnectionsAndFinish(int losses) {
    for (int lost = 0; lost < losses;) {
      playFor(static_cast<float>(random() % 100) / 10);
      if (table().inHand) {
        ++lost;
        loseConnection(static_cast<float>(random() % 4), random() % 4 == 0 ? 22 : 0);
      }
      if (!table().inHand) {
        // A result that was lost is not sent again, and the table offers the next hand.
        player.expect([this] { return player.sees("继续游戏") || player.sees("准 备"); }, "a way to the next hand");
        player.tap(player.sees("继续游戏") ? "继续游戏" : "准 备");
        waitForDeal();
        continue;
      }
      // Three cards that have been put forward are out of the player's hand before they leave the server's.
      if (!hasPutCardsForward()) {
        ASSERT_TRUE(game.agreesWithApp());
      }
      ASSERT_EQ(me.mustPlay(), table().awaited == Awaited::kPlay && !table().seats[0].trustee);
      ASSERT_EQ(me.offer().size(), table().offered.size());
      ASSERT_FALSE(showsCardInPlay(player) && table().awaited == Awaited::kPlay);
      if (table().seats[0].trustee) {
        player.tapAt(centreOf(*player.waitFor("取消托管", 0)));
        settle();
      }
    }
    playToTheEnd();
    EXPECT_TRUE(game.agreesWithApp());
    waitForResult();
  }

  std::mt19937 random{GetParam().seed};
};

TEST_P(SeededMatch, StaysInStepWithTheServerWithoutARejoin) {
  for (int hand = 1; hand <= 3; ++hand) {
    if (hand > 1) continueFromResult();
    playToTheEnd();
    ASSERT_TRUE(game.agreesWithApp());
    waitForResult();
    EXPECT_FALSE(table().seats[0].trustee);
    for (const auto& seat : table().seats) EXPECT_TRUE(player.sees(config::getCalculateMoney(seat.beans)));
  }
  EXPECT_EQ(table().handsFinished, 3);
  EXPECT_EQ(rejoins(), 0);
}

TEST_P(SeededMatch, IsRebuiltAfterEveryLostConnectionAndFinished) {
  constexpr int kLosses = 6;
  loseConnectionsAndFinish(kLosses);
  // A move that arrives between the login and the state does not fit the old table, and is asked about once more.
  EXPECT_LE(rejoins(), 2 * kLosses);
}

// A screen that lies down is turned upright in mid-hand, which asks for the table again, and then the connection is
// lost, as above.
using SeededTurn = SeededMatch;

TEST_P(SeededTurn, IsRebuiltAfterATurnAndEveryLostConnection) {
  constexpr int kLosses = 3;
  turnUpright();
  ASSERT_TRUE(showsServersTable()) << "after the turn";
  EXPECT_EQ(rejoins(), 1);
  loseConnectionsAndFinish(kLosses);
  EXPECT_LE(rejoins(), 1 + 2 * kLosses);
}

INSTANTIATE_TEST_SUITE_P(, SeededMatch, testing::ValuesIn(sessions()), nameOf);
// A phone that is held upright keeps its table upright, and Qidong's four seats are played lying down only.
INSTANTIATE_TEST_SUITE_P(, SeededTurn, testing::ValuesIn(sessions(SCREENDIR::kLandscape, PLAYTYPE::kQidong)), nameOf);

using MatchedRoom = OnlineTableTest;

// The stakes are chosen by a tap before the first hand; the hands gather hu-xi until the totals pay for it, and the
// next series asks again.
TEST_F(MatchedRoom, ASeriesIsPlayedToItsTotalsAtTheStakesChosenByTap) {
  sitDown(PLAYTYPE::kXiangxiang);
  const auto raises = game.requests("REQPlayTuo");
  ASSERT_EQ(raises.size(), 1u);
  REQPlayTuo raise;
  ASSERT_TRUE(raise.ParseFromString(raises[0].body()));
  EXPECT_TRUE(raise.playtuo());
  int hands = 0;
  for (;; continueFromResult()) {
    playToTheEnd();
    waitForResult();
    ++hands;
    const bool drawn = player.sees("bg/bg_huangzhuang.png");  // which shows nothing of the hand
    for (const auto& seat : table().seats) EXPECT_TRUE(drawn || player.sees(fmt::format("（累计:{}）", seat.score)));
    if (player.sees("查看战绩")) break;
  }
  const standin::TableState end = table();
  EXPECT_TRUE(std::ranges::any_of(end.seats, [](const auto& seat) { return seat.score >= 100; }));
  player.tap("查看战绩");
  player.waitFor("累计胡息:");
  const KKCONTINUOUSRESULT totals = getModel<LMVContinueGameModel>().getContinuousResult();
  EXPECT_EQ(totals.totalHands, hands);
  ASSERT_EQ(totals.rows.size(), end.seats.size());
  std::int64_t paid = 0;
  for (const auto& seat : end.seats) {
    const auto row = std::ranges::find(totals.rows, static_cast<UserId>(seat.userId), &KKCLASSICALTOTALRESULT::userId);
    ASSERT_NE(row, totals.rows.end());
    EXPECT_EQ(row->totalAccrual, seat.score);
    EXPECT_EQ(row->moneyTotal, seat.beans);
    paid += row->moneyChange;
  }
  EXPECT_LE(paid, 0);  // nobody is paid more than the others lost
  EXPECT_TRUE(totals.rows.front().playTuo);

  player.tap("继续游戏");
  waitForDeal();
  EXPECT_EQ(game.count("REQPlayTuo"), 2);
  EXPECT_EQ(table().seats[0].score, 0);
}

// Between two hands a player who comes back waits for the next; in a hand, an app that was closed is given the series'
// stakes, hu-xi and hand number.
TEST_F(MatchedRoom, ASeriesComesBackWithItsStakesHuXiAndHand) {
  sitDown(PLAYTYPE::kXiangxiang);
  playToTheEnd();
  waitForResult();
  const int readies = game.count("REQUserReady");
  dropConnection(2);
  settle();
  EXPECT_EQ(rejoins(), 1);
  EXPECT_FALSE(player.sees("准 备"));
  waitForDeal();
  EXPECT_EQ(game.count("REQUserReady"), readies);

  playFor(10);
  shutDown();
  launchAndLogIn();
  waitForScene(SCENE::kGame);
  settle();
  ASSERT_TRUE(table().inHand);
  EXPECT_TRUE(showsServersTable());
  EXPECT_TRUE(player.sees("第2局"));
  EXPECT_TRUE(table().seats.at(0).raised);
  playToTheEnd();
}

// An app that is closed as a hand of a series ends comes back to the series at the login, and is dealt its next hand.
TEST_F(MatchedRoom, ASeriesThatWasClosedAsAHandEndedComesBackToItsNextHand) {
  sitDown(PLAYTYPE::kXiangxiang);
  playToTheEnd();
  const standin::TableState ended = table();
  ASSERT_EQ(ended.seriesHand, 2) << "the series goes on";
  shutDown();
  launchAndLogIn();
  waitForScene(SCENE::kGame);
  waitForDeal();
  const standin::TableState next = table();
  EXPECT_EQ(next.seriesHand, 2);
  for (std::size_t seat = 0; seat < next.seats.size(); ++seat) {
    EXPECT_EQ(next.seats[seat].score, ended.seats[seat].score) << seat;
  }
  EXPECT_EQ(game.count("REQJoinRoom"), 1);
  EXPECT_TRUE(player.sees("第2局"));
  playToTheEnd();
  waitForResult();
}

// A rule set of four seats has no door of its own in the hall: the system horn that names it leads there lying down.
// Its hand is played to the result by taps, through a lost connection.
class FourSeats : public OnlineTableTest, public testing::WithParamInterface<PLAYTYPE> {};

TEST_P(FourSeats, AMatchedHandIsReachedByTheHornAndPlayedThroughARejoin) {
  profile::overrideLevel("isChatAndBroadCastEnable", ProfileLevel::kAlways);
  game.changeOptions([](standin::GameOptions& options) {
    options.hornSeconds = 3;
    options.hornPlayType = GetParam();
  });
  setHandsWon(1);
  startAndLogIn();
  player.expect([this] { return player.seesTextWith("火热开局中"); }, "the system horn in the ticker");
  player.tap("horn ticker");
  player.wait(0.5f);
  player.tap("button/btn_txt_join.png");
  game.changeOptions([](standin::GameOptions& options) { options.hornSeconds = 0; });
  waitForDeal();
  ASSERT_EQ(table().seats.size(), 4u);
  playFor(8);
  ASSERT_TRUE(table().inHand);
  const Heard rejoined(NTF_RECCONE);
  game.dropConnections();
  player.expect([&] { return rejoined.count() > 0; }, "the rejoin");
  settle();
  EXPECT_TRUE(showsServersTable());
  playToTheEnd();
  waitForResult();
  EXPECT_TRUE(game.agreesWithApp());
  EXPECT_EQ(rejoins(), 1);
}

INSTANTIATE_TEST_SUITE_P(, FourSeats, testing::Values(PLAYTYPE::kQidong, PLAYTYPE::kHengyangSix),
                         [](const testing::TestParamInfo<PLAYTYPE>& info) {
                           return fmt::format("RuleSet{}", static_cast<int>(info.param));
                         });

struct ComingBack {
  SCREENDIR direction;
  bool relaunched;  // the app was closed, where otherwise only its connection was lost
};

class AChoiceOfStakes : public OnlineTableTest, public testing::WithParamInterface<ComingBack> {
 protected:
  // The clock of the choice stands clear of the room's line and of the two buttons.
  void expectClockStandsClear() const {
    const Rect clock = player.find("icon/icon_clock.png")->worldBox();
    const NodePtr room = player.find("新手场 底分:20 封顶:64倍");
    ASSERT_TRUE(room);
    EXPECT_FALSE(clock.intersects(room->worldBox()));
    for (const char* button : {"打 坨", "不打坨"}) {
      EXPECT_FALSE(clock.intersects(player.find(button)->parent()->worldBox())) << button;
    }
  }
};

// A player who comes back while the stakes of a series are being chosen is told the choices made, and asked for its
// own again with the time that is left, not for the readiness given already; the choice then made by tap deals.
TEST_P(AChoiceOfStakes, ThatIsOpenWhenThePlayerComesBackIsAskedAgain) {
  join(PLAYTYPE::kXiangxiang, GetParam().direction);
  player.expect([this] { return table().awaited == Awaited::kRaise && player.sees("打 坨"); }, "the choice");
  player.wait(2);  // for the computer players' choices
  expectClockStandsClear();
  const Heard readyButton(NTF_SHOW_START);
  const Heard clock(NTF_CLOCK_PLAYTUO_START);
  if (GetParam().relaunched) {
    shutDown();
    launchAndLogIn();
    waitForScene(SCENE::kGame);
  } else {
    dropConnection(2);
  }
  settle();
  EXPECT_EQ(rejoins(), 1);
  ASSERT_EQ(table().awaited, Awaited::kRaise);
  EXPECT_TRUE(player.sees("打 坨"));
  EXPECT_TRUE(player.sees("不打坨"));
  EXPECT_FALSE(player.sees("准 备"));
  EXPECT_TRUE(std::ranges::none_of(readyButton.payloads, [](int shown) { return shown == kShowReadyButton; }));
  ASSERT_EQ(clock.count(), 1);
  EXPECT_GT(clock.payloads[0], 0);
  EXPECT_LT(clock.payloads[0], standin::GamePace{}.turn - 2);
  const standin::TableState choosing = table();
  for (std::size_t seat = 1; seat < choosing.seats.size(); ++seat) {
    const bool raised = choosing.seats[seat].raised;
    EXPECT_EQ(getModel<LMVContinueGameModel>().getHasDaTuo(choosing.seats[seat].userId), raised) << seat;
    EXPECT_TRUE(player.sees(raised ? "txt/txt_datuo.png" : "txt/txt_no_datuo.png.png")) << seat;
  }

  player.tap("不打坨");
  waitForDeal();
  EXPECT_FALSE(table().seats.at(0).raised);
  playFor(10);
}

INSTANTIATE_TEST_SUITE_P(, AChoiceOfStakes,
                         testing::Values(ComingBack{SCREENDIR::kLandscape, false},
                                         ComingBack{SCREENDIR::kPortrait, true}),
                         [](const testing::TestParamInfo<ComingBack>& info) {
                           return fmt::format("{}{}",
                                              info.param.direction == SCREENDIR::kPortrait ? "Portrait" : "Landscape",
                                              info.param.relaunched ? "Relaunched" : "Reconnected");
                         });

// Crooked hu pays its hu-xi counted up to the next five, and only the player of a discard that is won on pays for it.
TEST_F(MatchedRoom, ACrookedWinPaysItsHuXiUpToTheNextFive) {
  setSeed(4);
  sitDown(PLAYTYPE::kYueyang);
  KKGAMERESULT result;
  for (int hand = 1;; continueFromResult(), ++hand) {
    ASSERT_LE(hand, 6) << "a won hand";
    playToTheEnd();
    waitForResult();
    result = getModel<LMVGameModel>().getGameResult();
    if (result.type != KKGAMERESULT::kNoWinner) break;
  }
  EXPECT_EQ(result.base_tun, 0);
  ASSERT_GT(result.total_fan, 0);
  const bool capped = std::ranges::any_of(result.player_list, &KKPLAYINFO::limit);
  EXPECT_EQ(result.total_mult, capped ? 64 : CardsUtil::getAccrualCrook(result.total_fan));
  const bool onDiscard = std::ranges::any_of(result.player_list, &KKPLAYINFO::fangPao);
  const std::int64_t stake = std::int64_t{result.total_mult} * result.base;
  for (const KKPLAYINFO& row : result.player_list) {
    const std::int64_t due = row.userId == result.win    ? (onDiscard ? 1 : 2) * stake
                             : row.fangPao || !onDiscard ? -stake
                                                         : 0;
    EXPECT_EQ(row.moneyChange, due) << "seat " << row.seat;
  }
  EXPECT_TRUE(game.agreesWithApp());
}

// A hand of rule set 5 that nobody wins costs whoever still holds a wild card 5 for each of them to every other seat.
TEST_F(MatchedRoom, WildCardsLeftInAHandThatNobodyWinsPayEveryOtherSeat) {
  constexpr int kNoviceBase = 20;
  setSeed(5);
  sitDown(PLAYTYPE::kYongzhou);
  const Heard shownScores(NTF_RESULT_SCORE_ACTION);
  const standin::TableState dealt = table();
  std::vector<int> wilds;
  for (const auto& seat : dealt.seats) wilds.push_back(static_cast<int>(std::ranges::count(seat.hand, kWildCard)));
  const int allWilds = std::accumulate(wilds.begin(), wilds.end(), 0);
  ASSERT_GT(allWilds, 0) << "a deal with a wild card in a hand";
  game.scriptHandEnd(kMyUserId);
  waitForResult();
  settle();

  const standin::TableState end = table();
  ASSERT_EQ(shownScores.count(), static_cast<int>(end.seats.size()));
  for (std::size_t seat = 0; seat < end.seats.size(); ++seat) {
    const int due = kNoviceBase * (5 * allWilds - 15 * wilds[seat]);
    EXPECT_EQ(end.seats[seat].beans - dealt.seats[seat].beans, due) << "seat " << seat;
    const auto shown = std::ranges::find(shownScores.payloads, static_cast<int>(seat), &SeatScore::seat);
    ASSERT_NE(shown, shownScores.payloads.end());
    EXPECT_EQ(shown->score, due) << "seat " << seat;
  }
  EXPECT_TRUE(game.agreesWithApp());
}

// The web side changes the purse on threads of its own, as the shop or a streak's price does, also while the table
// writes a hand's beans to it: neither change is lost, and the table holds what the purse holds.
TEST_F(MatchedRoom, BeansThatTheWebSideTakesWhileAHandIsPaidStayTaken) {
  constexpr std::int64_t kTaken = 3500;
  bool armed = false;
  game.changeOptions([&](standin::GameOptions& options) {
    options.addBeans = [this, &armed, add = options.addBeans](std::int64_t user, std::int64_t beans) {
      if (beans != 0 && std::exchange(armed, false)) {
        web.edit([&](standin::WebService& service) { service.accounts[user].beans -= kTaken; });
      }
      return add(user, beans);
    };
  });
  sitDown(PLAYTYPE::kQuorvel);
  std::int64_t before = 0;
  for (int hand = 1; hand <= 6 && !armed && before == 0; ++hand) {
    if (hand > 1) continueFromResult();
    before = web.findAccount(kMyUserId)->beans;
    armed = true;
    playToTheEnd();
    waitForResult();
    if (armed) armed = false, before = 0;  // a hand that paid nobody
  }
  ASSERT_NE(before, 0) << "a hand that moved beans";
  settle();
  const KKGAMERESULT result = getModel<LMVGameModel>().getGameResult();
  const auto mine = std::ranges::find(result.player_list, static_cast<UserId>(kMyUserId), &KKPLAYINFO::userId);
  ASSERT_NE(mine, result.player_list.end());
  EXPECT_EQ(web.findAccount(kMyUserId)->beans, before + mine->moneyChange - kTaken);
  EXPECT_EQ(table().seats.at(0).beans, before + mine->moneyChange - kTaken);
}

TEST_F(MatchedRoom, AnAppThatWasClosedInMidHandComesBackToIt) {
  sitDown(PLAYTYPE::kQuorvel);
  playFor(25);
  shutDown();
  launchAndLogIn();
  waitForScene(SCENE::kGame);
  settle();
  ASSERT_TRUE(table().inHand);
  playToTheEnd();
  waitForResult();
  EXPECT_EQ(rejoins(), 1);
}

TEST_F(MatchedRoom, ARejoinTakesAwayAnOfferThatHasLapsedAndGivesTheTurnThatIsDue) {
  sitDown(PLAYTYPE::kQuorvel);
  while (!me.isOffered(OPTION::kPeng)) {
    if (!table().inHand) continueFromResult();
    playUntil([this] { return me.isOffered(OPTION::kPeng) || !table().inHand; });
  }
  game.changeOptions([](standin::GameOptions& options) { options.pace.think = 15; });
  game.delayFrames(60);
  player.expect([this] { return table().awaited == Awaited::kPlay; }, "the server to peng for the player", 25);
  game.delayFrames(0);
  game.dropConnections();
  player.waitFor("取消托管");
  settle();
  EXPECT_EQ(me.offer().size(), 0u);
  EXPECT_FALSE(showsCardInPlay(player));

  player.tapAt(centreOf(*player.find("取消托管")));
  settle();
  ASSERT_EQ(table().awaited, Awaited::kPlay);
  EXPECT_TRUE(showsServersTable());
}

// In crooked hu the ways to eat come from the server, with the offer and with the table that a rejoin brings.
TEST_F(MatchedRoom, ACrookedEatThatARejoinBringsBackIsChosenWithoutAskingAgain) {
  sitDown(PLAYTYPE::kYueyang);
  while (!me.isOffered(OPTION::kEat)) {
    if (!table().inHand) continueFromResult();
    playUntil([this] { return me.isOffered(OPTION::kEat) || !table().inHand; });
  }
  const Heard rejoined(NTF_RECCONE);
  game.dropConnections();
  player.expect([&] { return rejoined.count() > 0; }, "the rejoin");
  settle();
  ASSERT_TRUE(me.isOffered(OPTION::kEat));
  player.tap("button/btn_eat.png");
  settle();
  EXPECT_TRUE(player.find<LMVEatDialog>());
  EXPECT_EQ(rejoins(), 1);
}

TEST_F(MatchedRoom, ATableThatIsTurnedWhileAMoveArrivesIsRebuilt) {
  sitDown(PLAYTYPE::kQuorvel);
  playUntil([this] { return me.mustPlay(); });
  getModel<LMVLocalStorageModel>().setShowVerticalButton(true);
  NTFGameToken token;
  token.set_token(kMyUserId);
  token.set_bthrow(true);
  game.send(token);
  game.catchUp();
  dispatchEvent(NTF_MENU_CLICK, MENU::kTableScreenChange);
  player.expect(isPortraitLayout, "the turn");
  player.wait(1);
  EXPECT_TRUE(showsServersTable());
  EXPECT_EQ(rejoins(), 1);
}

// A page opened at an upright table turns the screen, and turns it back soon after it closes. The player's own turns
// in between hold, and so does every turn after them, each with the table the server has.
TEST_F(MatchedRoom, TurnsAskedForWhileTheScreenIsAboutToTurnBackKeepTheTable) {
  sitDown(PLAYTYPE::kQuorvel);
  getModel<LMVLocalStorageModel>().setShowVerticalButton(true);
  dispatchEvent(NTF_MENU_CLICK, MENU::kTableScreenChange);
  player.expect(isPortraitLayout, "the table upright");
  settle();
  dispatchEvent(NTF_SCREEN_DIR_CHANGE_TO_LANDSCAPE, 0);
  player.expect([] { return !isPortraitLayout(); }, "the turn for the page");
  settle();
  const Heard closed(NTF_SCREEN_DIR_CHANGE_BACK);
  player.back();  // on the page
  player.expect([&] { return closed.count() > 0; }, "the page to close", 2);
  // Before the screen has turned back, upright and at once back to landscape.
  dispatchEvent(NTF_MENU_CLICK, MENU::kTableScreenChange);
  dispatchEvent(NTF_MENU_CLICK, MENU::kTableScreenChange);
  player.wait(2);
  settle();
  ASSERT_FALSE(isPortraitLayout()) << "the turn back came after all";
  EXPECT_TRUE(showsServersTable());

  player.tap("vertical/button/btn_screen_change.png");
  player.wait(2);
  settle();
  EXPECT_TRUE(isPortraitLayout());
  EXPECT_TRUE(showsServersTable());
}

TEST_F(MatchedRoom, WhenTheClockRunsOutTheServerPlaysUntilThePlayerTakesOver) {
  sitDown(PLAYTYPE::kQuorvel);
  playUntil([this] { return me.mustPlay(); });
  const std::size_t held = me.cards().size();
  player.wait(15.5f);
  EXPECT_TRUE(player.sees("5"));
  player.waitFor("取消托管", 6);
  settle();
  EXPECT_EQ(me.cards().size(), held - 1);
  EXPECT_EQ(me.playableCards(), CardIds{});

  player.tap("取消托管");
  playToTheEnd();
  EXPECT_FALSE(table().seats[0].trustee);
  EXPECT_EQ(rejoins(), 0);
}

TEST_F(MatchedRoom, TrusteeshipPlaysAWholeHandAndEndsWithIt) {
  sitDown(PLAYTYPE::kQuorvel);
  tapInMenu("button/btn_txt_auto.png");
  player.waitFor("取消托管");
  player.expect([this] { return !table().inHand; }, "the end of the hand", 600);
  waitForResult();
  EXPECT_TRUE(game.agreesWithApp());
  EXPECT_EQ(game.count("REQGamePlay") + game.count("REQGameOption"), 0);
  // The account's record, which the statistics tell, has the hand beside the one won before.
  const standin::GameAccount record = web.findAccount(kMyUserId).value();
  EXPECT_EQ(record.wins + record.losses + record.draws, 2);

  continueFromResult();
  EXPECT_FALSE(player.sees("取消托管"));
  playUntil([this] { return game.count("REQGamePlay") > 0; });
}

TEST_F(MatchedRoom, AnExpressionLocksTheChatAndAThrownPropIsSpent) {
  sitDown(PLAYTYPE::kQuorvel);
  player.tap("button/btn_chat.png");
  player.tap("expression3");
  player.waitFor("exp_03_2.png");
  EXPECT_FALSE(player.find<LMVChatDialog>());
  player.tapAt(centreOf(*player.find("button/btn_chat.png")));
  EXPECT_FALSE(player.find<LMVChatDialog>());

  const UserId target = table().seats[1].userId;
  getModel<LMVPropsModel>().updatePropNumByPropId(kPropEgg, 12);
  web.hold("/package");  // whose answer would replace the count
  player.tap("head1");
  player.tap(config::getPropIcon(kPropEgg));
  player.waitFor<LMVAnimExpNode>();
  EXPECT_EQ(getModel<LMVPropsModel>().getPropInfo(kPropEgg).count, 2);
  web.release("/package");
  player.expect([this] { return !player.find<LMVAnimExpNode>(); }, "the ten eggs to land");
  EXPECT_EQ(getModel<LMVUserModel>().getDisplayedInfo(target).charm, -50);
  EXPECT_TRUE(game.agreesWithApp());
}

TEST_F(MatchedRoom, ARefusedJoinSaysWhyAndLeavesThePlayerFreeToTryAgain) {
  startAndLogIn();
  player.tap("button/btn_qvrl_hall_game1.png");
  waitForScene(SCENE::kRoomLevel);
  web.storeBeans(kMyUserId, 10);  // spent elsewhere, which the app does not know
  player.tap("txt/txt_quick_start.png");
  player.waitFor("您的游戏豆低于房间下限");
  player.waitFor<LMVSuperGiftDialog>();
  player.tap("close");
  EXPECT_EQ(currentScene(), SCENE::kRoomLevel);
  EXPECT_EQ(getModel<LMVOnlineModel>().getGameChannel(), nullptr);

  web.storeBeans(kMyUserId, 5000);
  player.tap("txt/txt_quick_start.png");
  waitForDeal();
}

TEST_F(MatchedRoom, ARoomWithoutEscapeIsLeftOnlyBetweenHands) {
  sitDown(PLAYTYPE::kQuorvel);
  tapInMenu(kExit);
  player.waitFor("本场次不能中途离开哦！");
  player.tap("继续打牌");
  playToTheEnd();
  waitForResult();
  const std::int64_t beans = table().seats[0].beans;

  player.back();
  player.waitFor("准 备");
  // The counters went with the hand, and the ready button stands where the player's own counter was.
  EXPECT_FALSE(player.sees("txt/txt_score.png"));
  tapInMenu(kExit);
  if (player.sees("继续退出")) player.tap("继续退出");
  waitForScene(SCENE::kHall);
  EXPECT_TRUE(table().seats.empty());
  EXPECT_EQ(game.count("REQUserEscape"), 0);
  EXPECT_FALSE(player.find<LMVCard>());
  player.waitFor(config::getCalculateMoney(beans));
}

TEST_F(MatchedRoom, AHandThatIsEscapedFromCostsBeansAndLeavesNothingForTheNext) {
  sitDown(PLAYTYPE::kBloodFlow);
  playUntil([this] { return me.mustPlay(); });
  const std::int64_t beans = table().seats[0].beans;
  tapInMenu(kExit);
  player.tap("逃跑离开");
  waitForScene(SCENE::kHall);
  EXPECT_EQ(game.count("REQUserEscape"), 1);
  EXPECT_FALSE(player.find<LMVCard>());
  player.waitFor(config::getCalculateMoney(beans - 100));
  const standin::GameAccount record = web.findAccount(kMyUserId).value();
  EXPECT_EQ(std::tuple(record.wins, record.losses, record.escapes), std::tuple(1, 0, 1));

  dispatchEvent(NTF_QUICK_START_GAME, std::nullopt);
  waitForDeal();
  playFor(30);
  EXPECT_EQ(rejoins(), 0);
}

// The player is ready and waits for the deal, which comes while the connection is down.
class ADealInAnOutage : public OnlineTableTest, public testing::WithParamInterface<std::tuple<PLAYTYPE, bool>> {};

TEST_P(ADealInAnOutage, IsShownOnceTheConnectionIsBack) {
  const auto [playType, turned] = GetParam();
  constexpr double kSeating = 8;  // from the readiness to a full table, and from there to the deal
  game.changeOptions([](standin::GameOptions& options) { options.pace.seating = kSeating; });
  setHandsWon(1);
  startAndLogIn();
  getModel<LMVLocalStorageModel>().setXueLiuIntroduceShowed();
  getModel<LMVLocalStorageModel>().setShowVerticalButton(true);
  dispatchEvent(NTF_QUICK_START_GAME, static_cast<int>(playType));
  player.expect([this] { return game.count("REQUserReady") > 0; }, "the readiness");
  player.wait(kSeating + 1);
  if (turned) {
    player.tap("vertical/button/btn_screen_change.png");
    player.expect(isPortraitLayout, "the turn");
    settle();
  }
  ASSERT_FALSE(table().inHand);

  game.setListening(false);
  game.dropConnections();
  player.wait(16);
  game.setListening(true);
  ASSERT_TRUE(table().inHand);
  player.expect(isOnline, "the login");
  settle();
  EXPECT_TRUE(showsServersTable()) << "at the login";
  // Compares the tables before every move.
  playFor(25);
  settle();
  EXPECT_TRUE(game.agreesWithApp());
}

INSTANTIATE_TEST_SUITE_P(, ADealInAnOutage,
                         testing::Combine(testing::Values(PLAYTYPE::kQuorvel, PLAYTYPE::kBloodFlow), testing::Bool()),
                         [](const auto& info) {
                           return fmt::format("{}{}",
                                              std::get<0>(info.param) == PLAYTYPE::kQuorvel ? "Quorvel" : "BloodFlow",
                                              std::get<1>(info.param) ? "AfterATurn" : "");
                         });

using ResultScreen = std::tuple<PLAYTYPE, SCREENDIR>;
class AResult : public OnlineTableTest, public testing::WithParamInterface<ResultScreen> {};

// The entrance to the mini-games on a hand's or a match's result stands clear of the player's own plate.
TEST_P(AResult, LeavesThePlayersPlateClearOfTheMiniGames) {
  profile::overrideLevel("isAttachedGameEnabled", ProfileLevel::kAlways);
  sitDown(std::get<0>(GetParam()), std::get<1>(GetParam()));
  playToTheEnd();
  waitForResult();
  const Rect entrance = player.waitFor("button/btn_qvrl_hall_attach.png")->worldBox();
  const auto plates = player.findAll<LMVRole>();
  const auto own = std::ranges::find(plates, kOwnSeat, &LMVRole::getUserSeat);
  ASSERT_NE(own, plates.end());
  int covered = 0;  // of the plate's shown parts
  const std::function<void(const Node&)> count = [&](const Node& node) {
    if (!node.isVisible()) return;
    covered += node.width() > 0 && node.height() > 0 && node.worldBox().intersects(entrance);
    for (const NodePtr& child : node.children()) count(*child);
  };
  count(**own);
  EXPECT_EQ(covered, 0);
}

INSTANTIATE_TEST_SUITE_P(, AResult,
                         testing::Combine(testing::Values(PLAYTYPE::kHengyangTen, PLAYTYPE::kBloodFlow),
                                          testing::Values(SCREENDIR::kLandscape, SCREENDIR::kPortrait)),
                         [](const auto& info) {
                           return fmt::format(
                               "RuleSet{}{}", static_cast<int>(std::get<0>(info.param)),
                               std::get<1>(info.param) == SCREENDIR::kPortrait ? "Portrait" : "Landscape");
                         });

// The ways from the hall of a fresh install to a table.
struct Way {
  const char* name;
  const char* button;
  PLAYTYPE playType;
};

class FromTheHall : public OnlineTableTest, public testing::WithParamInterface<Way> {};

TEST_P(FromTheHall, AHandIsPlayedToItsResult) {
  launchAndLogIn();
  player.tap(GetParam().button);
  waitForScene(SCENE::kRoomLevel);
  player.tap("txt/txt_quick_start.png");
  if (GetParam().playType == PLAYTYPE::kBloodFlow) {
    player.tap("知道了");
    player.tap("准 备");
  }
  waitForDeal();
  EXPECT_EQ(appModel->getPlayType(), GetParam().playType);
  EXPECT_FALSE(player.sees("bg/bg_more_award.png"));
  playToTheEnd(Style::kEager);
  waitForResult();
  EXPECT_EQ(rejoins(), 0);
}

INSTANTIATE_TEST_SUITE_P(, FromTheHall,
                         testing::Values(Way{"QuickStart", "button/btn_hall_quick_start.png", PLAYTYPE::kBloodFlow},
                                         Way{"Quorvel", "button/btn_qvrl_hall_game1.png", PLAYTYPE::kQuorvel},
                                         Way{"BloodFlow", "button/btn_qvrl_hall_game2.png", PLAYTYPE::kBloodFlow}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quorvel
