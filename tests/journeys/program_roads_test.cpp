#include "standin/program.h"

#include "app/events/account.h"
#include "app/events/table.h"
#include "app/util/profile.h"
#include "features/account/login/switch_account_dialog.h"
#include "features/account/real_name/guide_realname_dialog.h"
#include "features/account/real_name/real_name_dialogs.h"
#include "features/activities/activity_centre/activity_dialog.h"
#include "features/activities/come_back/come_back_panel.h"
#include "features/results/xue_liu_share_layer.h"
#include "features/shop/offers/super_gift_dialog.h"
#include "features/shop/red_packet/red_packet_panels.h"
#include "features/shop/week_card/week_card_dialog.h"
#include "journeys/online_table.h"
#include "model/remote_model.h"
#include "model/user_model.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "standin/web/features/red_packet.h"
#include "widgets/awards_popup.h"
#include "widgets/prompts/relief_dialogs.h"

namespace quorvel {
namespace {

using standin::RedPacketReplies;

constexpr int kEarnRoom = 751;
// After the loss the account has to be strictly below this. From 1100 beans, a loss of 100 leaves
// 1000 and is not enough; 101 is.
constexpr std::int64_t kNoviceRoomsLeast = 1000;
// A deal in which the player, playing at random, loses the hand.
constexpr unsigned kLosingSeed = 2;
// A blood-flow match in which the computers, were they to win, would take back more than the poster leaves.
constexpr unsigned kWonBackSeed = 2;

// The roads that the stand-in program opens under its options, taken as a player of ./dev run takes them: against the
// program's own configuration, whose new accounts are offered the welcome red packet and the week card, and are shown
// the lobby notice.
class ProgramRoadJourney : public OnlineTableTest {
 protected:
  void runStandInWith(const std::vector<std::string>& arguments) {
    // The result holds either the options or a message, so a wrong argument fails the test with
    // the reader's own words.
    const auto read = standin::readProgramOptions(arguments);
    ASSERT_TRUE(std::holds_alternative<standin::ProgramOptions>(read)) << std::get<std::string>(read);
    const auto& options = std::get<standin::ProgramOptions>(read);
    standin::configure(web, options);
    // As the program runs its game server.
    game.changeOptions([&options](standin::GameOptions& game) {
      game.winsCappedAtBeans = true;
      game.dealsBigWin = options.bigWin;
    });
  }

  void openTheWelcomePacket() {
    player.waitFor<LMVRedPacketPanel>();
    player.tap("开红包");
    player.waitFor("恭喜您获得");
    // A tap near the corner leads to the details; the button on the opened packet would leave for
    // the room list instead.
    player.tapAt({80, 80});
    player.waitFor<LMVRedPacketDetailOnePanel>();
    player.tap("close");
    // The queue goes on only when the details are gone.
    player.expect([this] { return !player.find<LMVRedPacketDetailOnePanel>(); }, "the packet's details closed");
  }
  // And the notice that comes after it.
  void closeTheWeekCard() {
    player.waitFor<LMVWeekCardDialog>();
    player.tap("close");
    player.expect([this] { return !player.find<LMVWeekCardDialog>(); }, "the week card closed");
    // The notice follows only once the week card is closed, so the two cannot be taken in the
    // other order.
    player.waitFor<LMVAcitivityDialog>();
    player.tap("close");
    player.expect([this] { return !player.find<LMVAcitivityDialog>(); }, "the notice closed");
    player.wait(1);
  }

  // What the app shows, not what the server's account holds; a test that needs both compares them
  // itself.
  static std::int64_t beans() { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }
};

TEST(ProgramOptions, TakeTheRecommendedRuleSetsAndTheHornsRuleSet) {
  const auto read = standin::readProgramOptions({"--plays=8,4,9", "--horn-play=11"});
  ASSERT_TRUE(std::holds_alternative<standin::ProgramOptions>(read)) << std::get<std::string>(read);
  const auto& options = std::get<standin::ProgramOptions>(read);
  // The order of the list is kept: 8, 4, 9 come out as Qidong, Yueyang and Hengyang's six,
  // unsorted.
  EXPECT_EQ(options.recommended, (std::vector{PLAYTYPE::kQidong, PLAYTYPE::kYueyang, PLAYTYPE::kHengyangSix}));
  EXPECT_EQ(options.hornPlayType, PLAYTYPE::kHuaihua);
  // An empty list, an empty entry between commas, a negative number and an option without its
  // value each give a message; none is skipped or replaced by a default.
  for (const char* wrong : {"--plays=0,13", "--plays=", "--plays=0,,2", "--horn-play=-1", "--horn-play"}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(standin::readProgramOptions({wrong}))) << wrong;
  }
}

// The opened packet's own way out goes to the room list; back in the hall, the login's pop-ups take their turns.
TEST_F(ProgramRoadJourney, ThePopUpsFollowTheWelcomePacketLeftForTheRoomList) {
  runStandInWith({});
  launchAndLogIn();
  player.waitFor<LMVRedPacketPanel>();
  player.tap("开红包");
  player.waitFor("恭喜您获得");
  player.tap("开始游戏");
  player.expect([] { return currentScene() == SCENE::kRoomLevel; }, "the room list");
  // No details panel comes on this road, so there is none to close before the week card.
  player.back();
  player.expect([] { return currentScene() == SCENE::kHall; }, "the hall");
  closeTheWeekCard();
}

// The back key closes what is on top, and never reaches the hall's quit prompt beneath the welcome packet.
TEST_F(ProgramRoadJourney, TheBackKeyClosesTheWelcomePacketsPanelsOneByOne) {
  runStandInWith({});
  launchAndLogIn();
  player.waitFor<LMVRedPacketPanel>();
  // The key is swallowed by the closed packet: the panel stays, and the quit prompt stays away
  // too.
  player.back();
  player.wait(1);
  EXPECT_TRUE(player.find<LMVRedPacketPanel>()) << "the closed packet goes only by being opened";
  EXPECT_FALSE(player.sees("再按一次退出Quorvel！"));
  player.tap("开红包");
  player.waitFor("恭喜您获得");
  // On the opened packet the key does what the tap near the corner does, and leads to the details.
  player.back();
  player.waitFor<LMVRedPacketDetailOnePanel>();
  EXPECT_FALSE(player.find<LMVRedPacketPanel>());
  player.back();
  player.expect([this] { return !player.find<LMVRedPacketDetailOnePanel>(); }, "the packet's details closed");
  EXPECT_FALSE(player.sees("再按一次退出Quorvel！"));
  // The week card closes only by its button: the key is kept from the hall.
  player.waitFor<LMVWeekCardDialog>();
  player.back();
  player.wait(1);
  EXPECT_TRUE(player.find<LMVWeekCardDialog>());
  EXPECT_FALSE(player.sees("再按一次退出Quorvel！"));
  player.tap("close");
  player.waitFor<LMVAcitivityDialog>();
  player.back();
  player.expect([this] { return !player.find<LMVAcitivityDialog>(); }, "the notice closed");
}

TEST_F(ProgramRoadJourney, TheRealNameGuideFollowsAHand) {
  runStandInWith({"--real-name-guide"});
  profile::overrideLevel("isOpenRealNameApi", ProfileLevel::kAlways);
  launchAndLogIn();
  openTheWelcomePacket();
  closeTheWeekCard();
  player.tap("button/btn_qvrl_hall_offline_big2.png");
  player.expect([] { return currentScene() == SCENE::kGame; }, "the table");
  player.tap("开始游戏");
  // Listens only from here, so the count is that of this hand. The table is an offline one, so
  // `me` plays directly; the fixture's playUntil() would ask the server for a table.
  const Heard results(NTF_GAME_RESULT);
  me.playUntil([&] { return results.count() > 0; });
  player.wait(5);
  // The guide comes on the way out of the table, not with the result.
  player.back();
  player.waitFor<LMVGuideRealnameDialog>(5);
  player.tap("前往认证");
  // The button hands over to the Java side, once.
  EXPECT_EQ(javaPart.count("doGetVerifiedInfo"), 1);
}

TEST_F(ProgramRoadJourney, TheLoginPromptsForTheRealNameThatTheSettingsAskFor) {
  runStandInWith({"--auto-real-name"});
  profile::overrideLevel("isRealNameEnabled", ProfileLevel::kAlways);
  launchAndLogIn();
  openTheWelcomePacket();
  // The form has its turn after the packet and before the week card, and has to be closed for the
  // queue to go on.
  player.waitFor<LMVRealnameRegisterDialog>();
  EXPECT_TRUE(javaPart.reported("实名认证弹窗"));
  player.tap("baseRes/button_common_close.png");
  closeTheWeekCard();
}

TEST_F(ProgramRoadJourney, AReturningPlayerIsOfferedTheGifts) {
  runStandInWith({"--come-back"});
  launchAndLogIn();
  openTheWelcomePacket();
  player.waitFor<LMVComeBackPanel>();
  // Read with the panel already open, so that the difference is the gifts' alone.
  const std::int64_t before = beans();
  player.tap("立即领取");
  player.waitFor<LMVGetAwardsAction>();
  player.tap("确 定");
  player.wait(1);
  EXPECT_GT(beans(), before);
  player.tap("close");
  closeTheWeekCard();
}

TEST_F(ProgramRoadJourney, TheRedPacketsBalanceIsExchangedForBeans) {
  runStandInWith({"--red-packet-exchange"});
  launchAndLogIn();
  openTheWelcomePacket();
  closeTheWeekCard();
  player.tap("icon/icon_hall_welfare.png");
  player.tap("icon/icon_hall_newb_redpacket.png");
  player.waitFor<LMVRedPacketDetailTwoPanel>();
  player.tap("立即兑换");
  player.waitFor<LMVRedPacketExchangePanel>();
  // Taken just before the exchange, because the gain below is checked to the bean: the day's cents
  // times the beans for each cent.
  const std::int64_t before = beans();
  player.tap("兑 换");
  player.waitFor<LMVGetAwardsAction>();
  EXPECT_EQ(beans(), before + RedPacketReplies::kDayCents * RedPacketReplies::kBeansPerCent);
}

TEST_F(ProgramRoadJourney, ANewAccountWithFewBeansIsLetIntoTheEarnBeanRoom) {
  runStandInWith({"--beans=2000"});
  launchAndLogIn();
  openTheWelcomePacket();
  closeTheWeekCard();
  // Opening the packet must add no beans, or the account would no longer be the poor one this road
  // is about.
  EXPECT_EQ(beans(), 2000) << "the beans in the hall, the welcome packet opened";
  player.tap("icon/icon_hall_earnbean.png");
  player.expect(
      [this] {
        // Every join sent so far is searched on each pass, so other joins do no harm. The partial
        // parse also takes a message that lacks required fields.
        for (const auto& request : game.requests("REQJoinRoom")) {
          REQJoinRoom join;
          if (join.ParsePartialFromString(request.body()) && static_cast<int>(join.roomid()) == kEarnRoom) return true;
        }
        return false;
      },
      "a join of the earn-bean room");
}

TEST_F(ProgramRoadJourney, ANewAccountNearTheRoomsLeastMeetsTheBankruptOffersAfterALoss) {
  runStandInWith({"--beans=1100"});
  setSeed(kLosingSeed);
  launchAndLogIn();
  openTheWelcomePacket();
  closeTheWeekCard();
  EXPECT_EQ(beans(), 1100);
  player.tap("button/btn_qvrl_hall_game1.png");
  waitForScene(SCENE::kRoomLevel);
  player.tap("txt/txt_quick_start.png");
  waitForDeal();
  playToTheEnd();
  waitForResult();
  // Makes sure that the seed still loses enough. Without it, a deal that turned out better would
  // show up only as a dialog that never comes.
  ASSERT_LT(web.findAccount(kMyUserId)->beans, kNoviceRoomsLeast);
  // Going on is what brings the offers; the gift has to be closed before the charity comes.
  player.tap("继续游戏");
  player.waitFor<LMVSuperGiftDialog>();
  player.tap("close");
  player.waitFor<LMVCharityDialog>();
  EXPECT_TRUE(player.seesTextWith("您的游戏豆不足啦"));
  player.tap("普通领取");
  player.waitFor<LMVGetAwardsAction>();
  EXPECT_TRUE(player.sees("游戏豆x2000"));
  // The grant has to reach the server's account and the app's model alike.
  EXPECT_EQ(web.findAccount(kMyUserId)->beans, getModel<LMVUserModel>().getMyDisplayedInfo().money);
}

// Whatever the deal after the win as dealt, and however the player plays on: the computers win nothing back.
TEST_F(ProgramRoadJourney, ABigWinInBloodFlowEndsInThePoster) {
  runStandInWith({"--beans=600000", "--big-win"});
  setSeed(kWonBackSeed);
  launchAndLogIn();
  openTheWelcomePacket();
  closeTheWeekCard();
  // Starts with taps in the hall, so the pop-ups have to be gone by now.
  sitDownInBloodFlowFromTheHall();
  playToTheEnd();
  player.waitFor<LMVXueLiuShareLayer>();
}

// The login's form counts the allowance down; closed, it lets the player in until the time is out, and then ends
// the login.
TEST_F(ProgramRoadJourney, ThePlayTimeAllowanceRunsOutAndEndsTheLogin) {
  runStandInWith({"--real-name-level=4", "--real-name-state=0", "--allowance=40"});
  // Only launched, as the form comes before the login is through; waiting for the login here would
  // wait for a form that nobody closes.
  launch();
  const auto form = player.waitFor<LMVRealnameRegisterDialog>();
  EXPECT_EQ(form->type(), kFormWithAllowance);
  // The 40 of the option, as minutes and seconds: 0 and 40.
  EXPECT_TRUE(player.sees("0分40秒"));
  player.tap("baseRes/button_common_close.png");
  waitUntilOnline();
  openTheWelcomePacket();
  closeTheWeekCard();
  // The limit of 60 leaves room for the allowance of 40 to run out.
  player.expect([this] { return player.find<LMVRealnameRegisterDialog>() != nullptr; }, "the form once the time is out",
                60);
  EXPECT_TRUE(player.sees("当前体验模式时间已达上限"));
  player.tap("baseRes/button_common_close.png");
  player.waitFor<LMVSwitchAccountDialog>(2);
  // The second closing does not let the player in as the first did: it ends offline, with the
  // choice of an account.
  EXPECT_FALSE(getModel<LMVRemoteModel>().getIsOnline());
}

TEST_F(ProgramRoadJourney, TheChestOpensAfterAsManyHandsAsItCounts) {
  runStandInWith({"--chest-hands=1"});
  sitDown(PLAYTYPE::kQuorvel);
  // The app plays the hand itself from here, so the test only waits for its end.
  tapInMenu("button/btn_txt_auto.png");
  player.expect([this] { return !table().inHand; }, "the end of the hand", 600);
  waitForResult();
  continueFromResult();
  settle();
  // One hand is all that the option asks for, so the chest is open at the next deal.
  player.waitFor("icon/icon_card_open.png");
}

}  // namespace
}  // namespace quorvel
