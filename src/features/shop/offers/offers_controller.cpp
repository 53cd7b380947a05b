#include "features/shop/offers/offers_controller.h"

#include "app/events/activities.h"
#include "app/events/shop.h"
#include "features/shop/offers/first_charge_dialog.h"
#include "features/shop/offers/one_yuan_dialog.h"

namespace quorvel {

void LMVOffersController::listEventNames() {
  on(EVT_OPEN_FIRST_CHARGE, [] { openFirstCharge(); });
  on(EVT_OPEN_ONE_YUAN, [] { appView->addTo(LAYER::kControllerDialog, LMVOneYuanPayDialog::create()); });
}

// The dialog shows the rewards of the first-charge task, which it asks for afresh.
void LMVOffersController::openFirstCharge() {
  appView->addTo(LAYER::kControllerDialog, LMVFirstChargeDialog::create());
  dispatchEvent(EVT_QUERY_TASKINFO, {.isopen = false});
}

}  // namespace quorvel
