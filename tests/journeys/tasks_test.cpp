#include "standin/web/features/tasks.h"
#include "app/events/activities.h"
#include "app/util/props.h"
#include "features/activities/tasks/task_page.h"
#include "model/props_model.h"
#include "model/task_model.h"
#include "model/user_model.h"
#include "standin/web/service.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

class TasksJourney : public JourneyTest, public testing::WithParamInterface<SCREENDIR> {
 protected:
  TasksJourney() { web.setNewAccount({.beans = 5'000}); }

  void playHands(int hands) {
    web.edit([&](standin::WebService& service) {
      service.feature<standin::TaskReplies>()->progressOf(kMyUserId).hands = hands;
    });
  }

  void openTasks() {
    if (GetParam() == SCREENDIR::kPortrait) {
      player.tap("vertical/icon/icon_more_vertical.png");
      player.tap("vertical/icon/icon_task_vertical.png");
    } else {
      player.tap("icon/icon_task.png");
    }
    player.waitFor<LMVTaskLayer>();
    player.wait(1);
  }

  static std::int64_t beans() { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }
};

TEST_P(TasksJourney, TheDaysTasksAreClaimedAllAtOnceAndOpenABox) {
  startAndLogIn(GetParam());
  player.wait(2);
  playHands(3);
  // Counted before the page opens, so the one query more is the page's own.
  const std::size_t queried = web.requests("/task/query").size();
  openTasks();
  EXPECT_EQ(web.requests("/task/config").size(), 1u);
  EXPECT_EQ(web.requests("/task/query").size(), queried + 1);

  player.tap("每日任务");
  const std::int64_t before = beans();
  player.tap("button/btn_task_receiveall.png");
  player.waitFor("icon/icon_award_title.png");
  // Three hands finish tasks 11 and 12, which go out in one request and pay 1100 beans and a
  // re-sign card together.
  EXPECT_EQ(web.requests("/task/rewardtaskall").back().value("taskidlist"), "[11,12]");
  EXPECT_EQ(beans(), before + 1100);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(kPropResignCard), 1);
  // The reward pop-up has to close before the box beneath can be tapped.
  player.tap("icon/icon_award_title.png");
  player.wait(2);

  // Sixty points open the second box as well as the first.
  EXPECT_TRUE(getModel<LMVTaskModel>().getTaskData(42).compelete);
  player.tap("button/btn_task_activebox_open.png");
  player.waitFor("icon/icon_award_title.png");
  EXPECT_EQ(web.requests("/task/reward").size(), 1u);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(kPropHorn), 1);
  player.tap("icon/icon_award_title.png");
  player.wait(2);

  player.back();
  player.wait(1);
  openTasks();
  // The second opening reuses the configuration, so the count stays at 1.
  EXPECT_EQ(web.requests("/task/config").size(), 1u) << "the list is known by now";
}

INSTANTIATE_TEST_SUITE_P(Both, TasksJourney, testing::Values(SCREENDIR::kLandscape, SCREENDIR::kPortrait));

}  // namespace
}  // namespace quorvel
