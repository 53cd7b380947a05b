/*
 * Follows shares from the tap to the reward: relief, offline games, the notices that a claim sends
 * to its screen, the screenshot bar and the QR code. The Java part is simulated, so a test reports
 * the outcome itself through java::onShareResult or, past the Java part, through
 * EVT_QUERY_SHAREAWARD. The time between the tap and the report matters, because a share that
 * returns too soon is refused.
 */
#include <filesystem>

#include "app/events/activities.h"
#include "app/events/hall.h"
#include "app/events/ready_button.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "app/platform/java_callbacks.h"
#include "app/util/profile.h"
#include "engine/base/files.h"
#include "engine/draw/texture.h"
#include "engine/scene/stage.h"
#include "features/social/share/screenshot_dialog.h"
#include "features/social/share/share_dialogs.h"
#include "model/props_model.h"
#include "model/share_model.h"
#include "model/user_model.h"
#include "net/web/online_params.h"
#include "standin/web/features/share.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "support/qr_reader.h"
#include "widgets/awards_popup.h"
#include "widgets/prompts/relief_dialogs.h"
#include "widgets/prompts/table_dialogs.h"
#include "widgets/share_picture.h"

namespace quorvel {
namespace {

constexpr const char* kReceive = "/appgame/share/receive";

class ShareJourney : public JourneyTest {
 protected:
  int claims() const { return static_cast<int>(web.requests(kReceive).size()); }
  static std::int64_t myBeans() { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }

  // The Java part reports the share that the player began that long ago.
  void answerShareAfter(float seconds, bool success = true) {
    player.wait(seconds);
    java::onShareResult(success, 0);
    player.frame();
  }

  // Puts the account's bankruptcy into the app's model alone, then opens the dialog directly, so
  // no hand has to be lost first.
  void offerRelief() {
    auto& users = getModel<LMVUserModel>();
    users.setBankRupt(true);
    users.setFreeCharge({.current = 0, .total = 2, .money = 2000});  // as the stand-in has it
    openView<LMVCharityDialog>(LAYER::kDialog, false);
    player.wait(1);
  }
};

TEST_F(ShareJourney, AReliefShareCountsOnceThePlayerWasAwayLongEnough) {
  startAndLogIn();
  waitUntilOnline();
  player.wait(1);
  offerRelief();
  // The displayed and the stored balance are read separately, as both must rise by the same 3000.
  const std::int64_t beans = myBeans();
  const std::int64_t stored = web.findAccount(kMyUserId)->beans;
  player.tap("分享多送");
  ASSERT_EQ(javaPart.count("share"), 1);
  answerShareAfter(3.1f);
  player.waitFor<LMVGetAwardsAction>();
  ASSERT_EQ(claims(), 1);
  EXPECT_EQ(web.requests(kReceive).front().value("type"), "2");
  EXPECT_EQ(web.requests(kReceive).front().value("awardid"), "-1");
  EXPECT_EQ(myBeans(), beans + 3000);
  EXPECT_EQ(web.findAccount(kMyUserId)->beans, stored + 3000);
  // The pop-up shows the share's 3000 and the relief's 2000 as one sum, 5000.
  EXPECT_TRUE(player.seesTextWith("5000")) << "the relief is added to the pop-up's beans";
  EXPECT_FALSE(player.find<LMVCharityDialog>());
  EXPECT_FALSE(getModel<LMVShareModel>().getFirstShare());
  // The pop-up has to be gone before the second round, or its waitFor would find the old one.
  player.wait(1.1f);
  player.expect([this] { return !player.find<LMVGetAwardsAction>(); }, "the pop-up gone");

  // Once a share has counted, the next must have been away longer.
  offerRelief();
  const std::int64_t relieved = myBeans();
  player.tap("分享多送");
  // 5.9 seconds are too short now and 6.1 below are enough, though 3.1 were enough for the first
  // share.
  answerShareAfter(5.9f);
  // The refusal is not shown at once but about a second later, hence one check on either side of
  // that wait.
  EXPECT_FALSE(player.sees("分享失败了，换个群试试吧"));
  player.wait(1.05f);
  EXPECT_TRUE(player.sees("分享失败了，换个群试试吧"));
  // A refused share makes no claim, so the count is still the one from the first round.
  EXPECT_EQ(claims(), 1);
  player.tap("分享多送");
  answerShareAfter(6.1f);
  player.waitFor<LMVGetAwardsAction>();
  EXPECT_EQ(claims(), 2);
  EXPECT_EQ(myBeans(), relieved + 3000);
}

TEST_F(ShareJourney, TheOfflineLimitsShareGrantsGames) {
  startAndLogIn();
  waitUntilOnline();
  player.wait(1);
  auto& shares = getModel<LMVShareModel>();
  // With no offline games left, starting one brings up the offer to share.
  shares.setOneDayOfflineTimes(0);
  player.tap("button/btn_qvrl_hall_offline_big2.png");
  waitForScene(SCENE::kGame);
  player.tap("开始游戏");
  player.tap("分享畅玩");
  answerShareAfter(3.1f);
  EXPECT_EQ(shares.getOneDayOfflineTimes(), shares.getOfflineAwardNum());
  // Without this the equality above would also hold if both were zero.
  EXPECT_GT(shares.getOfflineAwardNum(), 0);
  // The games are granted in the app, without a claim to the server.
  EXPECT_EQ(claims(), 0);
}

TEST_F(ShareJourney, AClaimTellsTheScreenThatAskedForIt) {
  startAndLogIn();
  waitUntilOnline();
  player.wait(1);
  // For each kind of share: the beans it pays, then how often the red point, the start button and
  // the four closing notices together are sent.
  const struct {
    int type;
    std::int64_t beans;
    int redPoints, starts, closes;
  } kCases[] = {{kShareHall, 1000, 1, 0, 0},
                {kShareResult, 1000, 0, 0, 1},
                {kShareEarnBeans, 2000, 0, 1, 2},
                {kShareCutWin, 2000, 0, 0, 1},
                {kShareChest, 500, 0, 0, 0}};
  for (const auto& test : kCases) {
    // Names the kind in a failure's message, since the cases share the same lines.
    SCOPED_TRACE(test.type);
    // Created anew in each round, so the counts start from zero.
    Heard redPoints(NTF_UPDATE_RED_POINT);
    Heard<int> starts(NTF_SHOW_START);
    Heard unshown(NTF_RESULT_SHARE_BTN_UNSHOW), earn(NTF_CLOSE_EARNORSHARE_DIALOG),
        charity(NTF_CLOSE_SHARECHARITY_DIALOG), cutWin(NTF_CLOSE_CUTWINCHARITY_DIALOG);
    const std::int64_t beans = myBeans();
    // The event says only that a share succeeded; what it was for is taken from this parameter,
    // which must be set first.
    getModel<LMVShareModel>().setShareParameter({.type = test.type});
    dispatchEvent(EVT_QUERY_SHAREAWARD, {.success = true});
    player.waitFor<LMVGetAwardsAction>();
    EXPECT_EQ(myBeans(), beans + test.beans);
    EXPECT_EQ(redPoints.count(), test.redPoints);
    EXPECT_EQ(starts.count(), test.starts);
    // The four are added up, so the table checks how many notices are sent and not which of them.
    EXPECT_EQ(unshown.count() + earn.count() + charity.count() + cutWin.count(), test.closes);
    EXPECT_EQ(getModel<LMVShareModel>().getShareCfgByType(test.type).spare, 1);
    // The next round waits for the same type of pop-up and must not find this one.
    player.expect([this] { return !player.find<LMVGetAwardsAction>(); }, "the pop-up gone");
  }

  // A kind that pays no more is refused, and nothing moves.
  web.edit([](standin::WebService& service) { service.feature<standin::ShareReplies>()->setSpare(kMyUserId, 1, 0); });
  const std::int64_t beans = myBeans();
  // The same claim as the first case, now with nothing left to pay.
  getModel<LMVShareModel>().setShareParameter({.type = kShareHall});
  dispatchEvent(EVT_QUERY_SHAREAWARD, {.success = true});
  player.waitFor("今日分享奖励已领完");
  EXPECT_EQ(myBeans(), beans);
  EXPECT_FALSE(player.find<LMVGetAwardsAction>());
}

TEST_F(ShareJourney, AScreenshotIsFramedAndSharedFromTheBarThatItBringsUp) {
  const std::string folder = dataFolder + "pictures";
  files::makeFolders(folder);
  // Makes the app look for the screenshot in the test's folder.
  javaPart.answer("getSaveWritePath", folder);
  startAndLogIn();
  waitUntilOnline();
  // Does the device's part: saves the window under the expected name, then reports it. A failed
  // ASSERT leaves only this lambda, not the test.
  const auto takeScreenshot = [&] {
    ASSERT_TRUE(stage().capture()->saveJpeg(folder + "/LmvScreenShot.jpg"));
    java::screenShotComplete();
  };

  takeScreenshot();
  player.waitFor<LMVScreenshotDialog>();
  player.wait(0.5f);
  player.tap("微信分享");
  player.expect([this] { return !player.find<LMVScreenshotDialog>(); }, "the bar closed");
  ASSERT_EQ(javaPart.count("shareImage"), 1);
  const JavaCall call = javaPart.callsOf("shareImage").front();
  EXPECT_EQ(std::get<int>(call.arguments.at(0)), 1);
  EXPECT_TRUE(call.text(2).ends_with("/screenshot.jpg"));
  EXPECT_TRUE(Image::decode(files::read(call.text(2)).value_or("")));
  EXPECT_TRUE(files::exists(files::writableFolder() + "screenshot_save.jpg"));

  // Left alone it goes at the seventh tick; without the screenshot a share only closes it.
  takeScreenshot();
  const auto bar = player.waitFor<LMVScreenshotDialog>();
  // 6.9 seconds stay below the seventh tick, and the further 0.2 pass it.
  player.wait(6.9f);
  EXPECT_TRUE(bar->isOnStage());
  player.wait(0.2f);
  EXPECT_FALSE(bar->isOnStage());
  // The report arrives without a picture: the bar still opens, but there is nothing to share.
  std::filesystem::remove(folder + "/LmvScreenShot.jpg");
  java::screenShotComplete();
  player.waitFor<LMVScreenshotDialog>();
  player.wait(0.5f);
  player.tap("QQ分享");
  player.expect([this] { return !player.find<LMVScreenshotDialog>(); }, "the bar closed");
  // Still the one call from the first bar.
  EXPECT_EQ(javaPart.count("shareImage"), 1);
}

TEST_F(ShareJourney, TheQrCodeInTheHallReadsAsTheShareLink) {
  // Set before the start, so that the hall is built with the QR code's button.
  profile::overrideLevel("isMoreGameEanbled", ProfileLevel::kAlways);
  startAndLogIn();
  waitUntilOnline();
  player.wait(1);
  player.tap("icon/icon_qr_code.png");
  player.waitFor<LMVQrcodeDialog>();
  player.wait(1);
  const std::optional<Image> screen = stage().capture();
  ASSERT_TRUE(screen);
  // Comparing whole lists demands exactly one readable code on the screen, holding exactly this
  // link.
  EXPECT_EQ(readQrCodes(*screen), std::vector{app->onlineParams().getDynamicRedirectLink()});
}

}  // namespace
}  // namespace quorvel
