/*
 * Answers the chest's events: it asks the server for progress, records or a draw, writes an
 * accepted reply into the chest model and tells the screens by events. The events carry no values
 * and their listeners read the model, so a handler fills the model before it dispatches. A reply
 * that checkReply turns down leaves the model as it was.
 */
#include "features/activities/chest/chest_controller.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/core/held.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/util/props.h"
#include "features/activities/chest/chest_layer.h"
#include "features/activities/chest/chest_record_layer.h"
#include "model/chest_model.h"
#include "model/props_model.h"
#include "model/rewards.h"
#include "net/web/results/tasks.h"
#include "net/web/web_manager.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

LMVChestModel& chest() { return getModel<LMVChestModel>(); }

void announceProgress() {
  dispatchEvent(NTF_BOX_NUM);
  dispatchEvent(NTF_UPDATE_CHEST_PROGRESS);
}

// Every prize goes into the props, beans as prop 800 too; beans also raise the purse.
void updateUserData(const KKCHESTAWARD& prize) {
  getModel<LMVPropsModel>().increasePropNum(prize.type, prize.value);
  if (prize.type != kPropBean) return;
  creditBeans(prize.value);
  dispatchEvent(NTF_MY_INFO_UPDATE);
}

}  // namespace

void LMVChestController::listEventNames() {
  on(EVT_GET_CHEST_PROGRESS, &LMVChestController::doGetChestProgress);
  on(EVT_ONPLAY_ONE_GAME, &LMVChestController::onPlayOneChestGame);
  on(EVT_GET_CHEST_RECORD, &LMVChestController::doGetChestRecord);
  on(EVT_ADD_CHEST_ENTRY, [](const MenuEntries& menu) { menu.entries.push_back(LMVChestMenu::create()); });
  on(EVT_OPEN_CHEST, [](const ViewHold& hold) { hold.held.show(LAYER::kDialog, LMVChestLayer::create()); });
  on(EVT_GET_CHEST_AWARD, &LMVChestController::doGetChestAward);
}

void LMVChestController::doGetChestProgress() {
  app->webManager().doGetChestProgress(whileAlive(&LMVChestController::onGetChestProgressComplete));
}

void LMVChestController::onGetChestProgressComplete(const LMVChestProgressResult& result) {
  if (!checkReply(result)) return;
  chest().setChessProgress(result.progress);
  announceProgress();
}

void LMVChestController::onPlayOneChestGame() {
  // NTF_BOX_NUM is not sent here: the line with the remaining draws changes only with the server's
  // progress or a draw.
  chest().progressGrowth();
  dispatchEvent(NTF_UPDATE_CHEST_PROGRESS);
}

void LMVChestController::doGetChestRecord() {
  app->webManager().doGetChestRecord(whileAlive(&LMVChestController::onGetChestRecordComplete));
}

void LMVChestController::onGetChestRecordComplete(const LMVChestRecordResult& result) {
  if (!checkReply(result)) return;
  chest().setChestAwardList(result.records);
  chest().setChestRecordList(result.pool);
  // The dialog is created without arguments, after both lists stand in the model.
  openView(LAYER::kDialog, LMVChestRecordLayer::create());
}

void LMVChestController::doGetChestAward() {
  app->webManager().doGetChestAward(whileAlive(&LMVChestController::onGetChestAwardComplete));
}

void LMVChestController::onGetChestAwardComplete(const LMVGetChestAwardResult& result) {
  if (!checkReply(result)) return;
  // All three changes come before NTF_SHOW_ACTION, whose listener reads the award to turn the
  // chosen card. The pool is read later, when the other cards turn, and announceProgress then
  // shows the count as decreaseBox left it.
  chest().setChestNoGetAwardList(result.pool);
  chest().setChestAward(result.award);
  chest().decreaseBox();
  dispatchEvent(NTF_SHOW_ACTION);
  announceProgress();
  updateUserData(result.award);
}

}  // namespace quorvel
