/*
 * Stocks the shop models with samples and shows the store's tabs, the choice of a way to pay and
 * the purchase of horns. The helpers fill the stock, the picture cache and the purse before a
 * dialog is built, so the order inside them matters. The store cases open a whole scene, while the
 * payment cases add a dialog to its layer themselves.
 */
#include "gallery/gallery.h"

#include "app/core/app_main.h"
#include "app/util/pay_types.h"
#include "app/util/profile.h"
#include "engine/base/files.h"
#include "features/shop/store/shop_dialog.h"
#include "model/remote_model.h"
#include "model/shop_model.h"
#include "net/web/image_loader.h"
#include "support/shop_samples.h"

namespace quorvel {

namespace {

// The buttons of the ways to pay wait in the picture cache, as if the server had sent them.
void cachePayPictures() {
  for (const int type : {kPayApple, kPayAlipay, kPayWeChat}) {
    for (const std::string& url : payconfig::getPayTypeByid(type).pictureUrls) {
      const std::string cached = ImageLoader::cachePath(url);
      files::makeFolders(cached.substr(0, cached.rfind('/')));
      files::write(cached, files::read("standin/pay/" + url.substr(url.rfind('/') + 1)).value_or(""));
    }
  }
}

void openStore(int tab) {
  stockTheWholeRange();
  getModel<LMVRemoteModel>().setIsOnline(true);
  getModel<LMVShopModel>().setShopType(tab);
  // The time left is 7200 + 300 + 9 = 7509 seconds, or 2:05:09, so that minutes and seconds below
  // ten appear too.
  getModel<LMVShopModel>().setOnePayInfoVec(
      {.productId = "lumvarhd_dou1", .limitTime = 2 * 3600 + 5 * 60 + 9, .hasoneyuangou = true});
}

void choosePayType(std::vector<int> payTypes) {
  stockTheShop();
  cachePayPictures();
  auto& shop = getModel<LMVShopModel>();
  // Works on a copy of the sample product. The list handed back holds this product alone, with the
  // ways to pay that the case asks for.
  ProductPaymentInfo beans = shop.getProductPayment("lumvarhd_dou12");
  beans.payTypes = std::move(payTypes);
  shop.setProductPayments({beans}, kShopBeans);
  const auto dialog = makeView<LMVShopDialog>(LMVShopDialog::kPayType);
  dialog->updateShopInfo("lumvarhd_dou12");
  appView->addTo(LAYER::kDialog, dialog);
}

void buyHorns(std::int64_t coins) {
  stockTheShop();
  cachePayPictures();
  // The purse is filled after stocking and before the dialog is made; 260 and 60 coins give the
  // two cases that call this.
  ownCoins(coins);
  appView->addTo(LAYER::kDialog, LMVShopDialog::forProps("lmv_horn10"));
}

}  // namespace

GALLERY(shop_beans) {
  openStore(kShopBeans);
  showScene(SCENE::kStore);
}

GALLERY(shop_coins) {
  openStore(kShopCoins);
  showScene(SCENE::kStore);
}

GALLERY(shop_props) {
  openStore(kShopProps);
  showScene(SCENE::kStore);
  player.tap("button/btn_shopdesc.png");
}

GALLERY(pay_type_two) { choosePayType({kPayAlipay, kPayWeChat}); }

GALLERY(pay_type_three) { choosePayType({kPayApple, kPayAlipay, kPayWeChat}); }

GALLERY(buy_props_with_coins) { buyHorns(260); }

GALLERY(buy_props_short_of_coins) { buyHorns(60); }

GALLERY(buy_props_choosing_the_way_to_pay) {
  profile::overrideLevel("isMorePayTypeEnabled", ProfileLevel::kAlways);
  stockTheShop();
  auto& shop = getModel<LMVShopModel>();
  // The whole list is taken out, its first product changed, and the list put back, so the other
  // coin products keep their place. front() needs at least one product, which stockTheShop must
  // have supplied.
  std::vector<ProductPaymentInfo> coins = shop.getProductInfoVec(kShopCoins);
  coins.front().payTypes = {kPayAlipay, kPayWeChat, kPayChannel};
  shop.setProductPayments(coins, kShopCoins);
  cachePayPictures();
  ownCoins(60);
  appView->addTo(LAYER::kDialog, LMVShopDialog::forProps("lmv_horn10"));
  player.tap("更多支付方式>>");
}

}  // namespace quorvel
