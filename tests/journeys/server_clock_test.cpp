#include <httplib.h>

#include <set>

#include "app/util/props.h"
#include "app/util/time_util.h"
#include "features/activities/activity_centre/activity_dialog.h"
#include "features/shop/cards/limit_card_dialogs.h"
#include "features/shop/offers/one_yuan_dialog.h"
#include "features/shop/red_packet/red_packet_panels.h"
#include "model/props_model.h"
#include "model/shop_model.h"
#include "standin/web/features/activities.h"
#include "standin/web/features/gifts.h"
#include "standin/web/features/red_packet.h"
#include "standin/web/reply_book.h"
#include "standin/web/service.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

constexpr std::int64_t kHour = 60 * 60;
constexpr std::int64_t kDay = 24 * kHour;

// The stand-in's replies by its clock, which is the test's: a jump of the clock is a day or an hour gone by.
class ServerClockJourney : public JourneyTest {
 protected:
  ServerClockJourney() { web.setNewAccount({.beans = 5'000, .coins = 500}); }

  // Jumps the clock without running a frame; the app notices at its next frame or login.
  void passWallTime(std::int64_t seconds) { clock->setWallSeconds(clock->wallSeconds() + seconds); }
  // Lets the hall's offers and tasks arrive.
  void logIn() {
    startAndLogIn();
    player.wait(2);
  }
  void restart() {
    shutDown();
    logIn();
  }
  void openWelfare() {
    player.tap("icon/icon_hall_welfare.png");
    player.wait(0.5f);
  }
  // The model holds the moment of the end, so the remainder is taken against the current time and
  // turns negative once that has passed.
  static std::int64_t oneYuanSecondsLeft() {
    return getModel<LMVShopModel>().getLeftTime() - util::LMVTimeUtil::SecondToNow();
  }
  void openOneYuan() {
    openWelfare();
    player.tap("icon/icon_hall_onepay.png");
    player.waitFor<LMVOneYuanPayDialog>();
  }
  void closeOneYuan() {
    player.tap("close");
    player.expect([this] { return !player.find<LMVOneYuanPayDialog>(); }, "the one-yuan pack closed");
  }
};

TEST_F(ServerClockJourney, TheOneYuanPacksHourRunsFromItsFirstOfferAcrossRestartsAndThenEnds) {
  logIn();
  openOneYuan();
  // The countdown may or may not have lost its first second by now, so both texts are accepted.
  EXPECT_TRUE(player.seesTextWith("00:59:") || player.sees("01:00:00"));
  closeOneYuan();

  passWallTime(kHour / 2);
  restart();
  EXPECT_NEAR(oneYuanSecondsLeft(), kHour / 2, 5) << "the offer's countdown goes on where it was";
  openOneYuan();
  EXPECT_TRUE(player.seesTextWith("00:29:") || player.sees("00:30:00"));
  closeOneYuan();

  std::optional<std::int64_t> offeredAt;
  web.edit([&](standin::WebService& service) {
    offeredAt = service.feature<standin::GiftReplies>()->oneYuanOfferedAt(kMyUserId);
  });
  ASSERT_TRUE(offeredAt);
  // Ten seconds before the end, so that the wait of 12 seconds below crosses it while the dialog
  // is open.
  clock->setWallSeconds(*offeredAt + kHour - 10);
  openOneYuan();
  // Holding the pointer keeps the dialog alive after it closes, so that it can still be asked
  // whether it is on the stage.
  const auto offer = player.find<LMVOneYuanPayDialog>();
  player.wait(12);
  EXPECT_FALSE(offer->isOnStage()) << "its hour is over";
  openWelfare();
  EXPECT_FALSE(player.sees("icon/icon_hall_onepay.png"));

  restart();
  openWelfare();
  EXPECT_FALSE(player.sees("icon/icon_hall_onepay.png")) << "the server no longer offers it";
}

TEST_F(ServerClockJourney, TheShopSellsTheLimitedPackOnlyWithinItsHour) {
  logIn();
  player.tap("button/btn_qvrl_hall_shop.png");
  player.waitFor("限时礼包");
  EXPECT_TRUE(player.seesTextWith("00:59:") || player.sees("01:00:00"));
  player.back();
  player.wait(1);

  passWallTime(kHour);
  player.tap("button/btn_qvrl_hall_shop.png");
  // Waits for goods that are still sold, so that the missing pack isn't merely a list that has yet
  // to load.
  player.waitFor("6万游戏豆");
  EXPECT_FALSE(player.sees("限时礼包")) << "its hour is over";
}

TEST_F(ServerClockJourney, AMonthCardRunsOutAfterItsThirtyDays) {
  logIn();
  openWelfare();
  player.tap("icon/icon_hall_month_card.png");
  player.waitFor<LMVMonthCardDialog>();
  player.wait(1);
  player.tap("激 活");
  player.tap("300Kestu币");
  player.waitFor("领 取");
  // Worked out before the jump, from the day of purchase.
  const std::string endDate = standin::localDate(clock->wallSeconds() + 30 * kDay);
  EXPECT_TRUE(player.seesTextWith(endDate)) << "ends in thirty days: " << endDate;

  // A minute beyond the thirty days, so that the card is past its end and not just at it.
  passWallTime(30 * kDay + 60);
  restart();
  openWelfare();
  player.tap("icon/icon_hall_month_card.png");
  player.waitFor<LMVMonthCardDialog>();
  player.wait(1);
  EXPECT_TRUE(player.sees("激 活")) << "to be bought again";
  EXPECT_FALSE(player.sees("领 取"));
  EXPECT_EQ(getModel<LMVPropsModel>().getPropTimeLeft(kPropMonthCard), 0);
  // The entry must still exist with a count of zero, as at() throws for a missing key.
  EXPECT_EQ(web.findAccount(kMyUserId)->props.at(kPropMonthCard), 0);
}

TEST_F(ServerClockJourney, TheRedPacketsExpiryAndTheSignInMonthFollowTheClockAcrossAMonthsEnd) {
  setLocalTime("2026-01-30 10:00:00");
  web.edit([](standin::WebService& service) { service.feature<standin::RedPacketReplies>()->offered = true; });
  startAndLogIn();
  player.waitFor<LMVRedPacketPanel>();
  player.wait(1);
  player.tap("开红包");
  player.waitFor("恭喜您获得");
  player.tapAt({80, 80});
  player.waitFor<LMVRedPacketDetailOnePanel>();
  // The first day counts: 30 and 31 January and 1 to 5 February are seven.
  EXPECT_TRUE(player.sees("迎新红包有效期：2026-02-05")) << "seven days from the first";
  player.tap("close");
  player.wait(1);

  openSignIn();
  EXPECT_TRUE(player.sees("2026年1月"));
  ASSERT_TRUE(player.sees("签 到")) << "a new player has signed no day";
  player.tap("签 到");
  player.waitFor("icon/icon_award_title.png");
  player.tapAt({60, 60});  // beside the share that the reward offers
  player.wait(1);
  EXPECT_EQ(web.requests("/sign").size(), 1u);

  // The clock moves while the app still runs, and the login that follows takes place on the new
  // date.
  setLocalTime("2026-02-01 10:00:00");
  shutDown();
  startAndLogIn();
  player.waitFor<LMVRedPacketPanel>();  // the third day's
  player.wait(1);
  player.tap("开红包");
  player.waitFor("恭喜您获得");
  player.tapAt({80, 80});
  player.waitFor<LMVRedPacketDetailOnePanel>();
  // Opening a later packet doesn't extend the expiry, which stays with the first day.
  EXPECT_TRUE(player.sees("迎新红包有效期：2026-02-05"));
  player.tap("close");
  player.wait(1);
  openSignIn();
  EXPECT_TRUE(player.sees("2026年2月"));
  EXPECT_TRUE(player.sees("签 到")) << "the new month has its first day to sign";
}

// Every entry of the activity centre has a picture of its own, and the notice tab the stand-in's notice.
TEST_F(ServerClockJourney, TheActivityCentreShowsEachEntrysOwnPictureAndTheNotice) {
  web.edit([](standin::WebService& service) { service.feature<standin::ActivityReplies>()->noticeShown = true; });
  startAndLogIn();
  player.waitFor<LMVAcitivityDialog>();  // a notice not yet read
  player.wait(1);
  EXPECT_TRUE(player.sees("官方公告"));
  EXPECT_TRUE(player.seesTextWith("欢迎来到Quorvel"));

  player.tap("活 动");
  for (const char* entry : {"新春活动", "官方公告", "充值有礼", "每日任务"}) {
    player.tap(entry);
    player.wait(1);
  }
  // Sets drop duplicates: a path asked for twice counts once, and two entries with the same
  // picture would leave fewer than four.
  std::set<std::string> paths, pictures;
  for (const auto& request : web.requests()) {
    if (request.path.starts_with("/activity/show/")) paths.insert(request.path);
  }
  EXPECT_EQ(paths.size(), 4u);
  httplib::Client fetch(web.url());
  for (const std::string& path : paths) {
    const auto picture = fetch.Get(path);
    ASSERT_TRUE(picture && picture->status == 200) << path;
    // The first four bytes of the PNG signature. The escape ends at 89, because P is not a
    // hexadecimal digit.
    EXPECT_TRUE(picture->body.starts_with("\x89PNG")) << path;
    pictures.insert(picture->body);
  }
  EXPECT_EQ(pictures.size(), 4u) << "each entry its own";
}

}  // namespace
}  // namespace quorvel
