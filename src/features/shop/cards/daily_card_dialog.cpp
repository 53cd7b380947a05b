/*
 * Shows the daily bean pack and starts its purchase. The content comes from the first pack of the
 * shop model's limit purchase list together with that pack's payment product. Buying only sends a
 * request; the dialog stays until a recharge success arrives, which marks it as bought and closes
 * it. On exit the type given at creation decides what comes next: the next hall pop-up, the
 * table's follow-up, or nothing.
 */
#include "features/shop/cards/daily_card_dialog.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/ready_button.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "engine/animation/armature.h"
#include "model/auto_pop_model.h"
#include "model/remote_model.h"
#include "model/shop_model.h"

namespace quorvel {
namespace {

// Upright the offer has a taller frame of its own: shrunk to the width of the screen its texts could not be read. It
// keeps 30 off the screen's sides, the goods under the title and, below them, the gift, the buy button and the lantern
// in one row, as lying down, so that no band of it stands empty.
struct Layout {
  const char* background;
  Size size;
  // Measured from the lower left corner of the background.
  Point close, title, box, lantern, tip, plus, buy;
  // How far each goods tile stands from the plus between them.
  float tileGap;
};
// The values follow the order of the fields, and most are points, so a swapped pair would still
// compile and only show up on screen.
constexpr Layout kLandscape{"bg/bg_dailycard_bg.png",
                            {1093, 569},
                            {965, 557},
                            {546, 562},
                            {139, 118},
                            {928, 141},
                            {929, 285},
                            {546, 312},
                            {546, 105},
                            154};
constexpr Layout kPortrait{"vertical/bg/bg_dailycard_bg_vertical.png",
                           {660, 730},
                           {585, 718},
                           {330, 723},
                           {100, 125},
                           {560, 150},
                           {540, 300},
                           {330, 478},
                           {330, 110},
                           154};
Layout layout() { return oriented(kLandscape, kPortrait); }

constexpr Colour kWorthColour{120, 40, 10};

}  // namespace

namespace shop {

// Counts the first gift alone, and integer division drops the rest: 25000 beans read as 2万豆. The
// empty text tells initContent to leave out the second tile and the plus.
std::string dailyCardRewardText(const KKGIFTINFO& pack) {
  if (pack.gifts.empty()) return "";
  return fmt::format("{}万豆", pack.gifts.front().count / 10000);
}

}  // namespace shop

std::shared_ptr<LMVDailyCardDialog> LMVDailyCardDialog::create(int type) {
  auto dialog = makeView<LMVDailyCardDialog>();
  // Set after the view has been made, which is early enough because the type is read only in
  // onExit.
  dialog->setDialogType(type);
  return dialog;
}

void LMVDailyCardDialog::initSize() {
  style_ = {.size = layout().size, .frame = DialogFrame::kNone, .title = "日卡特惠", .name = kName, .unCanClose = true};
}

void LMVDailyCardDialog::initContainer() {
  LMVBaseDialog::initContainer();
  // Comes after the base class has placed the container, to replace its y: on a stage 720 high
  // this gives 330.
  container_->setY(stage().size().height / 2 - 30);
}

void LMVDailyCardDialog::initContent() {
  const Layout& place = layout();
  container_->add(util::GetSpriteFromFile(place.background), {.anchor = anchor::kBottomLeft});
  container_->add(button("button/btn_comeback_close.png", Click::silent([this] { onClose(); }), kTouchMargin),
                  {.at = place.close, .z = 2, .name = "close"});
  container_->add(util::GetSpriteFromFile("txt/txt_dailycard_title.png"), {.at = place.title});
  container_->add(util::GetSpriteFromFile("icon/icon_dailycard_box.png"), {.at = place.box});
  container_->add(util::GetSpriteFromFile("icon/icon_dailycard_dou_man.png"), {.at = place.lantern});
  container_->add(util::GetSpriteFromFile("bg/bg_dailycard_tip.png"), {.at = place.tip});

  const LMVShopModel& shop = getModel<LMVShopModel>();
  const std::vector<KKGIFTINFO> list = shop.getLimitPurchaseList();
  // Without a pack the frame and the close button remain, but there is no buy button, so buy
  // cannot run with an empty pack_.
  if (list.empty()) return;
  pack_ = list.front();
  const ProductPaymentInfo product = shop.getProductPayment(pack_.productId);
  const std::string reward = shop::dailyCardRewardText(pack_);
  // A pack without a reward shows its beans alone, in the middle.
  const Point middle = place.plus;
  // In landscape the plus is at x 546, so the tiles stand at 392 and 700; a single tile takes 546
  // itself.
  container_->add(createItem("icon/icon_doudou4.png", product.name),
                  {.at = reward.empty() ? middle : middle - Point{place.tileGap, 0}});
  if (!reward.empty()) {
    container_->add(util::GetSpriteFromFile("icon/icon_dailycard_plus.png"), {.at = middle});
    container_->add(createItem("icon/icon_doudou6.png", reward), {.at = middle + Point{place.tileGap, 0}});
  }

  const auto look = util::GetSpriteFromFile("button/btn_dailycard_buy.png");
  const float bw = look->width();
  // The price to pay comes from the payment product, while the worth below it is the pack's own
  // price.
  look->add(styledLabel("fonts/fnt_lmv_40.fnt", fmt::format("{}元", product.cost)), {.at = {bw / 2, 63}});
  look->add(util::GetZyLabel(20, fmt::format("价值{}元", pack_.price), kWorthColour), {.at = {bw / 2, 25}});
  const Point at = place.buy;
  container_->add(button(look, [this] { buy(); }), {.at = at, .name = "buy"});
  // The glow is optional: if no armature is created, the button works without it.
  if (const auto shine = Armature::create("bnt_wanfa")) {
    container_->add(shine, {.at = at - Point{0, 17}});
    shine->setScaleX(0.44f);
    shine->setScaleY(0.62f);
    shine->setSpeed(1);
    shine->play(0, Armature::Repeat::kLoop);
  }
}

NodePtr LMVDailyCardDialog::createItem(std::string_view picture, std::string_view text) {
  const auto plate = util::GetSpriteFromFile("bg/bg_dailycard_item.png");
  plate->add(util::GetSpriteFromFile(picture), {.at = {plate->width() / 2, 180}});
  plate->add(styledLabel("fonts/fnt_lmv_playtype2.fnt", text), {.at = {plate->width() / 2, 52}});
  return plate;
}

void LMVDailyCardDialog::buy() {
  reportClick(fmt::format("日卡弹窗-购买-点击-goodsId={}-giftsId={}", pack_.productId, pack_.giftsId));
  // pack_ is a member because the click comes long after initContent has finished.
  dispatchEvent(NTF_SHOP_MOREPAYMENT, giftPackPurchase(pack_, kName));
}

void LMVDailyCardDialog::onEnter() {
  LMVBaseDialog::onEnter();
  reportClick("日卡弹窗-展示");
  addEventListener(NTF_RECHARGE_SUCCESS, &LMVDailyCardDialog::onRecharged);
}

void LMVDailyCardDialog::onRecharged() {
  // Must be cleared before close, since onExit reads it to tell a purchase from a refusal.
  notBought_ = false;
  if (currentScene() == SCENE::kHall) dispatchEvent(NTF_RESET_CLICK_PRESSKEYBACK_NUMS);
  close();
}

void LMVDailyCardDialog::onExit() {
  LMVBaseDialog::onExit();
  if (type_ == kHallPopUp) return getModel<LMVAutoPopModel>().doNextAutoPopPanel();
  // At the table a player who did not buy is handed on to the bankruptcy notice. The ready button
  // is brought back whether or not the pack was bought, except while a game is being played.
  if (type_ != kAtTable) return;
  if (notBought_) dispatchEvent(NTF_GAME_BANKRUPMONEY);
  if (getModel<LMVRemoteModel>().getGameStatus() != GameStatus::kPlaying)
    dispatchEvent(NTF_SHOW_START, kShowReadyButton);
}

}  // namespace quorvel
