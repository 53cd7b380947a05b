#include "app/events/account.h"
#include "features/account/login/switch_account_dialog.h"
#include "features/account/profile/user_center_panel.h"
#include "features/account/real_name/experience_tip_dialog.h"
#include "features/account/real_name/real_name_dialogs.h"
#include "model/remote_model.h"
#include "standin/web/features/accounts.h"
#include "standin/web/service.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

// The last character is the check character of the seventeen digits before it, so changing it
// alone makes the number invalid.
constexpr const char* kAdultId = "11010519491231002X";

class RealNameJourney : public JourneyTest {
 protected:
  std::shared_ptr<LMVRealnameRegisterDialog> form() const { return player.find<LMVRealnameRegisterDialog>(); }
  // Finds the fields by their prompt texts, so each call here follows the opening of a new, empty
  // form.
  void fillIn(std::string_view name, std::string_view id) {
    player.tap("请输入姓名");
    player.type(name);
    player.tap("请输入身份证号");
    player.type(id);
    player.tap("提交信息");
  }
  std::vector<int> reports() {
    std::vector<int> seconds;
    web.edit(
        [&](standin::WebService& service) { seconds = service.feature<standin::AccountReplies>()->reportedSeconds(); });
    return seconds;
  }
};

TEST_F(RealNameJourney, TheAllowanceRunsOutAndEndsTheLogin) {
  // 1205 seconds are 20 minutes and 5 seconds, which is the text awaited on the form below.
  web.setNewAccount(
      {.nick = "阿宝", .realNameLevel = 4, .realNameState = 0, .experienceStatus = 0, .experienceSeconds = 1205});
  const Heard finishes(NTF_LOGIN_FINISH);
  launch();
  player.waitFor<LMVRealnameRegisterDialog>();
  EXPECT_EQ(form()->type(), kFormWithAllowance);
  player.waitFor("20分5秒");
  EXPECT_EQ(finishes.count(), 0);
  player.tap("baseRes/button_common_close.png");
  waitUntilOnline();
  EXPECT_FALSE(form());
  // Once for the web login, and once when the game server has taken the connection.
  player.wait(1);
  EXPECT_EQ(finishes.count(), 2);

  const Heard warnings(NTF_EXPMODE_PROMPT);
  player.waitFor<LMVExperienceTipDialog>(8);
  EXPECT_TRUE(player.sees("20分钟"));
  player.tap("baseRes/button_common_close.png");
  // Longer frames make the long waits cheap: 100 seconds take 400 frames of 0.25 instead of 6000
  // of 1/60.
  player.setFrameLength(0.25f);
  player.wait(100);
  EXPECT_EQ(warnings.count(), 1);
  // The 100 seconds hold three full periods of 30, ending at 30, 60 and 90.
  ASSERT_GE(reports().size(), 3u);
  for (const int seconds : reports()) EXPECT_EQ(seconds, 30);

  player.expect([this] { return form() != nullptr; }, "the form at the end of the allowance", 1200);
  player.setFrameLength(1 / 60.f);
  EXPECT_TRUE(player.sees("当前体验模式时间已达上限"));
  player.tap("baseRes/button_common_close.png");
  player.waitFor<LMVSwitchAccountDialog>(2);
  EXPECT_FALSE(getModel<LMVRemoteModel>().getIsOnline());
}

TEST_F(RealNameJourney, ALoginHeldForARealNameGoesOnOnceItIsSent) {
  web.setNewAccount({.nick = "阿宝", .realNameLevel = 3, .realNameState = 0});
  launch();
  player.waitFor<LMVRealnameRegisterDialog>();
  // The number is valid here, so that the name alone can be refused.
  fillIn("Wang", kAdultId);
  EXPECT_TRUE(player.sees("姓名必须全是汉字"));
  player.wait(3);
  form()->removeFromParent();
  dispatchEvent(EVT_REALNAME_REGISTER, std::nullopt);
  player.waitFor<LMVRealnameRegisterDialog>();
  // The same seventeen digits as kAdultId with another check character; now the number alone is at
  // fault.
  fillIn("王小明", "110105194912310021");
  EXPECT_TRUE(player.sees("身份证号不合法"));
  player.wait(3);
  form()->removeFromParent();
  dispatchEvent(EVT_REALNAME_REGISTER, std::nullopt);
  player.waitFor<LMVRealnameRegisterDialog>();
  fillIn("王小明", kAdultId);
  waitUntilOnline();
  const auto sent = web.requests("/realname/auth");
  // One request in total shows that the two refused forms were stopped in the app and never sent.
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].value("id"), kAdultId);

  // The user centre shows the record under review, with the day it should be done.
  player.tap("head");
  player.waitFor<LMVUserCenterPanel>();
  player.waitFor("审核中");
  EXPECT_TRUE(player.seesTextWith("预计"));

  // A second try that the server turns down can be tried again from the status page.
  web.edit([](standin::WebService& service) {
    service.feature<standin::AccountReplies>()->answerRegistrationsWith(kRealNameFailed, "信息不一致");
  });
  dispatchEvent(EVT_REALNAME_REGISTER, std::nullopt);
  player.waitFor<LMVRealnameRegisterDialog>();
  fillIn("王小明", kAdultId);
  player.waitFor<LMVRealnameDialog>();
  EXPECT_TRUE(player.sees("txt/txt_realname_failed.png"));
  player.tap("重新认证");
  player.waitFor<LMVRealnameRegisterDialog>();
  EXPECT_FALSE(player.find<LMVRealnameDialog>());
}

}  // namespace
}  // namespace quorvel
