#include <fmt/format.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <set>
#include <string>
#include <vector>

#include "app/util/time_util.h"
#include "net/standin_service_test.h"
#include "standin/web/features/activities.h"
#include "standin/web/features/mail.h"
#include "standin/web/features/shop.h"
#include "standin/web/features/shop_goods.h"
#include "standin/web/features/sign_in.h"
#include "standin/web/reply_book.h"

namespace quorvel::standin {
namespace {

constexpr std::int64_t kHour = 60 * 60;

// The stand-in's replies as hours and days go by on its clock.
class StandInClockTest : public WebServiceTest {
 protected:
  StandInClockTest() {
    setLocalTime("2026-02-06 09:30:00");
    user_ = logIn(web_, "device-a");
  }

  // "2026-02-06 09:30:00" in the server's local time.
  void setLocalTime(const std::string& time) {
    clock_->setWallSeconds(clock_->fromLocalTime(util::LMVTimeUtil::GetDatetimeFromFormatString(time)));
  }
  void passSeconds(std::int64_t seconds) { clock_->setWallSeconds(clock_->wallSeconds() + seconds); }
  rapidjson::Document askJson(const std::string& path, const std::string& form = {}) {
    rapidjson::Document reply;
    reply.Parse(ask(web_, path, form).c_str());
    // A fatal ASSERT cannot stand in a function that returns a value, so a bad reply is reported
    // here with its path and still handed back.
    EXPECT_TRUE(reply.IsObject()) << path;
    return reply;
  }
  static int code(const rapidjson::Document& reply) { return reply["code"].GetInt(); }
  std::int64_t beans() const { return web_.accounts.at(user_).beans; }

  // Built after the base class has set the clock and destroyed before that clock is taken away, so
  // the service has it for its whole life.
  WebService web_;
  std::int64_t user_ = 0;
};

TEST_F(StandInClockTest, TheReliefCountsTheDaysClaimsAndRefusesThoseBeyond) {
  for (int taken = 0; taken < ShopReplies::kAlmsADay; ++taken) {
    const rapidjson::Document info = askJson("/alms/info");
    EXPECT_EQ(info["cur"].GetInt(), taken);
    EXPECT_EQ(info["total"].GetInt(), ShopReplies::kAlmsADay);
    const std::int64_t before = beans();
    EXPECT_EQ(code(askJson("/alms/receive", "num=2000")), 0);
    EXPECT_EQ(beans(), before + 2000);
  }
  EXPECT_EQ(askJson("/alms/info")["cur"].GetInt(), ShopReplies::kAlmsADay);
  const std::int64_t before = beans();
  EXPECT_NE(code(askJson("/alms/receive", "num=2000")), 0) << "the day's are taken";
  EXPECT_EQ(beans(), before);

  // Less than fifteen hours after the last claim, so the count has to start anew with the calendar
  // date and not after a span of 24 hours.
  setLocalTime("2026-02-07 00:00:05");
  EXPECT_EQ(askJson("/alms/info")["cur"].GetInt(), 0) << "a new day";
  EXPECT_EQ(code(askJson("/alms/receive", "num=2000")), 0);
}

TEST_F(StandInClockTest, TheOneYuanPackIsRefusedOnceItsHourIsOver) {
  const std::string order = fmt::format("productid={}&payment=7&giftsId=oneyuan10", goods::kOneYuanProduct);
  web_.feature<ShopReplies>()->endOrders(ShopReplies::Ending::kCancelled);  // so that none is bought
  askJson("/shop/preferential/config");                                     // the first offer starts its hour
  // The two steps end at 3595 and at exactly 3600 seconds after the offer, so the hour's last
  // moment already counts as over.
  passSeconds(kHour - 5);
  EXPECT_EQ(code(askJson("/getorder", order)), 0) << "within its hour";
  passSeconds(5);
  EXPECT_NE(code(askJson("/getorder", order)), 0) << "past its hour";
  const rapidjson::Document offers = askJson("/shop/preferential/config");
  EXPECT_FALSE(offers["hasoneyuangou"].GetBool());
}

// The run is of days signed one after another up to today, across the months; a sign pays five beans for each day
// of the run that it makes.
TEST_F(StandInClockTest, TheSignInsRunIsOfDaysInARowAndASignPaysForIt) {
  // On 29 March the signed 28th makes a run of 1, and today's sign makes it 2; the 1st is too far
  // back to count. With 1 to 4 February signed, the missing 5th leaves 0 on the 6th. On 2
  // February, 31 January and 1 February join across the month's end to give 2, and the missing
  // 30th cuts off the 29th.
  const struct {
    const char* now;
    std::vector<std::pair<const char*, std::set<int>>> signedDays;  // a time in the month, its days
    int runBefore, runAfter;
  } kCases[] = {
      {"2026-03-29 10:00:00", {{"2026-03-01 10:00:00", {1, 28}}}, 1, 2},
      {"2026-02-06 10:00:00", {{"2026-02-01 10:00:00", {1, 2, 3, 4}}}, 0, 1},
      {"2026-02-06 10:00:00", {{"2026-02-01 10:00:00", {1, 2, 3, 4, 5}}}, 5, 6},
      {"2026-02-02 10:00:00", {{"2026-01-01 10:00:00", {29, 31}}, {"2026-02-01 10:00:00", {1}}}, 2, 3},
      {"2026-02-10 10:00:00", {}, 0, 1},
  };
  for (const auto& test : kCases) {
    WebService web;
    const std::int64_t user = logIn(web, "device-b");
    for (const auto& [month, days] : test.signedDays) {
      // monthOf is given no month, so the clock has to stand in the month whose days are being
      // filled in.
      setLocalTime(month);
      web.feature<SignInReplies>()->monthOf(user).signedDays = days;
    }
    setLocalTime(test.now);
    const auto runOf = [&](const std::string& reply) {
      rapidjson::Document parsed;
      parsed.Parse(reply.c_str());
      return parsed["signinfo"]["runningdays"].GetInt();
    };
    EXPECT_EQ(runOf(ask(web, "/signinfo")), test.runBefore) << test.now;
    const std::int64_t before = web.accounts.at(user).beans;
    const std::string signed_ = ask(web, "/sign");
    EXPECT_EQ(runOf(signed_), test.runAfter) << test.now;
    rapidjson::Document paid;
    paid.Parse(signed_.c_str());
    const std::int64_t dayBeans = SignInReplies::kDayBeans + SignInReplies::kRunDayBeans * test.runAfter;
    EXPECT_EQ(paid["money"].GetInt64(), dayBeans) << test.now;
    // The balance may grow by more than the reply's money, so this can only be a lower bound.
    EXPECT_GE(web.accounts.at(user).beans - before, dayBeans) << "and the step gifts";
  }
}

TEST_F(StandInClockTest, AMailKeepsTheDateItWasSentAndGoesWhenItsDaysAreOver) {
  // An empty list gives two empty strings, because RapidJSON asserts on mails[0] of an empty
  // array. The dates are copied out before the document that owns them is gone.
  const auto firstMail = [this] {
    const rapidjson::Document list = askJson("/mail/list", "ver=0");
    const auto& mails = list["list"].GetArray();
    return mails.Empty()
               ? std::pair<std::string, std::string>()
               : std::pair<std::string, std::string>(mails[0]["senddate"].GetString(), mails[0]["outdate"].GetString());
  };
  const auto [sent, out] = firstMail();
  EXPECT_EQ(sent, "2026-02-06 09:30:00");
  EXPECT_EQ(out, "2026-02-13 09:30:00");
  const int version = askJson("/mail/list", "ver=0")["ver"].GetInt();

  passSeconds(4 * kSecondsADay);
  EXPECT_EQ(firstMail(), std::pair(sent, out)) << "four days on";
  EXPECT_EQ(askJson("/mail/list", "ver=0")["curdate"].GetString(), std::string("2026-02-10 09:30:00"));

  // Four and three days make seven, which is exactly the outdate of 13 February 09:30, so the mail
  // is gone at that moment and not after it. Its leaving also has to raise the list's version.
  passSeconds(3 * kSecondsADay);
  const rapidjson::Document list = askJson("/mail/list", "ver=0");
  EXPECT_TRUE(list["list"].GetArray().Empty()) << "seven days on";
  EXPECT_GT(list["ver"].GetInt(), version);
}

// The return runs from the first returning login, and its ladder's day is the day of the return.
TEST_F(StandInClockTest, TheReturnIsDatedFromTheFirstReturningLoginAndItsDayMovesOn) {
  web_.feature<ActivityReplies>()->comeBackOffered = true;
  const auto expectDays = [this](int today, const std::vector<int>& states) {
    const rapidjson::Document seven = askJson("/comebacksevengifts/query");
    EXPECT_EQ(seven["day"].GetInt(), today);
    EXPECT_EQ(seven["startdate"].GetString(), std::string("2026-02-06"));
    std::vector<int> shown;
    for (const auto& day : seven["content"].GetArray()) shown.push_back(day["status"].GetInt());
    EXPECT_EQ(shown, states) << "on day " << today;
  };
  const rapidjson::Document gifts = askJson("/comebackgifts/query");
  EXPECT_EQ(gifts["startdate"].GetString(), std::string("2026-02-06"));
  EXPECT_EQ(gifts["enddate"].GetString(), std::string("2026-02-20"));
  // A status of 2 is the day that can be claimed now and 0 a day to come. Two days later the list
  // begins 1, 3, 2: the first was claimed, the second passed unclaimed and the third is open.
  expectDays(1, {2, 0, 0, 0, 0, 0, 0});
  const std::int64_t before = beans();
  EXPECT_EQ(code(askJson("/comebacksevengifts/receive")), 0);
  EXPECT_EQ(beans(), before + 500);
  EXPECT_NE(code(askJson("/comebacksevengifts/receive")), 0) << "once a day";

  // Only 46 and a half hours after the login, yet the third day, since days are counted by date.
  setLocalTime("2026-02-08 08:00:00");
  expectDays(3, {1, 3, 2, 0, 0, 0, 0});
  EXPECT_EQ(code(askJson("/comebacksevengifts/receive")), 0);
  EXPECT_EQ(beans(), before + 500 + 1500);
}

}  // namespace
}  // namespace quorvel::standin
