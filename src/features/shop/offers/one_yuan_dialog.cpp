/*
 * Builds the one-yuan offer from the shop model's record: a caption with the price, a sideways
 * strip of reward tiles, a buy button and a countdown. The constructor lays it all out at once in
 * the frame that suits the screen's orientation, and entering the stage only plays the opening.
 * While time is left, a one-second timer rewrites the countdown. Purchase, close and expiry each
 * send an event of their own before the dialog removes itself.
 */
#include "features/shop/offers/one_yuan_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "app/util/time_util.h"
#include "engine/controls/scroll_view.h"
#include "engine/text/digit_strip.h"
#include "features/shop/offers/bean_offer.h"
#include "model/shop_model.h"

namespace quorvel {
namespace {

// Upright the offer has a frame of its own, the packet above the gifts: shrunk to the width of the screen, its gifts'
// captions could not be read.
struct Layout {
  const char* background;
  Size size;
  // The lower left corner of the first caption; the price and the second caption continue the line
  // from there.
  float captionX, captionY;
  Point close, buy, strip, countdown;
};
constexpr Layout kLandscape{"bg/bg_one_pay.png", {1118, 590}, 480,        377,
                            {1058, 415},         {651, 112},  {651, 280}, {541, 178}};
constexpr Layout kPortrait{
    "vertical/bg/bg_one_pay_vertical.png", {700, 760}, 80, 480, {655, 525}, {350, 95}, {350, 310}, {240, 180}};
Layout layout() { return oriented(kLandscape, kPortrait); }

constexpr int kBuyTag = 0;
constexpr int kPackBeans = 10000;  // the beans that every pack holds, shown without the gift mark
constexpr Colour kCountdownColour{217, 25, 25};
constexpr Size kStripView{508, 195};
constexpr float kStripContentHeight = 145;

LMVShopModel& shopModel() { return getModel<LMVShopModel>(); }

// The model gives a moment, not a duration, so the result turns negative once the offer is over;
// callers test for at least 1.
std::int64_t secondsLeft() { return shopModel().getLeftTime() - util::LMVTimeUtil::SecondToNow(); }

}  // namespace

namespace shop {

std::string timeLeftText(std::int64_t seconds) {
  // Zero and negative values both read as zeros. Otherwise 7199 splits into 1, 59 and 59, and
  // hours are not carried into days: 90000 reads "25:00:00".
  if (seconds < 1) return "00:00:00";
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string oneYuanAwardText(const KKAWARDPROPINFO& award) {
  if (award.propId == kPropBean) return fmt::format("{}豆", award.count);
  return fmt::format("{}{}个", config::getPropName(award.propId), award.count);
}

}  // namespace shop

std::shared_ptr<OnePayItem> OnePayItem::create(const KKAWARDPROPINFO& award) {
  auto item = std::make_shared<OnePayItem>();
  const auto background = util::GetSpriteFromFile("bg/bg_one_pay_small.png");
  const Size size = background->size();
  item->setSize(size);
  item->setAnchor(anchor::kCentre);
  item->add(background, {.at = item->centre()});
  background->add(util::GetSpriteFromFile(config::getPropIcon(award.propId)),
                  {.at = background->centre(), .scale = 0.85f});
  const auto plate = background->add(util::GetSpriteFromFile("bg/bg_onepay_des.png"), {.at = {size.width / 2, -16}});
  const auto text = util::GetZyLabel(22, shop::oneYuanAwardText(award));
  // A long prop name is made smaller to stay on its plate.
  plate->add(text,
             {.at = plate->centre() + Point{0, -2}, .scale = std::min(1.f, (plate->width() - 8) / text->width())});
  if (award.count != kPackBeans) {
    background->add(util::GetSpriteFromFile("icon/icon_first_send.png"),
                    {.at = {size.width - 25, size.height - 25}, .anchor = anchor::kBottomLeft, .scale = 0.7f});
  }
  return item;
}

std::shared_ptr<LMVOneYuanPayDialog> LMVOneYuanPayDialog::create() { return makeView<LMVOneYuanPayDialog>(); }

LMVOneYuanPayDialog::LMVOneYuanPayDialog() {
  // Set before initView, which takes the centre and the width of the dialog to place and scale its
  // box.
  setSize(stage().size());
  initView();
  onBackKey(*this, [this] {
    resetBackKeyCount();
    onClose();
  });
}

void LMVOneYuanPayDialog::initView() {
  const KKONEPAYINFO offer = shopModel().getOnePayInfoVec();
  const Layout place = layout();
  // The scale only shrinks: on a stage 900 wide the 1118 frame gets 900 / 1118, about 0.8, while a
  // wider stage leaves it at 1.
  container_ = add(Node::create(place.size),
                   {.at = centre(), .anchor = anchor::kCentre, .scale = std::min(1.f, width() / place.size.width)});
  container_->add(util::GetSpriteFromFile(place.background), {.at = container_->centre()});

  const float captionY = place.captionY;
  const auto caption = container_->add(util::GetSpriteFromFile("txt/txt_one_pay1.png"),
                                       {.at = {place.captionX, captionY}, .anchor = anchor::kBottomLeft});
  // Each piece of the line starts from the right edge of the one before, so a price with more
  // digits pushes the second caption along.
  const float numberX = caption->x() + caption->width() + 5;
  const auto price =
      container_->add(DigitStrip::create(fmt::format("{}", offer.price), "num/num_one_pay.png", {48, 70}, '0'),
                      {.at = {numberX, captionY}, .anchor = anchor::kBottomLeft});
  container_->add(util::GetSpriteFromFile("txt/txt_one_pay2.png"),
                  {.at = {numberX + price->width(), captionY}, .anchor = anchor::kBottomLeft});

  container_->add(button(
                      "button/btn_onepay_close.png", [this] { onClose(); }, kTouchMargin),
                  {.at = place.close, .name = "close"});
  // buy() plays the click sound itself, so the button has to stay silent.
  buy_ = container_->add(button(kYellowButton, "1.00元", Click::silent([this] { buy(); })),
                         {.at = place.buy, .tag = kBuyTag});

  const float contentWidth = 114 + 133 * static_cast<float>(offer.gifts.size());
  const auto strip = container_->add(ScrollView::create(kStripView, ScrollAxis::kHorizontal),
                                     {.at = place.strip, .anchor = anchor::kCentre});
  // As tall as the view, so that the tiles stand where they would on a content of their own height at its foot.
  strip->setContentSize({contentWidth, std::max(kStripContentHeight, kStripView.height)});
  // Dragging is on only when the tiles overflow the view: two gifts need 114 + 266 = 380 of the
  // 508, three need 513.
  strip->setTouchEnabled(contentWidth > kStripView.width);
  const float rowY = 40 + kStripContentHeight / 2;
  // The pack's own beans are not in the offer's gift list, so their tile is added by hand. The
  // gifts follow from 190 in steps of 128, which puts the third at 446.
  strip->content()->add(OnePayItem::create({.propId = kPropBean, .count = kPackBeans}), {.at = {57, rowY}});
  for (std::size_t i = 0; i < offer.gifts.size(); ++i) {
    strip->content()->add(OnePayItem::create(offer.gifts[i]), {.at = {190 + 128 * static_cast<float>(i), rowY}});
  }

  countdown_ = container_->add(util::GetZyLabel(26, shop::timeLeftText(secondsLeft()), kCountdownColour),
                               {.at = place.countdown});
  // Placed by the width the countdown has now; updateTimeLabels changes the text but does not move
  // this label.
  container_->add(util::GetZyLabel(26, "时间内购买有效", kCountdownColour),
                  {.at = {countdown_->x() + countdown_->width() / 2 + 4, countdown_->y()}, .anchor = anchor::kLeft});
  // Without the timer nothing removes an expired offer by itself: it stays until the player closes
  // it.
  if (secondsLeft() >= 1) {
    every("countdown", 1.0f, [this](float) { updateTimeLabels(); });
  } else {
    // Its hour is over: the offer is shown, no longer sold.
    buy_->setEnabled(false);
    buy_->setGrey(true);
  }
}

void LMVOneYuanPayDialog::onEnter() {
  Listening::onEnter();
  playOpening(*this, *container_);
}

void LMVOneYuanPayDialog::updateTimeLabels() {
  const std::int64_t left = secondsLeft();
  if (left >= 1) return countdown_->setText(shop::timeLeftText(left));
  // Stopped before the event goes out, so that expiry is announced once.
  stopTimer("countdown");
  dispatchEvent(NTF_ONEPAY_BUTTON);
  removeFromParent();
}

// The product id is read from the model at the press, not kept from the layout. The dialog goes as
// soon as the payment is asked for, without waiting for its outcome.
void LMVOneYuanPayDialog::buy() {
  reportClick("一元购弹窗-点击购买");
  playClickSound();
  dispatchEvent(NTF_SHOP_MOREPAYMENT,
                {.productId = shopModel().getOnePayInfoVec().productId, .place = "OneYuanPayDialog"});
  removeFromParent();
}

// Serves the close button and the back key alike, so listeners learn of the closed offer either
// way.
void LMVOneYuanPayDialog::onClose() {
  dispatchEvent(EVT_CLOSE_OFFER, ClosedOffer::kOneYuan);
  removeFromParent();
}

}  // namespace quorvel
