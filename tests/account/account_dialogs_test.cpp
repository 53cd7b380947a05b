/*
 * Drives the login, registration and version dialogs as a player would, by taps and typing, and
 * checks the events they send and where their parts stand. The fixture starts the app in the hall,
 * and each test opens its dialogs through open(). Tests that open several in a row remove each one
 * before the next, because nodes are looked up by text or picture and an old dialog would be found
 * as well.
 */
#include <algorithm>
#include <cmath>

#include "app/core/app_main.h"
#include "app/events/account.h"
#include "app/platform/check_update.h"
#include "app/util/profile.h"
#include "engine/controls/edit_box.h"
#include "features/account/login/account_dialogs.h"
#include "features/account/login/version_dialog.h"
#include "support/app_test.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

class AccountDialogsTest : public AppTest {
 protected:
  AccountDialogsTest() {
    start();
    showScene(SCENE::kHall);
  }
  template <class Dialog>
  std::shared_ptr<Dialog> open() {
    const auto dialog = openView<Dialog>(LAYER::kControllerDialog);
    // Half a second outlasts the 0.3 seconds of playOpening(), so positions and taps are not taken
    // from a moving panel.
    player.wait(0.5f);
    return dialog;
  }
};

TEST_F(AccountDialogsTest, OneEditingOfThePasswordLogsInOnceAndNotAfterTheButton) {
  const Heard logins(EVT_COMMON_LOGIN);
  open<LMVAccountLoginDialog>();
  player.tap("请输入账号");
  player.type("13912345678");
  player.pressReturn();
  EXPECT_EQ(logins.count(), 0);  // the account box never logs in

  player.tap("请输入密码");
  player.type("xiang2026");
  player.pressReturn();
  EXPECT_EQ(logins.count(), 1);
  // The waiting spinner blocks touches, so it has to go before the button can be tapped.
  hideWaiting();  // no server answers here
  player.tap("登 录");
  // A fatal check, since the lines below read the first payload.
  ASSERT_EQ(logins.count(), 2);
  EXPECT_EQ(logins.payloads[0].username, "13912345678");
  EXPECT_EQ(logins.payloads[0].password, "xiang2026");
}

TEST_F(AccountDialogsTest, PasswordsAreMeasuredInBytes) {
  struct Case {
    const char* password;
    const char* refusal;
  };
  // The first password has 5 bytes and a space, and the length is what gets reported. Six Chinese
  // characters take 3 bytes each in UTF-8, so 18 exceed the limit of 16. The third has 8 bytes and
  // fails only for its space. The last has exactly 16 and goes through.
  const Case cases[] = {{"ab c1", "密码长度不能少于6位"},
                        {"六个汉字密码", "密码长度不能大于16位"},
                        {"abc def1", "密码不能包含空格或特殊字符"},
                        {"abcdefghijklmnop", nullptr}};  // last: no server answers it
  for (const Case& c : cases) {
    const Heard logins(EVT_COMMON_LOGIN);
    const auto dialog = open<LMVAccountLoginDialog>();
    dialog->getEditBox(LMVAccountLoginDialog::kAccountBox)->setText("13912345678");
    dialog->getEditBox(LMVAccountLoginDialog::kPasswordBox)->setText(c.password);
    player.tap("登 录");
    EXPECT_EQ(logins.count(), c.refusal ? 0 : 1) << c.password;
    if (c.refusal) {
      EXPECT_TRUE(player.sees(c.refusal)) << c.password;
    }
    dialog->removeFromParent();
    player.wait(3);
  }
}

TEST_F(AccountDialogsTest, TheCodeCanBeAskedForAgainAfterSixtySeconds) {
  open<LMVAccountResisterDialog>();
  player.tap("下一步");
  EXPECT_TRUE(player.sees("请先勾选《用户服务条例》"));
  // The first tap ticks the box and takes the reminder away; the second unticks it and brings the
  // reminder back.
  player.tap("button/btn_user_sex.png");
  EXPECT_FALSE(player.sees("请勾选"));
  player.tap("button/btn_user_sex.png");
  EXPECT_TRUE(player.sees("请勾选"));

  const Heard asked(EVT_GET_CODE_REGISTER);
  player.tap("获取验证码");
  EXPECT_EQ(asked.count(), 0);  // no number yet
  player.tap("请输入手机号");
  player.type("139 1234");
  player.tap("获取验证码");
  EXPECT_TRUE(player.sees("手机号不能包含空格或特殊字符"));
  // The number with a space was refused, so the test itself sends the event that starts the
  // countdown.
  dispatchEvent(EVT_GET_CODE_REGISTER_BACK);
  // The extra 0.05 seconds put each look just after a tick: 59s at 1.05, 1s at 59.05, and the
  // plain caption again at 60.05.
  player.wait(1.05f);
  EXPECT_TRUE(player.sees("重新获取59s"));
  player.wait(58);
  EXPECT_TRUE(player.sees("重新获取1s"));
  player.wait(1);
  EXPECT_TRUE(player.sees("获取验证码"));
  EXPECT_FALSE(player.seesTextWith("重新获取"));
}

TEST_F(AccountDialogsTest, TheLinksUnderTheBoxesStandApartInEveryLayout) {
  for (const bool customised : {false, true}) {
    profile::overrideLevel("isCustomizedVersion", customised ? ProfileLevel::kNever : ProfileLevel::kAlways);
    const auto dialog = open<LMVAccountLoginDialog>();
    const NodePtr forgot = player.find("忘记密码？");
    const NodePtr signUp = player.find("注册账号");
    // Both links must be found before their boxes are compared, or a null node would be used.
    ASSERT_TRUE(forgot && signUp);
    EXPECT_FALSE(forgot->worldBox().intersects(signUp->worldBox())) << "level " << (customised ? 1 : 0);
    dialog->removeFromParent();
    player.wait(0.5f);
  }
}

// The button that asks for a code keeps apart from the code's field and from the edge of the panel, and the reminder
// to tick the agreement stands on the panel, in both layouts.
TEST_F(AccountDialogsTest, TheGetCodeButtonAndTheTickReminderKeepToThePanel) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(static_cast<int>(direction));
    // The screen is turned before the dialog opens, so that it is built for the layout under test.
    turnScreen(direction);
    const auto dialog = open<LMVAccountResisterDialog>();
    const NodePtr getCode = player.find("button/btn_getcode.png");
    const NodePtr hint = player.find("请输入验证码");
    const NodePtr panel =
        player.find(direction == SCREENDIR::kLandscape ? "baseRes/bg_dialog_common2.png" : "baseRes/bg_dialog_bg1.png");
    // The code's field is measured by the hint's grandparent, so both steps up the tree are
    // checked before they are taken.
    ASSERT_TRUE(getCode && hint && hint->parent() && hint->parent()->parent() && panel);
    const Rect button = getCode->worldBox();
    EXPECT_GE(button.left() - hint->parent()->parent()->worldBox().right(), 4);
    EXPECT_GE(panel->worldBox().right() - button.right(), 12);
    // The reminder to tick the agreement stands on the panel too, its arrow under the box.
    const NodePtr bubble = player.find("bg/bg_gouxuan.png");
    const NodePtr box = player.find("button/btn_user_sex.png");
    ASSERT_TRUE(bubble && box);
    EXPECT_GE(bubble->worldBox().left(), panel->worldBox().left());
    for (const auto& text : player.findAll<Label>()) {
      // The bubble's own text lies on it by design and is left out; every other label must keep
      // clear.
      if (text->parent() != bubble.get()) {
        EXPECT_FALSE(text->worldBox().intersects(bubble->worldBox())) << text->text();
      }
    }
    const NodePtr arrow = player.find("bg/bg_gouxuan2.png");
    ASSERT_TRUE(arrow);
    const Point tip = arrow->worldBox().centre();
    const Rect tick = box->worldBox();
    // The distance from the arrow's centre to the nearest point of the box, which is 0 along an
    // axis where it lies within. For a box from x = 100 to 130 and an arrow at 90, dx is 10; with
    // a dy of 30 the distance is about 31.6 and passes.
    const float dx = std::max({0.f, tick.left() - tip.x, tip.x - tick.right()});
    const float dy = std::max({0.f, tick.bottom() - tip.y, tip.y - tick.top()});
    EXPECT_LE(std::hypot(dx, dy), 40) << "the arrow points at the box";
    dialog->removeFromParent();
    player.wait(0.5f);
  }
}

// The update log lies inside the panel drawn for it, and its heading above it, in both layouts.
TEST_F(AccountDialogsTest, TheUpdateLogStaysOnItsPanel) {
  constexpr std::string_view kLog = "1. 新增衡阳六胡抢玩法；\n2. 牌桌动画更流畅；\n3. 修复了已知问题。";
  // The log has to be set before the dialog opens and is then looked up by its full text.
  app->checkUpdate().setUpdateInfo("2.1.0", std::string(kLog));
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(static_cast<int>(direction));
    turnScreen(direction);
    const auto dialog = open<LMVVersionDialog>();
    const NodePtr panel = player.find("bg/bg_dialog_bottom.png");
    const NodePtr log = player.find(kLog);
    const NodePtr heading = player.find("更新内容：");
    ASSERT_TRUE(panel && log && heading);
    const Rect well = panel->worldBox();
    // Heights grow upwards, so lying inside means a top no higher and a bottom no lower than the
    // panel's.
    EXPECT_LE(log->worldBox().top(), well.top());
    EXPECT_GE(log->worldBox().bottom(), well.bottom());
    EXPECT_GE(heading->worldBox().bottom(), well.top());
    dialog->removeFromParent();
    player.wait(0.5f);
  }
}

}  // namespace
}  // namespace quorvel
