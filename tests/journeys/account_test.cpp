#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/events/account.h"
#include "app/util/profile.h"
#include "app/util/reader_writer.h"
#include "engine/controls/edit_box.h"
#include "features/account/login/account_dialogs.h"
#include "features/account/login/switch_account_dialog.h"
#include "features/account/real_name/real_name_dialogs.h"
#include "model/local_storage_model.h"
#include "standin/web/features/accounts.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

constexpr const char* kMobile = "13912345678";
constexpr const char* kPassword = "xiang2026";
constexpr const char* kAdultId = "11010519491231002X";

// The build that offers own accounts: a bar with every way of logging in, and no channel that keeps the accounts.
class AccountJourney : public JourneyTest {
 protected:
  AccountJourney() {
    profile::overrideLevel("isCustomizedVersion", ProfileLevel::kNever);
    profile::overrideLevel("isSDKAccountEnabled", ProfileLevel::kNever);
    web.setNewAccount({.nick = "阿宝"});
  }

  // Finds the box by its placeholder text, so it suits only a box that is still empty. A box that
  // is already filled in has to be tapped as an object.
  void typeInto(std::string_view placeholder, std::string_view text) {
    player.tap(placeholder);
    player.type(text);
  }
  void agreeAtTheBar() {
    player.waitFor<LMVSwitchAccountDialog>();
    // The tick box is tapped only while its picture is there, so the helper also serves a bar that
    // does not show it.
    if (player.sees("bg/bg_privacy_kuang.png")) player.tap("bg/bg_privacy_kuang.png");
  }
  // Mobile, password and code, with the countdown of the code.
  void fillInTheMobile() {
    // The number has to be in place before a code is asked for. The countdown is first seen at 59
    // and must stand at 58 a second later, which shows that it really runs.
    typeInto("请输入手机号", kMobile);
    player.tap("获取验证码");
    player.waitFor("重新获取59s");
    player.wait(1);
    EXPECT_TRUE(player.sees("重新获取58s"));
    typeInto("6-16位数字或字母", kPassword);
    typeInto("请输入验证码", standin::AccountReplies::kVerifyCode);
    player.tap("button/btn_user_sex.png");
    player.tap("下一步");
  }
  void fillInTheRealName() {
    typeInto("请输入姓名", "王小明");
    typeInto("请输入身份证号", kAdultId);
    player.tap("提交信息");
  }
  std::shared_ptr<LMVRealnameRegisterDialog> form() const { return player.find<LMVRealnameRegisterDialog>(); }

  // Everything in the data folder, the way it is stored.
  std::string storedBytes() const {
    // Joins the raw bytes of all regular files below the data folder. The iterator promises no
    // order, so the result is good for searching and not for comparing.
    std::string bytes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      bytes += std::string(std::istreambuf_iterator<char>(file), {});
    }
    return bytes;
  }
};

TEST_F(AccountJourney, ANewAccountIsRegisteredAndLogsInAgainAfterARestart) {
  launch();
  agreeAtTheBar();
  player.tap("button/btn_login_kestu.png");
  player.waitFor<LMVAccountLoginDialog>();
  player.tap("注册账号");
  player.waitFor<LMVAccountResisterDialog>();
  fillInTheMobile();
  player.waitFor<LMVRealnameRegisterDialog>();
  EXPECT_EQ(form()->type(), kFormForRegistration);
  // The back key must not throw the form away: half a second later it is still there, and the
  // player chooses to go on with it.
  player.back();
  player.wait(0.5f);
  ASSERT_TRUE(form());
  player.tap("继续认证");
  fillInTheRealName();
  waitUntilOnline();
  EXPECT_EQ(web.requests("/register/user/commit").size(), 1);
  EXPECT_EQ(getModel<LMVLocalStorageModel>().getLoginType(), kLoginAccount);
  EXPECT_FALSE(getModel<LMVLocalStorageModel>().isGuestEnabled());

  shutDown();
  // The server keeps its record of requests over the restart, so the count is taken first and the
  // new launch must add exactly one login. That login names the mobile number, and no guest login
  // is made at any time.
  const std::size_t loginsBefore = web.requests("/login/v2").size();
  launchAndLogIn();
  EXPECT_EQ(web.requests("/login/v2").size(), loginsBefore + 1);
  EXPECT_EQ(web.requests("/login/v2").back().value("user"), kMobile);
  EXPECT_EQ(web.requests("/guestlogin/v2").size(), 0);

  // The password is looked for as typed and as LMVReaderWriter encodes it, so storing it in that
  // encoding fails the test as well. The log is searched for the plain form.
  const std::string stored = storedBytes();
  EXPECT_EQ(stored.find(kPassword), std::string::npos);
  EXPECT_EQ(stored.find(util::LMVReaderWriter::Encode(kPassword)), std::string::npos);
  EXPECT_EQ(log().find(kPassword), std::string::npos);
}

TEST_F(AccountJourney, AWrongPasswordOpensTheLoginAgain) {
  launch();
  agreeAtTheBar();
  player.tap("button/btn_login_kestu.png");
  player.tap("注册账号");
  fillInTheMobile();
  player.waitFor<LMVRealnameRegisterDialog>();
  fillInTheRealName();
  waitUntilOnline();

  // Asked for twice in a row, the login must still open as one dialog.
  dispatchEvent(NTF_ACCOUNT_LOGIN);
  dispatchEvent(NTF_ACCOUNT_LOGIN);
  const auto dialog = player.waitFor<LMVAccountLoginDialog>();
  EXPECT_EQ(player.findAll<LMVAccountLoginDialog>().size(), 1);
  // The remembered account is filled in; the player types another password over it.
  EXPECT_EQ(dialog->getEditBox(LMVAccountLoginDialog::kAccountBox)->text(), kMobile);
  const auto password = dialog->getEditBox(LMVAccountLoginDialog::kPasswordBox);
  // Typing adds to what the box holds, so the remembered text is cleared first.
  password->setText("");
  player.tap(password);
  player.type("wrong99");
  player.tap("登 录");
  player.waitFor("账号或密码错误");
  // The refusal leaves one login dialog open, neither none nor a second one on top.
  EXPECT_EQ(player.findAll<LMVAccountLoginDialog>().size(), 1);
}

TEST_F(AccountJourney, AGuestUpgradesAfterLeavingTheFormOnce) {
  launch();
  agreeAtTheBar();
  player.tap("button/btn_login_visitor.png");
  player.tap("继续游客登录");
  player.waitFor("升级账号");
  player.tap("升级账号");
  player.waitFor<LMVGuestAccountUpDialog>();
  fillInTheMobile();
  player.waitFor<LMVRealnameRegisterDialog>();
  EXPECT_EQ(form()->type(), kFormForUpgrade);
  // Closing the form asks for confirmation, and leaving removes it. The form for the mobile below
  // keeps its entries, so the next step can be tapped again without filling anything in.
  player.tap("baseRes/button_common_close.png");
  player.tap("退 出");
  EXPECT_FALSE(form());

  player.tap("下一步");
  player.waitFor<LMVRealnameRegisterDialog>();
  fillInTheRealName();
  waitUntilOnline();
  // The real-name form was opened twice, but only the one that was submitted reaches the server as
  // an upgrade.
  EXPECT_EQ(web.requests("/guestupgrade/commit").size(), 1);
  EXPECT_EQ(web.requests("/login/v2").back().value("user"), kMobile);
}

}  // namespace
}  // namespace quorvel
