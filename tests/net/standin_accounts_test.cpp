#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/base/clock.h"
#include "net/standin_service_test.h"
#include "standin/web/features/accounts.h"
#include "standin/web/features/activities.h"
#include "standin/web/features/bingo.h"
#include "standin/web/features/chest.h"
#include "standin/web/features/gifts.h"
#include "standin/web/features/mail.h"
#include "standin/web/features/red_packet.h"
#include "standin/web/features/share.h"
#include "standin/web/features/shop.h"
#include "standin/web/features/sign_in.h"
#include "standin/web/features/tasks.h"
#include "standin/web/features/week_card.h"
#include "standin/web/features/win_streak.h"
#include "standin/web/reply_book.h"
#include "standin/web/service.h"

namespace quorvel::standin {
namespace {

// The stand-in's accounts in a file, as a restarted program reads them back.
class KeptAccountsTest : public WebServiceTest {
 protected:
  // Tests in one process share the file name, so each removes its file and the next starts without
  // accounts. The services are locals of the test body and are already gone when this runs.
  ~KeptAccountsTest() override { std::filesystem::remove(file_); }

  // The process id in the name keeps test programs that run at the same time off each other's
  // file.
  const std::string file_ =
      (std::filesystem::temp_directory_path() / ("quorvel-kept-" + std::to_string(getpid()) + ".sqlite")).string();
};

TEST_F(KeptAccountsTest, EveryKeptFeatureReadsBackWhatItSavedAndTheDeviceFindsItsAccount) {
  WebService first;
  first.keepAccountsIn(file_);
  const std::int64_t user = logIn(first, "device-a");
  ask(first, "/dizir/cfg");
  // Takes the mail's attachment before the restart, so that the last check can ask for it a second
  // time.
  ask(first, "/mail/attach", "mailid=1001");
  first.feature<ChestReplies>()->chestOf(user).hands = 7;
  first.feature<ShareReplies>()->setSpare(user, 2, 0);
  first.feature<WinStreakReplies>()->weekOf(user).claimed = {3, 5};
  first.feature<TaskReplies>()->progressOf(user) = {
      .hands = 3, .points = 60, .reported = {0}, .claimed = {11, 12}, .paidFor = {"lumvarhd_dou6"}};
  ask(first, "/getorder", "productid=lumvarhd_dou6&payment=7");
  ask(first, "/shop/preferential/config");
  first.feature<RedPacketReplies>()->offerOf(user) = {
      .status = {0, 1, 2, 2, 2, 2, 2}, .firstDay = 20'000, .totalCents = 88};
  first.feature<SignInReplies>()->monthOf(user) = {.signedDays = {1, 2}, .resignsLeft = 2};
  first.feature<WeekCardReplies>()->heldBy(user)[1] = {.spare = 5, .boughtAt = 1'000, .claimedOn = 20'000};
  first.feature<ActivityReplies>()->comeBackOf(user).received = true;
  first.feature<InvitationReplies>()->of(user) = {.activated = true, .inviter = 100'002, .games = 4};
  first.accounts.at(user).props[1010] = 4;
  // The values above were set in memory and not through requests, so they are saved explicitly
  // before the second service reads the file.
  first.saveAccounts();

  WebService again;
  again.keepAccountsIn(file_);
  EXPECT_EQ(again.accounts.at(user).beans, first.accounts.at(user).beans);
  EXPECT_EQ(again.accounts.at(user).props, first.accounts.at(user).props);
  EXPECT_TRUE(again.accounts.at(user).sessionKey.empty()) << "no session outlives the program";
  // Each feature named here is compared between the two services for this user. A feature with new
  // kept state has to be added to the list, or its loss goes unnoticed.
  expectTheSame<ActivityReplies, BingoReplies, ChestReplies, GiftReplies, InvitationReplies, MailReplies,
                RedPacketReplies, ShareReplies, ShopReplies, SignInReplies, TaskReplies, WeekCardReplies,
                WinStreakReplies>(first, again, user);

  // The unknown device logs in first, so the account found for device-a in the next check is
  // matched by device and not by being the first to arrive.
  EXPECT_NE(logIn(again, "device-b"), user) << "another device is a new player";
  EXPECT_EQ(logIn(again, "device-a"), user);
  EXPECT_NE(ask(again, "/mail/attach", "mailid=1001").find("领取过了"), std::string::npos) << "nothing is paid twice";
}

// Lit cells, boxes, energy, records and the free board's wait go on where they were; the first tickets come once.
TEST_F(KeptAccountsTest, BingoBoardsGoOnWhereTheyWere) {
  WebService first;
  first.keepAccountsIn(file_);
  const std::int64_t user = logIn(first, "device-a");
  ask(first, "/dizir/cfg");
  ask(first, "/dizir/reward", "type=1&ver=1");
  for (int light = 0; light < 6; ++light) ask(first, "/dizir/reward", "type=2&ver=1&multiple=1");
  // Makes sure that the board has moved on, since two untouched boards would also compare equal
  // after the restart.
  ASSERT_NE(ask(first, "/dizir/cfg").find(R"("energy":60)"), std::string::npos);
  // The replies are kept as text and compared whole, so a changed number or order in the second
  // service's answer shows up.
  const std::string boards = ask(first, "/dizir/cfg"), records = ask(first, "/dizir/record");

  WebService again;
  again.keepAccountsIn(file_);
  ASSERT_EQ(logIn(again, "device-a"), user);
  EXPECT_EQ(ask(again, "/dizir/cfg"), boards);
  EXPECT_EQ(ask(again, "/dizir/record"), records);
  EXPECT_EQ(again.accounts.at(user).props, first.accounts.at(user).props);
  EXPECT_NE(ask(again, "/dizir/reward", "type=1&ver=1").find("倒计时中"), std::string::npos);
  // The stepped clock passes exactly the free board's wait. The refusal just before it shows that
  // the wait itself was read back from the file.
  clock_->advance(BingoReplies::kFreeWait);
  EXPECT_NE(ask(again, "/dizir/reward", "type=1&ver=1").find(R"("code":0)"), std::string::npos) << "the wait is over";
}

// Registered by mobile, the account logs in by its number after a restart; the file holds no password as typed.
TEST_F(KeptAccountsTest, AnAccountRegisteredByMobileLogsInAgainWithItsPassword) {
  constexpr const char* kPassword = "Paper-Crane-42";
  WebService first;
  first.keepAccountsIn(file_);
  // The three requests go in order: ask for the code, verify it together with the password, then
  // commit with the name and ID number.
  ask(first, "/register/user/verifycode", "mobile=13800138000");
  ask(first, "/register/user/verify",
      fmt::format("mobile=13800138000&password={}&verifycode={}", kPassword, AccountReplies::kVerifyCode));
  ask(first, "/register/user/commit", "mobile=13800138000&authcode=auth1&name=Lan&id=110101199001010011");
  const std::string login = fmt::format("user=13800138000&passwd={}", kPassword);
  const std::int64_t user = logInBy(first, "/login/v2", login);
  ASSERT_GT(user, 0);
  first.accounts.at(user).beans = 4321;
  first.saveAccounts();

  WebService again;
  again.keepAccountsIn(file_);
  // logInBy gives 0 for a refused login. Trying the wrong password first shows that the number
  // alone does not open the kept account.
  EXPECT_EQ(logInBy(again, "/login/v2", "user=13800138000&passwd=wrong"), 0);
  ASSERT_EQ(logInBy(again, "/login/v2", login), user);
  EXPECT_EQ(again.accounts.at(user).beans, 4321);
  EXPECT_NE(
      again.feature<AccountReplies>()->value("realnameinfo", user, again.accounts.at(user)).value_or("").find("Lan"),
      std::string::npos);

  // Registering in the restarted service checks that it does not hand out the kept account's id a
  // second time.
  ask(again, "/register/user/verifycode", "mobile=13900139000");
  ask(again, "/register/user/verify",
      fmt::format("mobile=13900139000&password=x&verifycode={}", AccountReplies::kVerifyCode));
  ask(again, "/register/user/commit", "mobile=13900139000&authcode=auth1&name=Mei&id=110101199001010022");
  EXPECT_NE(logInBy(again, "/login/v2", "user=13900139000&passwd=x"), user) << "a new number is a new account";

  // The whole file is read as raw bytes, so the password would be found in any table or page that
  // held it as plain text.
  std::ifstream kept(file_, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(kept), {}};
  EXPECT_EQ(bytes.find(kPassword), std::string::npos);
}

// Two programs started on one data folder share its accounts file: a login waits while the other one writes.
TEST_F(KeptAccountsTest, ALoginWaitsWhileAnotherProgramWritesTheFile) {
  WebService first;
  first.keepAccountsIn(file_);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, although nothing is written. A plain BEGIN
  // would take no lock until the first statement, and the login would have nothing to wait for.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // This text stays if the thread sets no result, so only a login that gave an account leaves the
  // string empty.
  std::string failure = "not answered";
  // The login needs its own thread, because the lock it waits for is released by this one.
  // Exceptions are caught inside, as one that left the thread would end the whole program.
  std::thread login([&] {
    try {
      failure = logIn(first, "device-a") > 0 ? "" : "no account";
    } catch (const std::exception& error) {
      failure = error.what();
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the other program's write takes a while
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  // The join comes before failure is read, so the two threads never use the string at the same
  // time.
  login.join();
  sqlite3_close(other);
  EXPECT_EQ(failure, "");
}

// Whether the holder of an ID number is of age is decided by the server's date, here 3 June 2024.
TEST_F(WebServiceTest, TheAdultCheckGoesByTheServersDate) {
  struct Case {
    const char* id;
    bool adult;
  };
  // Digits 7 to 14 of the ID are the birth date. Born on 3 June 2006, the holder turns 18 on the
  // test's day and is an adult; born on 4 June, the holder is one day short.
  constexpr Case kCases[] = {
      {"110101200606030011", true}, {"110101200606040011", false}, {"110101200701010011", false}};
  WebService web;
  logIn(web, "device-a");
  for (const Case& test : kCases) {
    const std::string reply = ask(web, "/realname/auth", fmt::format("name=Lan&id={}", test.id));
    EXPECT_NE(reply.find(test.adult ? R"("adult":true)" : R"("adult":false)"), std::string::npos) << test.id;
  }
}

// Coins are 801 in a reward list and 900 on the bingo board's replies; either reaches the coins of the purse.
TEST_F(WebServiceTest, CoinsFromAMailAndFromTheBoardReachThePurse) {
  WebService web;
  const std::int64_t user = logIn(web, "device-a");
  const std::int64_t coins = web.accounts.at(user).coins;
  web.feature<MailReplies>()->addMail(user, {.id = "77", .title = "补偿", .attachments = {{801, 50}}});
  ask(web, "/mail/attach", "mailid=77");
  EXPECT_EQ(web.accounts.at(user).coins, coins + 50);

  ask(web, "/dizir/cfg");
  // Fixes what the next light gives, which is otherwise not known to the test, so the purse must
  // end at 50 + 1 = 51 coins above its start.
  web.feature<BingoReplies>()->lightNext(1, 2);  // one coin
  ask(web, "/dizir/reward", "type=1&ver=1");
  EXPECT_EQ(web.accounts.at(user).coins, coins + 51);
  // Neither number may turn up among the props, where coins would be counted as an item and not as
  // money.
  EXPECT_FALSE(web.accounts.at(user).props.contains(801));
  EXPECT_FALSE(web.accounts.at(user).props.contains(900));
}

// The one-yuan pack is sold once and the daily card once a day, also while the first order waits for its delivery.
TEST_F(WebServiceTest, APackSoldOnceIsNotSoldAgainBeforeItsDelivery) {
  struct Case {
    const char* order;
    std::int64_t beans;
  };
  // The second pack must bring 60'000 + 120'000 = 180'000 beans. Each case gets a service of its
  // own, so one sale cannot block the other.
  constexpr Case kCases[] = {{"productid=lumvarhd_dou1&payment=7&giftsId=oneyuan10", 10'000},
                             {"productid=lumvarhd_dou6&payment=7&giftsId=dailycard-6", 60'000 + 120'000}};
  for (const Case& test : kCases) {
    WebService web;
    const std::int64_t user = logIn(web, "device-a");
    ask(web, "/shop/preferential/config");
    const std::int64_t beans = web.accounts.at(user).beans;
    EXPECT_NE(ask(web, "/getorder", test.order).find(R"("code":0)"), std::string::npos) << test.order;
    // The same order is refused with code 4 while the first is still undelivered, so the limit
    // must count orders placed and not only packs delivered.
    EXPECT_NE(ask(web, "/getorder", test.order).find(R"("code":4)"), std::string::npos) << test.order;
    // Several polls and an exact sum show that the delivery is paid once, however often it is
    // asked for.
    for (int poll = 0; poll < 3; ++poll) ask(web, "/purchase/deliver");
    EXPECT_EQ(web.accounts.at(user).beans, beans + test.beans) << test.order;
    EXPECT_NE(ask(web, "/getorder", test.order).find(R"("code":4)"), std::string::npos) << test.order;
  }
  WebService web;
  logIn(web, "device-a");
  ask(web, "/getorder", kCases[1].order);
  // The order of the day before was never delivered here, and it still must not block the card on
  // the next day.
  clock_->advance(kSecondsADay);
  EXPECT_NE(ask(web, "/getorder", kCases[1].order).find(R"("code":0)"), std::string::npos) << "the next day";
}

}  // namespace
}  // namespace quorvel::standin
