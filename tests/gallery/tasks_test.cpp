/*
 * Fills the task model with made-up tasks and opens the views that show them. sampleTask() builds
 * one record from its progress, sampleTasks() builds a whole day from such records, and
 * single-task rows build one and swap its reward. The task page is shown before its data exists,
 * so its row announces the change by an event. The other rows fill the model first and open the
 * dialog afterwards.
 */
#include "gallery/gallery.h"

#include "app/events/activities.h"
#include "app/util/props.h"
#include "features/activities/tasks/free_bean_dialog.h"
#include "features/activities/tasks/task_dialogs.h"
#include "features/activities/tasks/task_in_game_dialog.h"
#include "model/lobby.h"
#include "model/task_model.h"

namespace quorvel {

namespace {

// Completion is derived from progress, so 3 of 3 is complete and 1 of 3 is not, while `claimed` is
// taken as given and is not checked against progress. The reward defaults to 100 beans per unit of
// target: a target of 3 gives 300.
KKTASKDATAINFO sampleTask(int id, int showtype, std::string name, int target, int schedule, bool claimed = false) {
  KKTASKDATAINFO task;
  task.taskid = id;
  task.showtype = showtype;
  task.targettype = 1;
  task.name = std::move(name);
  task.target = target;
  task.schedule = schedule;
  task.compelete = schedule >= target;
  task.reward = claimed;
  task.show_reward = true;
  task.audit = -1;
  task.showprocess = showtype != 2;
  task.activepoint = showtype == 0 ? 20 : 0;
  task.content = "完成对局即可领取奖励，快去试试吧";
  task.content_compelete = "任务已完成，快去领取奖励吧";
  task.content_reward = "奖励已领取，明天再来吧";
  task.txt_normal = "去完成";
  task.txt_compelete = "领 取";
  task.txt_reward = "已领取";
  task.props = {{kPropBean, 100 * target}};
  return task;
}

// A day with something of every state: open, claimable and claimed rows, and boxes of each kind.
void sampleTasks() {
  std::vector<KKTASKDATAINFO> tasks{
      sampleTask(11, 0, "初试身手", 1, 1),           sampleTask(12, 0, "小试牛刀", 3, 1),
      sampleTask(13, 0, "连胜三局", 3, 3, true),     sampleTask(14, 0, "大赢家", 50, 12),
      sampleTask(21, 1, "充值任意金额", 1, 0),       sampleTask(31, 100, "血流对局", 2, 2),
      sampleTask(41, 2, "活跃宝箱一", 30, 30, true), sampleTask(42, 2, "活跃宝箱二", 60, 60),
      sampleTask(43, 2, "活跃宝箱三", 100, 0),
  };
  // Index 3 is task 14, so rows inserted above it would move this reward to another task.
  tasks[3].props = {{1006, 2}};
  // The welfare tasks that a player who has not yet shared, rated, registered or invited is offered.
  const struct {
    int id;
    const char* name;
    const char* icon;
    int targettype;
    std::int64_t beans;
    const char* content;
  } welfare[] = {
      {51, "分享有礼", "icon_freebean_share.png", 4, 100, "分享给好友，领取奖励"},
      {52, "五星好评", "icon_freebean_comment.png", 5, 2000, "给游戏好评，领取奖励"},
      {53, "实名认证", "icon_freebean_realname.png", 6, 3000, "完成实名认证，领取奖励"},
      {54, "邀请好友", "icon_freebean_invite.png", 7, 5000, "邀请好友来玩，领取奖励"},
  };
  // With a target of 1 and no progress, all four stay open. The default of 100 beans is replaced
  // by the sum in the table.
  for (const auto& each : welfare) {
    KKTASKDATAINFO task = sampleTask(each.id, 3, each.name, 1, 0);
    task.icon = each.icon;
    task.targettype = each.targettype;
    task.content = each.content;
    task.props = {{kPropBean, each.beans}};
    tasks.push_back(task);
  }
  auto& model = getModel<LMVTaskModel>();
  model.setTaskDataVec(tasks);
  // The activity of 72 agrees with the boxes: it is past 30 and 60 but short of 100.
  model.setDailyActiveNum(72);
}

}  // namespace

// The event has to follow sampleTasks(), since the scene was already up before the tasks were set.
GALLERY(task_page) {
  lobby::remote().setShowTaskLayer(true);
  showScene(SCENE::kTask);
  sampleTasks();
  dispatchEvent(NTF_TASKINFO_CHANGE);
  snapshot("blood_flow");
  player.tap("每日任务");
}

GALLERY(task_in_game) {
  sampleTasks();
  // Set before the dialog opens, so that the tag is there when the dialog is built.
  getModel<LMVTaskModel>().setMustShowTag(kDailyTasks);
  openView<LMVTaskInGameDialog>(LAYER::kDialog);
}

GALLERY(free_beans) {
  sampleTasks();
  isPortraitLayout() ? openView<LMVFreeBeanDialogVertical>(LAYER::kDialog)
                     : openView<LMVFreeBeanDialog>(LAYER::kDialog);
}

// The id given to setTaskId() must be that of the task in the model, here 1.
GALLERY(comment_dialog) {
  KKTASKDATAINFO comment = sampleTask(1, 3, "五星好评", 1, 0);
  comment.props = {{kPropBean, 5000}};
  getModel<LMVTaskModel>().setTaskDataVec({comment});
  openView<LMVCommentDialogs>(LAYER::kDialog)->setTaskId(1);
}

// The share of the bankrupt names what the day's share task gives.
GALLERY(bank_share_dialog) {
  KKTASKDATAINFO share = sampleTask(kBankruptShareTask, 3, "破产分享", 1, 0);
  share.props = {{kPropBean, 2000}};
  getModel<LMVTaskModel>().setTaskDataVec({share});
  openView<LMVBankRupShareDialog>(LAYER::kDialog);
}

}  // namespace quorvel
