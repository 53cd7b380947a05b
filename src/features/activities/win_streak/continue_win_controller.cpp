/*
 * Runs the win-streak requests and keeps their results in the streak model. An event starts a web
 * query, its completion writes the reply into the model, and then a notification tells the views;
 * smaller events just set a flag there. The kind given to a week or rank query travels with its
 * callback and decides what is announced or opened at the end. A refused reply returns before the
 * model is touched. Recovering or keeping a streak ends in a fresh week query, so the figures
 * follow the server.
 */
#include "features/activities/win_streak/continue_win_controller.h"

#include <algorithm>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/hall.h"
#include "features/activities/win_streak/streak_reward_popups.h"
#include "model/auto_pop_model.h"
#include "model/continue_win_model.h"
#include "model/mail_model.h"
#include "model/rewards.h"
#include "model/user_model.h"
#include "net/web/results/win_streak.h"
#include "net/web/web_manager.h"
#include "widgets/awards_popup.h"
#include "widgets/toast.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

LMVContinueWinModel& streaks() { return getModel<LMVContinueWinModel>(); }

void setMyStreak(int streak) {
  // The streak is held in the user model as well, so it has to be written there beside the streak
  // model.
  auto& users = getModel<LMVUserModel>();
  users.updateUserContinueWin(users.getMyUserId(), streak);
}

// Maps the kind of a week query to what follows its reply. Kinds without a case, kWeekSilently
// among them, end with the model updated and no event.
void announceWeek(int kind) {
  switch (kind) {
    case kWeekOpenTask:
      return dispatchEvent(NTF_OPEN_CONTINUEWIN_TASK);
    case kWeekAfterHand:
      return dispatchEvent(NTF_UPDATE_CONTINUEWIN_ICON);
    case kWeekRecovered:
      // A recovery concerns both the figures on show and the icon, so it sends two events.
      dispatchEvent(NTF_REFRESH_CONTINUEWIN_SHOW_INFO);
      return dispatchEvent(NTF_UPDATE_CONTINUEWIN_ICON);
    case kWeekKept:
      return dispatchEvent(NTF_CONTINUEWIN_REFRESH_RESULT_DIALOG);
    case kWeekOpenFail:
      return dispatchEvent(NTF_OPEN_CONTINUEWIN_FAIL_DIALOG);
    default:
      return;
  }
}

// What the server says is left; without a number that can be shown the purse stays and the server is asked for it.
void setBeansLeft(std::optional<std::int64_t> left) {
  if (!left) return dispatchEvent(EVT_UPDATE_MY_HALL_INFO);
  getModel<LMVUserModel>().updateMyMoney(*left);
}

// Until the player has answered the offer to recover the week's best, it is not made again this login.
void holdBackRecoverMaxOffer() {
  // Once the offer is answered, the player's choice stands and showing the price does not
  // overwrite it.
  if (!streaks().getHasClickRecoverDefault()) streaks().setShowRecoverMaxWin(false);
}

void answerRecoverMaxOffer(bool again) {
  streaks().setShowRecoverMaxWin(again);
  streaks().setHasClickRecoverDefault(true);
}

}  // namespace

void LMVContinueWinController::listEventNames() {
  // An event without a kind counts as a request for the ranking screen.
  on(EVT_QUERY_CONTINUEWIN_RANK,
     [this](std::optional<int> kind) { doQueryContinueWinRankInfo(kind.value_or(kRankOpenScreen)); });
  on(NTF_AUTOPOP_CONTINUEIN_RANK_GIFT, &LMVContinueWinController::autoPopRankGift);
  // Without a kind the figures are refreshed and nothing is opened.
  on(EVT_GET_CONTINUEWIN_WEEK_INFO,
     [this](std::optional<int> kind) { doQueryContinueWinWeekInfo(kind.value_or(kWeekSilently)); });
  on(EVT_GET_CONTINUEWIN_TASK_REWARD, &LMVContinueWinController::doGetContinueWinTaskReward);
  on(EVT_RECOVER_MAX_CONTINUEWIN, &LMVContinueWinController::doRecoverMaxContinueWin);
  on(EVT_USEBEAN_CONTINUEWIN, &LMVContinueWinController::doUseBeanContinueWin);
  on(EVT_KEEP_STREAK_BY_DEFAULT, [](bool keep) { streaks().setUseContinueWinProtect(keep); });
  on(EVT_STREAK_PRICE_SHOWN, holdBackRecoverMaxOffer);
  on(EVT_RECOVER_MAX_OFFERED, [] { streaks().setShowRecoverMaxWin(false); });
  on(EVT_ANSWER_RECOVER_MAX_OFFER, answerRecoverMaxOffer);
  on(EVT_RECOVER_MAX_OFFERED_WITH_PROTECTION, [] { streaks().setRecoverInUseProtectPoped(); });
  on(EVT_PLACE_ME_IN_STREAK_RANKING, [] { streaks().updateMyRankPosition(); });
}

void LMVContinueWinController::doQueryContinueWinWeekInfo(int kind) {
  // Has to match the asked test in the completion: a spinner shown for another kind would not be
  // taken down there.
  if (kind == kWeekOpenTask) showWaiting();
  app->webManager().doQueryContinueWinWeekInfo(whileAlive(
      [this, kind](const LMVContinueWinWeekInfoResult& result) { onQueryContinueWinWeekInfoComplete(kind, result); }));
}

void LMVContinueWinController::onQueryContinueWinWeekInfoComplete(int kind,
                                                                  const LMVContinueWinWeekInfoResult& result) {
  // Only the player who asked waits and hears of a refusal; the other kinds leave the spinner of another request be.
  const bool asked = kind == kWeekOpenTask;
  // Either check returning false leaves the model as it was and announces nothing.
  if (!(asked ? finishWaiting(result) : checkReply(result, Tell::kCommonErrors))) return;
  auto& model = streaks();
  model.setContinueWinTaskData(result.tasks);
  model.updateContinueWinInfo({.curwin = result.currentStreak,
                               .maxcurwin = result.bestStreak,
                               .selfrank = result.selfRank,
                               .differ = result.differ});
  model.setRecoverMaxCost(result.recoverNeed);
  model.setContinueCost(result.continueNeed);
  model.setRecoverLine(result.recoverLine);
  setMyStreak(result.currentStreak);
  // Last, so that views reacting to the event find the new tasks, costs and streak in the model.
  announceWeek(kind);
}

void LMVContinueWinController::doQueryContinueWinRankInfo(int kind) {
  showWaiting();
  app->webManager().doQueryContinueWinRankInfo(whileAlive(
      [this, kind](const LMVContinueRankInfoResult& result) { onQueryContinueWinRankInfoComplete(kind, result); }));
}

void LMVContinueWinController::onQueryContinueWinRankInfoComplete(int kind, const LMVContinueRankInfoResult& result) {
  if (!finishWaiting(result)) return;
  auto& model = streaks();
  model.setContinueWinRankData(result.ranking);
  model.setSelfContinueWinRank(result.selfRank);
  model.setSelfContinueWinNum(result.currentStreak);
  model.setMaxWeekContinueWin(result.bestStreak);
  // The view needs the reward ranges too, so kind is handed on and the opening event follows the
  // second reply. The refresh event below does not wait for it.
  doQueryContinueWinRankRewardInfo(kind);
  dispatchEvent(NTF_REFRESH_CONTINUEWIN_SHOW_INFO);
}

void LMVContinueWinController::doQueryContinueWinRankRewardInfo(int kind) {
  showWaiting();
  app->webManager().doQueryContinueWinRankRewardInfo(
      whileAlive([this, kind](const LMVContinueWinRankAwardResult& result) {
        onQueryContinueWinRankRewardInfoComplete(kind, result);
      }));
}

void LMVContinueWinController::onQueryContinueWinRankRewardInfoComplete(int kind,
                                                                        const LMVContinueWinRankAwardResult& result) {
  if (!finishWaiting(result)) return;
  streaks().setContinueWinRankAwardData(result.ranges);
  if (kind == kRankOpenScreen) dispatchEvent(NTF_OPEN_CONTINUEWIN_RANK);
  if (kind == kRankOpenDialog) dispatchEvent(NTF_OPEN_CONTINUEWIN_RANK_DIALOG);
}

void LMVContinueWinController::doGetContinueWinTaskReward(int taskid) {
  showWaiting();
  app->webManager().doGetContinueWinTaskReward(taskid,
                                               whileAlive([this, taskid](const LMVContinueWinTaskRewardResult& result) {
                                                 onGetContinueWinTaskRewardComplete(taskid, result);
                                               }));
}

void LMVContinueWinController::onGetContinueWinTaskRewardComplete(int taskid,
                                                                  const LMVContinueWinTaskRewardResult& result) {
  if (!finishWaiting(result)) return;
  creditAwards(result.awards);
  showAwards(result.awards, LAYER::kDialog);
  auto& model = streaks();
  // Marks the claimed task in a copy of the list and puts the copy back, so no new week query is
  // needed for the status.
  std::vector<KKCONTINUEWINTASKINFO> tasks = model.getContinueWinTaskData();
  // An id that is not in the list changes no task; the awards above have been credited all the
  // same.
  if (const auto task = std::ranges::find(tasks, taskid, &KKCONTINUEWINTASKINFO::taskid); task != tasks.end()) {
    task->status = kTaskClaimed;
  }
  model.setContinueWinTaskData(std::move(tasks));
  // Sent after the list is stored, so a dialog that rereads it finds the claimed status.
  dispatchEvent(NTF_REFRESH_CONTINUEWIN_TASK_DIALOG);
  dispatchEvent(NTF_REMOVE_CONTINUEWIN_TASK_COMPLETE);
  dispatchEvent(NTF_UPDATE_CONTINUEWIN_ICON);
}

void LMVContinueWinController::doRecoverMaxContinueWin() {
  showWaiting();
  app->webManager().doRecoverMaxContinueWin(whileAlive(&LMVContinueWinController::onRecoverMaxContinueWinComplete));
}

void LMVContinueWinController::onRecoverMaxContinueWinComplete(const LMVRecoverMaxContinueWinResult& result) {
  if (!finishWaiting(result)) return;
  setBeansLeft(result.leftMoney);
  auto& model = streaks();
  // Written from this reply, so these figures do not have to wait for the week query below.
  model.setSelfContinueWinRank(result.selfRank);
  model.setSelfContinueWinNum(result.currentStreak);
  model.setMaxWeekContinueWin(result.bestStreak);
  toast("恭喜您，成功恢复最大周连胜！");
  // Runs without a spinner, since the kind is not kWeekOpenTask; its reply sends the refresh and
  // icon events.
  doQueryContinueWinWeekInfo(kWeekRecovered);
  dispatchEvent(NTF_REMOVE_RECOVER_MAX_CONTINUEWIN);
  setMyStreak(result.currentStreak);
}

void LMVContinueWinController::doUseBeanContinueWin() {
  showWaiting();
  app->webManager().doUseBeanContinueWin(whileAlive(&LMVContinueWinController::onUseBeanContinueWinComplete));
}

void LMVContinueWinController::onUseBeanContinueWinComplete(const LMVUseBeanContinueWinResult& result) {
  if (!finishWaiting(result)) return;
  setBeansLeft(result.leftMoney);
  streaks().setContinueWinBreakNum(-1);
  // kWeekKept makes the reply refresh the result dialog. The completion event below is not tied to
  // that reply.
  doQueryContinueWinWeekInfo(kWeekKept);
  dispatchEvent(NTF_USEBEAN_CONTINUEWIN_COMPLETE);
}

// The last panel after a login. A mailbox that is still empty may yet be loading, so it is given a moment.
void LMVContinueWinController::autoPopRankGift() {
  constexpr float kMailWait = 1.5f;
  // Waits once at most: after 1.5 seconds showRankGift runs whether or not mail has come.
  if (getModel<LMVMailModel>().getMailList().empty())
    return tickOnce(&LMVContinueWinController::showRankGift, kMailWait);
  showRankGift();
}

void LMVContinueWinController::showRankGift() {
  const KKMAIL mail = streaks().getContinueWinRankMail();
  // With no gift to show, the turn passes to the next panel; otherwise the chain would stop here.
  if (mail.id.empty()) return getModel<LMVAutoPopModel>().doNextAutoPopPanel();
  openView(LAYER::kControllerDialog, LMVContinueWinRankRewardDialog::create(mail));
}

}  // namespace quorvel
