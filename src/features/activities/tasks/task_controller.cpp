/*
 * Keeps the task model in step with the server and turns taps on tasks and web-page links into
 * events. A query first needs the list of task ids, fetched until it once succeeds, and then the
 * data for those ids; the two steps are chained by events that this controller sends to itself.
 * Posting a finished task and claiming a reward each send a request whose reply updates the model
 * before the screens are told. The query replies read taskType_ and isOpen_ as the latest
 * EVT_QUERY_TASKINFO left them, while the silent flag travels with each request.
 */
#include "features/activities/tasks/task_controller.h"

#include <algorithm>
#include <iterator>

#include "app/core/app_main.h"
#include "app/core/app_view.h"
#include "app/core/navigation.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/hall.h"
#include "app/events/minigames.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "app/util/settings.h"
#include "engine/base/log.h"
#include "features/activities/tasks/task_dialogs.h"
#include "features/activities/tasks/task_in_game_dialog.h"
#include "model/attached_game_model.h"
#include "model/guide_real_name_model.h"
#include "model/lobby.h"
#include "model/props_model.h"
#include "model/records/shop.h"
#include "model/rewards.h"
#include "model/task_model.h"
#include "net/game/global_channel.h"
#include "net/web/results/tasks.h"
#include "net/web/web_manager.h"
#include "widgets/awards_popup.h"
#include "widgets/click.h"
#include "widgets/view.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {

using lobby::checkOnline;

namespace {

// The kinds of a task's target, which say what its row does (see `kTaskKinds`).
enum TargetType : int {
  kPlayAny = -1,
  kPlayGames = 1,
  kWinGames = 2,
  kRecharge = 3,
  kShare = 4,
  kComment = 5,
  kRealName = 6,
  kInvite = 7,
  kSignInEntry = 8,
  kEnterInviteCode = 9,
  kPartnerGame = 10,
  kDailyEntry = 1000,
  kBloodFlowEntry = 1001,
};

// The kinds of link of the in-app web page.
enum LinkType : int {
  kLinkShop = 0,
  kLinkFreeBeans = 1,
  kLinkMenu = 2,
  kLinkHorn = 24,
  kLinkShare = 28,
  kLinkPage = 30,
  kLinkQuickStart = 31,
};

// These kinds hand link.data to navigateTo. They are looked up before the switch in
// doWebviewTouched, so a number added here must not also be a LinkType, or its case would no
// longer be reached.
constexpr std::array kNamedEventLinks{3, 4, 5, 11, 12, 13, 14, 16, 19, 20, 21, 22, 23, 25};

LMVTaskModel& tasks() { return getModel<LMVTaskModel>(); }

// Pairs with showUnlessSilent and needs the same flag, so that a silent query does not take down a
// waiting layer that another request put up.
void hideIfShown(bool silent) {
  if (!silent) hideWaiting();
}

void showUnlessSilent(bool silent) {
  if (!silent) showWaiting();
}

// Both forms of the free-bean dialog listen for this while they are open.
void closeFreeBeans() { dispatchEvent(NTF_CLOSE_LINGDOU); }

// Comes back to this controller, which sends the request in doGetTaskReward.
void claim(const KKTASKDATAINFO& task) { dispatchEvent(EVT_GET_REWARD, task.taskid); }

void goPlay(const KKTASKDATAINFO& task, const char* report) {
  reportClick(report);
  // A playtype of -1 names no game and leaves the stored choice alone. Otherwise it is stored
  // before the event, so that it is in place when the quick start is handled.
  if (task.playtype != -1) lobby::storage().setLastPlayType(PLAYTYPE{task.playtype});
  dispatchEvent(NTF_QUICK_START_GAME);
}

void goRecharge(const KKTASKDATAINFO& task) {
  // The first-charge task is told apart by its id, since it shares its target type with the other
  // recharge tasks.
  if (task.taskid == kFirstChargeTask) {
    // Reported before the online check, so a tap that gets no further still counts.
    reportClick("任务-点击首充");
    if (!checkOnline()) return;
    dispatchEvent(NTF_MENU_CLICK, MENU::kFirstCharge);
    return closeFreeBeans();
  }
  reportClick("任务-点击充值任务");
  if (!checkOnline()) return;
  // Without a product the shop opens as a whole; with one, the payment choice for that product
  // does.
  if (task.productid.empty()) return dispatchEvent(EVT_GET_SHOPINFO);
  dispatchEvent(NTF_SHOP_MOREPAYMENT, {.productId = task.productid, .place = "TaskPanel"});
}

void goPartnerGame() {
  reportClick("任务-点击试玩Vantor");
  const auto& games = getModel<LMVAttachedGameModel>();
  for (const KKH5GAMEINFO& game : games.getH5GameList()) {
    if (game.id != VANTOR_ID) continue;
    // An empty id means that there is no attached record to launch, and the tap then does nothing.
    // The search ends at the matching game either way.
    if (const KKH5GAMEINFO record = games.getAttachedH5Info(game.id); !record.id.empty()) {
      dispatchEvent(EVT_ATTACHED_H5_LAUNCH, record.id);
    }
    return;
  }
}

void openTaskTab(TASKDATATYPE tab, const char* report) {
  reportClick(report);
  if (!checkOnline()) return;
  // EVT_QUERY_OPEN_TASK carries no tab, so the wanted one is left in the model before the event
  // goes out.
  tasks().setMustShowTag(tab);
  dispatchEvent(EVT_QUERY_OPEN_TASK);
  closeFreeBeans();
}

// What a task's row does, by the kind of its target.
struct TaskKind {
  int targetType;
  // An entry leads somewhere whatever its state; any other row leads somewhere until it is done, and then claims.
  bool entry;
  void (*go)(const KKTASKDATAINFO& task);
  // Null means that a claimed row does not react. Entries never use it, as doTaskItemClick calls
  // their go first.
  void (*goClaimed)(const KKTASKDATAINFO& task) = nullptr;  // once its reward is taken
};

// A target type without a line here makes its rows ignore taps. Each type stands once, as kindOf
// takes the first match. The lambdas capture nothing, which lets them be stored as plain function
// pointers.
constexpr TaskKind kTaskKinds[]{
    {kPlayAny, false, [](const KKTASKDATAINFO& task) { goPlay(task, "任务-点击游戏任务"); }},
    {kPlayGames, false, [](const KKTASKDATAINFO& task) { goPlay(task, "任务-点击游戏任务"); }},
    {kWinGames, false, [](const KKTASKDATAINFO& task) { goPlay(task, "任务-点击胜利任务"); }},
    {kRecharge, false, goRecharge,
     [](const KKTASKDATAINFO& task) {
       // Once claimed, the first-charge row leads nowhere, while other recharge rows start a game.
       if (task.taskid != kFirstChargeTask) dispatchEvent(NTF_QUICK_START_GAME);
     }},
    {kShare, false,
     [](const KKTASKDATAINFO&) {
       reportClick("任务-点击分享有礼");
       dispatchEvent(NTF_FREEBEAN_SHARE);
     },
     [](const KKTASKDATAINFO&) { dispatchEvent(NTF_FREEBEAN_SHARE); }},
    {kComment, false,
     [](const KKTASKDATAINFO& task) {
       reportClick("任务-点击评论有礼");
       // The dialog is given the id of the task that it was opened for.
       openView<LMVCommentDialogs>(LAYER::kControllerDialog)->setTaskId(task.taskid);
     }},
    {kRealName, false,
     [](const KKTASKDATAINFO&) {
       reportClick("任务-点击实名任务");
       if (!checkOnline()) return;
       dispatchEvent(EVT_OPEN_REALNAME);
       closeFreeBeans();
     }},
    {kInvite, false,
     [](const KKTASKDATAINFO&) {
       reportClick("任务-点击邀请任务");
       if (!checkOnline()) return;
       dispatchEvent(EVT_INVITED_INFO);
       closeFreeBeans();
     }},
    {kPartnerGame, false, [](const KKTASKDATAINFO&) { goPartnerGame(); }},
    {kSignInEntry, true,
     [](const KKTASKDATAINFO&) {
       reportClick("任务-点击签到");
       if (!checkOnline()) return;
       dispatchEvent(NTF_MENU_CLICK, MENU::kSign);
       closeFreeBeans();
     }},
    {kEnterInviteCode, true,
     [](const KKTASKDATAINFO&) {
       reportClick("任务-点击邀请任务");
       dispatchEvent(NTF_INVITED_INPUT);
       closeFreeBeans();
     }},
    {kDailyEntry, true, [](const KKTASKDATAINFO&) { openTaskTab(kDailyTasks, "任务-点击每日任务"); }},
    {kBloodFlowEntry, true, [](const KKTASKDATAINFO&) { openTaskTab(kBloodFlowTasks, "任务-点击血流任务"); }},
};

// Points into the constant table, so the result stays valid; null stands for an unknown target
// type.
const TaskKind* kindOf(const KKTASKDATAINFO& task) {
  const auto kind = std::ranges::find(kTaskKinds, task.targettype, &TaskKind::targetType);
  return kind != std::end(kTaskKinds) ? &*kind : nullptr;
}

void sendHornFromPage(const KKINNERLINK& link) {
  // Checked before the text: a player without a horn is led to buy one, and the message is not
  // kept for later.
  if (getModel<LMVPropsModel>().getPropNum(kPropHorn) < 1) return dispatchEvent(EVT_QUICK_SHOP, kPropHorn);
  if (!link.data.empty()) app->globalChannel().doSendHornInfo(link.fstlevel, link.data);
}

// The first-charge and real-name offers, the hall's buttons and the task pages follow the list.
void announceRealNameReward() {
  // Passes on the bean count of the real-name task and skips its other props. If the list lacks
  // that task, the stored amount stays as it was.
  for (const KKTASKDATAINFO& task : tasks().getTaskDataVecByType(kAllTasks)) {
    if (task.taskid != kRealNameTask) continue;
    for (const KKAWARDPROPINFO& prop : task.props) {
      if (prop.propId != kPropBean) continue;
      lobby::remote().setRealReward(prop.count);
      dispatchEvent(NTF_UPDATA_REALNAME_TIP, prop.count);
    }
  }
}

// The returning player's tasks are among them.
void markClaimed(int taskId) {
  // The model changes first, so that a listener which reads it finds the task claimed.
  tasks().setRewardIsTrue(taskId);
  dispatchEvent(NTF_TASK_REWARD_CLAIMED, taskId);
}

// Only for a player who has no cheaper room to go to.
void offerBankruptShare() {
  const PKROOM lowest = lobby::rooms().getRoomInfoMin(appModel->getPlayType(), appModel->getRoomType());
  // With one room or none the offer opens whatever the player's money. With two and a lowest
  // money_min of 1000, it opens at 999 but not at 1000.
  if (lobby::currentRooms().size() < 2 || lobby::users().getMyDisplayedInfo().money < lowest.money_min) {
    openView<LMVBankRupShareDialog>(LAYER::kDialog);
  }
}

}  // namespace

// Reads the model, so the new tasks or claims must be stored before the call. The real-name amount
// is set first, ahead of the events that make the screens look again.
void updateShow() {
  announceRealNameReward();
  dispatchEvent(NTF_TASKINFO_CHANGE);
  dispatchEvent(NTF_FIRSTCHARGE_STATUS_CHANGE, tasks().hasFirstCharge());
  dispatchEvent(NTF_UPADTA_BTN);
}

void doTaskItemClick(const KKTASKDATAINFO& task) {
  const TaskKind* kind = kindOf(task);
  if (kind && kind->entry) return kind->go(task);
  if (!kind) return;
  // The reward flag is tested before compelete, because a claimed task may still be marked
  // complete and would otherwise be claimed again. For example, compelete without reward claims,
  // both together run goClaimed, and neither runs go.
  if (task.reward) {
    if (kind->goClaimed) kind->goClaimed(task);
    return;
  }
  if (task.compelete) return claim(task);
  kind->go(task);
}

void doWebviewTouched(const KKINNERLINK& link) {
  if (!checkOnline()) return dispatchEvent(NTF_SHOW_COMMON_TIP, std::string("您还没有登录，请登录后再来!"));
  // Sent before the link is followed, so that it cannot close a dialog which the link itself
  // opens.
  dispatchEvent(NTF_CLOSE_HALL_DIALOG);
  if (std::ranges::find(kNamedEventLinks, link.type) != kNamedEventLinks.end()) {
    navigateTo(link.data, std::int64_t{link.fstlevel});
    return;
  }
  switch (link.type) {
    case kLinkShop:
      return dispatchEvent(EVT_GET_SHOPINFO, link.fstlevel);
    case kLinkFreeBeans:
      return dispatchEvent(NTF_MENU_CLICK, MENU::kFreeBean);
    case kLinkMenu:
      return dispatchEvent(NTF_MENU_CLICK, MENU{link.fstlevel});
    case kLinkHorn:
      return sendHornFromPage(link);
    case kLinkShare:
      return dispatchEvent(EVT_SHARE_FROM_PAGE, link.data);
    case kLinkPage:
      // For pages fstlevel picks the place: 0 shows the page inside the app, 1 hands it to the
      // platform, and other values open nothing.
      if (link.fstlevel == 0) dispatchEvent(NTF_SHOW_WEBVIEW, link.data);
      if (link.fstlevel == 1) PlatformFunction::openURL(link.data);
      return;
    case kLinkQuickStart:
      return dispatchEvent(NTF_QUICK_START_GAME);
    // An unknown kind is ignored, though the hall's dialogs have been asked to close by then.
    default:
      return;
  }
}

void LMVTaskController::listEventNames() {
  // A reached box counts as complete, with its own target as its progress.
  on(EVT_ACTIVE_BOX_REACHED,
     [](const KKTASKDATAINFO& box) { tasks().updateTaskDataById(box.taskid, true, box.target, true); });
  on(EVT_GET_REWARD, &LMVTaskController::doGetTaskReward);
  on(EVT_OFFER_BANKRUPT_SHARE, [] { offerBankruptShare(); });
  on(EVT_OPEN_BANKRUPT_SHARE, [] { openView<LMVBankRupShareDialog>(LAYER::kDialog); });
  on(EVT_OPEN_TASKS_IN_GAME, [] { openView<LMVTaskInGameDialog>(LAYER::kDialog); });
  // A share that did not succeed posts nothing. onQueryTaskData uses this event too, to post the
  // real-name task.
  on(EVT_POST_TASKINFOR, [this](const ShareOutcome& outcome) {
    if (outcome.success) doPostTask(outcome.taskid);
  });
  on(EVT_QUERY_TASKINFO, &LMVTaskController::onQueryTaskInfo);
  on(EVT_WEBVIEW_TOUCHED, [](const KKINNERLINK& link) { doWebviewTouched(link); });
  // The ids are read from the model when the event arrives, so the id list must have been stored
  // by then. Whether to open the screen is not taken from this query but from isOpen_.
  on(EVT_SEND_QUERY_TASK_DATA,
     [this](const TaskQuery& query) { doQueryTaskData(tasks().getTaskDataIdVec(), query.tasktype, query.issilent); });
  on(EVT_TASK_ITEM_CLICK, [](const KKTASKDATAINFO& task) { doTaskItemClick(task); });
  on(EVT_TASK_RECEIVE_ALL, &LMVTaskController::doGetTaskRewardAll);
  on(NTF_OPEN_XUELIU_TASK, [] {
    tasks().setMustShowTag(kBloodFlowTasks);
    dispatchEvent(EVT_QUERY_OPEN_TASK);
  });
  on(EVT_QUERY_OPEN_TASK, [] { dispatchEvent(EVT_QUERY_TASKINFO, {.tasktype = kAllTasks, .isopen = true}); });
}

void LMVTaskController::onQueryTaskInfo(const TaskQuery& query) {
  taskType_ = query.tasktype;
  isOpen_ = query.isopen;
  // Without the ids this pass only fetches them; their reply sends EVT_QUERY_TASKINFO again, and
  // the second pass goes on to the data. After a failed fetch the flag stays false, so the next
  // query tries again.
  if (!configLoaded_) return doGetTaskVec(query.issilent);
  dispatchEvent(EVT_SEND_QUERY_TASK_DATA, {.tasktype = taskType_, .isopen = isOpen_, .issilent = query.issilent});
}

bool LMVTaskController::checkTaskReply(const LMVWebResult& result, bool silent) const {
  // Comes before the check, so a failed reply takes the waiting layer down too. The silent flag
  // governs that layer alone, not the toast.
  hideIfShown(silent);
  if (result.succeeded()) return true;
  if (!isOpen_ && !result.reason.empty()) toast(result.reason);
  return false;
}

void LMVTaskController::doGetTaskVec(bool silent) {
  showUnlessSilent(silent);
  app->webManager().doGetTaskVec(
      whileAlive([this, silent](const LMVTaskDataResult& result) { onGetTaskVecBack(result, silent); }));
}

void LMVTaskController::onGetTaskVecBack(const LMVTaskDataResult& result, bool silent) {
  if (!checkTaskReply(result, silent)) return;
  tasks().setTaskIdVec(result.taskIds);
  // Must be set before the event below: otherwise the repeated query would fetch the ids again
  // instead of the data.
  configLoaded_ = true;
  dispatchEvent(EVT_QUERY_TASKINFO, {.tasktype = taskType_, .isopen = isOpen_, .issilent = silent});
}

// The list asked for travels with the request, so its reply does not depend on taskType_, which a
// later query may have changed.
void LMVTaskController::doQueryTaskData(const std::vector<int>& ids, int list, bool silent) {
  logInfo("TaskController >>> 查询任务列表");
  showUnlessSilent(silent);
  app->webManager().doQueryTaskData(ids, whileAlive([this, list, silent](const LMVTaskQueryDatatResult& result) {
                                      onQueryTaskData(result, list, silent);
                                    }));
}

void LMVTaskController::onQueryTaskData(const LMVTaskQueryDatatResult& result, int list, bool silent) {
  if (!checkTaskReply(result, silent)) return;
  tasks().setTaskDataVec(result.tasks);
  tasks().setDailyActiveNum(result.activePoint);
  logInfo("TaskController >>> taskType = {}", taskType_);
  dispatchEvent(NTF_UPDATE_SHOP_AD);
  // The player has passed the real-name check but the task is not yet complete, so its completion
  // is posted from here. A taskid of -1 means that there is no such task. The post's reply does
  // not query the list again, so this does not go round in circles.
  if (list == kFreeBeanTasks && getModel<LMVGuideRealNameModel>().getRealNameSucceed()) {
    const KKTASKDATAINFO realName = tasks().realNameTaskInfo();
    if (realName.taskid != -1 && !realName.compelete) {
      dispatchEvent(EVT_POST_TASKINFOR, {.success = true, .taskid = kRealNameTask});
    }
  }
  updateShow();
  // Last, so that the task screen is asked for when the model is filled and the other screens have
  // been told.
  if (isOpen_) dispatchEvent(NTF_REQUEST_TASKINFO, taskType_);
}

void LMVTaskController::doPostTask(int taskId) {
  showWaiting();
  app->webManager().doPostTask(taskId, whileAlive(&LMVTaskController::onPosttaskBack));
}

void LMVTaskController::onPosttaskBack(const LMVTaskPostResult& result) {
  if (!finishWaiting(result, Tell::kReason)) return;
  // Stored first, because the claim, the toast and the listeners below all depend on the task's
  // new state.
  tasks().updateTaskDataById(result.taskId, result.completed, result.schedule, false);
  const bool atTable = currentScene() == SCENE::kGame;
  // At the table the reward is claimed at once; elsewhere the player is only told that it is
  // waiting.
  if (atTable) dispatchEvent(EVT_GET_REWARD, result.taskId);
  dispatchEvent(NTF_CLOSE_BANK_SHARE);
  logInfo("---onPosttaskBack task id = {}", result.taskId);
  if (!atTable) {
    // Read back after the update. The toast needs a claimable record with this very id and a
    // schedule of exactly 1, and the real-name task gets none. The comment task has its own words
    // and skips these tests.
    const KKTASKDATAINFO task = tasks().getTaskData(result.taskId);
    if (result.taskId == kCommentTask) {
      toast("评论成功，快去领取奖品吧！");
    } else if (result.schedule == 1 && isClaimable(task) && task.taskid == result.taskId &&
               result.taskId != kRealNameTask) {
      toast("任务完成，快去领取奖品吧！");
    }
  }
  dispatchEvent(NTF_POST_TASKINFOR, result.taskId);
  dispatchEvent(NTF_TASKINFO_CHANGE);
}

void LMVTaskController::doGetTaskReward(int taskId) {
  showWaiting();
  app->webManager().doGetTaskReward(taskId, whileAlive(&LMVTaskController::onGetTaskRewardBack));
}

void LMVTaskController::onGetTaskRewardBack(const LMVTaskRewardResult& result) {
  // A failed claim ends here, with neither awards credited nor the task marked.
  if (!finishWaiting(result, Tell::kReason)) return;
  creditAwards(result.awards);
  showAwardsWithShare(result.awards, kShareTask, LAYER::kControllerDialog);
  markClaimed(result.taskId);
  // The points from the reply are stored before the activity tasks are refreshed.
  tasks().setDailyActiveNum(result.activePoint);
  tasks().refreshActiceTask();
  dispatchEvent(NTF_GET_REWARD, result.taskId);
  if (result.taskId == kFirstChargeTask) dispatchEvent(NTF_FIRSTCHARGE_STATUS_CHANGE, false);
  updateShow();
}

void LMVTaskController::doGetTaskRewardAll(const std::vector<int>& ids) {
  showWaiting();
  app->webManager().doGetTaskRewardAll(ids, whileAlive(&LMVTaskController::onGetTaskRewardAllBack));
}

void LMVTaskController::onGetTaskRewardAllBack(const LMVTaskRewardAllResult& result) {
  if (!finishWaiting(result, Tell::kReason)) return;
  creditAwards(result.awards);
  // One popup shows the awards of all the claimed tasks together.
  showAwardsWithShare(result.awards, kShareTask, LAYER::kControllerDialog);
  tasks().setDailyActiveNum(result.activePoint);
  tasks().refreshActiceTask();
  // Goes by the ids in the reply, not by those that were asked for. Each gets its own claimed
  // event, while updateShow runs once, after the last.
  for (const int id : result.taskIds) {
    markClaimed(id);
    if (id == kFirstChargeTask) dispatchEvent(NTF_FIRSTCHARGE_STATUS_CHANGE, false);
  }
  updateShow();
}

}  // namespace quorvel
