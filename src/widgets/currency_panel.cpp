/*
 * Shows the amount of one currency on a stretchable bar with an optional icon and add button. The
 * constructor builds the parts once; after that updateView() does the work, reading the amount
 * from the models, setting the text and fitting the bar around it. While the panel is on stage,
 * NTF_MY_INFO_UPDATE runs updateView() again.
 */
#include "widgets/currency_panel.h"

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "model/props_model.h"
#include "model/user_model.h"

namespace quorvel {
namespace {

using TYPE = LMVCurrencyPanel::TYPE;

constexpr float kRoomBesideAmount = 115;

struct Icon {
  const char* picture;
  float scale;
  Point offset;  // from the middle of the bar's left edge
};

Icon iconOf(const LMVCurrencyPanel::Options& options) {
  switch (options.type) {
    case TYPE::kCoins:
      return {"icon/icon_coin_small.png", 1, {22, 0}};
    case TYPE::kSilverTickets:
      return {"icon/prop_2002.png", 0.44f, {22, 0}};
    case TYPE::kCoupons:
      return {"icon/icon_fee.png", 0.5f, {37, 1}};
    case TYPE::kGoldTickets:
      return {"icon/prop_2003.png", 0.44f, {22, 0}};
    case TYPE::kBeans:
      break;
  }
  // This background gets a smaller icon, set 2 units off the middle; other backgrounds show it at
  // full size.
  const bool slim = options.background == "bg/bg_hall_bottom.png";
  return {"icon/icon_dou.png", slim ? 0.8f : 1, {22, slim ? -2 : 0}};
}

std::int64_t owned(TYPE type) {
  switch (type) {
    case TYPE::kCoins:
      return getModel<LMVUserModel>().getMyDisplayedInfo().coins;
    case TYPE::kSilverTickets:
      return getModel<LMVPropsModel>().getPropNum(kPropSilverTicket);
    case TYPE::kCoupons:
      return getModel<LMVPropsModel>().getPropNum(kPropExchangeTicket);
    case TYPE::kGoldTickets:
      return getModel<LMVPropsModel>().getPropNum(kPropGoldTicket);
    case TYPE::kBeans:
      break;
  }
  // Beans leave the switch by break, so this line also answers for a type value that has no case.
  return getModel<LMVUserModel>().getMyDisplayedInfo().money;
}

}  // namespace

std::shared_ptr<LMVMoneyCom> LMVMoneyCom::create(std::int64_t amount, float fontSize, Colour colour, bool abbreviated) {
  const auto money = std::make_shared<LMVMoneyCom>(fontSize, colour, abbreviated);
  money->updateMoney(amount);
  return money;
}

LMVMoneyCom::LMVMoneyCom(float fontSize, Colour colour, bool abbreviated)
    : Label("", {.face = util::kAppFace, .size = fontSize, .fill = colour}), abbreviated_(abbreviated) {}

void LMVMoneyCom::updateMoney(std::int64_t amount) {
  setText(abbreviated_ ? config::getCalculateMoney(amount) : std::to_string(amount));
}

std::shared_ptr<LMVCurrencyPanel> LMVCurrencyPanel::create(Options options) {
  return std::make_shared<LMVCurrencyPanel>(std::move(options));
}

LMVCurrencyPanel::LMVCurrencyPanel(Options options) : options_(std::move(options)) {
  setAnchor(anchor::kCentre);
  background_ = add(util::GetScale9Sprite(options_.background, {}), {.anchor = anchor::kBottomLeft});
  // The height comes from the background's own picture and stays; later updates change the width
  // alone. It must be set before the amount and the icon, which are placed at height() / 2.
  setSize({options_.minWidth, background_->height()});
  amount_ = add(LMVMoneyCom::create(0, options_.fontSize, options_.colour, options_.abbreviated),
                {.at = Point{options_.amountX + 50, height() / 2}, .anchor = anchor::kLeft});
  if (options_.icon) addIcon();
  if (options_.onAdd) addButton_ = add(button(options_.addPicture, *options_.onAdd, kTouchMargin));
  updateView();
}

void LMVCurrencyPanel::addIcon() {
  const Icon icon = iconOf(options_);
  icon_ = add(util::GetSpriteFromFile(icon.picture),
              {.at = Point{options_.iconX, height() / 2} + icon.offset, .scale = icon.scale});
  // The coupon icon sits further right, so the amount moves along and amountX no longer counts:
  // with iconX 0 the icon is at 37 and the amount at 77.
  if (options_.type == TYPE::kCoupons) amount_->setX(icon_->x() + 40);
}

void LMVCurrencyPanel::onEnter() {
  addEventListener(NTF_MY_INFO_UPDATE, [this] { updateView(); });
  // Changes made before the listener existed went unheard, so the amount is read afresh. This also
  // replaces an amount that was passed to updateView() earlier.
  updateView();
}

void LMVCurrencyPanel::updateView(std::optional<std::int64_t> amount) {
  amount_->updateMoney(amount ? *amount : owned(options_.type));
  // The text must be set first, as its width decides the bar's. With minWidth 200, an amount 100
  // wide gives max(200, 215) = 215, and one 60 wide gives 200.
  if (!options_.fixedSize) setSize({std::max(options_.minWidth, amount_->width() + kRoomBesideAmount), height()});
  background_->setSize(size());
  if (addButton_) {
    // Measured from the right edge, so the button follows the bar as it grows: at width 215 it
    // stands at 191 or at 202.5.
    const float inset = options_.addPicture == "button/btn_hall_add.png" ? 24 : 12.5f;
    addButton_->setPosition({width() - inset, height() / 2});
  }
  // Raised on each update of a growing bar, even when the width came out the same.
  if (!options_.fixedSize) dispatchEvent(CurrencyPanelSizeChange);
}

void LMVCurrencyPanel::setIconScale(float scale) {
  if (icon_) icon_->setScale(scale);
}

}  // namespace quorvel
