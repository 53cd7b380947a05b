/*
 * Carries a purchase from the shop's event to an order, which may take two events. If the
 * real-name form is required, startPurchase() stores the purchase in the remote model and stops;
 * resume() continues when the form's closing is announced. Both end in orderOrChoose(), except a
 * quick purchase, which already has its pay type. The store page is a separate matter, shown on
 * registration when the remote model asks for it.
 */
#include "features/shop/store/shop_mediator.h"

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/util/pay_types.h"
#include "app/util/profile.h"
#include "engine/base/log.h"
#include "features/shop/store/shop_dialog.h"
#include "features/shop/store/shop_layer.h"
#include "model/remote_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "net/web/online_params.h"
#include "widgets/page.h"
#include "widgets/toast.h"

namespace quorvel {
namespace {

constexpr int kResumingLevel = 2;

LMVRemoteModel& remote() { return getModel<LMVRemoteModel>(); }

int realNameLevel() {
  const int level = getModel<LMVUserModel>().getRealNameLevelPlantform();
  // A level of 0 from the user model counts as unknown, and the online parameters decide instead.
  return level != 0 ? level : app->onlineParams().getRealNameLevel();
}

void showMessage(const std::string& message) {
  // Both error events come here, and one without a text shows nothing.
  if (!message.empty()) toast(message);
}

}  // namespace

// During destruction this calls the class's own onRemove(), which merely resets two holders and so
// may run again after an earlier removal.
LMVShopMediator::~LMVShopMediator() { onRemove(); }

void LMVShopMediator::listEventNames() {
  on(NTF_SCENE_EXIT, [this] {
    onRemove();
    dispatchEvent(EVT_SCENE_ENTER);
  });
  on(NTF_SHOP_GETPAYMENTERROR, showMessage);
  on(NTF_SHOP_GETORDERERROR, showMessage);
  on(NTF_SHOP_MOREPAYMENT, &LMVShopMediator::startPurchase);
  on(NTF_SHOP_MOREPAYMENT_CLOSE_REALNAME, &LMVShopMediator::resume);
}

void LMVShopMediator::onRegister() {
  // Registering again first drops the views of the previous time.
  onRemove();
  layer_.show(LAYER::kDialog, Layer::create());
  if (!remote().getShowStoreLayer()) return;
  // The request is used up once, so a later registration does not reopen the store by itself.
  remote().setShowStoreLayer(false);
  const auto exit = [this] { onExitComplete(); };
  if (isPortraitLayout()) {
    page_.show(LAYER::kPage, LMVSceneLayer::create<LMVShopLayerVertical>(exit));
  } else {
    page_.show(LAYER::kPage, LMVSceneLayer::create<LMVShopLayer>(exit));
  }
}

void LMVShopMediator::onRemove() {
  page_.reset();
  layer_.reset();
}

void LMVShopMediator::onExitComplete() { dispatchEvent(EVT_SCENE_ENTER); }

void LMVShopMediator::startPurchase(const Purchase& purchase) {
  getModel<LMVShopModel>().settleGiftState();
  const std::string& productId = purchase.productId;
  logInfo("NTF_SHOP_MOREPAYMENT   商品id={}", productId);
  if (LMVUserModel::getPayPopRealnameEnable()) {
    // With quickBuy false, resume() will go through the choice of a pay type as if the form had
    // not come between.
    remote().setRealNameData({.closeByBuy = true, .productid = productId, .quickBuy = false});
    return dispatchEvent(EVT_REALNAME_REGISTER, std::nullopt);
  }
  orderOrChoose(productId);
}

void LMVShopMediator::resume(const InterruptedPurchase& purchase) {
  logInfo("NTF_SHOP_MOREPAYMENT_CLOSE_REALNAME   商品id={}", purchase.productid);
  remote().setRealNameData({});
  // The purchase goes on only if the form was opened by one and the level now equals
  // kResumingLevel; otherwise it is dropped, its stored data already cleared.
  if (!purchase.closeByBuy || realNameLevel() != kResumingLevel) return;
  if (!purchase.quickBuy) return orderOrChoose(purchase.productid);
  const KKQUICKPAYDATA quick = remote().getQuickBuyData();
  shop::order(purchase.productid, quick.payType, quick.propsPackId, quick.count);
}

void LMVShopMediator::orderOrChoose(const std::string& productId) {
  int payType = payconfig::getDefualtPaytype();
  if (profile::isMorePayTypeEnabled()) {
    const std::vector<int> types =
        payconfig::getPaymentVec(getModel<LMVShopModel>().getProductPayment(productId).payTypes);
    // Two or more ways open the dialog, and the order is then left to it. A single way is used
    // without asking, and with none the default stays.
    if (types.size() >= 2) {
      const auto dialog = makeView<LMVShopDialog>(LMVShopDialog::kPayType);
      dialog->updateShopInfo(productId);
      openView(LAYER::kDialog, dialog);
      return;
    }
    if (types.size() == 1) payType = types.front();
  }
  dispatchEvent(EVT_GET_ORDER, {.productid = productId, .payment = payType});
}

}  // namespace quorvel
