#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "standin/web/features/bingo.h"
#include "standin/web/features/chest.h"
#include "standin/web/features/mail.h"
#include "standin/web/features/share.h"
#include "standin/web/features/shop.h"
#include "standin/web/features/tasks.h"
#include "standin/web/features/win_streak.h"
#include "standin/web/service.h"

namespace quorvel::standin {
namespace {

// The stand-in's accounts in a file, as a restarted program reads them back.
class KeptAccountsTest : public testing::Test {
 protected:
  ~KeptAccountsTest() override { std::filesystem::remove(file_); }

  // Logs the device in and asks for the path as that user.
  std::int64_t logIn(WebService& service, const std::string& device) {
    const auto reply = service.answer({.method = "POST", .path = "/guestlogin/v2", .form = "deviceid=" + device}, {});
    cookie_ = reply->cookie.substr(0, reply->cookie.find(';'));
    return service.userOf({.cookie = cookie_});
  }
  std::string ask(WebService& service, const std::string& path, const std::string& form = {}) {
    return service.answer({.method = "POST", .path = path, .form = form, .cookie = cookie_}, {})->body;
  }

  template <class... Features>
  void expectTheSame(WebService& first, WebService& again, std::int64_t user) {
    (
        [&] {
          auto* feature = first.feature<Features>();
          EXPECT_FALSE(feature->save(user).empty()) << feature->savedAs();
          EXPECT_EQ(again.feature<Features>()->save(user), feature->save(user)) << feature->savedAs();
        }(),
        ...);
  }

  const std::string file_ =
      (std::filesystem::temp_directory_path() / ("quorvel-kept-" + std::to_string(getpid()) + ".sqlite")).string();
  std::string cookie_;
};

TEST_F(KeptAccountsTest, EveryKeptFeatureReadsBackWhatItSavedAndTheDeviceFindsItsAccount) {
  WebService first;
  first.keepAccountsIn(file_);
  const std::int64_t user = logIn(first, "device-a");
  ask(first, "/dizir/cfg");
  ask(first, "/mail/attach", "mailid=1001");
  first.feature<ChestReplies>()->chestOf(user).hands = 7;
  first.feature<ShareReplies>()->setSpare(user, 2, 0);
  first.feature<WinStreakReplies>()->weekOf(user).claimed = {3, 5};
  first.feature<TaskReplies>()->progressOf(user) = {.hands = 3, .points = 60, .reported = {51}, .claimed = {11, 12}};
  ask(first, "/getorder", "productid=lumvarhd_dou6&payment=7");
  first.accounts.at(user).props[1010] = 4;
  first.saveAccounts();

  WebService again;
  again.keepAccountsIn(file_);
  EXPECT_EQ(again.accounts.at(user).beans, first.accounts.at(user).beans);
  EXPECT_EQ(again.accounts.at(user).props, first.accounts.at(user).props);
  EXPECT_TRUE(again.accounts.at(user).sessionKey.empty()) << "no session outlives the program";
  expectTheSame<BingoReplies, ChestReplies, MailReplies, ShareReplies, ShopReplies, TaskReplies, WinStreakReplies>(
      first, again, user);

  EXPECT_NE(logIn(again, "device-b"), user) << "another device is a new player";
  EXPECT_EQ(logIn(again, "device-a"), user);
  EXPECT_NE(ask(again, "/mail/attach", "mailid=1001").find("领取过了"), std::string::npos) << "nothing is paid twice";
}

}  // namespace
}  // namespace quorvel::standin
