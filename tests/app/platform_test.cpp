/*
 * Exercises the bridge to the Java part, the signal handling, the reminder, the feature switches,
 * the sound and the table's layout on an app that has already started. Calls outwards are recorded
 * by javaPart with their signature and arguments, and answers can be set on it beforehand.
 * Callbacks inwards are queued and reach their listeners with the next frame. Time comes from a
 * clock that the tests move themselves.
 */
#include <csignal>
#include <thread>

#include "app/events/account.h"
#include "app/events/social.h"
#include "app/platform/check_update.h"
#include "app/platform/platform_function.h"
#include "app/platform/sys_util.h"
#include "app/util/music.h"
#include "app/util/profile.h"
#include "engine/audio/audio.h"
#include "engine/base/files.h"
#include "features/account/login/local_notification.h"
#include "model/game_model.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "net/web/online_params.h"
#include "support/app_test.h"
#include "table/views/table_positions.h"

namespace quorvel {
namespace {

using Music = util::LMVMusicUtil;
using Positions = util::LMVPostionUtil;

class PlatformTest : public AppTest {
 protected:
  PlatformTest() { start(); }
};

TEST_F(PlatformTest, CallsCarryTheSignaturesThatTheJavaPartDeclares) {
  PlatformFunction::share(PlatformFunction::kQQ, "link", "text", "title", "", 12);
  PlatformFunction::addLocalNotification("text", "title", 5, "ticker");
  PlatformFunction::startPay({{"orderid", "o"}, {"productid", "p"}}, 7);
  PlatformFunction::setPrivacyFlag(true);
  PlatformFunction::setPermissionsCanShowTip(true);
  PlatformFunction::canOpenApplication("store");
  PlatformFunction::getBatteryLevel();

  const std::string text = "Ljava/lang/String;";
  const std::pair<const char*, std::string> signatures[] = {
      {"share", "(I" + text + text + text + text + ")V"},
      {"addLocalNotification", "(" + text + text + "J" + text + ")V"},
      {"setPrivacyFlag", "(I)V"},
      {"setPermissionsCanShowTip", "(Z)V"},
      {"canOpenApplication", "(" + text + ")Z"},
      {"getBatteryLevel", "()F"},
      {"rtnObject", "()Ljava/lang/Object;"},
      {"getVersionName", "()" + text},
  };
  for (const auto& [method, signature] : signatures) EXPECT_EQ(javaPart.callsOf(method).at(0).signature, signature);
  // The number 12 crosses as text, in the last of the four strings.
  EXPECT_EQ(javaPart.callsOf("share").at(0).text(4), "12");
  // The map has just two entries, and the argument between them arrives empty.
  EXPECT_EQ(javaPart.callsOf("doSdkPay").at(0).arguments, (std::vector<JavaValue>{"o", "", "p"}));
}

TEST_F(PlatformTest, MissingOrUselessAnswersGiveDefaults) {
  EXPECT_EQ(PlatformFunction::getSaveWritePath(), "/");
  javaPart.deviceId = "ab";
  std::string id = "unchanged";
  // On failure the output argument must keep its old value, so callers may fill it with a default
  // beforehand.
  EXPECT_FALSE(CSysUtil::GetMobileID(id));
  EXPECT_EQ(id, "unchanged");
}

TEST_F(PlatformTest, CallbacksFromAnotherThreadArriveInTheNextFrame) {
  const Heard authorised(NTF_WECHAT_LOGIN_AUTH);
  const Heard shared(EVT_SHARE_RESULT);
  // Both requests go out before the answers come. The share passes the number 3, which its result
  // brings back, and the name of the event to report afterwards.
  PlatformFunction::doWeChatAuth(NTF_WECHAT_LOGIN_AUTH);
  PlatformFunction::shareImage(PlatformFunction::kQQ, "link", "picture.jpg", 3, "EVT_FOLLOW_UP");
  std::thread([] {
    java::onAuthFinish("access", "refresh", "open id", false);
    // The first answer has settled the one request that was made, so this second answer is dropped
    // and the count stays at one.
    java::onAuthFinish("nobody", "asked", "again", false);
    java::onShareResult(true, 3);
    java::onCheckVersionUpdateResult("3.0", "better");
  }).join();
  // The thread has been joined, so everything has been handed over by now. A count above zero
  // would mean that a listener ran on the foreign thread.
  EXPECT_EQ(authorised.count() + shared.count(), 0);

  player.frame();
  // An assertion, because the next line indexes the first payload.
  ASSERT_EQ(authorised.count(), 1);
  EXPECT_EQ(authorised.payloads[0].refreshToken, "refresh");
  EXPECT_EQ(shared.payloads.at(0).event, "EVT_FOLLOW_UP");
  EXPECT_TRUE(app->checkUpdate().haveNewVerionUpdate());
}

// The default action of SIGPIPE ends the process. The second signal matters because a handler that
// is reset after its first use would survive one signal but not two.
TEST_F(PlatformTest, BrokenPipesNeverEndTheProcess) {
  CSysUtil::CrashHandlerSetup();
  raise(SIGPIPE);
  raise(SIGPIPE);
  struct sigaction action {};
  // With a null new action, sigaction() just reports the current one.
  sigaction(SIGPIPE, nullptr, &action);
  EXPECT_NE(action.sa_handler, SIG_DFL);
}

TEST_F(PlatformTest, OnlyANewPlayerIsRemindedAtEightTomorrow) {
  // Calling start() twice must not register two reminders, and the wait covers the three seconds
  // that pass before the registration.
  const auto logIn = [&] {
    LMVLocalNotification::getInstance()->start();
    LMVLocalNotification::getInstance()->start();
    player.wait(3.5f);
  };
  logIn();  // at noon
  ASSERT_EQ(javaPart.count("addLocalNotification"), 1);
  // From noon to 20:00 on the next day are 32 hours. The reminder is registered three seconds
  // after the login, so the delay is 32 * 3600 - 3 = 115,197 seconds.
  EXPECT_EQ(javaPart.callsOf("addLocalNotification")[0].arguments[2], JavaValue(int64_t{32 * 3600 - 3}));

  // Five days later the same player counts as an old one: the reminders are removed again, but
  // none is added.
  clock->advance(5 * 86'400);
  start();
  logIn();
  EXPECT_EQ(javaPart.count("removeAllLocalNotification"), 2);
  EXPECT_EQ(javaPart.count("addLocalNotification"), 1);
}

TEST_F(PlatformTest, FeaturesOpenAfterReviewAndEnoughGames) {
  const auto afterPlaying = [](int games, int ipType) {
    // The three results add up to the number asked for, as 10 games become 7, 2 and 1. This shows
    // that the threshold looks at games played and not at a single result.
    getModel<LMVUserModel>().updateWinLose(getModel<LMVUserModel>().getMyUserId(), games - 3, 2, 1);
    app->onlineParams().setIpType(ipType);
    return profile::isFunctionEnabled(ProfileLevel::kAfterEnoughGames);
  };
  getModel<LMVUserModel>().setMyUserId(1);
  EXPECT_FALSE(profile::isShareEnabled());
  // Even 9999 games open nothing while the review setting is on.
  EXPECT_FALSE(afterPlaying(9999, 0));

  app->onlineParams().setReview(false);
  EXPECT_TRUE(profile::isShareEnabled());
  EXPECT_FALSE(profile::isFriendEnabled());
  EXPECT_FALSE(profile::isActivityEnable(4));
  // Each address type has its own threshold, and it is inclusive: for type 0, nine games are too
  // few and ten are enough.
  for (const auto& [ipType, threshold] : {std::pair{0, 10}, {1, 5000}, {2, 500}}) {
    EXPECT_FALSE(afterPlaying(threshold - 1, ipType));
    EXPECT_TRUE(afterPlaying(threshold, ipType));
  }
}

TEST_F(PlatformTest, MusicIsAudibleOnlyAtATableAndWhenSwitchedOn) {
  Music::PlayNoVolumeBackgroundMusic();
  EXPECT_EQ(audio().music().volume, 0);
  Music::PlayBackgroundMusic(kBackgroundMusic, true, true);
  EXPECT_FLOAT_EQ(audio().music().volume, 0.6f);
  // Switching the music off sets its volume to zero, and switching it on brings back the 0.6 that
  // it had.
  Music::set_is_background_music_on(false);
  EXPECT_EQ(audio().music().volume, 0);
  Music::set_is_background_music_on(true);
  EXPECT_FLOAT_EQ(audio().music().volume, 0.6f);

  app->enterBackground();
  EXPECT_TRUE(audio().music().paused);
  app->enterForeground();
  EXPECT_FALSE(audio().music().paused);

  // If the device says that other music is playing, the app's own starts without sound.
  javaPart.answer("isMusicActive", true);
  Music::PlayBackgroundMusic(kBackgroundMusic, true, true);
  EXPECT_EQ(audio().music().volume, 0);
}

TEST_F(PlatformTest, EffectsLoopUntilStoppedAndSilenceSurvivesARestart) {
  constexpr const char* kDeal = "music/sfx_lmv_give_card.mp3";
  // The returned number is the handle for stopping the loop. Zero stands for an effect that was
  // not played.
  const unsigned loop = Music::PlayLoopingEffect(kDeal);
  EXPECT_EQ(audio().loopingEffects(), std::vector<std::string>{kDeal});
  Music::StopEffect(loop);
  EXPECT_TRUE(audio().loopingEffects().empty());

  // The players' voices are built for both folders; a voice that is not built is skipped without a word.
  for (const char* folder : {"music/boysound/", "music/girlsound/"}) {
    for (const char* voice :
         {"sfx_peng.mp3", "sfx_small_1.mp3", "sfx_big_10.mp3", "sfx_chat_word_9.mp3",
          "interest/sfx_lmv_wangba_youlaile.mp3", "4/sfx_lmv_huangzhuang.mp3", "mingtang/sfx_lmv_mingtang_20.mp3"}) {
      EXPECT_NE(Music::PlayEffectMusic(std::string(folder) + voice), 0u) << folder << voice;
    }
  }
  // Empties the list of unusable files, so that the check below sees just what the missing voice
  // adds.
  files::takeUnusable();
  EXPECT_EQ(Music::PlayEffectMusic("music/boysound/mingtang/sfx_lmv_mingtang_3.mp3"), 0u);
  EXPECT_TRUE(files::takeUnusable().empty());

  Music::set_Silent_Mode(true);
  Music::SaveSettings();
  // Leaving silent mode does not bring the effects back at once. The change is not saved either,
  // so the restart loads the silence stored just before.
  Music::set_Silent_Mode(false);
  EXPECT_EQ(Music::PlayEffectMusic(kDeal), 0u);
  start();
  EXPECT_TRUE(Music::is_Silent_Mode());
}

TEST_F(PlatformTest, TablePositionsFollowSeatsOrientationAndNotch) {
  constexpr UserId kUser = 5;
  auto& game = getModel<LMVGameModel>();
  game.setAbandonCards(kUser, {101, 102, 103, 104, 105, 106});
  game.setEnterCards(
      kUser, {CardsType({102, 103, 104}, CardType::kSmallSentence), CardsType({101, 102, 103}, CardType::kSmall123),
              CardsType({101, 101, 101, 101}, CardType::kSmallTi)});

  EXPECT_EQ(Positions::getAbandonPos(0, kUser), Point(1250, 72));
  EXPECT_EQ(Positions::getAbandonPos(2, kUser), Point(230, 362));
  // Without a fourth seat, index 3 has no place and yields a default point.
  EXPECT_EQ(Positions::getAbandonPos(3, kUser), Point());
  EXPECT_EQ(Positions::getEnterPos(1, kUser, 2), Point(1018, 455));
  EXPECT_EQ(Positions::getEnterAppointPos(1, 101, kUser, 2), Point(1018, 455));
  EXPECT_EQ(Positions::getEnterAppointPos(2, 209, kUser, 1), Point(221, 496));

  // The same seat index moves when the table has four seats: index 2 goes from (230, 362) to (270,
  // 690).
  getModel<LMVSeatModel>().setSeats(4);
  EXPECT_EQ(Positions::getAbandonPos(2, kUser), Point(270, 690));
  EXPECT_EQ(Positions::getMoneyChangePos(3), Point(138, 546));

  getModel<LMVSeatModel>().setSeats(3);
  // The answer is set before initialize(), which works out the positions anew. The notch then
  // pushes this pile 40 units to the right, from 230 to 270.
  javaPart.answer("hasNotch", true);
  Positions::initialize();
  EXPECT_EQ(Positions::posSeatsFour[0], Point(123, 115));
  EXPECT_EQ(Positions::getAbandonPos(2, kUser), Point(270, 362));
  // Turning the screen updates the position tables without another call to initialize() from here.
  turnScreen(SCREENDIR::kPortrait);
  EXPECT_EQ(Positions::posSeatsFour[2], Point(294, 1146));
  EXPECT_EQ(Positions::posSeats[1], Point(668, 1146));
  EXPECT_EQ(Positions::getEnterPos(1, kUser, 2), Point(613, 990));
}

}  // namespace
}  // namespace quorvel
