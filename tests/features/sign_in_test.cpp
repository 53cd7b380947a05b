/*
 * Checks the sign-in calendar in two ways. Plain tests call the layout and date functions with
 * tables of input and expected result. The journeys log a player in on a fixed date, change what
 * the test web service holds, raise an event and let time pass for the reply, and then compare the
 * model, the beans and the announcements. An edit of the service reaches the client through a
 * fetch, so the journeys that edit it raise EVT_GET_SIGNINFO before they look at the model.
 */
#include <optional>

#include "app/events/activities.h"
#include "app/util/props.h"
#include "app/util/time_util.h"
#include "features/activities/sign_in/sign_calendar.h"
#include "features/activities/sign_in/sign_layer.h"
#include "features/activities/sign_in/sign_node.h"
#include "model/props_model.h"
#include "model/sign_model.h"
#include "model/user_model.h"
#include "standin/web/features/sign_in.h"
#include "standin/web/service.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

// The cell index is firstWeekday + day - 1 in rows of seven. With 5 and 31 it is 35, row 5 and
// column 0, which wraps to the first row at x 168. Day 1 of the same month has index 5 and stands
// at 168 + 5 * 60 = 468, so the two share a row without meeting.
TEST(SignCalendar, ADayOfASixthRowWrapsIntoTheFirstRowsEmptyCells) {
  const struct {
    int firstWeekday, day;
    Point landscape, portrait;
  } kCases[] = {
      {5, 1, {468, 465}, {441, 928}},  // a Friday
      {5, 31, {168, 465}, {96, 928}},  // the sixth row's Sunday
      {6, 30, {168, 465}, {96, 928}},
      {0, 28, {528, 342}, {510, 796}},  // the fifth row stays
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(calendarCell(test.firstWeekday, test.day, false), test.landscape) << test.day;
    EXPECT_EQ(calendarCell(test.firstWeekday, test.day, true), test.portrait) << test.day;
  }
}

// The 20th is a Wednesday, 3, and the 1st lies 19 days earlier: 3 - 19 = -16, which must be
// brought back into 0 to 6 and gives 5. The years cover a century that is no leap year, one
// divisible by 400, a common leap year and a plain year.
TEST(SignCalendar, KnowsTheWeekdayOfTheFirstAndTheLeapFebruaries) {
  const std::tm day = util::LMVTimeUtil::GetDatetimeFromFormatString("2026-05-20 08:00:00");
  EXPECT_EQ(firstWeekdayOf(day.tm_mday, day.tm_wday), 5) << "1 May 2026 is a Friday";
  EXPECT_EQ(util::LMVTimeUtil::GetDaysByYearAndMonth(2100, 2), 28);
  EXPECT_EQ(util::LMVTimeUtil::GetDaysByYearAndMonth(2000, 2), 29);
  EXPECT_EQ(util::LMVTimeUtil::GetDaysByYearAndMonth(2024, 2), 29);
  EXPECT_EQ(util::LMVTimeUtil::GetDaysByYearAndMonth(2026, 2), 28);
}

// The first two cases fit a first step of 5 signed days: with 3 signed, 2 are left, which is the
// 12th if today, the 10th, already counts and the 11th if it can still be signed. A result before
// the 1st becomes 1; one past the month's end, or a step beyond the last, gives no day.
TEST(SignCalendar, TheGiftBoxStandsOnTheDayOfTheNextStepGift) {
  const struct {
    int today, length, nextGift, signedDays;
    bool signedToday;
    std::optional<int> expected;
  } kCases[] = {
      {10, 31, 0, 3, true, 12},
      {10, 31, 0, 3, false, 11},
      {30, 30, 3, 29, false, 30},
      {2, 30, 0, 8, true, 1},  // never before the 1st
      {28, 30, 2, 10, false, std::nullopt},
      {5, 31, 4, 20, true, std::nullopt},
  };
  for (const auto& test : kCases) {
    EXPECT_EQ(giftDay(test.today, test.length, test.nextGift, test.signedDays, test.signedToday), test.expected)
        << test.today << " " << test.nextGift;
  }
}

// Up to day 15 a day adds 5.28 percent, afterwards 1.76. Day 1 would fall below zero on the first
// slope and is held at 3. The last day is a case of its own: the slope would reach 88.9 at 30 of
// 30, but the bar must read 100. More days than the month has fall back to 3.
TEST(SignProgress, FollowsItsBreakpointsAndNeverShowsLessThanAFew) {
  const struct {
    int days, length;
    float percent;
  } kCases[] = {
      {0, 30, 3},       {1, 30, 3},       {5, 30, 9.7f}, {10, 30, 36.1f}, {15, 30, 62.5f},
      {16, 30, 64.26f}, {29, 30, 87.14f}, {30, 30, 100}, {31, 30, 3},     {16, 16, 100},
  };
  for (const auto& test : kCases) {
    EXPECT_NEAR(signProgressPercent(test.days, test.length), test.percent, 0.01f) << test.days << "/" << test.length;
  }
}

TEST(SignGift, IsAsWideAsItsItems) {
  EXPECT_EQ(LMVSignGiftAward::widthFor({.money = 0, .propinfo = {{1006, 1}, {2001, 2}}}), 300);
  EXPECT_EQ(LMVSignGiftAward::widthFor({.money = 500, .propinfo = {}}), 160);
}

// The 5th and the 6th are unsigned when a test begins, so one earlier day is missed and today is
// still open. The clock and the service are set before the login, so whatever the login fetches
// already fits that date.
class SignIn : public JourneyTest {
 protected:
  // The sixth of February, with the first four days signed.
  SignIn() {
    setLocalTime("2026-02-06 09:30:00");
    web.edit([this](standin::WebService& service) { replies(service).monthOf(kMyUserId).signedDays = {1, 2, 3, 4}; });
    startAndLogIn();
  }

  standin::SignInReplies& replies(standin::WebService& service) { return *service.feature<standin::SignInReplies>(); }
  LMVSignModel& model() { return getModel<LMVSignModel>(); }
  std::int64_t beans() const { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }
};

// Signing the 6th makes five signed days and so reaches the first step gift, while the missed 5th
// keeps the run at one day. The second sign-in on the same day must come back as a failure with
// the server's text.
TEST_F(SignIn, ASilentFetchAnnouncesNothingAndASignInPaysItsStepGifts) {
  // Created before the dispatch, so an announcement made during the dispatch itself would be
  // counted too.
  const Heard begun(NTF_GET_SIGNINFO_BEGIN);
  dispatchEvent(EVT_GET_SIGNINFO, 0);
  player.wait(1);
  EXPECT_EQ(begun.count(), 0);
  EXPECT_FALSE(model().getSigned());
  EXPECT_EQ(model().getDropSignNum(), 2) << "yesterday and today";

  const std::int64_t before = beans();
  dispatchEvent(EVT_SIGN);
  player.wait(1);
  EXPECT_EQ(beans(), before + standin::SignInReplies::kDayBeans + standin::SignInReplies::kRunDayBeans + 1000)
      << "a run of one day and the step gift";
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(kPropResignCard), 1);
  EXPECT_TRUE(model().getSigned());
  EXPECT_EQ(model().getSignBackRewardList(), std::vector{1});

  const Heard failed(NTF_SIGN_FAILED);
  dispatchEvent(EVT_SIGN);
  player.wait(1);
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed.payloads.front().message, "您今天已经签到了!");
}

// Upright the four step boxes stand within the lower panel, the last one too.
TEST_F(SignIn, TheUprightStepBoxesStayOnTheirPanel) {
  dispatchEvent(EVT_GET_SIGNINFO, 0);
  player.wait(1);
  turnScreen(SCREENDIR::kPortrait);
  openView<LMVSignLayer>(LAYER::kDialog);
  std::optional<Rect> panel;
  const NodePtr first = player.find("vertical/bg/bg_box1_vertical.png");
  const NodePtr last = player.find("vertical/bg/bg_box4_vertical.png");
  ASSERT_TRUE(first && last);
  // Several sprites may use this picture, so the panel is the one whose box holds the centre of
  // the first step box.
  for (const auto& sprite : player.findAll<Sprite>()) {
    if (sprite->picture() == "vertical/bg/bg_sign_second.png" &&
        sprite->worldBox().contains(first->worldBox().centre())) {
      panel = sprite->worldBox();
    }
  }
  ASSERT_TRUE(panel);
  EXPECT_GE(first->worldBox().left(), panel->left());
  EXPECT_LE(last->worldBox().right(), panel->right());
}

// With no day missed the second row is at its longest, and the buy link still stands clear of both rows.
TEST_F(SignIn, TheBuyLinkKeepsClearOfTheRowsOfASignedDay) {
  // Replaces the four days of the fixture; with today the 6th signed as well, the count of missed
  // days is 0.
  web.edit(
      [this](standin::WebService& service) { replies(service).monthOf(kMyUserId).signedDays = {1, 2, 3, 4, 5, 6}; });
  dispatchEvent(EVT_GET_SIGNINFO, 0);
  player.wait(1);
  ASSERT_EQ(model().getDropSignNum(), 0);
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    // The screen is turned before the layer opens, so the layer is built for that direction. It is
    // removed at the end of the pass, or the next search could find its nodes.
    turnScreen(direction);
    const auto layer = openView<LMVSignLayer>(LAYER::kDialog);
    const NodePtr buy = player.find("txt/txt_sign_buy.png");
    const NodePtr row = player.find("当前没有漏签，继续加油！");
    ASSERT_TRUE(buy && row) << player.describeScreen();
    EXPECT_FALSE(buy->worldBox().intersects(row->worldBox())) << static_cast<int>(direction);
    layer->removeFromParent();
  }
}

TEST_F(SignIn, AReSignFillsTheEarliestMissedDayAndTakesACard) {
  web.edit([this](standin::WebService& service) {
    replies(service).monthOf(kMyUserId).signedDays = {1, 2, 3};
    service.accounts[kMyUserId].props[kPropResignCard] = 1;
  });
  dispatchEvent(EVT_GET_SIGNINFO);
  player.wait(1);
  // The edit above gives the card to the service's account; this line gives one to the client's
  // model. The 0 expected below shows that exactly one card was there and was taken.
  getModel<LMVPropsModel>().increasePropNum(kPropResignCard, 1);
  const Heard done(NTF_RESIGN_FINISH);
  dispatchEvent(EVT_RESIGN);
  player.wait(1);
  EXPECT_EQ(done.count(), 1);
  EXPECT_EQ(web.requests("/retroactive").size(), 1u);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(kPropResignCard), 0);
  EXPECT_EQ(model().getSignDataInfo().signdetail, (std::vector{1, 2, 3, 4}));

  // The fetch brings the used-up limit to the client, which then refuses by itself: the count of
  // requests stays at the one from before.
  web.edit([this](standin::WebService& service) { replies(service).monthOf(kMyUserId).resignsLeft = 0; });
  dispatchEvent(EVT_GET_SIGNINFO, 0);
  player.wait(1);
  const Heard failed(NTF_SIGN_FAILED);
  dispatchEvent(EVT_RESIGN);
  player.wait(1);
  EXPECT_EQ(web.requests("/retroactive").size(), 1u) << "nothing is sent";
  ASSERT_EQ(failed.count(), 1);
  EXPECT_FALSE(failed.payloads.front().code);
}

// The record is put straight into the model. Without a date there is no today to compare the
// signed days with, so nothing counts as signed today or as missed.
TEST_F(SignIn, ARecordWithoutADateMissesNothing) {
  model().setSignDataInfo({.signdetail = {1, 2}});
  EXPECT_FALSE(model().getSigned());
  EXPECT_EQ(model().getDropSignNum(), 0);
}

}  // namespace
}  // namespace quorvel
