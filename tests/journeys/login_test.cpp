/*
 * Checks how the app logs in at the web service and at the game server, and how it recovers when
 * either goes wrong. The fixture compares the recorded web requests with the expected order. The
 * other tests take the web service down, leave the login unanswered, report a login elsewhere or
 * flood the socket, and then look at the dialogs, the number of attempts and the number of
 * connections. Faults in the web service are set before launch() and lifted before the tap that
 * tries again.
 */
#include "app/core/app_main.h"
#include "app/events/account.h"
#include "app/util/profile.h"
#include "features/account/login/switch_account_dialog.h"
#include "model/config_model.h"
#include "model/user_model.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "net/socket/connect_proxy.h"
#include "net/socket/frame.h"
#include "net/web/web_manager.h"
#include "support/journey_test.h"
#include "widgets/prompts/error_dialogs.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

constexpr const char* kLogin = "/tarvek/login";
constexpr const char* kBadNetwork = "哎呀，网络实在太差啦，多试几次吧！";

class LoginJourney : public JourneyTest {
 protected:
  // The requests of the features that exist, in the order in which a login makes them. A path asked again later, as the
  // mail count is after the socket's login, counts where it came first.
  static bool isInLoginOrder(const std::vector<std::string>& paths) {
    static const std::vector<std::string> kOrder{kLogin,
                                                 "/earninginfo",
                                                 "/package",
                                                 "/tengamesbox/query",
                                                 "/mail/list",
                                                 "/weekcard/query",
                                                 "/redpacket/query",
                                                 "/purchase/deliver",
                                                 "/myconfig",
                                                 "/shop/preferential/config",
                                                 "/hall/playshowinfo",
                                                 "/activity/config",
                                                 "/shopinfo",
                                                 "/smallgame/gameinfo",
                                                 "/limitcard/query",
                                                 "/appgame/shareinfo",
                                                 "/realnamepop/info",
                                                 "/rank/week/conwin/info",
                                                 "/commonconfig/query"};
    // Holds the index in kOrder of each known path at its first appearance. Asking for /mail/list,
    // /weekcard/query and /mail/list again gives 4 and 5, which is sorted; the other way round
    // gives 5 and 4 and fails.
    std::vector<std::ptrdiff_t> places;
    for (const std::string& path : paths) {
      const auto place = std::ranges::find(kOrder, path);
      // Unknown paths are skipped, and a path that was never asked for leaves no gap: only the
      // order is judged.
      if (place != kOrder.end() && std::ranges::find(places, place - kOrder.begin()) == places.end()) {
        places.push_back(place - kOrder.begin());
      }
    }
    return std::ranges::is_sorted(places);
  }
};

TEST_F(LoginJourney, AFreshStartLogsInAtBothServersAndRefreshesInOrder) {
  // Listens from before the launch; one start is expected to raise the event twice.
  const Heard finished(NTF_LOGIN_FINISH);
  launchAndLogIn();
  player.wait(2);

  EXPECT_EQ(currentScene(), SCENE::kHall);
  EXPECT_FALSE(LMVWaitingLayer::sharedInstance()->isShown());
  const KKDISPLAYEDINFO me = getModel<LMVUserModel>().getMyDisplayedInfo();
  EXPECT_EQ(me.nickname, web.findAccount(kMyUserId)->nick);
  EXPECT_EQ(me.money, web.findAccount(kMyUserId)->beans);
  EXPECT_TRUE(profile::isShareEnabled() && profile::isFriendEnabled()) << "the remote settings end the review";
  EXPECT_EQ(getModel<LMVConfigModel>().getSuperGiftsPopCount(0), 1);
  EXPECT_EQ(finished.count(), 2);

  std::vector<std::string> paths = askedPaths();
  // These two are dropped so that their position does not disturb the check of the first three
  // requests.
  std::erase_if(paths, [](const std::string& path) { return path == "/remoteconfig" || path == "/ipJson.jsp"; });
  EXPECT_EQ(std::vector(paths.begin(), paths.begin() + 3),
            (std::vector<std::string>{"/getip", "/onlineparams", kLogin}));
  EXPECT_TRUE(isInLoginOrder(paths)) << testing::PrintToString(paths);
  EXPECT_EQ(web.requests("/myconfig").size(), 1);
  EXPECT_EQ(game.count("REQUserLogin"), 1);
  // Neither the session key nor the device id may be written to the log.
  EXPECT_EQ(log().find(web.findAccount(kMyUserId)->sessionKey), std::string::npos);
  EXPECT_EQ(log().find(app->webManager().getDeviceId()), std::string::npos);
}

TEST_F(LoginJourney, WithTheServerDownThereIsOneDialogAndItsButtonWorksLater) {
  web.setDown(true);
  launch();
  player.waitFor(kBadNetwork);
  // Long enough for further attempts to show: there must be three login requests in all, and still
  // a single dialog.
  player.wait(20);
  EXPECT_EQ(player.findAll<LMVNetErrorDialog>().size(), 1);
  EXPECT_EQ(web.requests(kLogin).size(), 3);

  web.setDown(false);
  player.tap("重新登录");
  waitUntilOnline();
  // Gives the dialogs a moment to go after the connection is up.
  player.wait(1);
  EXPECT_FALSE(player.find<LMVNetErrorDialog>());
  EXPECT_FALSE(player.find<LMVSwitchAccountDialog>());
}

TEST_F(LoginJourney, ALoginThatIsNeverAnsweredEndsWithTheSpinnersTimeOut) {
  web.answerWith(kLogin, "");
  launch();
  player.waitFor(kBadNetwork);

  // The replaced answer stays in force until this call, so it has to come before the new attempt.
  web.serveAsUsual(kLogin);
  player.tap("重新登录");
  waitUntilOnline();
}

TEST_F(LoginJourney, ALoginElsewhereClosesTheConnectionUntilThePlayerLogsInAgain) {
  launchAndLogIn();
  game.send(NTFMultipleLogin());
  player.waitFor<LMVRegisterDialog>();
  // Half a minute without a new connection shows that the app does not reconnect by itself and
  // push the other login out.
  player.wait(30);
  EXPECT_FALSE(isOnline());
  EXPECT_EQ(game.connectionsAccepted(), 1);

  player.tap("重新登录");
  waitUntilOnline();
  // The second connection is the one that the player asked for.
  EXPECT_EQ(game.connectionsAccepted(), 2);
  EXPECT_FALSE(player.find<LMVRegisterDialog>());
}

// Paced one by one, a thousand card moves keep the heartbeat's answers waiting for minutes.
TEST_F(LoginJourney, ABurstOfCardMovesKeepsTheConnection) {
  startAndLogIn();
  std::string burst;
  // All frames are joined into one block of bytes and sent at once, numbered from 1 without gaps.
  // The last number received, 1000, therefore tells when the burst has been worked through.
  for (std::uint32_t sequence = 1; sequence <= 1000; ++sequence)
    burst += encodeFrame(msgid::kNTFGameDraw, sequence, "");
  game.sendBytes(burst);
  player.expect([] { return app->connectProxy().GetLastReceivedMsgSeqId() == 1000; }, "the burst to be handled", 300);
  EXPECT_TRUE(isOnline());
  // Still the first connection: it was not dropped and quietly replaced in the meantime.
  EXPECT_EQ(game.connectionsAccepted(), 1);
}

}  // namespace
}  // namespace quorvel
