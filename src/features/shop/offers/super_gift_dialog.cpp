/*
 * Offers two discount packs after a setback and, when the player leaves without buying, decides
 * what the table does next. initContent builds two pack plates with empty texts; updateContent
 * then fills them from the packs it is given and records the reason. A press on a pack only asks
 * for the payment, and the dialog stays until the recharge event arrives. That event clears
 * notBought_, which onExit reads together with reason_ to choose the event to send.
 */
#include "features/shop/offers/super_gift_dialog.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/ready_button.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "engine/text/digit_strip.h"
#include "model/local_storage_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"

namespace quorvel {
namespace {

// Lying down the two packs stand side by side beside the girl. Upright they stand one above the other in a tall frame
// of their own, at their full size: side by side the box would have to shrink to 0.7.
struct Layout {
  const char* frame;
  Size size;
  Point close, title, girl;
  Point packs[2];  // the packs' centres
};
constexpr Layout kLandscape{"bg/bg_supergift.png", {1021, 560}, {944, 447},
                            {522.5f, 510},         {80, 175},   {{341, 217}, {687, 217}}};
constexpr Layout kPortrait{
    "vertical/bg/bg_supergift_vertical.png", {700, 1000}, {623, 887}, {350, 950}, {80, 460}, {{350, 655}, {350, 265}}};
const Layout& layout() { return isPortraitLayout() ? kPortrait : kLandscape; }
// The same 10000 is the unit 万, so a total counted in 万 is also the list price in yuan.
constexpr std::int64_t kBeansAYuan = 10000;

struct PackLook {
  const char* plate;
  const char* icon;
  Colour amount, listPrice;
};
// By pack index: 0 stands on the left or on top, 1 on the right or below.
constexpr PackLook kPackLooks[] = {
    {"bg/bg_supergift_item_di1.png", "icon/icon_doudou4.png", {52, 148, 113}, {89, 139, 117}},
    {"bg/bg_supergift_item_di2.png", "icon/icon_doudou7.png", {190, 107, 34}, {155, 119, 92}},
};

LMVShopModel& shopModel() { return getModel<LMVShopModel>(); }

}  // namespace

namespace shop {

PackTexts packTexts(const ProductPaymentInfo& product, const KKGIFTINFO& pack) {
  // Only the first gift counts towards the worth of the pack; a pack without gifts adds nothing.
  const std::int64_t firstReward = pack.gifts.empty() ? 0 : pack.gifts.front().count;
  // The division drops the rest. 60000 beans with a first reward of 60000 make 12: "12万豆", a list
  // price of 12 yuan and, at a cost of 6, 6 * 10 / 12 = "5.0折".
  PackTexts texts{.total = (static_cast<std::int64_t>(product.elementCount) + firstReward) / kBeansAYuan};
  texts.amount = fmt::format("{}万豆", texts.total);
  // Fewer than 10000 beans give a total of 0. Leaving here keeps the discount from dividing by
  // zero, and the empty list price makes showPack hide the strike line.
  if (texts.total == 0) return texts;
  texts.listPrice = fmt::format("原价{}元", texts.total);
  texts.discount = fmt::format("{:.1f}折", product.cost * 10.0 / static_cast<double>(texts.total));
  return texts;
}

std::string superGiftReason(int reason) {
  switch (reason) {
    case LMVSuperGiftDialog::kLostBeans:
      return "输豆符合条件";
    case LMVSuperGiftDialog::kDegrade:
      return "降级";
    case LMVSuperGiftDialog::kBankrupt:
      return "破产";
    default:
      return "";
  }
}

}  // namespace shop

void LMVSuperGiftDialog::initSize() {
  style_ = {
      .size = layout().size, .frame = DialogFrame::kNone, .title = "购买游戏豆", .name = kName, .unCanClose = true};
}

void LMVSuperGiftDialog::initContent() {
  const Layout& at = layout();
  container_->add(util::GetScale9Sprite(at.frame, at.size), {.anchor = anchor::kBottomLeft});
  container_->add(button("button/btn_comeback_close.png", Click::silent([this] { onClose(); }), kTouchMargin),
                  {.at = at.close, .z = 2, .name = "close"});
  // With fewer than two packs in the model only the frame and the close button are made. views_
  // stays empty, so updateContent has no plate to fill.
  if (shopModel().getDegradeInfo().size() < 2) return;
  container_->add(util::GetSpriteFromFile("txt/txt_supergift.png"), {.at = at.title});
  container_->add(util::GetSpriteFromFile("bg/bg_girl.png"), {.at = at.girl});
  for (int index = 0; index < 2; ++index) addPack(index);
  if (!isPortraitLayout()) container_->setX(stage().size().width / 2 + 55);
}

// Keeps the nodes that showPack will fill. They are appended to views_, so the packs must be added
// in index order for views_[index] to match packs_[index].
void LMVSuperGiftDialog::addPack(int index) {
  const PackLook& look = kPackLooks[index];
  const auto plate = util::GetSpriteFromFile(look.plate);
  const float w = plate->width(), h = plate->height();
  plate->add(util::GetSpriteFromFile(look.icon), {.at = {w / 2, h / 2 + 23}, .anchor = anchor::kBottom});
  const auto badge =
      plate->add(util::GetSpriteFromFile("bg/bg_weekcard_discount.png"), {.at = {w / 2 + 85, h / 2 + 145}});
  PackView view{.centre = w / 2};
  view.discount = badge->add(util::GetZyLabel(28, ""), {.at = {badge->width() / 2 + 20, badge->height() / 2 - 2}});
  view.amount = plate->add(util::GetZyLabel(38, "", look.amount), {.at = {w / 2, h / 2 - 30}});
  view.listPrice = plate->add(util::GetZyLabel(22, "", look.listPrice), {.at = {w / 2, h / 2 - 94}});
  // No width yet: showPack stretches it to the list price once that text is known.
  view.strike = plate->add(util::GetScale9Sprite("baseRes/bg_ffffff.png", {0, 1.5f}), {.at = {w / 2, h / 2 - 94}});
  view.strike->setColour(look.listPrice);
  view.price = plate->add(DigitStrip::create("", "num/num_supergift.png", {33, 44}, '0'),
                          {.at = {w / 2, h / 2 - 130}, .anchor = anchor::kLeft});
  view.yuan =
      plate->add(util::GetSpriteFromFile("txt/txt_yuan2.png"), {.at = {w / 2, h / 2 - 130}, .anchor = anchor::kLeft});
  views_.push_back(view);

  // It darkens while pressed.
  container_->add(button(plate, [this, index] { buy(index); }), {.at = layout().packs[index], .tag = index});
}

void LMVSuperGiftDialog::updateContent(const std::vector<KKGIFTINFO>& packs, int reason) {
  // Recorded ahead of the size check, so that onExit still answers the setback when there are too
  // few packs to show.
  reason_ = reason;
  if (packs.size() < 2) return;
  // Copied before the event goes out, and only the copy is read afterwards: the argument is a
  // reference, and its owner may drop the list on that event.
  packs_.assign(packs.begin(), packs.begin() + 2);
  dispatchEvent(EVT_FORGET_DEGRADE_PACKS);
  for (int index = 0; index < std::ssize(views_); ++index) showPack(index, packs_[index]);
  std::string goods = packs_[0].productId + "、" + packs_[1].productId;
  reportClick(fmt::format("任性超值礼包{}自动强弹 goodsId = {}", shop::superGiftReason(reason), goods));
}

void LMVSuperGiftDialog::showPack(int index, const KKGIFTINFO& pack) {
  const ProductPaymentInfo product = shopModel().getProductPayment(pack.productId);
  const shop::PackTexts texts = shop::packTexts(product, pack);
  PackView& view = views_[index];
  // The text comes first because its width enters the sum: around a centre of 150, a number 66
  // wide and a sign 34 wide start at 100 and 166.
  view.price->setText(fmt::format("{}", product.cost));
  // The number and its "元" are centred together.
  const float left = view.centre - (view.price->width() + view.yuan->width()) / 2;
  view.price->setX(left);
  view.yuan->setX(left + view.price->width());
  view.listPrice->setText(texts.listPrice);
  // Must follow the new list price, whose width it takes.
  view.strike->setSize({view.listPrice->width(), 1.5f});
  view.strike->setVisible(!texts.listPrice.empty());
  view.discount->setText(texts.discount);
  view.amount->setText(texts.amount);
}

void LMVSuperGiftDialog::buy(int index) {
  // packs_ is empty until updateContent has received two packs; a press before that does nothing.
  if (index >= std::ssize(packs_)) return;
  const KKGIFTINFO& pack = packs_[index];
  dispatchEvent(NTF_SHOP_MOREPAYMENT, giftPackPurchase(pack, kName));
  reportClick(
      fmt::format("任性超值礼包点击购买 左右 = {} goodsId = {} giftsId = {}", index, pack.productId, pack.giftsId));
}

void LMVSuperGiftDialog::onEnter() {
  LMVBaseDialog::onEnter();
  addEventListener(NTF_RECHARGE_SUCCESS, &LMVSuperGiftDialog::onCloseSelf);
}

void LMVSuperGiftDialog::onCloseSelf() {
  dispatchEvent(EVT_SUPER_GIFT_BOUGHT, reason_);
  // Cleared before close(), since onExit reads it when the dialog leaves the stage and would
  // otherwise treat the buyer as one who declined.
  notBought_ = false;
  close();
}

void LMVSuperGiftDialog::onExit() {
  LMVBaseDialog::onExit();
  if (notBought_ && reason_ == kBankrupt) return dispatchEvent(NTF_GAME_BANKRUPMONEY);
  // A move down only has meaning at a table; in other scenes this reason falls through to the last
  // check.
  if (notBought_ && reason_ == kDegrade && currentScene() == SCENE::kGame) {
    const LMVRoomModel& rooms = getModel<LMVRoomModel>();
    const std::int64_t money = getModel<LMVUserModel>().getMyDisplayedInfo().money;
    const std::int64_t lowest = rooms.getRoomInfoMin(appModel->getPlayType(), appModel->getRoomType()).money_min;
    // Moving down takes less money than this room asks but enough for the lowest one: with
    // minimums of 50000 and 2000, a player with 30000 moves down, while one with 1500 counts as
    // bankrupt.
    if (money < rooms.getCurrentRoomInfo().money_min && money >= lowest) return dispatchEvent(EVT_DO_DEGRADE);
    dispatchEvent(NTF_GAME_BANKRUPMONEY);
  }
  // A purchase and a plain loss of beans come here too; the ready button is offered only while no
  // game is being played.
  if (getModel<LMVRemoteModel>().getGameStatus() != GameStatus::kPlaying)
    dispatchEvent(NTF_SHOW_START, kShowReadyButton);
}

}  // namespace quorvel
