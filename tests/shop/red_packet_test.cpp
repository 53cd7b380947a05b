#include <limits>

#include "app/events/activities.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "features/shop/red_packet/red_packet_panels.h"
#include "model/lobby.h"
#include "model/raradire_model.h"
#include "model/red_packet_model.h"
#include "model/rewards.h"
#include "model/user_model.h"
#include "standin/web/features/red_packet.h"
#include "standin/web/service.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

using standin::RedPacketReplies;

LMVRedPacketModel& packets() { return getModel<LMVRedPacketModel>(); }

// The sign is written apart from the digits, because -5 / 100 is 0 and would lose it. Amounts stay
// 64 bits wide: 4294967297 is 2^32 + 1 and would read 0.01元 if narrowed to 32. The least int64 has
// no positive counterpart, so plain negation cannot give its magnitude.
TEST(RedPacketMoney, IsWrittenInYuanWithTwoPlacesAndASignBeforeADebt) {
  const std::pair<std::int64_t, const char*> kCases[] = {
      {1234, "12.34元"},
      {5, "0.05元"},
      {100, "1.00元"},
      {0, "0.00元"},
      {-5, "-0.05元"},
      {-1234, "-12.34元"},
      {std::numeric_limits<int>::min(), "-21474836.48元"},
      {4'294'967'297, "42949672.97元"},
      {std::numeric_limits<std::int64_t>::max(), "92233720368547758.07元"},
      {std::numeric_limits<std::int64_t>::min(), "-92233720368547758.08元"}};
  for (const auto& [cents, text] : kCases) EXPECT_EQ(redPacketMoneyText(cents), text) << cents;
}

TEST(RedPacketExchange, OffersTheLargerOfTheTwoBeanValues) {
  EXPECT_EQ(red_packet::exchangeBeans({.exchangeChips = 51200}, {.exchangeChips = 42400}), 51200);
  EXPECT_EQ(red_packet::exchangeBeans({.exchangeChips = 0}, {.exchangeChips = 42400}), 42400);
}

// minExchangeMoney is in cents and the message gives whole yuan: 1000 reads 10元, and 2050 reads
// 20元 with the half dropped. judgeExchange picks the second text, which offers beans in exchange.
TEST(RedPacketWelcome, SaysWhatTheBalanceLacksForTheExchange) {
  EXPECT_EQ(red_packet::welcomeMessage({.minExchangeMoney = 1000}), "累计金额不满足10元，明日登陆可获得更多红包。");
  EXPECT_EQ(red_packet::welcomeMessage({.judgeExchange = true, .minExchangeMoney = 2050}),
            "很遗憾，累计金额不满足20元，点击兑换可获得等价游戏豆。");
}

// Against the stand-in, whose packet of the first day waits to be opened.
class RedPacketTest : public JourneyTest {
 protected:
  RedPacketTest() {
    // Set before any login, because the packet is queried right after it; the tests therefore log
    // in themselves.
    web.edit([](standin::WebService& service) { service.feature<RedPacketReplies>()->offered = true; });
  }
  static std::int64_t beans() { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }
};

// The come-back gifts are asked for only when no packet pops up, so exactly one of the two follows
// a login. A packet already received keeps the lobby's button but does not pop. Both refusals take
// the button away, and code 2 must also show its reason.
TEST_F(RedPacketTest, AfterTheLoginOnlyAPacketStillToOpenHoldsThePopUpsBack) {
  const struct {
    const char* amended;  // over the stand-in's reply to the query
    bool switchOn;
    bool pops;
    bool button;
    const char* toast;
  } kCases[] = {
      {"", true, true, true, nullptr},
      {R"({"receive":true})", true, false, true, nullptr},
      {"", false, false, false, nullptr},
      {R"({"code":1,"reason":"稍后再试"})", true, false, false, nullptr},
      {R"({"code":2,"reason":"活动已结束"})", true, false, false, "活动已结束"},
  };
  for (const auto& test : kCases) {
    profile::overrideLevel("isRedPacketEnable", test.switchOn ? ProfileLevel::kAlways : ProfileLevel::kNever);
    if (*test.amended) web.amend("/redpacket/query", test.amended);
    const Heard<std::optional<bool>> comeBack(EVT_QUERY_COMEBACK_GIFTS);
    startAndLogIn();
    player.wait(1);
    const std::string which = fmt::format("{} with the switch {}", test.amended, test.switchOn ? "on" : "off");
    EXPECT_EQ(player.find<LMVRedPacketPanel>() != nullptr, test.pops) << which;
    EXPECT_EQ(comeBack.count(), test.pops ? 0 : 1) << which;
    EXPECT_EQ(lobby::offersRedPacket(), test.button) << which;
    if (test.toast) {
      EXPECT_TRUE(player.sees(test.toast)) << which;
    }
    // Each case needs a fresh login, and an amended reply would otherwise stay in force for the
    // next one.
    shutDown();
    web.serveAsUsual("/redpacket/query");
  }
}

// Status 3 is the day that can be opened; it becomes 0 and takes the award's cents, while a day at
// 2 is left alone. The balance is replaced, not added to: 500 becomes kDayCents even if no day
// matched, and stays 500 only when the details are empty.
TEST_F(RedPacketTest, AnOpeningMarksItsDayInTheStoredDetailsAndTheirBalance) {
  startAndLogIn();
  player.waitFor<LMVRedPacketPanel>();
  const struct {
    std::vector<KKPACKETSTATE> days;
    std::vector<KKPACKETSTATE> after;
    int balance;
  } kCases[] = {
      {{{3, 0, 1}, {2, 0, 2}}, {{0, RedPacketReplies::kDayCents, 1}, {2, 0, 2}}, RedPacketReplies::kDayCents},
      {{{2, 0, 2}, {2, 0, 3}}, {{2, 0, 2}, {2, 0, 3}}, RedPacketReplies::kDayCents},  // not the day that opened
      {{}, {}, 500},                                                                  // nothing to mark
  };
  for (const auto& test : kCases) {
    // Resets the account's offer, so that each pass can open a packet again.
    web.edit([](standin::WebService& service) { service.feature<RedPacketReplies>()->offerOf(kMyUserId) = {}; });
    packets().setRedPacketDetails({.details = test.days, .totalMoney = 500});
    const std::int64_t before = beans();
    dispatchEvent(EVT_RECEIVE_REDPACKET, false);
    player.wait(1);
    const KKPACKETDETAILS details = packets().getRedPacketDetails();
    ASSERT_EQ(details.details.size(), test.after.size());
    for (std::size_t i = 0; i < test.after.size(); ++i) {
      EXPECT_EQ(details.details[i].status, test.after[i].status) << i;
      EXPECT_EQ(details.details[i].money, test.after[i].money) << i;
    }
    EXPECT_EQ(details.totalMoney, test.balance);
    EXPECT_EQ(beans(), before + RedPacketReplies::kDayBeans) << "exactly the award";
  }
}

// The opening at the start provides the balance to exchange. The refused try leaves the offer and
// the details as they were; the accepted one credits kDayCents * kBeansPerCent beans and withdraws
// the offer, so the lobby's button goes too.
TEST_F(RedPacketTest, AnExchangeEndsTheOfferAndARefusedOneChangesNothing) {
  startAndLogIn();
  player.waitFor<LMVRedPacketPanel>();
  player.tap("开红包");
  player.waitFor("恭喜您获得");
  const Heard<> detailsClosed(NTF_CLOSE_REDPACKET_DETAIL);
  dispatchEvent(NTF_EXCHANGE_REDPACKET);
  player.wait(1);
  EXPECT_TRUE(player.sees("累计金额满10元可兑换微信红包"));
  EXPECT_TRUE(packets().getRedPacketData().show);
  EXPECT_EQ(detailsClosed.count(), 0);

  web.edit([](standin::WebService& service) { service.feature<RedPacketReplies>()->judgeExchange = true; });
  const std::int64_t before = beans();
  dispatchEvent(NTF_EXCHANGE_REDPACKET);
  player.wait(1);
  EXPECT_EQ(beans(), before + RedPacketReplies::kDayCents * RedPacketReplies::kBeansPerCent);
  EXPECT_FALSE(packets().getRedPacketData().show);
  EXPECT_FALSE(lobby::offersRedPacket());
  EXPECT_EQ(detailsClosed.count(), 1);
}

TEST_F(RedPacketTest, OnlyOnePacketShowsAtATime) {
  startAndLogIn();
  player.waitFor<LMVRedPacketPanel>();
  // Arrives while the closed packet of the login is up. The opened one has to take its place
  // rather than be stacked on it.
  dispatchEvent(NTF_SHOW_OPEN_REDPACKET, false);
  player.wait(1);
  EXPECT_EQ(player.findAll<LMVRedPacketPanel>().size(), 1u);
  EXPECT_TRUE(player.sees("恭喜您获得"));
}

// The panels alone, without a server.
class RedPacketPanelTest : public AppTest {
 protected:
  RedPacketPanelTest() { start(); }
  std::shared_ptr<LMVRedPacketPanel> show(int mode, bool showDetail = false) {
    const auto panel = LMVRedPacketPanel::create(mode);
    panel->setShowDetail(showDetail);
    appView->addTo(LAYER::kControllerDialog, panel);
    player.wait(1);
    return panel;
  }
  template <class Panel>
  void add() {
    appView->addTo(LAYER::kControllerDialog, std::make_shared<Panel>());
    player.wait(1);
  }
};

// A closed packet ignores the touch whatever the flags. An opened one reports its closing, and a
// newcomer then goes to the guide even if details were wanted; for others the flag decides whether
// the details are requested.
TEST_F(RedPacketPanelTest, ABlankTouchClosesOnlyTheOpenedPacketAndMayLeadToTheDetails) {
  const struct {
    int mode;
    bool showDetail;
    bool newcomer;
    int asked, closed, guided;
  } kCases[] = {
      {LMVRedPacketPanel::kClosed, true, false, 0, 0, 0}, {LMVRedPacketPanel::kOpened, false, false, 0, 1, 0},
      {LMVRedPacketPanel::kOpened, true, true, 0, 1, 1},  {LMVRedPacketPanel::kClosed, false, true, 0, 0, 0},
      {LMVRedPacketPanel::kOpened, true, false, 1, 1, 0},  // last, as its request waits
  };
  for (const auto& test : kCases) {
    getModel<LMVRaradireModel>().setIsRaradire(test.newcomer);
    const Heard<bool> asked(EVT_QUERY_REDPACKET_DETAILINFO);
    const Heard<> closed(NTF_CLOSE_REDPACKET);
    const Heard<> guided(NTF_START_GUIDE);
    const auto panel = show(test.mode, test.showDetail);
    player.tapAt({40, 40});
    const std::string which =
        fmt::format("mode {}, details {}, newcomer {}", test.mode, test.showDetail, test.newcomer);
    EXPECT_EQ(asked.count(), test.asked) << which;
    if (test.asked > 0) {
      EXPECT_TRUE(asked.payloads.front()) << which;
    }
    EXPECT_EQ(closed.count(), test.closed) << which;
    EXPECT_EQ(guided.count(), test.guided) << which;
    panel->removeFromParent();
  }
}

// A newcomer's tap sends the guide and both closings, which makes the sum of 3, and no game start.
// For anyone else it is the start alone.
TEST_F(RedPacketPanelTest, StartingFromTheOpenedPacketGuidesANewcomerAndElseStartsAGame) {
  for (const bool newcomer : {true, false}) {
    getModel<LMVRaradireModel>().setIsRaradire(newcomer);
    const Heard<> guided(NTF_START_GUIDE), detailsClosed(NTF_CLOSE_REDPACKET_DETAIL), closed(NTF_CLOSE_REDPACKET);
    const Heard<std::optional<int>> started(NTF_QUICK_START_GAME);
    const auto panel = show(LMVRedPacketPanel::kOpened);
    player.tap("开始游戏");
    EXPECT_EQ(guided.count() + detailsClosed.count() + closed.count(), newcomer ? 3 : 0);
    EXPECT_EQ(started.count(), newcomer ? 0 : 1);
    panel->removeFromParent();
  }
}

// The statuses run from 0 to 3 in the order of the tiles. Each tile is tapped once, and the day at
// 3 must be the one that sends the event.
TEST_F(RedPacketPanelTest, OnlyADayToOpenNowTakesATapAndOnlyWhereItWasPressed) {
  packets().setRedPacketDetails({.details = {{0, 88, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4}}, .minExchangeMoney = 1000});
  const Heard<bool> opened(EVT_RECEIVE_REDPACKET);
  add<LMVRedPacketDetailTwoPanel>();
  const auto days = player.findAll<LMVRedPacketItem>();
  ASSERT_EQ(days.size(), 4u);
  std::vector<Point> middles;
  for (const auto& day : days) middles.push_back(day->toWorld(day->centre()));
  for (const Point middle : middles) player.tapAt(middle);
  EXPECT_EQ(opened.payloads, std::vector<bool>{false}) << "the day to open now, without the details";

  const Point openable = middles[3];
  player.press(openable);
  // The press starts on the openable day and ends 200 units above it, so the count must stay at
  // the 1 from the taps.
  player.moveTo(openable + Point{0, 200});
  player.release();
  EXPECT_EQ(opened.count(), 1) << "released beside the day";
}

// The larger bean value is offered, the award's 51200 over the details' 42400, and 424 cents read
// 4.24元. The single count at the end also shows that the touch beside the panel sent no exchange.
TEST_F(RedPacketPanelTest, ATouchBesideTheExchangeClosesItAndItsButtonSendsTheExchangeOnce) {
  packets().setRedPacketDetails({.exchangeChips = 42400, .totalMoney = 424});
  packets().setRedPacketAward({.exchangeChips = 51200});
  const Heard<> exchanged(NTF_EXCHANGE_REDPACKET);
  add<LMVRedPacketExchangePanel>();
  player.tapAt({40, 40});
  EXPECT_FALSE(player.find<LMVRedPacketExchangePanel>());

  add<LMVRedPacketExchangePanel>();
  EXPECT_TRUE(player.sees("您当前红包金额为：4.24元，可"));
  EXPECT_TRUE(player.sees("兑换51200游戏豆。"));
  player.tap("兑 换");
  EXPECT_EQ(exchanged.count(), 1);
  EXPECT_FALSE(player.find<LMVRedPacketExchangePanel>());
}

// One NTF_AUTOPOP_REDPACKET for each way of closing: the first by the button, the second by an
// event from elsewhere.
TEST_F(RedPacketPanelTest, TheWelcomeDetailsHandOverToThePopUpsHoweverTheyClose) {
  const Heard<> handedOver(NTF_AUTOPOP_REDPACKET);
  add<LMVRedPacketDetailOnePanel>();
  player.tap("close");
  add<LMVRedPacketDetailOnePanel>();
  dispatchEvent(NTF_CLOSE_REDPACKET_DETAIL);
  EXPECT_FALSE(player.find<LMVRedPacketDetailOnePanel>());
  EXPECT_EQ(handedOver.count(), 2);
}

// Beans alone count: 1000 + 2000 gives 3000 and the horn adds nothing. An empty list changes
// nothing either. Near the top the sum would overflow, since kMost - 10 has room for just 10 of
// the 2000, so the amount stops at kMost.
TEST_F(RedPacketPanelTest, AwardedBeansAddTheirCountAndStopAtTheLargestAmount) {
  constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
  auto& users = getModel<LMVUserModel>();
  users.setMyUserInfo({.userId = 100'001});
  users.updateGameInfo({.userId = 100'001, .money = 1000});
  creditAndCountAwards({{kPropBean, 2000}, {kPropHorn, 1}});
  EXPECT_EQ(users.getMyDisplayedInfo().money, 3000);
  creditAndCountAwards({});
  EXPECT_EQ(users.getMyDisplayedInfo().money, 3000);
  users.updateMyMoney(kMost - 10);
  creditAndCountAwards({{kPropBean, 2000}});
  EXPECT_EQ(users.getMyDisplayedInfo().money, kMost);
}

// Lying down, the closed packet stands over the hall, whose footer shows through the dimming.
TEST_F(RedPacketPanelTest, TheDaysCountIsNotWrittenOverTheHallsFooter) {
  showScene(SCENE::kHall);
  show(LMVRedPacketPanel::kClosed);
  const NodePtr count = player.find("今日可领取次数：1");
  ASSERT_TRUE(count);
  for (const char* icon : {"icon/icon_activity.png", "icon/icon_rank.png", "icon/icon_task.png"}) {
    const NodePtr below = player.find(icon);
    ASSERT_TRUE(below) << icon;
    EXPECT_FALSE(count->worldBox().intersects(below->worldBox())) << icon;
  }
}

// Upright, each panel is as large as the window allows, and no picture of it leaves the window.
TEST_F(RedPacketPanelTest, UprightThePacketKeepsItsSizeAndEveryPanelFitsTheWindow) {
  turnScreen(SCREENDIR::kPortrait);
  packets().setRedPacketDetails({.details = {{0, 120, 1}, {2, 0, 2}, {2, 0, 3}}});
  const Rect window{{}, stage().size()};
  const auto fits = [&](const char* which) {
    for (const auto& picture : player.findAll<Sprite>()) {
      const Rect box = picture->worldBox();
      EXPECT_TRUE(box.left() >= 0 && box.bottom() >= 0 && box.right() <= window.right() && box.top() <= window.top())
          << which << ": " << picture->picture();
    }
  };
  for (const int mode : {LMVRedPacketPanel::kClosed, LMVRedPacketPanel::kOpened}) {
    const auto panel = show(mode);
    const NodePtr packet =
        player.find(mode == LMVRedPacketPanel::kClosed ? "bg/bg_redpacket.png" : "bg/bg_open_redpacket.png");
    ASSERT_TRUE(packet);
    EXPECT_FLOAT_EQ(packet->worldBox().size.width, 414) << mode;
    fits(mode == LMVRedPacketPanel::kClosed ? "closed" : "opened");
    panel->removeFromParent();
  }
  // The rules are the smallest texts of the two detail panels.
  const auto drawnScale = [&](std::string_view text) {
    const NodePtr words = player.find(text);
    return words ? words->worldBox().size.width / words->width() : 0.f;
  };
  const char* rule = "2、开启红包会随机获得红包金额和游戏豆奖励";
  add<LMVRedPacketDetailOnePanel>();
  EXPECT_GT(drawnScale(rule), 0.85f) << "welcome";
  fits("welcome");
  // The same rule stands in both panels, so the first must go before the second is measured.
  player.tap("close");
  add<LMVRedPacketDetailTwoPanel>();
  EXPECT_GT(drawnScale(rule), 0.85f) << "balance";
  fits("balance");
}

// The fixture starts the app without entering the hall, so both events must be dropped. The wait
// gives a late panel time to appear and fail the test.
TEST_F(RedPacketPanelTest, NothingShowsOutsideTheHall) {
  dispatchEvent(NTF_SHOW_REDPACKET);
  dispatchEvent(NTF_SHOW_REDPACKET_DETAIL_TWO);
  player.wait(1);
  EXPECT_FALSE(player.find<LMVRedPacketPanel>());
  EXPECT_FALSE(player.find<LMVRedPacketDetailTwoPanel>());
}

}  // namespace
}  // namespace quorvel
