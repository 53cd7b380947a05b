#include "support/journey_test.h"

#include <chrono>

#include "app/events/account.h"
#include "app/util/settings.h"
#include "app/util/time_util.h"
#include "engine/base/in_flight.h"
#include "engine/base/turns.h"
#include "features/activities/sign_in/sign_layer.h"
#include "features/activities/tasks/free_bean_dialog.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "net/web/online_params.h"
#include "standin/web/service.h"

namespace quorvel {

namespace {

constexpr std::chrono::seconds kLongestWait{60};
// Kept short, because the held requests are counted anew after each glance.
constexpr double kGlanceSeconds = 0.0005;

}  // namespace

JourneyTest::JourneyTest() {
  holdPosted(true);
  useServer(web.url());
  web.useGameServer(&game);
  player.setBeforeFrame([this] { game.catchUp(); });
  player.setWaitForWork([this] { waitForWorkers(); });
}

JourneyTest::~JourneyTest() {
  holdPosted(false);
  shutDown();
  web.useGameServer(nullptr);
  // Checked after the shutdown, so that requests sent while the app closes count too.
  EXPECT_EQ(web.unknownPaths(), std::vector<std::string>());
}

void JourneyTest::launchAndLogIn(LaunchOptions options) {
  launch(options);
  waitUntilOnline();
}

void JourneyTest::startAndLogIn(SCREENDIR direction) {
  start(direction);
  LMVAppOnlineVars::getInstance()->doInit(KESTU_GAME_ID, CHANNEL_TYPE, &app->onlineParams());
  LMVAppOnlineVars::getInstance()->doCheckVars(true);
  player.frame();
  showScene(SCENE::kHall);
  dispatchEvent(EVT_AUTO_LOGIN);
  waitUntilOnline();
}

void JourneyTest::openSignIn() {
  player.tap("icon/icon_getMoney.png");
  player.waitFor<LMVFreeBeanDialog>();
  player.tap("每日签到");
  player.waitFor<LMVSignLayer>();
  player.wait(1);
}

void JourneyTest::setLocalTime(const std::string& time) {
  clock->setWallSeconds(clock->fromLocalTime(util::LMVTimeUtil::GetDatetimeFromFormatString(time)));
}

// Changes what new accounts start with, so it has to come before the login that makes the account.
void JourneyTest::setHandsWon(int wins) {
  web.edit([wins](standin::WebService& service) { service.newAccount.wins = wins; });
}

void JourneyTest::waitUntilOnline() { player.expect(isOnline, "the login at both servers"); }

bool JourneyTest::isOnline() {
  return getModel<LMVLocalStorageModel>().isLoggedIn && getModel<LMVRemoteModel>().getIsOnline();
}

std::vector<std::string> JourneyTest::askedPaths() const {
  std::vector<std::string> paths;
  for (const standin::WebRequest& request : web.requests()) paths.push_back(request.path);
  return paths;
}

void JourneyTest::waitForWorkers() const {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  // A request that the web server holds stays in flight, so the count need only fall to the held
  // ones: with 3 in flight and 2 held the loop goes on, with 2 and 2 it ends. The deadline runs in
  // real time, since the game's clock stands still here.
  while (!InFlight::waitUntilNone(kGlanceSeconds) && InFlight::count() > web.heldCount()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Work on another thread does not end");
  }
}

}  // namespace quorvel
