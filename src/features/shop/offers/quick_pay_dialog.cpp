/*
 * Fills a dialog with one of four fixed offers and turns a press into a payment request. The
 * opener makes the view and then calls updateShopInfo, which stores the kind and draws the
 * content; initContent stays empty because the kind is not known before. Drawing and buying each
 * look the offer up by the current room's level, and its price is what leads to a product id.
 */
#include "features/shop/offers/quick_pay_dialog.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/shop.h"
#include "app/util/profile.h"
#include "app/util/settings.h"
#include "engine/base/log.h"
#include "features/shop/offers/bean_offer.h"
#include "model/room_model.h"
#include "model/shop_model.h"

namespace quorvel {
namespace {

constexpr int kBuyTag = 1;
constexpr int kFirstLevel = 1;
constexpr Colour kContactColour{187, 90, 11};

constexpr shop::QuickPayOffer kFirstLevelBeans{6, "6万豆", "6元购买6万游戏豆", "icon/icon_doudou1.png"};
constexpr shop::QuickPayOffer kFirstLevelCoins{12, "1200Kestu币", "12元购买1200Kestu币", "icon/icon_kestubi3.png"};
constexpr shop::QuickPayOffer kHigherBeans{12, "12万豆", "12元购买12万游戏豆", "icon/icon_doudou2.png"};
constexpr shop::QuickPayOffer kHigherCoins{30, "3000Kestu币", "30元购买3000Kestu币", "icon/icon_kestubi4.png"};

shop::QuickPayOffer offerHere(SHOP_TYPE type) {
  return shop::quickPayOffer(getModel<LMVRoomModel>().getCurrentRoomInfo().level, type);
}

}  // namespace

namespace shop {

QuickPayOffer quickPayOffer(int roomLevel, SHOP_TYPE type) {
  const bool beans = type == kQuickPayBeans;
  // Every level but 1 takes the higher offers: level 3 with coins gives the one of 30 yuan.
  if (roomLevel == kFirstLevel) return beans ? kFirstLevelBeans : kFirstLevelCoins;
  return beans ? kHigherBeans : kHigherCoins;
}

}  // namespace shop

void LMVQuickPayDialog::open(int shopType) {
  openView<LMVQuickPayDialog>(LAYER::kDialog)
      ->updateShopInfo(shopType == kQuickPayBeans ? kQuickPayBeans : kQuickPayCoins);
}

void LMVQuickPayDialog::initSize() {
  style_ = {.size = {668, 440}, .frame = DialogFrame::kLeaf, .title = "购买", .name = kName};
}

// Adds nodes without removing earlier ones, so it is meant to run once for a dialog.
void LMVQuickPayDialog::updateShopInfo(SHOP_TYPE type) {
  shopType_ = type;
  const shop::QuickPayOffer offer = offerHere(type);
  container_->add(styledLabel("fonts/fnt_lmv_19.fnt", offer.amount), {.at = {460, 288}});
  const auto description = util::GetZyLabel(30, offer.description, kDialogBrown);
  description->setAlign(Align::kCentre);
  description->setMaxLineWidth(330);
  container_->add(description, {.at = {460, 230}, .anchor = anchor::kTop});
  container_->add(util::GetSpriteFromFile("bg/bg_shop_light.png"), {.at = {165, 242}, .scale = 1.4f});
  container_->add(util::GetSpriteFromFile(offer.icon), {.at = {165, 242}});
  container_->add(button(kBigYellowButton, fmt::format("{}.00元", offer.price), [this] { buy(); }),
                  {.at = {465, 120}, .scale = 0.9f, .tag = kBuyTag});
  if (profile::isMoreConnectEnabled()) {
    container_->add(util::GetZyLabel(24, fmt::format("官方Q群：{}", SERVICE_QQ_GROUP_NUMBER), kContactColour),
                    {.at = {dialogWidth() - 252, 26}, .anchor = anchor::kBottomLeft});
  }
}

void LMVQuickPayDialog::buy() {
  logInfo(">>>>>--------------QuickPayDialog-----------------快速购买");
  const shop::QuickPayOffer offer = offerHere(shopType_);
  LMVShopModel& shop = getModel<LMVShopModel>();
  // The fixed offers carry no product id. The kind chooses the product list and the price the
  // entry: beans in a first-level room pass the bean list and 6.
  const std::string productId = shop::lastBeanProductOf(
      shop.getProductInfoVec(shopType_ == kQuickPayBeans ? kShopBeans : kShopCoins), offer.price);
  dispatchEvent(NTF_SHOP_MOREPAYMENT, {.productId = productId, .place = kName});
  close();
}

}  // namespace quorvel
