/*
 * Checks how task progress reaches a player who sits at a table: a hand played to its end
 * completes task 11 by a notice from the game server, and points set in the web service open a box
 * that is claimed from the table's task list.
 */
#include "app/events/activities.h"
#include "features/activities/tasks/task_in_game_dialog.h"
#include "journeys/online_table.h"
#include "model/task_model.h"
#include "standin/web/features/tasks.h"
#include "standin/web/service.h"

namespace quorvel {
namespace {

class TaskAtTheTable : public OnlineTableTest {};

TEST_F(TaskAtTheTable, AHandThatFinishesATaskLightsItsRedDotThroughTheGameServer) {
  sitDown(PLAYTYPE::kQuorvel);
  auto& tasks = getModel<LMVTaskModel>();
  EXPECT_FALSE(tasks.getTaskData(11).compelete);
  // Set up after sitting down and before the hand, so it counts the changes that the hand brings.
  const Heard changed(NTF_TASKINFO_CHANGE);
  playToTheEnd();
  player.expect([&] { return tasks.getTaskData(11).compelete; }, "the task-completed notice");
  EXPECT_EQ(game.requests().empty(), false);
  EXPECT_TRUE(tasks.hasTaskRedPoint());
  EXPECT_GE(changed.count(), 1);
}

TEST_F(TaskAtTheTable, TheTablesTaskListOpensFromItsButtonAndClaimsByTheBox) {
  sitDown(PLAYTYPE::kQuorvel);
  web.edit([](standin::WebService& service) {
    auto& progress = service.feature<standin::TaskReplies>()->progressOf(kMyUserId);
    progress.hands = 1;
    // Changed before the list is opened, which then has box 41 as reached at 30 points.
    progress.points = 30;
  });
  player.tap("moreAward");
  player.tap("button/btn_task_ingame.png");
  player.waitFor<LMVTaskInGameDialog>();
  player.wait(1);
  EXPECT_TRUE(getModel<LMVTaskModel>().getTaskData(41).compelete) << "thirty points open the first box";
  player.tap("button/btn_task_activebox_open.png");
  player.waitFor("icon/icon_award_title.png");
  EXPECT_EQ(web.requests("/task/reward").back().value("taskid"), "41");
}

}  // namespace
}  // namespace quorvel
