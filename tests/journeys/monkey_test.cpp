// A long run: QUORVEL_MONKEY_SEED=7 QUORVEL_MONKEY_STEPS=20000 build/test/journeys_tests --gtest_filter='*Monkey*'
// The steps are for each test. The same seed makes the same run, and QUORVEL_LOG=1 shows it gesture by gesture.

#include "journeys/monkey.h"

#include <cxxabi.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/events/table.h"
#include "app/util/modal_layer.h"
#include "app/util/profile.h"
#include "engine/base/files.h"
#include "engine/draw/canvas.h"
#include "engine/scene/input_router.h"
#include "engine/scene/stage.h"
#include "model/lobby.h"
#include "model/records/friend_room.h"
#include "model/share_model.h"
#include "net/socket/connect_proxy.h"
#include "offline/driver/offline_game.h"
#include "support/journey_test.h"
#include "table/views/cards/card.h"
#include "widgets/web_panel.h"

namespace quorvel {
namespace {

using Mood = Monkey::Mood;
using Awaited = standin::TableState::Awaited;

// Used when QUORVEL_MONKEY_STEPS is unset. It is a floor rather than a limit: roaming, walking
// home and waiting for a first finished hand can all carry a run past it.
constexpr int kBriefRun = 250;      // steps
constexpr int kLongestSeries = 15;  // hands
constexpr float kShortFrame = 0.03f, kLongFrame = 0.2f;
// The way home also bounds the loading screen and the return to a series, and ten times its length
// bounds the wait for a first finished hand.
constexpr int kLongestWayHome = 1500, kLongestWaitForDeal = 100;  // steps
constexpr int kLongestOutage = 40;                                // seconds
constexpr double kLongestLull = 120;         // seconds without a card in a hand that is being played
constexpr double kLongestDisagreement = 15;  // seconds; a reconnection takes a few

// Drawn by index, so a repeated value is a weight: 20'000 comes up in three draws of six.
constexpr std::int64_t kFortunes[]{0, 1'500, 20'000, 20'000, 20'000, 900'000};
// To the friends' room that is always open, which the stand-in lets play a rule set of four seats.
constexpr const char* kInvitation = "kestu.lumvarhd://innerlink?data=CB0iBCjAxAc";
constexpr const char* kSwitches[]{"isAttachedGameEnabled", "isBetEnabled",           "isChatAndBroadCastEnable",
                                  "isExchangeEanbled",     "isFriendEnabled",        "isH5GameEnabled",
                                  "isMoreGameEanbled",     "isRealNameEnabled",      "isSDKSwitchEnabled",
                                  "isShareEnabled",        "isShareMiniGameEnabled", "isSwitchEnabled"};

// Where the monkey is let loose.
struct Start {
  enum Place { kHall, kMatchedRoom, kFriendLobby, kFriendRoom, kInvitedRoom, kOfflineTable };
  std::string name;
  Place place;
  PLAYTYPE playType = PLAYTYPE::kQuorvel;
  bool restartsBetweenHands = false;  // the app is ended as each hand ends, and launched again

  // A start at a table must see at least one hand finished before its test may end; the other two
  // places may end with none.
  bool isAtTable() const { return place != kHall && place != kFriendLobby; }
  friend void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }
};

// A name does more than label the test: it is hashed into the seed, so renaming a start changes
// its run. The replay test also picks its start by name. Names must be unique, and use only what
// gtest accepts in a test name.
std::vector<Start> allStarts() {
  std::vector<Start> starts{{"Hall", Start::kHall},
                            {"MatchedRoom", Start::kMatchedRoom},
                            {"BloodFlowRoom", Start::kMatchedRoom, PLAYTYPE::kBloodFlow},
                            {"FriendLobby", Start::kFriendLobby},
                            {"FriendRoom", Start::kFriendRoom},
                            {"FriendSeries", Start::kFriendRoom, PLAYTYPE::kXiangxiang},
                            {"FriendRoomOfFour", Start::kInvitedRoom, PLAYTYPE::kHengyangSix},
                            {"SeriesRestart", Start::kMatchedRoom, PLAYTYPE::kXiangxiang, true}};
  // The number in the name is the enum's value, so reordering the rule sets moves a name, and with
  // it a seed, to another rule set.
  for (int ruleSet = 0; ruleSet <= static_cast<int>(PLAYTYPE::kBloodFlow); ++ruleSet) {
    starts.push_back({fmt::format("Offline{}", ruleSet), Start::kOfflineTable, static_cast<PLAYTYPE>(ruleSet)});
  }
  // The matched rooms of the other rule sets; Quorvel's and blood flow's are above.
  for (int ruleSet = 0; ruleSet < kPlayTypeCount; ++ruleSet) {
    const auto playType = static_cast<PLAYTYPE>(ruleSet);
    // Skipped values leave gaps, as the later names keep their own numbers.
    if (playType == PLAYTYPE::kQuorvel || playType == PLAYTYPE::kBloodFlow) continue;
    starts.push_back({fmt::format("Online{}", ruleSet), Start::kMatchedRoom, playType});
  }
  return starts;
}

// Seats, room type and rule set are in place before the scene change is asked for, so the game
// scene can be built from them.
void openOfflineTable(PLAYTYPE playType) {
  lobby::setSeatsFor(playType);
  appModel->setRoomType(ROOMTYPE::kOffline);
  appModel->setPlayType(playType);
  dispatchEvent(EVT_SCENE_CHANGE, SCENE::kGame);
}

// Online, the beans or the room's hands may have run out; offline, the day's allowance.
bool mayRefuseToDeal() { return !OfflineGame::current() || getModel<LMVShareModel>().getOneDayOfflineTimes() == 0; }

// Text that is no number gives 0, not the fallback. With 0 steps the test still makes one full
// pass.
int fromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// Keeps what follows the last colon: "quorvel::LMVCard" gives "LMVCard". Without a colon rfind
// returns npos, which plus one wraps to 0 and keeps the whole name. The demangler allocates with
// malloc, hence the free.
std::string classOf(const char* mangledName) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangledName, nullptr, nullptr, nullptr),
                                                         &std::free);
  const std::string_view text = name.get();
  return std::string(text.substr(text.rfind(':') + 1));
}

// Drives the monkey and watches the app. Each gesture goes through step(), which follows it with
// the checks; a check that fails throws from require() and so ends the run from whatever loop it
// is in. The event listeners keep count of the hands meanwhile.
class MonkeyTest : public JourneyTest, public testing::WithParamInterface<Start>, LMVEventWrapper {
 protected:
  MonkeyTest();

  // The data folder and the servers outlive the app.
  void launchAnew();
  void headForStart();
  void roam(int steps);
  void finishHand();
  void restartBetweenHands();
  void goHome();
  void report() const;

  // Seed 1 gives 100 to 196 and seed 2 gives 200 to 296, so the starts differ within a run and two
  // seeds never share a value. The hash belongs to the standard library, so another library may
  // make another run of the same number. It must stay declared before the monkey, which is built
  // from it.
  const unsigned seed =
      fromEnvironment("QUORVEL_MONKEY_SEED", 1) * 100 + std::hash<std::string>()(GetParam().name) % 97;
  // The mishaps call back into the fixture, so a single monkey step may let many frames pass or
  // cut the servers off.
  Monkey monkey{player, seed, {[this](float seconds) { leaveFor(seconds); }, [this] { loseConnection(); }}};
  int handsFinished = 0;

 private:
  void followHands();
  void standInForWebView();
  void leaveFor(float seconds);
  void loseConnection();
  void setReachable(bool reachable);

  void step(Mood mood);
  void noteWhatShows();
  void drawNowAndThen();
  void checkOfflineTable();
  void checkOnlineTable();
  std::string disagreementWith(const standin::TableState& table) const;
  void require(bool condition, std::string_view complaint) const;

  bool isInHand() const;
  bool isAtHome() const { return currentScene() == SCENE::kHall && !player.find<util::LMVBaseLayerUtil>(); }
  double now() const { return clock->steadySeconds(); }

  TablePlayer me_{player};
  std::set<int> screensReached_;
  std::set<const char*> layersReached_;
  std::weak_ptr<Node> webPanel_;
  Canvas canvas_;
  // Both are times on now(), moved forward whenever their check does not apply, so each limit
  // measures one unbroken stretch.
  double lastCard_ = 0, lastAgreement_ = 0;
  // Empty while no outage has an end set; step() ends the outage once this time has passed.
  std::optional<double> outageEnd_;
  // Offline there is no server table to ask whether a hand is on, so the events keep this flag and
  // isInHand() reads it.
  bool dealtOffline_ = false;
};

// The app's own randomness and the server's take the same seed as the monkey; a run repeats only
// if all three do.
MonkeyTest::MonkeyTest() {
  fixSeeds(seed);
  game.changeOptions([this](standin::GameOptions& options) {
    options.seed = seed;
    if (GetParam().place != Start::kInvitedRoom) return;
    options.openRoomPlayType = GetParam().playType;
    options.openRoomHands = 2;
  });
  followHands();
  standInForWebView();
}

void MonkeyTest::followHands() {
  // For an online deal the flag becomes false, and isInHand() asks the server instead.
  addEventListener(NTF_DEAL_BEGIN, [this] { dealtOffline_ = OfflineGame::current(), lastCard_ = now(); });
  addEventListener(NTF_DEAL_CARD, [this] { lastCard_ = now(); });
  addEventListener(NTF_SCENE_CLEAR, [this] { dealtOffline_ = false; });
  // Either result ends a hand. finishHand() notices it by the changed count, not by the event
  // itself.
  for (const Event<> result : {NTF_GAME_RESULT, NTF_XUELIU_RESULT}) {
    addEventListener(result, [this] { dealtOffline_ = false, ++handsFinished; });
  }
}

// Puts a panel in the scene where the phone would open a web page. The scene owns the panel and
// the fixture holds it weakly, so a panel that went away with its scene is simply not found when
// the page is closed. Opening closes the former panel first, which leaves at most one.
void MonkeyTest::standInForWebView() {
  const auto close = [this](const JavaCall&) {
    if (const NodePtr panel = webPanel_.lock()) panel->removeFromParent();
    return JavaValue();
  };
  javaPart.define("closeWebView", close);
  javaPart.define("openWebView", [this, close](const JavaCall& call) {
    close(call);
    // The panel's own close reports back as the page would, rather than removing the node itself.
    webPanel_ = stage().scene()->add(createWebPanel(call.text(0), [] { java::onPageCall("closeWeb", "{}", ""); }));
    return JavaValue();
  });
}

// Serves the first launch and each restart. All that a former launch could leave behind, such as
// overrides, recorded calls, the offline flag and an outage, is cleared before the app starts.
void MonkeyTest::launchAnew() {
  profile::clearOverrides();
  for (const char* name : kSwitches) {
    // Each switch is forced on in about half the launches and otherwise keeps its usual level, so
    // launches differ in which features the monkey can reach.
    if (monkey.oneIn(2)) profile::overrideLevel(name, ProfileLevel::kAlways);
  }
  const Start& start = GetParam();
  // Upright, a room of four seats is refused.
  const bool upright = start.playType != PLAYTYPE::kQidong && start.place != Start::kInvitedRoom && monkey.oneIn(4);
  javaPart.portrait = upright;
  javaPart.forgetCalls();
  dealtOffline_ = false;
  // An outage begun before the restart would otherwise last into the launch.
  setReachable(true);
  player.setFrameLength(kLongFrame);
  // Half of the launches for an offline start open the table directly; the others go there from
  // the hall, in headForStart().
  const bool offline = start.place == Start::kOfflineTable && monkey.oneIn(2);
  launch({.staysUpright = upright, .offlineTable = offline ? std::optional(start.playType) : std::nullopt});
  // What the first launch leads to is left undisturbed, so that even a brief run gets where it is meant to.
  if (monkey.steps() == 0) player.expect([] { return currentScene() > SCENE::kSplash; }, "the loading screen to go");
  // A later launch is met with wild gestures while it loads. Scenes up to kSplash count as
  // loading, so this relies on the order of the SCENE values.
  for (const int first = monkey.steps(); currentScene() <= SCENE::kSplash; step(Mood::kWild)) {
    require(monkey.steps() - first < kLongestWayHome, "The loading screen stays");
  }
  // The server's configuration always hides the button that turns the screen.
  lobby::storage().setShowVerticalButton(!upright);
}

// It may come to nothing: the beans may be gone, or a hand that was left may call the player back.
void MonkeyTest::headForStart() {
  player.wait(2);
  // A player who still has seats at a server table is left to that table, and one held by a layer
  // stays where the layer is.
  if (!isAtHome() || !game.tableOf(kMyUserId).seats.empty()) return;
  const auto [place, playType] = std::pair(GetParam().place, GetParam().playType);
  if (place == Start::kOfflineTable) openOfflineTable(playType);
  if (place == Start::kMatchedRoom) dispatchEvent(NTF_QUICK_START_GAME, static_cast<int>(playType));
  if (place == Start::kFriendLobby || place == Start::kFriendRoom) showScene(SCENE::kFriend);
  if (place == Start::kInvitedRoom) {
    javaPart.clipboard = kInvitation;
    leaveFor(1);  // the app reads the clipboard as it comes back to the front
  }
  player.wait(1);
  // The way to a matched room may stop at the choice of level, and then needs this second push.
  if (currentScene() == SCENE::kRoomLevel) dispatchEvent(EVT_QUICK_JOIN_ROOM);
  if (place == Start::kFriendRoom && isOnline()) {
    appModel->setPlayType(playType);  // as the dialog that creates it does
    dispatchEvent(EVT_CREATE_FRIEND_ROOM, {.playType = playType, .games = 2});
  } else if (place == Start::kFriendLobby && monkey.oneIn(3)) {
    dispatchEvent(EVT_GET_FRIEND_ROOMINFO, standin::GameServer::kOpenRoomNumber);
  }
  player.wait(2);
}

// A touch still held is cancelled before the app goes to the back. The time away passes in frames
// of at most a second: 2.5 becomes 1, 1 and 0.5.
void MonkeyTest::leaveFor(float seconds) {
  stage().input().cancelTouch();
  app->enterBackground();
  for (float left = seconds; left > 0; --left) player.frame(std::min(left, 1.f));
  app->enterForeground();
  // Time spent away counts towards neither the lull nor the disagreement.
  lastCard_ = lastAgreement_ = now();
}

// The connections always drop. In one case of three the servers also stay out of reach, for 0 to
// 39 seconds.
void MonkeyTest::loseConnection() {
  game.dropConnections();
  if (!monkey.oneIn(3)) return;
  setReachable(false);
  // Set after setReachable(), which clears the end of any outage; the other way round, this one
  // would have no end.
  outageEnd_ = now() + monkey.below(kLongestOutage);
}

void MonkeyTest::setReachable(bool reachable) {
  game.setListening(reachable);
  web.setDown(!reachable);
  outageEnd_.reset();
}

// Makes exactly the given number of steps, in spells of 10 to 109 that share one mood and one
// frame length. The last spell is cut to what remains: with 50 steps left, a spell of 80 becomes
// 50.
void MonkeyTest::roam(int steps) {
  for (const int end = monkey.steps() + steps; monkey.steps() < end;) {
    const Mood mood = currentScene() == SCENE::kGame && monkey.oneIn(2) ? Mood::kPlaying : Mood::kWild;
    const int spell = std::min(10 + monkey.below(100), end - monkey.steps());
    if (isInHand() && appModel->getRoomType() == ROOMTYPE::kFriend && monkey.oneIn(4)) game.scriptVote(kMyUserId);
    player.setFrameLength(monkey.oneIn(8) ? kShortFrame : kLongFrame);
    for (int i = 0; i < spell; ++i) step(mood);
  }
}

// Returns when a hand finishes, but also when the table is left or a deal may be refused. Callers
// that need a finished hand must look at handsFinished.
void MonkeyTest::finishHand() {
  player.setFrameLength(kLongFrame);
  const int before = handsFinished;
  int start = monkey.steps();
  while (handsFinished == before && currentScene() == SCENE::kGame) {
    // The start moves along while a hand is on, so the limit counts only the steps spent waiting
    // for a deal.
    if (isInHand()) start = monkey.steps();
    if (monkey.steps() - start > kLongestWaitForDeal) return require(mayRefuseToDeal(), "No hand is dealt");
    step(Mood::kPlaying);
  }
  if (handsFinished > before && GetParam().restartsBetweenHands) restartBetweenHands();
}

// A series that goes on brings the app back to its table, and the player is seated at no other.
void MonkeyTest::restartBetweenHands() {
  // Zero to two steps pass first, so the app is ended at different moments after the result.
  for (int glance = monkey.below(3); glance > 0; --glance) step(Mood::kPlaying);
  const standin::TableState series = game.tableOf(kMyUserId);
  // After the last hand of a series there is no table to come back to.
  if (!series.inPlay) return;
  launchAnew();
  // The wait also ends if the server closes the series in the meantime; that is why the check
  // below accepts a player who is no longer in play.
  for (const int start = monkey.steps(); currentScene() != SCENE::kGame && game.tableOf(kMyUserId).inPlay;
       step(Mood::kPlaying)) {
    require(monkey.steps() - start < kLongestWayHome, "The app does not come back to its series");
  }
  const standin::TableState now = game.tableOf(kMyUserId);
  require(!now.inPlay || now.number == series.number, fmt::format("Seated at {} from {}", now.number, series.number));
}

// Half of the hands under way are played to their end first; the others are walked out of.
void MonkeyTest::goHome() {
  if (isInHand() && monkey.oneIn(2)) finishHand();
  player.setFrameLength(kLongFrame);
  for (const int start = monkey.steps(); !isAtHome(); step(Mood::kHomesick)) {
    require(monkey.steps() - start < kLongestWayHome, "There is no way back to the hall");
  }
  // Cards may take a moment to go. Being called away from the hall also satisfies this, since
  // cards are in order elsewhere.
  const auto isTidy = [this] { return currentScene() != SCENE::kHall || !player.find<LMVCard>(); };
  require(player.waitUntil(isTidy, 2), "A card has been left lying in the hall");
}

void MonkeyTest::step(Mood mood) {
  if (outageEnd_ && now() > *outageEnd_) setReachable(true);
  monkey.step(mood);
  noteWhatShows();
  drawNowAndThen();
  for (const std::string& resource : files::takeUnusable()) require(false, "Missing resource: " + resource);
  // The lull grows only while the monkey is answering the table in a hand. In any other mood a
  // hand may rightly stand still.
  if (mood != Mood::kPlaying || !isInHand()) lastCard_ = now();
  require(now() - lastCard_ < kLongestLull, "The hand has stopped");
  checkOfflineTable();
  checkOnlineTable();
}

void MonkeyTest::noteWhatShows() {
  screensReached_.insert(static_cast<int>(currentScene()));
  for (const auto& layer : player.findAll<Layer>()) layersReached_.insert(typeid(*layer).name());
}

void MonkeyTest::drawNowAndThen() {
  // This comes before the return below, as 1000 is no multiple of 16.
  if (monkey.steps() % 1000 == 0) stage().capture(nullptr, {}, 1);
  if (monkey.steps() % 16 != 0) return;
  stage().draw(canvas_, 1);
  // One test covers both coordinates: a sum with a NaN or an infinity in it is never finite, not
  // even infinity less infinity.
  const auto isSound = [](const Vertex& vertex) { return std::isfinite(vertex.position.x + vertex.position.y); };
  require(!canvas_.vertices().empty() || currentScene() == SCENE::kLogo, "The screen is empty");
  require(std::ranges::all_of(canvas_.vertices(), isSound), "Something is drawn at no place");
  canvas_ = {};
}

void MonkeyTest::checkOfflineTable() {
  const OfflineGame* driver = OfflineGame::current();
  if (!driver) return;
  for (const std::string& fault : driver->faults()) require(false, fault);
  // The hands are compared only while the player has to play; at other times cards may still be on
  // their way.
  if (!me_.mustPlay()) return;
  CardIds held = driver->referee().getPlayerCards(kOwnSeat);
  std::ranges::sort(held);
  if (me_.cards() != held) require(false, fmt::format("The hand shows {} for {}", me_.cards(), held));
}

// While the server waits for the player, the table must come to show what the server holds.
void MonkeyTest::checkOnlineTable() {
  // One snapshot serves the whole check, so the questions below are put to the same state.
  const standin::TableState table = game.tableOf(kMyUserId);
  const bool isAwaited = table.awaited == Awaited::kPlay || table.awaited == Awaited::kOption;
  // With messages still waiting in the socket, the app is rightly behind the server.
  const bool isUpToDate = isOnline() && !app->connectProxy().socketProxy().hasBacklog();
  if (isAwaited && isUpToDate && currentScene() == SCENE::kGame && !OfflineGame::current()) {
    const std::string disagreement = disagreementWith(table);
    if (!disagreement.empty()) {
      // Returning here leaves lastAgreement_ as it was, so a difference may last some seconds but
      // not beyond the limit. Agreement, or a state that cannot be compared, starts the time
      // afresh.
      return require(now() - lastAgreement_ < kLongestDisagreement, "The table is not the server's: " + disagreement);
    }
  }
  lastAgreement_ = now();
}

// The first thing that differs, in a line of its own, or nothing.
std::string MonkeyTest::disagreementWith(const standin::TableState& table) const {
  // From the inside out: first the models, then the cards on the screen, then the prompt to move.
  // A wrong model would explain the other two.
  if (const testing::AssertionResult agreed = game.agreesWithApp(); !agreed) {
    return "the models differ " + std::string(agreed.message());
  }
  if (me_.cards() != table.seats[kOwnSeat].hand) {
    return fmt::format("the hand shows {} for {}", me_.cards(), table.seats[kOwnSeat].hand);
  }
  return me_.isAsked() ? "" : "nothing asks the player to move";
}

void MonkeyTest::require(bool condition, std::string_view complaint) const {
  if (condition) return;
  // gtest's ASSERT macros would leave just the function they stand in; an exception leaves every
  // loop, and gtest reports it as the failure. The screen is described only on this path.
  throw std::runtime_error(
      fmt::format("{} (step {}).\nOn the screen: {}", complaint, monkey.steps(), player.describeScreen()));
}

bool MonkeyTest::isInHand() const {
  return currentScene() == SCENE::kGame && (OfflineGame::current() ? dealtOffline_ : game.tableOf(kMyUserId).inHand);
}

void MonkeyTest::report() const {
  // The layers were gathered by the address of their type names. Going through strings merges
  // equal names and prints them in alphabetical order rather than by address.
  std::set<std::string> layers;
  for (const char* name : layersReached_) layers.insert(classOf(name));
  fmt::print("{} steps, {} hands finished, screens {}, layers {}\n", monkey.steps(), handsFinished,
             fmt::join(screensReached_, " "), fmt::join(layers, " "));
}

TEST_P(MonkeyTest, BreaksNothingAndIsNeverTrapped) {
  const int steps = fromEnvironment("QUORVEL_MONKEY_STEPS", kBriefRun);
  launchAnew();
  // Each pass heads for the start, plays some hands, roams, and then either relaunches the app or
  // walks home, which leaves the next pass a known place to begin.
  do {
    headForStart();
    const bool needsHand = GetParam().isAtTable() && handsFinished == 0;
    // This counts the steps of the whole run, not of the pass: 15000 without a finished hand fail
    // the test.
    ASSERT_TRUE(!needsHand || monkey.steps() < 10 * kLongestWayHome) << "no hand is ever finished";
    if (needsHand) finishHand();
    int hands = monkey.oneIn(8) ? kLongestSeries : monkey.below(4);
    while (hands-- > 0 && monkey.steps() < steps) finishHand();
    // At least 50 steps and at most 100 to 499: with 30 left it roams 50, and with 5000 left and a
    // draw of 250 it roams 350.
    roam(std::clamp(steps - monkey.steps(), 50, 100 + monkey.below(400)));
    if (monkey.steps() < steps && monkey.oneIn(10)) {
      // The beans change before the launch, so the new login meets the new fortune.
      web.storeBeans(kMyUserId, monkey.anyOf(kFortunes));
      launchAnew();
    } else {
      goHome();
    }
  } while (monkey.steps() < steps || (GetParam().isAtTable() && handsFinished == 0));
  report();
}

// The printed name becomes the end of the test's name, as in
// From/MonkeyTest.BreaksNothingAndIsNeverTrapped/Online2.
INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::ValuesIn(allStarts()), testing::PrintToStringParamName());

}  // namespace
}  // namespace quorvel
