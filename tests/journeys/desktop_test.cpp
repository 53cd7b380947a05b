/*
 * Plays the app through whole journeys with the desktop's Java part attached and the web side
 * answered by the fixture's web object. The base fixture wires DesktopJavaPart in and sets up the
 * new account before a test body logs in; two derived fixtures pass trials that set a share delay
 * or the version the update check is told of. One test walks the back key through dialogs and the
 * quit question, the others follow the update check and a share up to its paid beans.
 */
#include "app/core/app_main.h"
#include "app/platform/check_update.h"
#include "desktop/desktop_java_part.h"
#include "desktop/quit_question.h"
#include "engine/scene/stage.h"
#include "features/account/login/version_dialog.h"
#include "features/account/settings/setting_dialog.h"
#include "features/activities/tasks/free_bean_dialog.h"
#include "model/task_model.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

// The app as the desktop program runs it, with the desktop's own Java part.
class DesktopJourney : public JourneyTest {
 protected:
  explicit DesktopJourney(DesktopTrials trials = {}) : desktop_(nullptr, false, std::move(trials)) {
    // Set in the constructor, so the pointer is in place before a test body calls launchAndLogIn.
    attachedPart = &desktop_;
    web.setNewAccount({.nick = "阿宝", .beans = 5'000});
  }

 private:
  DesktopJavaPart desktop_;
};

TEST_F(DesktopJourney, EscInTheHallAsksBeforeTheProgramEndsAndOnAPopUpClosesOnlyThePopUp) {
  launchAndLogIn();
  player.wait(2);
  player.tap("button/btn_setting.png");
  player.waitFor<LMVSettingDialog>();
  player.back();
  player.wait(1);
  EXPECT_FALSE(player.find<LMVSettingDialog>());
  EXPECT_FALSE(player.find<QuitQuestionDialog>());

  // With no dialog left open, back asks the question, and a second back withdraws it without
  // quitting.
  player.back();
  player.waitFor<QuitQuestionDialog>();
  EXPECT_TRUE(player.sees("确定要退出Quorvel吗？"));
  player.back();
  player.wait(1);
  EXPECT_FALSE(player.find<QuitQuestionDialog>());
  EXPECT_FALSE(stage().isQuitting());

  player.back();
  player.tap("取 消");
  player.wait(1);
  EXPECT_FALSE(player.find<QuitQuestionDialog>());
  EXPECT_FALSE(stage().isQuitting());

  player.back();
  player.back();  // a press too many while it asks
  player.wait(1);
  // The second press closed what the first had opened, and counting them all would also catch a
  // question opened twice.
  EXPECT_EQ(player.findAll<QuitQuestionDialog>().size(), 0u);
  player.back();
  player.tap("退 出");
  EXPECT_TRUE(stage().isQuitting());
}

constexpr int kShareTarget = 4;  // a task row that shares the app

class DesktopTrialsJourney : public DesktopJourney {
 protected:
  DesktopTrialsJourney() : DesktopJourney({.sharesSucceedAfter = 4, .updateVersion = "2.1.0"}) {}
};

class DesktopOlderVersionJourney : public DesktopJourney {
 protected:
  // 2.0.1 and 2.0.9 agree up to the last part, where 1 is less than 9.
  DesktopOlderVersionJourney() : DesktopJourney({.updateVersion = "2.0.1"}) {}
};

// The app is 2.0.9: an older version is no update.
TEST_F(DesktopOlderVersionJourney, TheUpdateCheckFindsNothingInAnOlderVersion) {
  launchAndLogIn();
  player.wait(3);
  EXPECT_FALSE(player.find<LMVVersionDialog>());
  EXPECT_FALSE(app->checkUpdate().haveNewVerionUpdate());
}

TEST_F(DesktopTrialsJourney, TheUpdateCheckFindsTheVersionAndAShareCountsAfterTheDelay) {
  launchAndLogIn();
  player.waitFor<LMVVersionDialog>();
  EXPECT_TRUE(player.sees("2.1.0"));
  player.back();
  player.wait(2);

  player.tap("icon/icon_getMoney.png");
  player.waitFor<LMVFreeBeanDialog>();
  player.wait(1);
  player.tap("icon/icon_freebean_share.png");
  // 3.5 is below the fixture's sharesSucceedAfter of 4, so the text must still be missing; the
  // next expect then spans the moment at 4.
  player.wait(3.5f);
  EXPECT_FALSE(player.sees("分享成功")) << "not before the delay";
  player.expect([this] { return player.seesTextWith("任务完成"); }, "the share counted", 1);
  EXPECT_EQ(web.requests("/task/report").size(), 1u);

  // The share counted for every share in the list, and its row now pays it.
  player.wait(4);
  for (const KKTASKDATAINFO& task : getModel<LMVTaskModel>().getTaskDataVecByType(kFreeBeanTasks)) {
    if (task.targettype == kShareTarget) {
      EXPECT_TRUE(task.compelete) << task.name;
    }
  }
  // Read just before the second tap, so that the 1500 is measured from the reward alone.
  const std::int64_t beans = web.findAccount(kMyUserId)->beans;
  player.tap("icon/icon_freebean_share.png");
  player.expect([&] { return web.findAccount(kMyUserId)->beans == beans + 1500; }, "the share's beans", 3);
  EXPECT_EQ(web.requests("/task/reward").size(), 1u);
}

}  // namespace
}  // namespace quorvel
