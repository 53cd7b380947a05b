/*
 * Runs the comeback queries as a chain and decides what opens at its end. The gifts reply asks for
 * the seven data, that reply for the task ids, and the last request fetches the tasks' details;
 * the results are kept in LMVComeBackModel. autoPop_ tells a run started by the queue of panels
 * from one started by the player, and so governs waiting signs, error messages and whether the
 * queue moves on. Claims run outside the chain and update the model before they notify the view
 * and credit the awards.
 */
#include "features/activities/come_back/come_back_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/activities.h"
#include "app/events/hall.h"
#include "app/platform/check_update.h"
#include "model/auto_pop_model.h"
#include "model/come_back_model.h"
#include "model/lobby.h"
#include "model/raradire_model.h"
#include "model/rewards.h"
#include "model/scene_model.h"
#include "model/task_model.h"
#include "net/web/results/activities.h"
#include "net/web/results/tasks.h"
#include "net/web/web_manager.h"
#include "widgets/awards_popup.h"
#include "widgets/toast.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {

namespace {

constexpr int kNotTakingPart = 2;

LMVComeBackModel& comeBack() { return getModel<LMVComeBackModel>(); }

// A claim's refusal shows its reason only to a player who opened the panel himself.
Tell tellOfClaim(bool fromQueue) { return fromQueue ? Tell::kCommonErrors : Tell::kEverything; }

void creditComeBackAwards(const AwardList& awards) {
  creditAndCountAwards(awards);
  showAwards(awards, LAYER::kControllerDialog);
}

}  // namespace

void LMVComeBackController::listEventNames() {
  on(EVT_QUERY_COMEBACK_GIFTS, [this](const std::optional<bool>& fromQueue) {
    // An event without a value counts as coming from the queue.
    autoPop_ = fromQueue.value_or(true);
    doQueryComeBackInfo();
  });
  on(EVT_RECEIVE_COMEBACK_GIFTS, &LMVComeBackController::doReceiveComeBackGift);
  // Enters the chain at its second step and leaves autoPop_ as it was.
  on(EVT_QUERY_COMEBACK_SEVEN, &LMVComeBackController::doQueryComeBackSevenInfo);
  on(EVT_RECEIVE_COMEBACK_SEVEN, &LMVComeBackController::doQueryComeBackSevenAward);
  on(NTF_AUTOPOP_COMEBACK, &LMVComeBackController::onPanelClosed);
  // Counts a showing only while the flag is set; the automatic opening adds its own count in
  // onQueryTaskDataComplete.
  on(EVT_COMEBACK_PANEL_SHOWN, [] {
    if (comeBack().getNeedPopVantor()) lobby::storage().addComeBackPopCount();
  });
  on(EVT_COMEBACK_GIFTS_ASKED, [] { comeBack().setNeedPopVantor(false); });
  on(NTF_TASK_REWARD_CLAIMED, [](int taskId) { comeBack().setRewardIsTrue(taskId); });
}

void LMVComeBackController::showWaitingUnlessAuto() const {
  if (!autoPop_) showWaiting();
}

// In a queue run this is false without looking at the result, so a network error goes on to the
// failure branches, which can move the queue.
bool LMVComeBackController::stoppedByNetwork(const LMVWebResult& result) const {
  return !autoPop_ && passOnCommonError(result);
}

void LMVComeBackController::onExchangeError(const LMVWebResult& result) const {
  if (!autoPop_ && !result.reason.empty()) toast(result.reason);
}

// A waiting version update holds the queue, and the guide takes the place of the next panel.
void LMVComeBackController::autoPopPanel() const {
  if (app->checkUpdate().haveNewVerionUpdate()) return;
  if (getModel<LMVRaradireModel>().getIsRaradire()) return dispatchEvent(NTF_START_GUIDE);
  getModel<LMVAutoPopModel>().doNextAutoPopPanel();
}

void LMVComeBackController::doQueryComeBackInfo() {
  comeBack().reset();
  showWaitingUnlessAuto();
  app->webManager().doQueryComeBackGifts(whileAlive(&LMVComeBackController::onQueryComeBackInfoComplete));
}

void LMVComeBackController::onQueryComeBackInfoComplete(const LMVComeBackGiftsResult& result) {
  hideWaiting();
  // Asked before the result is checked, so that a failed gifts query does not break the chain. The
  // waiting sign is hidden first, because this request may show it again.
  doQueryComeBackSevenInfo();
  if (stoppedByNetwork(result)) return;
  if (!result.succeeded()) {
    // A refusal stores an empty gift before the event, so that listeners do not find older data in
    // the model.
    comeBack().setComeBackGiftData({});
    dispatchEvent(NTF_UPDATE_EXTER_BTN);
    if (result.code == kNotTakingPart) onExchangeError(result);
    return;
  }
  comeBack().setComeBackGiftData(result.gift);
  dispatchEvent(NTF_UPDATE_EXTER_BTN);
}

void LMVComeBackController::doQueryComeBackSevenInfo() {
  showWaitingUnlessAuto();
  app->webManager().doQueryComeBackSevenGift(whileAlive(&LMVComeBackController::onQueryComeBackSevenInfoComplete));
}

void LMVComeBackController::onQueryComeBackSevenInfoComplete(const LMVComeBackSevenGiftResult& result) {
  hideWaiting();
  // The chain goes on whatever this result is. The queue is therefore not moved here: the replies
  // still to come do that.
  doQueryComeBackTask();
  if (stoppedByNetwork(result)) return;
  if (!result.succeeded()) {
    if (result.code == kNotTakingPart) onExchangeError(result);
    return;
  }
  comeBack().setComeBackSevenData(result.seven);
}

void LMVComeBackController::doQueryComeBackTask() {
  showWaitingUnlessAuto();
  app->webManager().doQueryComeBackTask(whileAlive(&LMVComeBackController::onQueryComeBackTaskComplete));
}

void LMVComeBackController::onQueryComeBackTaskComplete(const LMVComeBackTaskResult& result) {
  hideWaiting();
  if (stoppedByNetwork(result)) return;
  if (!result.succeeded()) {
    // No request follows a failure here, so a queue run must move on now or it would stop at this
    // step.
    if (autoPop_) return autoPopPanel();
    if (result.code == kNotTakingPart) onExchangeError(result);
    return;
  }
  auto& tasks = getModel<LMVTaskModel>();
  tasks.setTaskIdVec(tasks.getTaskIdVec());
  showWaitingUnlessAuto();
  app->webManager().doQueryTaskData(result.taskIds, whileAlive(&LMVComeBackController::onQueryTaskDataComplete));
}

// A refusal stops here: read otherwise the queue would move twice and skip a step.
void LMVComeBackController::onQueryTaskDataComplete(const LMVTaskQueryDatatResult& result) {
  hideWaiting();
  if (stoppedByNetwork(result)) return;
  if (!result.succeeded()) {
    if (autoPop_) return autoPopPanel();
    return onExchangeError(result);
  }
  comeBack().setComeBackTaskDeatilData(result.tasks);
  // A player who asked gets the panel in any case; the queue opens it only for a gift to be shown
  // with an award to take. The queue then waits for onPanelClosed, and otherwise moves on at once.
  if (!autoPop_) return dispatchEvent(NTF_SHOW_COMEBACK_PANEL);
  if (comeBack().getComeBackGiftData().show && comeBack().getCanGetAward()) {
    lobby::storage().addComeBackPopCount();
    return dispatchEvent(NTF_SHOW_COMEBACK_PANEL);
  }
  autoPopPanel();
}

void LMVComeBackController::onPanelClosed() {
  if (autoPop_) {
    autoPopPanel();
  } else if (getModel<LMVSceneModel>().getLastScene() == SCENE::kGame && comeBack().getNeedPopVantor()) {
    dispatchEvent(NTF_SHOW_VANTOR);
  }
  // Cleared last, because the branch above still reads it.
  comeBack().setNeedPopVantor(false);
}

void LMVComeBackController::doReceiveComeBackGift() {
  showWaiting();
  app->webManager().doReceiveComeBackGifts(whileAlive(&LMVComeBackController::onReceiveComeBackGiftComplete));
}

void LMVComeBackController::onReceiveComeBackGiftComplete(const LMVComeBackGiftsAwardResult& result) {
  if (!finishWaiting(result, tellOfClaim(autoPop_))) return;
  KKCOMEBACKGIFT gift = comeBack().getComeBackGiftData();
  // The gift is a copy, so the change must be stored before the event makes the view read it.
  gift.received = true;
  comeBack().setComeBackGiftData(gift);
  dispatchEvent(NTF_UPDATE_COMEBACK_GIFT_VIEW);
  creditComeBackAwards(result.awards);
}

void LMVComeBackController::doQueryComeBackSevenAward() {
  showWaiting();
  app->webManager().doReceiveComeBackSevenGift(whileAlive(&LMVComeBackController::onQueryComeBackSevenAwardComplete));
}

void LMVComeBackController::onQueryComeBackSevenAwardComplete(const LMVComeBackGiftsAwardResult& result) {
  if (!finishWaiting(result, tellOfClaim(autoPop_))) return;
  KKCOMEBACKSEVEN seven = comeBack().getComeBackSevenData();
  for (KKCOMEBACKDAYSINFO& day : seven.content) {
    // Marks just the entry of the current day: with seven.day at 3, the entry whose days is 3
    // becomes claimed and the others keep their status.
    if (day.days == seven.day) day.status = kDayClaimed;
  }
  comeBack().setComeBackSevenData(seven);
  dispatchEvent(NTF_UPDATE_COMEBACK_SEVEN_VIEW);
  creditComeBackAwards(result.awards);
}

}  // namespace quorvel
