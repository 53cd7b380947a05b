#include "features/shop/offers/offers_controller.h"

#include "app/core/app_model.h"
#include "app/core/held.h"
#include "app/events/activities.h"
#include "app/events/shop.h"
#include "features/shop/offers/bankruptcy_dialogs.h"
#include "features/shop/offers/buy_gift_dialog.h"
#include "features/shop/offers/first_charge_dialog.h"
#include "features/shop/offers/level_prompts.h"
#include "features/shop/offers/one_yuan_dialog.h"
#include "features/shop/offers/quick_pay_dialog.h"
#include "features/shop/offers/super_gift_dialog.h"
#include "model/shop_model.h"

namespace quorvel {

void LMVOffersController::listEventNames() {
  on(EVT_OPEN_FIRST_CHARGE, [] { openFirstCharge(); });
  on(EVT_OPEN_ONE_YUAN, [] { openView(LAYER::kControllerDialog, LMVOneYuanPayDialog::create()); });
  listTableOffers();
}

void LMVOffersController::listTableOffers() {
  on(EVT_OFFER_FIRST_CHARGE, [](const DialogLayer& at) { at.layer.add(LMVFirstChargeDialog::create()); });
  on(EVT_OFFER_ONE_YUAN, [](const DialogLayer& at) { at.layer.add(LMVOneYuanPayDialog::create()); });
  on(EVT_OFFER_BANKRUPTCY_PACKS,
     [](const BankruptcyPacks& at) { at.layer.add(LMVBankRupDialog::create(at.bloodFlow)); });
  on(EVT_OFFER_SUPER_GIFT, [](const DialogLayer& at) {
    at.layer.add(makeView<LMVSuperGiftDialog>())
        ->updateContent(getModel<LMVShopModel>().getDegradeInfo(), LMVSuperGiftDialog::kBankrupt);
  });
  on(EVT_TIP_DEGRADE, [](const DialogLayer& at) { at.layer.add(makeView<LMVDegradeDialog>()); });
  on(EVT_TIP_UPGRADE, [](const DialogLayer& at) { at.layer.add(makeView<LMVUpgradeDialog>()); });
  on(EVT_TIP_WINLESS, [](const DialogLayer& at) { at.layer.add(makeView<LMVWinLessDialog>()); });
  on(EVT_OPEN_QUICK_PAY, &LMVQuickPayDialog::open);
  on(EVT_OPEN_BUY_GIFT, [](const ViewHold& hold) { hold.held.show(LAYER::kDialog, makeView<LMVBuyGiftDialog>()); });
}

// The dialog shows the rewards of the first-charge task, which it asks for afresh.
void LMVOffersController::openFirstCharge() {
  openView(LAYER::kControllerDialog, LMVFirstChargeDialog::create());
  dispatchEvent(EVT_QUERY_TASKINFO, {.isopen = false});
}

}  // namespace quorvel
