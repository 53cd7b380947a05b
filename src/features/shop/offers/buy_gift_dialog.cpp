/*
 * Builds the dialog from one of two position tables and a copy of the pack that the shop model
 * holds, then sends the purchase. initContent takes that copy into gift_, and later reporting and
 * buying read it, so the pack bought is the one drawn. The time goes another way: onUpdateTime
 * asks the shop model for it on entering and once a second after that. initContent has to come
 * before onEnter, which writes to the label made there.
 */
#include "features/shop/offers/buy_gift_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "engine/animation/armature.h"
#include "model/room_model.h"
#include "model/shop_model.h"

namespace quorvel {
namespace {

enum Tag { kBuy = 1, kClose = 2 };

// Both tables below fill these fields by position, so a field moved or inserted here shifts the
// values after it.
struct Layout {
  Size size;
  const char* background;
  const char* heading;
  float headingDrop;  // below the top
  bool middlePanel;
  Point caption, timer;
  // Added to the height, so the -30 of the landscape table puts the button inside the top edge and
  // the 50 of the portrait one above it.
  float closeRise;  // above the top
  Point buy;
  Point beans, plus, reward;
};
constexpr Layout kLandscape{{910, 445},
                            "bg/bg_buy_gift_di.png",
                            "txt/txt_give_bean.png",
                            40,
                            false,
                            {588, 317},
                            {800, 317},
                            -30,
                            {620, 40},
                            {520, 210},
                            {650, 210},
                            {780, 210}};
constexpr Layout kPortrait{{578, 798},
                           "vertical/bg/bg_buy_gift_di.png",
                           "vertical/txt/txt_give_bean.png",
                           10,
                           true,
                           {232, 308},
                           {442, 308},
                           50,
                           {289, 30},
                           {159, 200},
                           {289, 200},
                           {419, 200}};

constexpr Colour kCountColour{255, 249, 172};
constexpr Colour kTimeColour{213, 34, 5};

Layout layout() { return oriented(kLandscape, kPortrait); }

}  // namespace

namespace shop {

// The clamp comes before the division, so -3 gives 00:00. Minutes are not folded into hours: 125
// gives 02:05 and 3725 gives 62:05.
std::string buyGiftTimeText(int seconds) {
  const int left = std::max(seconds, 0);
  return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

}  // namespace shop

void LMVBuyGiftDialog::initSize() {
  style_ = {.size = layout().size, .frame = DialogFrame::kNone, .title = "给我豆我还能战", .name = kName};
}

void LMVBuyGiftDialog::initContent() {
  const Layout at = layout();
  gift_ = getModel<LMVShopModel>().getBuyGiftInfo();
  const float w = dialogWidth(), h = dialogHeight();
  container_->add(util::GetSpriteFromFile(at.background), {.at = {w / 2, h / 2}});
  // Sideways the heading stands over the buy button at x 620, not at 455, the middle of the 910
  // wide layout.
  container_->add(util::GetSpriteFromFile(at.heading),
                  {.at = {isPortraitLayout() ? w / 2 : 620.f, h - at.headingDrop}});
  if (at.middlePanel) {
    container_->add(util::GetScale9Sprite("vertical/bg/bg_buy_gift_middle_di.png", {480, 260}, {20, 20, 4, 4}),
                    {.at = {w / 2, 215}});
  }
  container_->add(util::GetSpriteFromFile("txt/txt_super_charge.png"), {.at = at.caption});
  const auto plate = container_->add(util::GetSpriteFromFile("bg/bg_buy_gift_time_di.png"), {.at = at.timer});
  countdown_ = plate->add(util::GetZyLabel(34, "", kTimeColour), {.at = plate->centre()});
  container_->add(button(
                      "button/btn_comeback_close.png", [this] { onButtonClick(kClose); }, kTouchMargin),
                  {.at = {w + 25, h + at.closeRise}, .tag = kClose, .name = "close"});
  container_->add(button({"button/btn_buy_gift.png", "fonts/fnt_lmv_40.fnt"}, fmt::format("{}元 限时购买", gift_.cost),
                         [this] { onButtonClick(kBuy); }),
                  {.at = at.buy, .tag = kBuy});
  // The sparkles are drawn for the quick start's pill of 340 by 102, at its two ends: scaled to this pill's width and
  // height they blink at its ends too, not on the price's first figure.
  if (const auto shine = Armature::create("bnt_wanfa")) {
    container_->add(shine, {.at = at.buy});
    shine->setScaleX(300.f / 340);
    shine->setScaleY(68.f / 102);
    shine->setSpeed(1);
    shine->play(0, Armature::Repeat::kLoop);
  }
  // A pack of beans alone has no plus sign, which would stand before nothing, and its beans stand in the middle of the
  // row, where the sign would: at the start of the row they left its other half empty.
  container_->add(createItem(kPropBean, gift_.beans), {.at = gift_.gifts.empty() ? at.plus : at.beans});
  // front() needs at least one gift, so the check also guards the reward tile, not just the plus
  // sign.
  if (!gift_.gifts.empty()) {
    container_->add(util::GetSpriteFromFile("icon/icon_buy_gift_plus.png"), {.at = at.plus});
    container_->add(createItem(gift_.gifts.front().propId, gift_.gifts.front().count), {.at = at.reward});
  }
  reportClick(fmt::format("{}-productId={} giftId={} roomId={}", "血流破产优惠充值弹窗-展示", gift_.productId,
                          gift_.giftId, getModel<LMVRoomModel>().getCurrentRoomId()));
}

NodePtr LMVBuyGiftDialog::createItem(int propId, int count) {
  const auto tile = util::GetSpriteFromFile("bg/bg_buy_gift_small_di.png");
  const std::string icon = propId == kPropBean ? "icon/icon_doudou1.png" : config::getPropIcon(propId);
  tile->add(util::GetSpriteFromFile(icon), {.at = tile->centre(), .scale = 0.8f});
  // A y of -30 puts the caption below the tile's lower edge, so whoever places a tile has to leave
  // room under it.
  tile->add(util::GetLabel(22, config::getCalculateMoney(count) + config::getPropName(propId), kCountColour),
            {.at = {tile->width() / 2, -30}, .anchor = anchor::kBottom});
  return tile;
}

void LMVBuyGiftDialog::onEnter() {
  LMVBaseDialog::onEnter();
  // The label was created blank, so it is filled now and not left to the timer's first run.
  onUpdateTime();
  every("countdown", 1, [this](float) { onUpdateTime(); });
}

void LMVBuyGiftDialog::onUpdateTime() {
  countdown_->setText(shop::buyGiftTimeText(getModel<LMVShopModel>().getBuyGiftTime()));
}

// Buying adds a report and the payment message; both buttons then share the last two steps, which
// send NTF_SHOW_BUY_GIFT_BTN and close the dialog.
void LMVBuyGiftDialog::onButtonClick(int tag) {
  if (tag == kBuy) {
    reportClick(fmt::format("{}-productId={} giftId={} roomId={}", "血流破产优惠充值弹窗-点击购买", gift_.productId,
                            gift_.giftId, getModel<LMVRoomModel>().getCurrentRoomId()));
    // The gift id decides, not the gift list: a pack with an empty id goes out with isGiftPay
    // false and an empty award list, whatever gift_.gifts holds.
    const bool isGiftPay = !gift_.giftId.empty();
    dispatchEvent(NTF_SHOP_MOREPAYMENT, {.productId = gift_.productId,
                                         .place = kName,
                                         .isGiftPay = isGiftPay,
                                         .giftId = isGiftPay ? gift_.giftId : "",
                                         .giftAward = isGiftPay ? gift_.gifts : AwardList{}});
  }
  dispatchEvent(NTF_SHOW_BUY_GIFT_BTN, true);
  close();
}

}  // namespace quorvel
