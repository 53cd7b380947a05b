#include "gallery/gallery.h"

#include "app/events/shop.h"
#include "app/util/props.h"
#include "features/activities/tasks/task_model.h"
#include "features/shop/offers/bankruptcy_dialogs.h"
#include "features/shop/store/shop_model.h"
#include "model/game_model.h"
#include "support/shop_samples.h"

namespace quorvel {
namespace {

void openBankruptcy(bool bloodFlow) {
  stockTheShop();
  appView->addTo(LAYER::kDialog, LMVBankRupDialog::create(bloodFlow));
  dispatchEvent(NTF_UPDATA_DES);
}

void openFirstChargeTask(AwardList rewards) {
  getModel<LMVTaskModel>().setTaskDataVec({{.taskid = kFirstChargeTask, .props = std::move(rewards), .audit = -1}});
}

}  // namespace

GALLERY(offer_bankruptcy) { openBankruptcy(false); }
GALLERY(offer_bankruptcy_in_match) {
  getModel<LMVGameModel>().setXueLiuThinkTime(75);
  openBankruptcy(true);
}
GALLERY(offer_bankruptcy_first_charge) {
  openFirstChargeTask({{kPropHorn, 2}, {kPropCoin, 30}});
  openBankruptcy(false);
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
  shop.setLimitInfoVec({{.giftsId = "small", .productId = "lumvarhd_dou6", .chips = {10000}},
                        {.giftsId = "middle",
                         .productId = "lumvarhd_dou12",
                         .gifts = {{kPropHorn, 2}, {kPropBean, 5000}},
                         .chips = {50000}}});
  shop.setShouldWin(100000);
  shop.setActualWin(40000);
  openView<LMVWinLessDialog>(LAYER::kDialog);
}

}  // namespace quorvel
