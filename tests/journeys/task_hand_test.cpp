#include "app/events/activities.h"
#include "features/activities/tasks/task_model.h"
#include "journeys/online_table.h"

namespace quorvel {
namespace {

class TaskAtTheTable : public OnlineTableTest {};

TEST_F(TaskAtTheTable, AHandThatFinishesATaskLightsItsRedDotThroughTheGameServer) {
  sitDown(PLAYTYPE::kQuorvel);
  auto& tasks = getModel<LMVTaskModel>();
  EXPECT_FALSE(tasks.getTaskData(11).compelete);
  const Heard changed(NTF_TASKINFO_CHANGE);
  playToTheEnd();
  player.expect([&] { return tasks.getTaskData(11).compelete; }, "the task-completed notice");
  EXPECT_EQ(game.requests().empty(), false);
  EXPECT_TRUE(tasks.hasTaskRedPoint());
  EXPECT_GE(changed.count(), 1);
}

}  // namespace
}  // namespace quorvel
