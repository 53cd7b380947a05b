/*
 * Each row puts the models into a known state and then opens one shop offer, so that the gallery
 * draws that dialog in that state. The helpers at the top do the shared part: some fill a model,
 * the others stock the shop and add a dialog to its layer. What a dialog is to show, such as a
 * task, a room or a think time, goes into its model before the dialog is opened. Events that
 * refresh a dialog come last.
 */
#include "gallery/gallery.h"

#include "app/events/shop.h"
#include "app/util/props.h"
#include "features/shop/offers/bankruptcy_dialogs.h"
#include "features/shop/offers/first_charge_dialog.h"
#include "features/shop/offers/level_prompts.h"
#include "features/shop/offers/one_yuan_dialog.h"
#include "features/shop/offers/quick_pay_dialog.h"
#include "model/game_model.h"
#include "model/room_model.h"
#include "model/shop_model.h"
#include "model/task_model.h"
#include "support/shop_samples.h"

namespace quorvel {
namespace {

// The event goes out after the dialog is on its layer, since a dialog that did not exist yet could
// not receive it.
void openBankruptcy(bool bloodFlow) {
  stockTheShop();
  appView->addTo(LAYER::kDialog, LMVBankRupDialog::create(bloodFlow));
  dispatchEvent(NTF_UPDATA_DES);
}

// Shows nothing itself: it replaces the task list with this single task, so call it before the
// helper that opens a dialog.
void openFirstChargeTask(AwardList rewards, bool completed = false) {
  getModel<LMVTaskModel>().setTaskDataVec(
      {{.taskid = kFirstChargeTask, .props = std::move(rewards), .compelete = completed, .audit = -1}});
}

void openFirstCharge() {
  stockTheShop();
  appView->addTo(LAYER::kControllerDialog, LMVFirstChargeDialog::create());
  dispatchEvent(NTF_UPDATA_DES);
}

// The same id, 7, is in both calls so that the current room is one that the list holds. Callers
// vary only the level.
void enterRoom(int level) {
  getModel<LMVRoomModel>().setListRoomInfo({{.roomid = 7, .playname = "新手场", .level = level}});
  getModel<LMVRoomModel>().setCurrentRoomId(7);
}

void openOneYuan(int secondsLeft) {
  stockTheShop();
  getModel<LMVShopModel>().setOnePayInfoVec({.productId = "lumvarhd_dou1",
                                             .price = 10,
                                             .limitTime = secondsLeft,
                                             .gifts = {{kPropHorn, 2}, {kPropScoreEraser, 1}, {kPropBean, 10000}}});
  appView->addTo(LAYER::kControllerDialog, LMVOneYuanPayDialog::create());
}

}  // namespace

GALLERY(offer_bankruptcy) { openBankruptcy(false); }
// The think time is set first, so that the model already holds 75 when the dialog is created.
GALLERY(offer_bankruptcy_in_match) {
  getModel<LMVGameModel>().setXueLiuThinkTime(75);
  openBankruptcy(true);
}
GALLERY(offer_bankruptcy_first_charge) {
  openFirstChargeTask({{kPropHorn, 2}, {kPropCoin, 30}});
  openBankruptcy(false);
  // openBankruptcy has already sent NTF_UPDATA_DES once; here it is sent again, after the button
  // event.
  dispatchEvent(NTF_UPADTA_BTN);
  dispatchEvent(NTF_UPDATA_DES);
}
GALLERY(offer_bankruptcy_first_charge_one) {
  openFirstChargeTask({{kPropHorn, 2}});
  openBankruptcy(true);
  dispatchEvent(NTF_UPADTA_BTN);
  dispatchEvent(NTF_UPDATA_DES);
}
GALLERY(offer_win_less) {
  stockTheShop();
  auto& shop = getModel<LMVShopModel>();
  // One gift has chips alone and the other has props too, so both shapes of entry are covered.
  shop.setLimitInfoVec({{.giftsId = "small", .productId = "lumvarhd_dou6", .chips = {10000}},
                        {.giftsId = "middle",
                         .productId = "lumvarhd_dou12",
                         .gifts = {{kPropHorn, 2}, {kPropBean, 5000}},
                         .chips = {50000}}});
  // The win falls short by 100000 - 40000 = 60000, which is more than the chips of either gift and
  // equal to both together.
  shop.setShouldWin(100000);
  shop.setActualWin(40000);
  openView<LMVWinLessDialog>(LAYER::kDialog);
}

// No first-charge task is set in this row, unlike the ones below.
GALLERY(offer_first_charge) { openFirstCharge(); }
GALLERY(offer_first_charge_rewards) {
  openFirstChargeTask({{kPropHorn, 2}, {kPropCoin, 30}});
  openFirstCharge();
}
GALLERY(offer_first_charge_many_rewards) {
  openFirstChargeTask({{kPropHorn, 2}, {kPropCoin, 30}, {kPropScoreEraser, 1}, {kPropExpressionPack, 1}});
  openFirstCharge();
}
// The same two rewards as in offer_first_charge_rewards, so that the completed flag is all that
// differs.
GALLERY(offer_first_charge_claim_two) {
  openFirstChargeTask({{kPropHorn, 2}, {kPropCoin, 30}}, true);
  openFirstCharge();
}
GALLERY(offer_first_charge_claim_one) {
  openFirstChargeTask({{kPropHorn, 2}}, true);
  openFirstCharge();
}
// 3 hours, 25 minutes and 7 seconds make 10800 + 1500 + 7 = 12307 seconds. The three parts differ,
// so mixing them up would show.
GALLERY(offer_one_yuan) { openOneYuan(3 * 3600 + 25 * 60 + 7); }
GALLERY(offer_one_yuan_ended) { openOneYuan(0); }
GALLERY(offer_quick_pay_beans) {
  stockTheShop();
  enterRoom(1);
  LMVQuickPayDialog::open(0);
}
// Both the room's level and the argument of open differ from the beans row.
GALLERY(offer_quick_pay_coins) {
  stockTheShop();
  enterRoom(2);
  LMVQuickPayDialog::open(1);
}
GALLERY(offer_upgrade) {
  enterRoom(1);
  openView<LMVUpgradeDialog>(LAYER::kDialog);
}
GALLERY(offer_degrade) {
  stockTheShop();
  enterRoom(1);
  openView<LMVDegradeDialog>(LAYER::kDialog);
}

}  // namespace quorvel
